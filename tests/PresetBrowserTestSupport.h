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
        for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*", juce::File::findDirectories,
                                                                juce::File::FollowSymlinks::no))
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
