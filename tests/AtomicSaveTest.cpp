/*
 * Checks that each of the product's file writers either replaces its target as a whole or leaves
 * it untouched. A table of writers is crossed with a table of starting states, and gtest runs
 * every pair through one parameterised test. Each writer entry bundles a target name in the
 * presets folder, a write action and a check of the expected content. SetUp and TearDown clear the
 * presets folder around each pair and restore its permissions, so no pair sees another's files.
 * Separate tests call AtomicFileWriter directly for a failing producer, an uncommitted writer, and
 * exact byte and text output.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "presets/AtomicFileWriter.h"
#include "presets/StateBlockFile.h"

#include "ProcessorTestSupport.h"
#include "RenderCommand.h"
#include "TestSupport.h"

using namespace ovalmist::test;

// Every file the product writes is replaced as a whole: the same cases run against each writer.
namespace
{
/** One of the product's file writers, aimed at a file in the presets folder. */
struct Writer
{
    // Shown by PrintTo and used as the first half of each instantiated test name.
    const char* name;
    // Maps the presets folder to the path this writer is expected to save to.
    std::function<juce::File (const juce::File& folder)> target;
    /** Writes the target; what the writer reports, when it reports anything. */
    std::function<std::optional<bool> (const juce::File& target)> write;
    // True only when the target holds exactly what write produced, checked in that writer's own
    // format.
    std::function<bool (const juce::File& target)> holdsNewContent;
};

// Lets gtest print the writer's name in failure messages instead of raw bytes.
void PrintTo (const Writer& writer, std::ostream* stream) { *stream << writer.name; }

bool holdsStateWithMix (const juce::File& file, float mix)
{
    juce::MemoryBlock block;
    // The length field is read at offset 4, and 9 is added: four bytes before it, four for the
    // field and one for the terminating zero. So a 100-byte text must give exactly 109 bytes, and
    // any extra tail left from an older, longer file fails the check.
    if (! file.loadFileAsData (block) || ! StateBlockFile::isValidBlock (block))
        return false;

    // Magic, length, text and its terminating zero, and nothing after them.
    if (juce::ByteOrder::littleEndianInt (static_cast<const char*> (block.getData()) + 4) + 9 != block.getSize())
        return false;

    // Restoring into a fresh processor shows the saved state can be read back, not just that it is
    // well-formed.
    MiregliderAudioProcessor restored;
    restored.setStateInformation (block.getData(), (int) block.getSize());
    return std::abs (rawValue (restored, "mix") - mix) < 1.0e-4f;
}

// A negative sample count skips the length check; the demo loop uses this because its length is
// not fixed here.
bool isWav (const juce::File& file, int channels, int samples)
{
    std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (new juce::FileInputStream (file), true));
    return reader != nullptr && (int) reader->numChannels == channels && (samples < 0 || reader->lengthInSamples == samples);
}

// Built once on first use, so the RendererStateFile write and its check compare against the same
// block.
const juce::MemoryBlock& stateWithMix37()
{
    static const juce::MemoryBlock block = []
    {
        MiregliderAudioProcessor processor;
        setParameter (processor, "mix", 37.0f);
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }();
    return block;
}

// Input for the renderer, outside the folder the cases look at.
const juce::File& renderInput()
{
    // Created once, outside the presets folder, so namesIn(folder) never lists it: 2 channels of
    // 1000 noise samples at 44100 Hz, 32 bits.
    static const juce::File file = []
    {
        const auto wav = temporaryHome().getChildFile ("atomic-save-input.wav");
        const auto audio = noise (2, 1000, 0.5f, 3);
        auto stream = std::make_unique<juce::FileOutputStream> (wav);
        std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (stream.get(), 44100.0, 2, 32, {}, 0));
        // Once created, the writer owns the stream, so the unique_ptr gives it up here.
        stream.release();
        // The writer is destroyed when the lambda returns, which completes the file before the
        // renderer reads it.
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
        return wav;
    }();
    return file;
}

const Writer writers[] {
    { "PresetFile", [] (const juce::File& folder) { return folder.getChildFile ("Lead.ovp"); },
      [] (const juce::File& target) -> std::optional<bool>
      {
          MiregliderAudioProcessor processor;
          setParameter (processor, "mix", 37.0f);
          return processor.presetManager.savePresetToFile (target);
      },
      [] (const juce::File& target) { return holdsStateWithMix (target, 37.0f); } },

    { "FavoritesList", [] (const juce::File& folder) { return folder.getChildFile ("Favorites.txt"); },
      [] (const juce::File& target) -> std::optional<bool>
      {
          // The manager is given only the folder; the expected bytes show entries saved in the
          // given order, each ending in CRLF.
          FavoritesManager favorites (target.getParentDirectory());
          favorites.entries = { "Bass/B.ovp", "A.ovp" };
          favorites.saveFavorites();
          // saveFavorites gives no result to check, so the file contents alone decide the case.
          return std::nullopt;
      },
      [] (const juce::File& target) { return fileBytes (target) == "Bass/B.ovp\r\nA.ovp\r\n"; } },

    { "MidiMappingFile", [] (const juce::File& folder) { return folder.getChildFile ("MidiMappings.xml"); },
      [] (const juce::File&) -> std::optional<bool>
      {
          // The target argument is ignored: saveMidiMappingsToFile picks its own path, which the
          // target lambda has to match.
          MiregliderAudioProcessor processor;
          {
              // Both maps are set under the processor's mapping lock before saving.
              const juce::ScopedLock lock (processor.midiMappingLock);
              processor.paramToCc = { { "mix", 20 } };
              processor.ccToParams = { { 20, juce::StringArray ("mix") } };
          }
          processor.saveMidiMappingsToFile();
          return std::nullopt;
      },
      [] (const juce::File& target)
      {
          const auto xml = juce::XmlDocument::parse (target);
          const auto* entry = xml != nullptr ? xml->getChildByName ("Map") : nullptr;
          // Requiring the closing root tag catches a file cut short mid-write.
          return entry != nullptr && entry->getStringAttribute ("param") == "mix" && entry->getIntAttribute ("cc") == 20
              && target.loadFileAsString().trimEnd().endsWith ("</OvalMistMidiMappings>");
      } },

    { "RendererStateFile", [] (const juce::File& folder) { return folder.getChildFile ("state.ovp"); },
      [] (const juce::File& target) -> std::optional<bool>
      {
          juce::String error;
          return StateBlockFile::write (target, stateWithMix37(), error);
      },
      [] (const juce::File& target)
      { return fileBytes (target) == std::string (static_cast<const char*> (stateWithMix37().getData()), stateWithMix37().getSize()); } },

    { "RendererOutput", [] (const juce::File& folder) { return folder.getChildFile ("out.wav"); },
      [] (const juce::File& target) -> std::optional<bool>
      {
          // Temporary streams take the renderer's console output so the test log stays quiet.
          std::FILE* out = std::tmpfile();
          std::FILE* err = std::tmpfile();
          const int code = RenderCommand::run ({ renderInput().getFullPathName(), target.getFullPathName() }, out, err, false);
          std::fclose (out);
          std::fclose (err);
          return code == RenderCommand::exitSuccess;
      },
      [] (const juce::File& target) { return isWav (target, 2, 1000); } },

    { "DemoLoop", [] (const juce::File& folder) { return folder.getChildFile ("loop.wav"); },
      [] (const juce::File& target) -> std::optional<bool>
      {
          // Runs the demo loop program as a separate process with a fresh scratch folder; a zero
          // exit code counts as a reported success.
          const ScratchFolder home;
          return runProgram (OVALMIST_DEMO_LOOP_PATH, { target.getFullPathName() }, home.folder).exitCode == 0;
      },
      [] (const juce::File& target) { return isWav (target, 2, -1); } },
};

// Longer than anything a writer produces (the demo loop is about 2.3 MB).
constexpr size_t longerFileSize = 4 << 20;

// What occupies the target path before the writer runs.
enum class Before
{
    nothing,
    longerFile, // a file much longer than the new content: must be replaced, not written over
    linkedFile, // a file with a second name: a rewrite in place would show through the other name
    folder,     // a folder takes the target's name: the write cannot complete
    // The folder is made 0555, so no new file or rename can happen inside it, and the old file
    // must survive.
    readOnlyFolder,
};

struct SaveCase
{
    const char* name;
    Before before;
    // Whether the write must succeed; when true, holdsNewContent must also pass.
    bool saves;
};

void PrintTo (const SaveCase& c, std::ostream* stream) { *stream << c.name; }

const SaveCase saveCases[] {
    { "NewFile", Before::nothing, true },
    { "ReplacesALongerFile", Before::longerFile, true },
    { "ReplacesTheFileRatherThanItsContent", Before::linkedFile, true },
    { "LeavesAFolderOfThatNameAlone", Before::folder, false },
    { "LeavesTheOldFileInAReadOnlyFolder", Before::readOnlyFolder, false },
};

// ASSERT inside a void helper ends only this helper, not the calling test.
void writeBytes (const juce::File& file, const std::string& bytes)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
}

class AtomicSave : public ::testing::TestWithParam<std::tuple<Writer, SaveCase>>
{
protected:
    void SetUp() override
    {
        // Clearing first means leftovers from an earlier run cannot count as new names.
        clearPresetsFolder();
        ASSERT_TRUE (folder.createDirectory().wasOk());
    }

    // Permissions are restored before clearing, since a folder left read-only by a failing case
    // could not be emptied.
    void TearDown() override
    {
        ::chmod (folder.getFullPathName().toRawUTF8(), 0755);
        clearPresetsFolder();
    }

    const juce::File folder = ProcessorPresetManager::defaultPresetsFolder();
};

TEST_P (AtomicSave, ReplacesTheTargetAsAWholeOrNotAtAll)
{
    const auto& [writer, c] = GetParam();
    const auto target = writer.target (folder);
    // Only the linkedFile case creates this name, as a hard link to the target.
    const auto secondName = folder.getChildFile ("second-name.link");
    const std::string oldBytes = "old content";

    switch (c.before)
    {
        case Before::nothing: break;
        case Before::longerFile: writeBytes (target, std::string (longerFileSize, 'x')); break;
        case Before::linkedFile:
            writeBytes (target, oldBytes);
            // A writer that rewrote the file in place would change both names. A writer that puts
            // a new file under the target name leaves the second name on the old content.
            ASSERT_EQ (::link (target.getFullPathName().toRawUTF8(), secondName.getFullPathName().toRawUTF8()), 0);
            break;
        case Before::folder: writeBytes (target.getChildFile ("inside.txt"), oldBytes); break;
        case Before::readOnlyFolder:
            // The superuser ignores permission bits, so this case could not fail the way it is
            // meant to.
            if (::geteuid() == 0)
                GTEST_SKIP() << "file permissions do not bind the superuser";
            writeBytes (target, oldBytes);
            ASSERT_EQ (::chmod (folder.getFullPathName().toRawUTF8(), 0555), 0);
            break;
    }

    // Snapshot taken after setup, plus the target's name: after the write, only the target may be
    // new.
    auto expectedNames = namesIn (folder);
    expectedNames.addIfNotAlreadyThere (target.getFileName());

    // Permissions are restored straight after the write so the checks below and TearDown can read
    // and delete.
    const auto reported = writer.write (target);
    ::chmod (folder.getFullPathName().toRawUTF8(), 0755);

    if (reported.has_value())
    {
        // A writer that reports a result must report success exactly when the case expects a save.
        EXPECT_EQ (*reported, c.saves);
    }

    if (c.saves)
    {
        EXPECT_TRUE (writer.holdsNewContent (target));
        if (c.before == Before::longerFile)
        {
            // Being smaller than 4 MiB (4 << 20 bytes) shows none of the old tail survived.
            EXPECT_LT (target.getSize(), (juce::int64) longerFileSize);
        }
    }
    else if (c.before == Before::folder)
    {
        // In the folder case, the directory and the file inside it must come through untouched.
        EXPECT_TRUE (target.isDirectory());
        EXPECT_EQ (fileBytes (target.getChildFile ("inside.txt")), oldBytes);
    }
    else
    {
        EXPECT_EQ (fileBytes (target), oldBytes);
    }

    if (c.before == Before::linkedFile)
    {
        // The hard link must still show the old bytes, whether or not the save worked.
        EXPECT_EQ (fileBytes (secondName), oldBytes);
    }

    // Nothing else appears: the temporary file is gone whether the save worked or not.
    EXPECT_EQ (namesIn (folder), expectedNames);
}

// Combine gives 6 writers × 5 cases = 30 tests, named for example PresetFile_NewFile.
INSTANTIATE_TEST_SUITE_P (EveryWriter, AtomicSave, ::testing::Combine (::testing::ValuesIn (writers), ::testing::ValuesIn (saveCases)),
                          [] (const auto& test)
                          { return std::string (std::get<0> (test.param).name) + "_" + std::get<1> (test.param).name; });

//==============================================================================
TEST (AtomicFileWriter, ContentThatCannotBeProducedLeavesTheTargetAlone)
{
    const ScratchFolder scratch;
    const auto target = scratch.file ("kept.txt");
    writeBytes (target, "kept");

    // The producer writes part of its text and then returns false. replace must report failure,
    // keep the old bytes and leave no temporary file.
    EXPECT_FALSE (AtomicFileWriter::replace (target,
                                             [] (juce::OutputStream& stream)
                                             {
                                                 stream << "half of it";
                                                 return false;
                                             }));

    EXPECT_EQ (fileBytes (target), "kept");
    EXPECT_EQ (namesIn (scratch.folder), juce::StringArray ("kept.txt"));
}

TEST (AtomicFileWriter, NothingWrittenMeansNothingCommitted)
{
    const ScratchFolder scratch;
    const auto target = scratch.file ("kept.txt");
    writeBytes (target, "kept");

    // Only the temporary file is created, with nothing written to it. commit must then refuse, and
    // the target keeps its old bytes.
    AtomicFileWriter writer (target);
    EXPECT_EQ (writer.getFile().getParentDirectory(), scratch.folder);
    EXPECT_TRUE (writer.getFile().isHidden());
    EXPECT_FALSE (writer.commit());
    EXPECT_EQ (fileBytes (target), "kept");
}

TEST (AtomicFileWriter, WritesBytesAndTextExactly)
{
    const ScratchFolder scratch;
    // Built with an explicit length so the leading zero byte is kept as data.
    const std::string bytes ("\0\x01\xff\r\n", 5);
    ASSERT_TRUE (AtomicFileWriter::replaceWithData (scratch.file ("data.bin"), bytes.data(), bytes.size()));
    EXPECT_EQ (fileBytes (scratch.file ("data.bin")), bytes);

    // No byte-order mark, line breaks as given, UTF-8.
    ASSERT_TRUE (AtomicFileWriter::replaceWithText (scratch.file ("text.txt"), juce::String (juce::CharPointer_UTF8 ("A\r\nB\n\xc3\xa9"))));
    EXPECT_EQ (fileBytes (scratch.file ("text.txt")), "A\r\nB\n\xc3\xa9");

    // Empty content still leaves an empty file, replacing what was there.
    ASSERT_TRUE (AtomicFileWriter::replaceWithText (scratch.file ("text.txt"), {}));
    EXPECT_TRUE (scratch.file ("text.txt").existsAsFile());
    EXPECT_EQ (fileBytes (scratch.file ("text.txt")), "");
}
} // namespace
