/*
 * Moves plug-in state blocks between disk and memory. read loads a whole file and accepts it only
 * after isValidBlock confirms the size, the leading magic word and an XML root named Parameters.
 * write first runs the cheap path checks of canWrite and then hands the bytes to AtomicFileWriter.
 * Each failure leaves a one-line message with the quoted full path in error, so a caller can show
 * it as it is.
 */
#include "presets/StateBlockFile.h"

#include "presets/AtomicFileWriter.h"

bool StateBlockFile::isValidBlock (const juce::MemoryBlock& block)
{
    // Nine bytes is the smallest length accepted, leaving room for the four-byte magic word read
    // below. The upper bound keeps the (int) size cast below from overflowing.
    if (block.getSize() < 9 || block.getSize() > (size_t) std::numeric_limits<int>::max())
        return false;

    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    // The four bytes are read as little-endian, so the check gives the same answer on every byte
    // order.
    if (juce::ByteOrder::littleEndianInt (bytes) != magic)
        return false;

    // Only a full parse proves the content: a matching magic word says nothing about whether the
    // XML after it is complete. The tag test ignores case.
    const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    return xml != nullptr && xml->getTagName().equalsIgnoreCase ("Parameters");
}

bool StateBlockFile::read (const juce::File& file, juce::MemoryBlock& block, juce::String& error)
{
    const auto name = "'" + file.getFullPathName() + "'";
    // The folder case is tested first because existsAsFile is also false for a folder and would
    // otherwise report "no such file".
    if (file.isDirectory())
    {
        error = "cannot read preset " + name + ": it is a folder";
        return false;
    }
    if (! file.existsAsFile())
    {
        error = "cannot read preset " + name + ": no such file";
        return false;
    }

    block.reset();
    if (! file.loadFileAsData (block))
    {
        error = "cannot read preset " + name + ": permission denied or read error";
        return false;
    }
    if (! isValidBlock (block))
    {
        error = "preset " + name + " is not an Ovalmist preset (no valid state block)";
        return false;
    }
    return true;
}

bool StateBlockFile::canWrite (const juce::File& file, juce::String& error)
{
    const auto name = "'" + file.getFullPathName() + "'";
    error.clear();
    // Only the first failing check sets the message. An empty error therefore means the file may
    // be written.
    if (file.isDirectory())
        error = "cannot write state to " + name + ": it is a folder";
    else if (! file.getParentDirectory().isDirectory())
        error = "cannot write state to " + name + ": its folder does not exist";
    return error.isEmpty();
}

bool StateBlockFile::write (const juce::File& file, const juce::MemoryBlock& block, juce::String& error)
{
    // canWrite clears error, so a successful write leaves the caller's message empty.
    if (! canWrite (file, error))
        return false;

    if (! AtomicFileWriter::replaceWithData (file, block.getData(), block.getSize()))
    {
        error = "cannot write state to '" + file.getFullPathName() + "': write failed";
        return false;
    }
    return true;
}
