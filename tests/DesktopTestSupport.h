#pragma once

#include <JuceHeader.h>

#include "WidgetTestSupport.h"

#include <functional>
#include <vector>

/** Drives real desktop windows under a (virtual) display: input goes in through the window's peer,
    the way the system delivers it, so hit-testing, modal state and focus all take part. */
namespace desktoptest
{
template <typename ComponentType>
ComponentType* findOnDesktop()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* found = dynamic_cast<ComponentType*> (desktop.getComponent (i)))
            return found;
    return nullptr;
}

inline void sendMouse (juce::Component& target, juce::Point<int> local, juce::ModifierKeys mods)
{
    auto* peer = target.getPeer();
    if (peer == nullptr)
        return;

    const auto inPeer = peer->getComponent().getLocalPoint (&target, local.toFloat());
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inPeer, mods, juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
}

inline void click (juce::Component& target, juce::Point<int> local)
{
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    sendMouse (target, local, {});
    sendMouse (target, local, left);
    sendMouse (target, local, {});
}

inline void clickCentre (juce::Component& target) { click (target, target.getLocalBounds().getCentre()); }

/** Press at `from`, move to `to` with the button held, release there (positions in `target`'s space at the press). */
inline void drag (juce::Component& target, juce::Point<int> from, juce::Point<int> to)
{
    auto* peer = target.getPeer();
    if (peer == nullptr)
        return;

    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    const auto origin = peer->getComponent().getLocalPoint (&target, juce::Point<int>());
    // Window dragging reads the live pointer rather than the event, so the pointer goes there too.
    auto send = [&] (juce::Point<int> p, juce::ModifierKeys mods)
    {
        juce::Desktop::setMousePosition (peer->localToGlobal ((origin + p).toFloat()).roundToInt());
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, (origin + p).toFloat(), mods,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
    };

    // Other tests on this display expect the pointer where they left it.
    const auto pointerBefore = juce::Desktop::getMousePosition();
    send (from, {});
    send (from, left);
    send (to, left);
    send (to, {});
    juce::Desktop::setMousePosition (pointerBefore);
}

/** Moves the real pointer off every window for as long as it lives, then puts it back. */
struct PointerOutOfTheWay
{
    PointerOutOfTheWay() { juce::Desktop::setMousePosition ({ 1900, 1060 }); }
    ~PointerOutOfTheWay() { juce::Desktop::setMousePosition (before); }

    const juce::Point<int> before = juce::Desktop::getMousePosition();
};

inline void pressKey (juce::Component& anyInWindow, const juce::KeyPress& key)
{
    if (auto* peer = anyInWindow.getPeer())
        peer->handleKeyPress (key);
}

inline void typeText (juce::Component& anyInWindow, const juce::String& text)
{
    for (auto character : text)
        pressKey (anyInWindow, juce::KeyPress ((int) character, juce::ModifierKeys(), character));
}

inline void pump (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

/** Runs one step per timer tick while something else (a nested modal loop) owns the message loop.
    A step waits for `ready` (when set), as a user waits to see the window before typing. When nothing
    has run for 50 ticks (a step never became ready, or the steps are done and the test has not
    finished), `onOverrun` runs once, so that a dialog that refuses to close fails the test instead of
    hanging it. */
class Script : private juce::Timer
{
public:
    explicit Script (std::vector<std::function<void()>> stepsToRun, int intervalMs = 60)
        : steps (std::move (stepsToRun))
    {
        startTimer (intervalMs);
    }

    ~Script() override { stopTimer(); }

    std::function<bool()> ready;
    std::function<void()> onOverrun;
    bool ranAllSteps() const noexcept { return next >= steps.size(); }

private:
    void timerCallback() override
    {
        if (next < steps.size() && (! ready || ready()))
        {
            idleTicks = 0;
            steps[next++]();
            return;
        }

        if (++idleTicks == 50)
        {
            stopTimer();
            if (onOverrun)
                onOverrun();
        }
    }

    std::vector<std::function<void()>> steps;
    size_t next = 0;
    int idleTicks = 0;
};

/** A top-level window on the desktop standing in for a plug-in window. */
class HostWindow : public juce::Component
{
public:
    explicit HostWindow (int width = 944, int height = 516)
    {
        widgettest::ignoreXErrors();
        setOpaque (true);
        setBounds (100, 100, width, height);
        addToDesktop (0);
        setVisible (true);
    }

    ~HostWindow() override { removeFromDesktop(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff303236)); }
};
} // namespace desktoptest
