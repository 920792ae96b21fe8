#pragma once

#include <JuceHeader.h>
#include <dlfcn.h>

namespace widgettest
{
/** Colour that the synthetic strips give frame i; distinct for every frame of a 128-frame strip. */
inline juce::Colour frameColour (int frame)
{
    return juce::Colour ((juce::uint8) (frame * 2), (juce::uint8) (255 - frame), (juce::uint8) 40);
}

/** A strip of `frames` solid frames, each frameWidth × frameHeight, stacked vertically, frame 0 on top. */
inline juce::Image makeStrip (int frames, int frameWidth, int frameHeight)
{
    juce::Image strip (juce::Image::ARGB, frameWidth, frames * frameHeight, true);
    juce::Graphics g (strip);

    for (int i = 0; i < frames; ++i)
    {
        g.setColour (frameColour (i));
        g.fillRect (0, i * frameHeight, frameWidth, frameHeight);
    }

    return strip;
}

inline juce::MouseEvent mouseEvent (juce::Component& target, juce::Point<float> position,
                                    juce::ModifierKeys mods = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                    juce::Point<float> pressPosition = {}, bool dragged = false)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods, juce::MouseInputSource::defaultPressure,
                             0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now, dragged ? pressPosition : position, now, 1, dragged);
}

inline juce::MouseEvent press (juce::Component& target, float x, float y,
                               juce::ModifierKeys mods = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier))
{
    return mouseEvent (target, { x, y }, mods);
}

inline juce::MouseEvent dragTo (juce::Component& target, juce::Point<float> from, float x, float y)
{
    return mouseEvent (target, { x, y }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), from, true);
}

inline juce::Image snapshot (juce::Component& c) { return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f); }

/** True when every channel, alpha included, is within `tolerance` of the expected colour. */
inline bool near (juce::Colour actual, juce::Colour expected, int tolerance = 3)
{
    return std::abs ((int) actual.getRed() - (int) expected.getRed()) <= tolerance
        && std::abs ((int) actual.getGreen() - (int) expected.getGreen()) <= tolerance
        && std::abs ((int) actual.getBlue() - (int) expected.getBlue()) <= tolerance
        && std::abs ((int) actual.getAlpha() - (int) expected.getAlpha()) <= tolerance;
}

inline bool isFullyTransparent (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}

/** A bare X server has no window manager, so some atoms that the framework sets on a new window do not
    exist. Outside a standalone application the framework leaves X errors to Xlib, whose default handler
    exits; a test that opens a window installs a handler that ignores them, as a host would. */
inline void ignoreXErrors()
{
    using Handler = int (*) (void*, void*);
    using SetHandler = Handler (*) (Handler);

    if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY))
        if (auto setHandler = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
            setHandler ([] (void*, void*) { return 0; });
}

/** Runs the message loop until `condition` holds, for at most five seconds (times OVALMIST_GUI_TIME_SCALE);
    returns the condition. */
inline bool pumpMessagesUntil (const std::function<bool()>& condition)
{
    // Background work (decoding the window's pictures) is several times slower in the sanitizer
    // builds, which set OVALMIST_GUI_TIME_SCALE.
    static const double timeScale = juce::jmax (
        1.0, juce::SystemStats::getEnvironmentVariable ("OVALMIST_GUI_TIME_SCALE", "1").getDoubleValue());
    for (int waited = 0; waited < 5000 * timeScale && ! condition(); waited += 10)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    return condition();
}

/** Runs the message loop until every delayed call that was due within `milliseconds` from now has run:
    timers fire in order, so a call of our own due just after them marks the moment. */
inline void pumpMessagesPast (int milliseconds)
{
    auto passed = std::make_shared<bool> (false);
    juce::Timer::callAfterDelay (milliseconds, [passed] { *passed = true; });
    pumpMessagesUntil ([passed] { return *passed; });
}

} // namespace widgettest
