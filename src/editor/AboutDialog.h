#pragma once

#include <JuceHeader.h>

/** The small about panel: plug-in name, build, credits, the maker's web address and the processor
    the build is made for. It stays on top of the editor's other children and takes the keyboard
    focus while shown, so that Escape closes it. */
class AboutDialog : public juce::Component
{
public:
    /** The X at the top right; acts on mouse down. */
    class CloseButton : public juce::Component
    {
    public:
        CloseButton();
        void paint (juce::Graphics& g) override;
        void mouseDown (const juce::MouseEvent& e) override;
        void mouseEnter (const juce::MouseEvent& e) override;
        void mouseExit (const juce::MouseEvent& e) override;

        std::function<void()> onClick;

    private:
        std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    };

    /** The maker's web address; a click opens that same address in the default browser. */
    class WebsiteLabel : public juce::Label
    {
    public:
        WebsiteLabel();
        void mouseEnter (const juce::MouseEvent& e) override;
        void mouseExit (const juce::MouseEvent& e) override;
        void mouseDown (const juce::MouseEvent& e) override;

        /** Opens the address; replaceable so that tests do not start a browser. */
        std::function<void (const juce::URL&)> openLink;
    };

    static constexpr juce::uint32 accentColour = 0xffddaa00;
    static constexpr const char* websiteAddress = "https://saltmeadow.audio";
    static constexpr const char* buildText = "1.0.4";
    static constexpr const char* creditedName = "Saltmeadow";

    /** The processor family this build runs on, e.g. "x86-64". */
    static juce::String buildProcessorName();

    AboutDialog();

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;

    /** Hides the panel, then calls onClose. */
    void close();

    CloseButton& getCloseButton() noexcept { return closeButton; }
    WebsiteLabel& getWebsiteLabel() noexcept { return websiteLabel; }
    const juce::String& getProcessorText() const noexcept { return processorText; }

    std::function<void()> onClose;

private:
    void grabFocusIfShown();

    CloseButton closeButton;
    WebsiteLabel websiteLabel;
    juce::String processorText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutDialog)
};
