#pragma once

#include <JuceHeader.h>

#include <gtest/gtest.h>

#include "TestUserFolder.h"

namespace ovalmist::test
{
/** A folder of its own inside the test home, removed again at the end of the test. */
class ScratchPresetFolder
{
public:
    ScratchPresetFolder()
        : root (temporaryHome().getNonexistentChildFile ("preset-scan", ""))
    {
        root.createDirectory();
    }

    ~ScratchPresetFolder()
    {
        // Folders a test made unreadable must be opened again before they can be removed.
        for (const auto& entry :
             juce::RangedDirectoryIterator (root, true, "*", juce::File::findDirectories, juce::File::FollowSymlinks::no))
            entry.getFile().setReadOnly (false);
        root.deleteRecursively (false);
    }

    /** Creates `relativePath` below the root with the given bytes, and any folders on the way. */
    juce::File add (const juce::String& relativePath, const juce::String& content = "x") const
    {
        const auto file = root.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithText (content);
        return file;
    }

    juce::File folder (const juce::String& relativePath) const
    {
        const auto dir = root.getChildFile (relativePath);
        dir.createDirectory();
        return dir;
    }

    const juce::File root;
};

/** The names of a list of files, for readable comparisons. */
inline juce::StringArray relativePaths (const juce::Array<juce::File>& files, const juce::File& root)
{
    juce::StringArray paths;
    for (const auto& file : files)
        paths.add (file.getRelativePathFrom (root));
    return paths;
}
} // namespace ovalmist::test

#include <dlfcn.h>

namespace ovalmist::test
{
/** Real pointer motion and button presses through the X server's test extension, as a user's hand
    would make them; unavailable (and the caller skips) when the library or the display is missing. */
class XTestPointer
{
public:
    XTestPointer()
    {
        x11 = dlopen ("libX11.so.6", RTLD_LAZY);
        xtst = dlopen ("libXtst.so.6", RTLD_LAZY);
        if (x11 == nullptr || xtst == nullptr)
            return;

        openDisplay = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
        closeDisplay = reinterpret_cast<CloseDisplay> (dlsym (x11, "XCloseDisplay"));
        flush = reinterpret_cast<Flush> (dlsym (x11, "XFlush"));
        fakeMotion = reinterpret_cast<FakeMotion> (dlsym (xtst, "XTestFakeMotionEvent"));
        fakeButton = reinterpret_cast<FakeButton> (dlsym (xtst, "XTestFakeButtonEvent"));
        if (openDisplay != nullptr && closeDisplay != nullptr && flush != nullptr && fakeMotion != nullptr && fakeButton != nullptr)
            display = openDisplay (nullptr);
    }

    ~XTestPointer()
    {
        if (display != nullptr)
            closeDisplay (display);
    }

    bool isAvailable() const { return display != nullptr; }

    void moveTo (juce::Point<int> screenPosition)
    {
        fakeMotion (display, -1, screenPosition.x, screenPosition.y, 0);
        flush (display);
    }

    void setButton (bool down)
    {
        fakeButton (display, 1, down ? 1 : 0, 0);
        flush (display);
    }

private:
    using OpenDisplay = void* (*) (const char*);
    using CloseDisplay = int (*) (void*);
    using Flush = int (*) (void*);
    using FakeMotion = int (*) (void*, int, int, int, unsigned long);
    using FakeButton = int (*) (void*, unsigned int, int, unsigned long);

    void* x11 = nullptr;
    void* xtst = nullptr;
    void* display = nullptr;
    OpenDisplay openDisplay = nullptr;
    CloseDisplay closeDisplay = nullptr;
    Flush flush = nullptr;
    FakeMotion fakeMotion = nullptr;
    FakeButton fakeButton = nullptr;
};

/** Mouse and keyboard input delivered through a window's peer, the way the windowing system hands it over. */
namespace peerinput
{
inline juce::Point<float> inPeer (juce::Component& target, juce::Point<int> local)
{
    auto* peer = target.getPeer();
    return peer->getComponent().getLocalPoint (&target, local).toFloat();
}

inline void send (juce::Component& target, juce::Point<int> local, juce::ModifierKeys mods)
{
    auto* peer = target.getPeer();
    ASSERT_NE (peer, nullptr);
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inPeer (target, local), mods,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

inline void moveTo (juce::Component& target, juce::Point<int> local) { send (target, local, juce::ModifierKeys()); }

inline void click (juce::Component& target, juce::Point<int> local)
{
    send (target, local, juce::ModifierKeys());
    send (target, local, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    send (target, local, juce::ModifierKeys());
}

inline void wheel (juce::Component& target, juce::Point<int> local, float deltaY)
{
    auto* peer = target.getPeer();
    ASSERT_NE (peer, nullptr);
    juce::MouseWheelDetails details {};
    details.deltaY = deltaY;
    peer->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, inPeer (target, local), juce::Time::currentTimeMillis(),
                            details);
}

/** Delivers a key to whichever component holds the keyboard focus. */
inline bool key (juce::Component& anyWindow, int keyCode)
{
    auto* peer = anyWindow.getPeer();
    return peer != nullptr && peer->handleKeyPress (juce::KeyPress (keyCode));
}
} // namespace peerinput
} // namespace ovalmist::test
