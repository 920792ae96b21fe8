#pragma once

#include <JuceHeader.h>

#include <functional>

/** Replaces a file as a whole: the new content goes into a hidden temporary file beside the target,
    which is moved over the target only once it is completely written. A failed write leaves the
    target as it was and removes the temporary file. */
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter (const juce::File& target);

    /** Where the new content goes; it becomes the target on commit(). */
    const juce::File& getFile() const noexcept { return temporary.getFile(); }

    /** Moves the written file over the target; false (target untouched) when there is nothing
        written or the move fails. */
    bool commit();

    /** Replaces the target with what `write` puts into the stream; `write` returns false when it
        could not produce the whole content, and the target then stays as it was. */
    static bool replace (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write);

    static bool replaceWithData (const juce::File& target, const void* data, size_t numBytes);

    /** Writes the text's UTF-8 bytes as they are: no byte-order mark, no line-break conversion. */
    static bool replaceWithText (const juce::File& target, const juce::String& text);

private:
    juce::TemporaryFile temporary;

    JUCE_DECLARE_NON_COPYABLE (AtomicFileWriter)
};
