/*
 * Writes through a juce::TemporaryFile beside the target: replace fills and checks it, then commit
 * moves it over the target.
 */
#include "presets/AtomicFileWriter.h"

AtomicFileWriter::AtomicFileWriter (const juce::File& target)
    : temporary (target, juce::TemporaryFile::useHiddenFile)
{
}

// A missing temporary file means nothing was written out, so the target is kept.
bool AtomicFileWriter::commit() { return getFile().existsAsFile() && temporary.overwriteTargetFileWithTemporary(); }

bool AtomicFileWriter::replace (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
{
    AtomicFileWriter writer (target);
    {
        // The stream lives in its own scope so the file is closed before commit moves it.
        juce::FileOutputStream stream (writer.getFile());
        if (! stream.openedOk() || ! write (stream))
            return false;

        // flush() syncs to disk on POSIX, so a crash after the move cannot leave an empty file.
        stream.flush();
        if (stream.getStatus().failed())
            return false;
    }
    return writer.commit();
}

bool AtomicFileWriter::replaceWithData (const juce::File& target, const void* data, size_t numBytes)
{
    // Zero bytes counts as success, so the target is replaced by an empty file.
    return replace (target, [data, numBytes] (juce::OutputStream& stream) { return numBytes == 0 || stream.write (data, numBytes); });
}

bool AtomicFileWriter::replaceWithText (const juce::File& target, const juce::String& text)
{
    return replace (target, [&text] (juce::OutputStream& stream) { return stream.writeText (text, false, false, nullptr); });
}
