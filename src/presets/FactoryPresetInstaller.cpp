/*
 * Installs the bank's presets into the folder and keeps the marker file in step, under one lock
 * shared by install and recordAsOffered. Both read the marker, extend it and write it back whole
 * through AtomicFileWriter. The lock keeps two such rounds from losing each other's entries.
 */
#include "presets/FactoryPresetInstaller.h"

#include "presets/AtomicFileWriter.h"

namespace
{
// Two instances constructed on different threads would otherwise write the same files at once.
juce::CriticalSection installLock;

// Trims each line and drops blank ones, so a trailing newline, stray whitespace or CR leaves no
// empty entries.
juce::StringArray linesOf (const juce::String& text)
{
    juce::StringArray lines;
    lines.addLines (text);
    lines.trim();
    lines.removeEmptyStrings();
    return lines;
}
} // namespace

FactoryPresetInstaller::FactoryPresetInstaller (const juce::File& presetsFolder)
    : folder (presetsFolder)
{
}

juce::StringArray FactoryPresetInstaller::readMarker() const
{
    const auto marker = getMarkerFile();
    return marker.existsAsFile() ? linesOf (marker.loadFileAsString()) : juce::StringArray();
}

bool FactoryPresetInstaller::markerIsReadable() const
{
    const auto marker = getMarkerFile();
    // No marker yet means nothing was offered, as on a first install.
    if (! marker.exists())
        return true;

    // Without the list a deleted factory preset would come back; better to install nothing.
    return marker.existsAsFile() && marker.hasReadAccess();
}

juce::StringArray FactoryPresetInstaller::install (const std::vector<FactoryPresetBank::Preset>& bank) const
{
    const juce::ScopedLock lock (installLock);

    if (! folder.isDirectory() || ! markerIsReadable())
        return {};

    auto offered = readMarker();
    const auto alreadyOffered = offered.size();

    juce::StringArray written, unwritableFolders;
    for (const auto& preset : bank)
    {
        if (offered.contains (preset.relativePath))
            continue;

        const auto target = folder.getChildFile (preset.relativePath);
        // A relative path that leads outside the folder, such as one with .., is neither written
        // nor recorded.
        if (! target.isAChildOf (folder))
            continue;

        // The user's file of the same name wins, now and later.
        if (target.exists())
        {
            offered.add (preset.relativePath);
            continue;
        }

        // One failed folder per category, not one per preset, when nothing can be written.
        const auto category = target.getParentDirectory();
        if (unwritableFolders.contains (category.getFullPathName()))
            continue;
        if (! category.createDirectory().wasOk() || ! category.isDirectory())
        {
            unwritableFolders.add (category.getFullPathName());
            continue;
        }

        // A failed write is not recorded, so the preset is tried again on the next install; its
        // category is skipped for the rest of this run.
        if (! AtomicFileWriter::replaceWithData (target, preset.data, (size_t) preset.size))
        {
            unwritableFolders.add (category.getFullPathName());
            continue;
        }

        written.add (preset.relativePath);
        offered.add (preset.relativePath);
    }

    // Counting is enough: offered only grows here, so a larger size means new entries to record.
    if (offered.size() > alreadyOffered)
        writeMarker (offered);

    return written;
}

bool FactoryPresetInstaller::recordAsOffered (const juce::StringArray& relativePaths) const
{
    const juce::ScopedLock lock (installLock);

    auto offered = readMarker();
    for (const auto& path : relativePaths)
        offered.addIfNotAlreadyThere (path);
    return writeMarker (offered);
}

bool FactoryPresetInstaller::writeMarker (const juce::StringArray& relativePaths) const
{
    // One path per line, with LF and a final newline, which linesOf reads back.
    const auto text = relativePaths.joinIntoString ("\n") + "\n";
    return AtomicFileWriter::replaceWithText (getMarkerFile(), text);
}
