/*
 * Implements the about panel, its drawn close cross and its clickable address label. The panel
 * paints all fixed text itself at set coordinates. resized places the two children so that they
 * line up with those rows, and the label fills the value column of the Website row. The close
 * button, Escape and the accessibility press all go through close, which hides the panel before
 * calling onClose. Focus is requested whenever the panel becomes visible or its parents change, so
 * that Escape reaches keyPressed.
 */
#include "AboutDialog.h"

namespace
{
// Replaces the accent colour on the address label while the pointer is over it.
constexpr juce::uint32 hoverLinkColour = 0xffffcc00;
constexpr juce::uint32 greyColour = 0xff808080;

void drawLeft (juce::Graphics& g, const juce::String& text, int x, int y, int w, int h)
{
    // The final true lets drawText shorten text that is too wide with an ellipsis instead of
    // overflowing.
    g.drawText (text, x, y, w, h, juce::Justification::centredLeft, true);
}
} // namespace

//==============================================================================
AboutDialog::CloseButton::CloseButton()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setTitle ("Close");
}

void AboutDialog::CloseButton::paint (juce::Graphics& g)
{
    // The hover state is read here at paint time, which is why mouseEnter and mouseExit only need
    // to repaint.
    g.setColour (isMouseOver() ? juce::Colour (0xe6ffffff) : juce::Colour (greyColour).withAlpha ((juce::uint8) 0xb2));

    const auto c = juce::Point<float> ((float) getWidth() / 2.0f, (float) getHeight() / 2.0f);
    // d is a quarter of the shorter side: a 25 px button gives 6.25, so the cross spans half the
    // button around its centre at 12.5.
    const auto d = (float) juce::jmin (getWidth(), getHeight()) / 4.0f;
    g.drawLine (c.x - d, c.y - d, c.x + d, c.y + d, 2.0f);
    g.drawLine (c.x - d, c.y + d, c.x + d, c.y - d, 2.0f);
}

void AboutDialog::CloseButton::mouseDown (const juce::MouseEvent&)
{
    // Acts on press rather than release, and does nothing while onClick is unset.
    if (onClick != nullptr)
        onClick();
}

void AboutDialog::CloseButton::mouseEnter (const juce::MouseEvent&) { repaint(); }
void AboutDialog::CloseButton::mouseExit (const juce::MouseEvent&) { repaint(); }

std::unique_ptr<juce::AccessibilityHandler> AboutDialog::CloseButton::createAccessibilityHandler()
{
    // A screen reader's press runs the same onClick as a mouse press.
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::button,
                                                         juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press,
                                                                                                 [this]
                                                                                                 {
                                                                                                     if (onClick != nullptr)
                                                                                                         onClick();
                                                                                                 }));
}

//==============================================================================
AboutDialog::WebsiteLabel::WebsiteLabel()
    : openLink ([] (const juce::URL& url) { url.launchInDefaultBrowser(); })
{
    // The shown text is also the link target, because mouseDown builds the URL from getText.
    setText (websiteAddress, juce::dontSendNotification);
    setColour (juce::Label::textColourId, juce::Colour (accentColour));
    setJustificationType (juce::Justification::centredLeft);
    setFont (juce::Font (16.0f, juce::Font::bold));
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // Not editable, so clicks arrive in mouseDown instead of opening a text editor.
    setEditable (false, false, false);
    setTitle ("Website");
}

void AboutDialog::WebsiteLabel::mouseEnter (const juce::MouseEvent&)
{
    // A colour change does not redraw by itself, so both hover handlers repaint.
    setColour (juce::Label::textColourId, juce::Colour (hoverLinkColour));
    repaint();
}

void AboutDialog::WebsiteLabel::mouseExit (const juce::MouseEvent&)
{
    setColour (juce::Label::textColourId, juce::Colour (accentColour));
    repaint();
}

void AboutDialog::WebsiteLabel::mouseDown (const juce::MouseEvent&)
{
    // The address opened is the one shown, so the user knows where the click leads.
    if (openLink != nullptr)
        openLink (juce::URL (getText()));
}

//==============================================================================
juce::String AboutDialog::buildProcessorName()
{
#if defined(__x86_64__) || defined(_M_X64)
    // Chosen at compile time, so each build returns exactly one of these strings.
    return "x86-64";
#elif defined(__aarch64__) || defined(_M_ARM64)
    return "ARM64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86 (32-bit)";
#elif defined(__arm__)
    return "ARM (32-bit)";
#elif defined(__riscv) && __riscv_xlen == 64
    return "RISC-V 64";
#elif defined(__powerpc64__)
    return "POWER (64-bit)";
#else
    // The fallback counts pointer bits: 8-byte pointers give "64-bit".
    return juce::String (sizeof (void*) * 8) + "-bit";
#endif
}

AboutDialog::AboutDialog()
    : processorText (buildProcessorName())
{
    setAlwaysOnTop (true);
    // Without this, the grabKeyboardFocus call in grabFocusIfShown would not give the panel focus.
    setWantsKeyboardFocus (true);
    setTitle ("About");

    // The button is a member, so it never outlives the panel it captures.
    closeButton.onClick = [this] { close(); };
    addAndMakeVisible (closeButton);
    addAndMakeVisible (websiteLabel);
}

void AboutDialog::close()
{
    // Hiding comes first and the callback runs last, so close touches the panel no more after
    // onClose.
    setVisible (false);

    if (onClose != nullptr)
        onClose();
}

void AboutDialog::resized()
{
    // A 25 px square placed 10 px from the top and right edges.
    closeButton.setBounds (getWidth() - 35, 10, 25, 25);
    // x 115 and y 65 match the value column and the Website row drawn in paint.
    websiteLabel.setBounds (115, 65, 250, 25);
}

void AboutDialog::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const juce::Colour accent (accentColour);

    g.setColour (juce::Colour (0x4c000000));
    g.fillRoundedRectangle (3.0f, 3.0f, w, h, 10.0f);
    g.setColour (juce::Colour (0xff2a2a2a));
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 10.0f);
    g.setColour (juce::Colour (0x4cddaa00));
    g.drawRoundedRectangle (0.0f, 0.0f, w, h, 10.0f, 1.0f);

    g.setColour (juce::Colour (0xccddaa00));
    g.drawEllipse (20.0f, 15.0f, 30.0f, 30.0f, 2.0f);
    g.setFont (juce::Font (20.0f, juce::Font::bold));
    // The "i" is centred in the same 30 px square as the circle around it.
    g.drawText ("i", 20, 15, 30, 30, juce::Justification::centred, true);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    drawLeft (g, "About", 55, 20, 200, 20);

    g.setFont (juce::Font (16.0f, juce::Font::plain));
    // Captions use a 90 px column at x 20, and values start at x 115.
    drawLeft (g, "Website:", 20, 65, 90, 25);
    drawLeft (g, "Plugin:", 20, 95, 90, 25);
    g.setColour (accent);
    drawLeft (g, "OvalMist", 115, 95, 200, 25);

    g.setColour (juce::Colours::white);
    drawLeft (g, "Build:", 20, 120, 90, 25);
    drawLeft (g, buildText, 115, 120, 200, 25);
    drawLeft (g, "DSP & Code:", 20, 145, 90, 25);
    drawLeft (g, creditedName, 115, 145, 200, 25);
    drawLeft (g, "GUI:", 20, 170, 90, 25);
    drawLeft (g, creditedName, 115, 170, 200, 25);

    g.setColour (juce::Colour (greyColour));
    g.setFont (juce::Font (14.0f, juce::Font::plain));
    // processorText is worked out once in the constructor, not on every paint.
    drawLeft (g, "Processor: " + processorText, 20, 205, 280, 25);
}

bool AboutDialog::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        close();
        return true;
    }

    // Other keys return false so that they pass on to the parent components.
    return false;
}

// Both hooks are needed: the panel can appear by being made visible or by being added to a parent
// that is already shown.
void AboutDialog::visibilityChanged() { grabFocusIfShown(); }

void AboutDialog::parentHierarchyChanged() { grabFocusIfShown(); }

void AboutDialog::grabFocusIfShown()
{
    // isVisible checks only the panel's own flag, while isShowing also needs every parent to be
    // visible and on screen.
    if (isVisible() && isShowing())
        grabKeyboardFocus();
}
