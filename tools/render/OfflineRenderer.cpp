/*
 * Drives a processor over a whole audio file offline and writes the result as WAV. openInput must
 * succeed first: it validates the file and keeps the reader, which render then pulls from block by
 * block. render opens the writer, fixes the bus layout to the file's channel count and prepares
 * the processor. For each block it then reads input, gathers MIDI, moves the play head, calls
 * processBlock under the callback lock and writes the output, recording peaks and progress in a
 * Summary. Summary::describe turns that record into the one-line report.
 */
#include "OfflineRenderer.h"

#include "OfflinePlayHead.h"

namespace
{
juce::String decibelsText (float gain)
{
    // A silent peak of exactly 0 prints as -inf. Any positive gain is shown with two decimals, so
    // 0.5 prints about -6.02 dBFS.
    return gain > 0.0f ? juce::String (juce::Decibels::gainToDecibels (gain, -1000.0f), 2) + " dBFS" : juce::String ("-inf dBFS");
}
} // namespace

OfflineRenderer::OfflineRenderer (juce::AudioProcessor& processorToUse, const Settings& renderSettings)
    : processor (processorToUse),
      settings (renderSettings)
{
    // Registering the basic formats lets createReaderFor recognise the input, and the wildcard in
    // openInput's error lists these formats.
    formats.registerBasicFormats();
}

OfflineRenderer::~OfflineRenderer() = default;

bool OfflineRenderer::openInput (const juce::File& input, juce::String& error)
{
    const auto name = "'" + input.getFullPathName() + "'";
    // The specific causes are tested first, so a folder, a missing file or a permission problem
    // each get their own message before the generic reader failure.
    if (input.isDirectory())
    {
        error = "cannot read input " + name + ": it is a folder";
        return false;
    }
    if (! input.existsAsFile())
    {
        error = "cannot read input " + name + ": no such file";
        return false;
    }
    if (! input.hasReadAccess())
    {
        error = "cannot read input " + name + ": permission denied";
        return false;
    }

    reader.reset (formats.createReaderFor (input));
    if (reader == nullptr)
    {
        error = "cannot read input " + name + ": not a supported audio file (" + formats.getWildcardForAllFormats() + ")";
        return false;
    }
    // Only one or two channels pass, because render builds a canonical mono or stereo layout from
    // this count.
    if (reader->numChannels != 1 && reader->numChannels != 2)
    {
        error = "input " + name + " has " + juce::String (reader->numChannels) + " channels; only mono and stereo files can be processed";
        // The reader is dropped on each rejection, so getInputDurationSeconds returns 0 and
        // render's assertion catches a call made without a good input.
        reader.reset();
        return false;
    }
    // A zero rate would make the duration division in getInputDurationSeconds meaningless, and a
    // negative length would skip the render loop entirely.
    if (reader->sampleRate <= 0.0 || reader->lengthInSamples < 0)
    {
        error = "input " + name + " reports no valid sample rate or length";
        reader.reset();
        return false;
    }
    return true;
}

double OfflineRenderer::getInputDurationSeconds() const
{
    return reader != nullptr ? (double) reader->lengthInSamples / reader->sampleRate : 0.0;
}

bool OfflineRenderer::render (const juce::File& destination, MidiControllerTrack* midi, const std::function<void (double)>& progress,
                              Summary& summary, juce::String& error)
{
    // Precondition: openInput returned true.
    jassert (reader != nullptr);
    const auto startTime = juce::Time::getMillisecondCounterHiRes();
    const int numChannels = (int) reader->numChannels;
    const double sampleRate = reader->sampleRate;
    const auto length = reader->lengthInSamples;
    const int blockSize = settings.blockSize;

    // The summary is reset so a reused Summary starts from zero peaks and zero samples.
    summary = {};
    summary.sampleRate = sampleRate;
    summary.numChannels = numChannels;
    summary.bitsPerSample = settings.bitsPerSample;

    auto stream = std::make_unique<juce::FileOutputStream> (destination);
    if (! stream->openedOk())
    {
        error = "cannot write output beside '" + destination.getParentDirectory().getFullPathName()
            + "': " + stream->getStatus().getErrorMessage();
        return false;
    }

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), sampleRate, (unsigned int) numChannels, settings.bitsPerSample, {}, 0));
    if (writer == nullptr)
    {
        error = "cannot write a " + juce::String (settings.bitsPerSample) + "-bit WAV file at " + juce::String (sampleRate) + " Hz";
        return false;
    }
    // Once the writer exists it owns the stream, so the local pointer lets go. On the earlier
    // return paths the unique_ptr still deletes the stream.
    stream.release();

    juce::AudioProcessor::BusesLayout layout;
    // Input and output buses both match the file; for example, 2 channels gives stereo in and
    // stereo out. A refusal stops the render before anything is prepared.
    const auto channelSet = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    layout.inputBuses.add (channelSet);
    layout.outputBuses.add (channelSet);
    if (! processor.setBusesLayout (layout))
    {
        error = "the plug-in refused a " + channelSet.getDescription() + " layout";
        return false;
    }

    // With no tempo the processor gets a null play head. The play head lives until render returns
    // and is detached before it is destroyed.
    std::unique_ptr<OfflinePlayHead> playHead;
    if (settings.tempo)
        playHead = std::make_unique<OfflinePlayHead> (*settings.tempo, settings.playing, sampleRate);
    processor.setPlayHead (playHead.get());
    // Setup follows a host's order: the offline flag, then rate and block size, then
    // prepareToPlay, all before the first processBlock.
    processor.setNonRealtime (true);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (numChannels, blockSize);
    juce::MidiBuffer midiBuffer;
    bool ok = true;

    for (juce::int64 position = 0; position < length; position += blockSize)
    {
        // The last block is shorter. For example, 1000 samples at block size 512 give blocks of
        // 512 and 488.
        const int numSamples = (int) juce::jmin ((juce::int64) blockSize, length - position);
        // The buffer shrinks for the final block without reallocating; its contents are
        // overwritten by the read that follows.
        buffer.setSize (numChannels, numSamples, false, false, true);

        if (! reader->read (&buffer, 0, numSamples, position, true, true))
        {
            error = "reading the input failed at sample " + juce::String (position);
            ok = false;
            break;
        }
        // The input peak is measured before processBlock overwrites the same buffer in place.
        summary.peakIn = juce::jmax (summary.peakIn, buffer.getMagnitude (0, numSamples));

        midiBuffer.clear();
        if (midi != nullptr)
            midi->fillBlock (position, numSamples, sampleRate, midiBuffer);
        if (playHead != nullptr)
            playHead->setSamplePosition (position);

        {
            // Holding the callback lock keeps processBlock from running at the same time as any
            // other code that takes this lock.
            const juce::ScopedLock callbackLock (processor.getCallbackLock());
            processor.processBlock (buffer, midiBuffer);
        }

        summary.peakOut = juce::jmax (summary.peakOut, buffer.getMagnitude (0, numSamples));
        if (! writer->writeFromAudioSampleBuffer (buffer, 0, numSamples))
        {
            error = "writing the output failed (disk full?)";
            ok = false;
            break;
        }

        // Only samples actually written are counted, so after a failure the summary and the size
        // check cover the partial output.
        summary.numSamples = position + numSamples;
        if (progress)
            progress ((double) summary.numSamples / (double) length);
    }

    // Teardown runs on every path out of the loop, failures included.
    processor.releaseResources();
    processor.setPlayHead (nullptr);
    // Destroying the writer flushes and closes the file, so its size can be checked next.
    writer.reset();

    // The WAV header is not counted, so the sample data alone must fit. For example, 48000 stereo
    // samples at 24 bits expect 48000 × 2 × 3 = 288000 bytes.
    const auto bytesExpected = summary.numSamples * numChannels * (settings.bitsPerSample / 8);
    if (ok && destination.getSize() < bytesExpected)
    {
        error = "writing the output failed (disk full?)";
        ok = false;
    }

    summary.secondsTaken = (juce::Time::getMillisecondCounterHiRes() - startTime) / 1000.0;
    return ok;
}

juce::String OfflineRenderer::Summary::describe (const juce::File& output) const
{
    // The tiny floor avoids a division by zero for an instant render. For example, 10 s of audio
    // rendered in 0.5 s reads 20.0x.
    const auto speed = durationSeconds() / juce::jmax (secondsTaken, 1.0e-6);
    return "rendered '" + output.getFileName() + "': " + juce::String (durationSeconds(), 3) + " s "
        + (numChannels == 1 ? "mono" : "stereo") + " at " + juce::String (sampleRate, 0) + " Hz, "
        + (bitsPerSample == 32 ? "32-bit float" : juce::String (bitsPerSample) + "-bit") + "; peak in " + decibelsText (peakIn)
        + ", peak out " + decibelsText (peakOut) + "; took "
        + (secondsTaken < 1.0 ? juce::String (secondsTaken * 1000.0, 1) + " ms" : juce::String (secondsTaken, 2) + " s") + " ("
        + juce::String (speed, 1) + "x real time)";
}
