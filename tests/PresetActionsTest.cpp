/*
 * Tests PresetActions' save, delete and previous/next flows against a real presets folder on disk.
 * The fixture wires a PresetBar whose callbacks read a recursive, path-sorted listing of .ovp
 * files. It also replaces runDialog with a stub that records each DialogConfig in `asked` and
 * replies from the `answers` queue, failing on an unscripted dialog or on an accepted name the
 * dialog would refuse. Tests then check file bytes, the preset manager's current name and modified
 * flag, the refresh count and the questions asked. The last two tests drive the real styled dialog
 * through a desktop script on an owning window, including closing that window while the dialog is
 * still open.
 */
#include "DesktopTestSupport.h"
#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"
#include "editor/PresetActions.h"
#include "style/CustomDialogWindow.h"
#include "style/ModernStyledDialog.h"

#include <deque>

#include <gtest/gtest.h>

using namespace ovalmist::test;
using saltmeadow::DialogConfig;
using saltmeadow::DialogResult;

namespace
{
// Builds the string from the block's pointer and size, so embedded zero bytes are kept and the
// result compares directly with fileBytes in EXPECT_EQ.
std::string bytesOf (const juce::MemoryBlock& block) { return { static_cast<const char*> (block.getData()), block.getSize() }; }

/** Every preset file under the folder, sorted by path: a stand-in for the bar's full-tree listing. */
juce::Array<juce::File> presetsUnder (const juce::File& folder)
{
    juce::Array<juce::File> files;
    // The true flag makes the search recursive, so presets in subfolders such as "Bass/Deep.ovp"
    // are listed; directories named like presets are not, because only files are returned.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*.ovp"))
        files.add (entry.getFile());
    // Sorting by full path fixes the order that previous/next walks; in the wrap test it gives
    // A/One, A/Two, Three, whatever order the directory iteration produced.
    std::sort (files.begin(), files.end(),
               [] (const juce::File& a, const juce::File& b) { return a.getFullPathName() < b.getFullPathName(); });
    return files;
}

class PresetActionsTest : public FreshProcessorTest
{
protected:
    void SetUp() override
    {
        FreshProcessorTest::SetUp();
        // The folder comes from the processor's own preset manager, so the actions and the
        // fixture's listing look at the same place.
        folder = processor->presetManager.presetsFolder;
        // The folder may come with presets of its own; every test sets up exactly what it needs.
        folder.deleteRecursively();
        ASSERT_TRUE (folder.createDirectory().wasOk());

        PresetActions::PresetBar bar;
        bar.collectAllPresets = [this] { return presetsUnder (folder); };
        // The listing is read again on every call, so files written during a test are seen; the
        // first file whose name matches the current preset wins, and -1 means no match.
        bar.getCurrentPresetIndex = [this]
        {
            const auto all = presetsUnder (folder);
            const auto name = processor->presetManager.getCurrentPresetName();
            for (int i = 0; i < all.size(); ++i)
                if (all[i].getFileNameWithoutExtension() == name)
                    return i;
            return -1;
        };
        // Returns a default juce::File when nothing matches; an empty name would match a file
        // called ".ovp", which is why the delete test checks that such a file survives.
        bar.findPresetFile = [this] (const juce::String& name)
        {
            for (const auto& file : presetsUnder (folder))
                if (file.getFileNameWithoutExtension() == name)
                    return file;
            return juce::File();
        };
        // Only counts calls; each test asserts exactly how many refreshes a flow makes.
        bar.refresh = [this] { ++refreshes; };

        actions = std::make_unique<PresetActions> (*processor, window, bar);
        // Every dialog the actions open goes through this stub instead of a real window.
        actions->runDialog = [this] (juce::Component*, const DialogConfig& config)
        {
            asked.push_back (config);
            if (answers.empty())
            {
                // The failure is recorded but a default result is still returned, so the flow
                // under test keeps running and its later checks still report.
                ADD_FAILURE() << "unexpected dialog \"" << config.title << "\"";
                return DialogResult {};
            }
            // Answers are consumed in order: the first for the name question, the next for an
            // overwrite question or a notice.
            auto answer = answers.front();
            answers.pop_front();
            // The real dialog never lets a refused name through.
            if (config.refuseText && answer.confirmed && config.refuseText (answer.text).isNotEmpty())
                ADD_FAILURE() << "the dialog would have refused \"" << answer.text << "\"";
            return answer;
        };
    }

    void TearDown() override
    {
        // The actions were built on *processor, so they are destroyed before the base fixture's
        // teardown runs.
        actions.reset();
        FreshProcessorTest::TearDown();
    }

    // Creates any missing parent folders so nested paths work, and replaces an existing file; the
    // default bytes never equal a processor state.
    juce::File preset (const juce::String& relativePath, const std::string& bytes = "old bytes")
    {
        const auto file = folder.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (bytes.data(), bytes.size());
        return file;
    }

    juce::File folder;
    // Passed to PresetActions as the parent window; the stub ignores the component pointer it
    // receives.
    juce::Component window;
    std::unique_ptr<PresetActions> actions;
    std::deque<DialogResult> answers;
    std::vector<DialogConfig> asked;
    int refreshes = 0;
};

TEST_F (PresetActionsTest, SaveAsksForANameAndWritesTheCurrentStateIntoThePresetsFolder)
{
    setParameter (*processor, "mix", 42.0f);
    // The surrounding spaces are expected to be trimmed: "  Glass Pad  " must produce "Glass
    // Pad.ovp" and the current name "Glass Pad".
    answers = { { true, "  Glass Pad  " } };

    actions->savePreset();

    const auto file = folder.getChildFile ("Glass Pad.ovp");
    ASSERT_TRUE (file.existsAsFile());
    // The file must hold exactly the bytes of the processor's current state.
    EXPECT_EQ (fileBytes (file), bytesOf (stateOf (*processor)));
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("Glass Pad"));
    EXPECT_EQ (refreshes, 1);

    ASSERT_EQ (asked.size(), 1u);
    const auto& config = asked[0];
    EXPECT_EQ (config.title, juce::String ("Save Preset"));
    EXPECT_TRUE (config.message.isEmpty());
    EXPECT_EQ (config.confirmText, juce::String ("SAVE"));
    EXPECT_EQ (config.cancelText, juce::String ("CANCEL"));
    EXPECT_TRUE (config.showTextInput);
    EXPECT_EQ (config.placeholderText, juce::String ("Enter preset name..."));
    EXPECT_EQ (config.initialText, juce::String ("New Preset"));
    EXPECT_EQ (config.inputLabel, juce::String ("NAME: (Location : Presets Folder)"));
    EXPECT_EQ (config.iconType, 1);
    EXPECT_FALSE (config.showIcon);
}

TEST_F (PresetActionsTest, CancelOrABlankNameWritesNothingAndOnlyRefreshes)
{
    // A cancel with typed text, a confirmed empty name, and a confirmed name of spaces that trims
    // to empty.
    const DialogResult cases[] = { { false, "Typed Then Cancelled" }, { true, "" }, { true, "   " } };

    for (const auto& answer : cases)
    {
        SCOPED_TRACE (("\"" + answer.text + "\"").toStdString());
        asked.clear();
        refreshes = 0;
        answers = { answer };

        actions->savePreset();

        EXPECT_EQ (presetsUnder (folder).size(), 0);
        // Each case ends after the name question, with no overwrite question or failure notice.
        EXPECT_EQ (asked.size(), 1u) << "no overwrite question for these";
        EXPECT_EQ (refreshes, 1);
    }
}

TEST_F (PresetActionsTest, SavingOverAPresetAsksFirstAndCancelKeepsTheOldBytes)
{
    const auto file = preset ("Lead.ovp", "the old lead");
    // Confirm the existing name "Lead", then cancel the overwrite question that follows.
    answers = { { true, "Lead" }, { false, {} } };

    actions->savePreset();

    EXPECT_EQ (fileBytes (file), "the old lead");
    ASSERT_EQ (asked.size(), 2u);
    const auto& question = asked[1];
    EXPECT_EQ (question.title, juce::String ("Overwrite Preset?"));
    EXPECT_EQ (question.message, juce::String ("A preset named \"Lead\" already exists.\nDo you want to replace it?"));
    EXPECT_EQ (question.confirmText, juce::String ("REPLACE"));
    EXPECT_EQ (question.cancelText, juce::String ("CANCEL"));
    EXPECT_FALSE (question.showTextInput);
    EXPECT_EQ (question.iconType, 2);
    EXPECT_TRUE (question.showIcon);
    // Even a cancelled overwrite refreshes the bar once.
    EXPECT_EQ (refreshes, 1);

    // This time REPLACE is confirmed, so the old bytes give way to the current state.
    answers = { { true, "Lead" }, { true, {} } };
    actions->savePreset();
    EXPECT_EQ (fileBytes (file), bytesOf (stateOf (*processor)));
}

TEST_F (PresetActionsTest, NamesThatWouldLeaveTheFolderOrThatNoFileSystemHoldsAreRefusedWithAReason)
{
    // Covers parent traversal, both separator kinds, the dot names, a leading tilde, absolute
    // paths, a control character and a 252-character name.
    const juce::String refused[] = { "../escape", "a/b",         "a\\b",           "..",        ".",
                                     "~evil",     "/etc/passwd", "C:\\Windows\\x", "tab\tname", juce::String::repeatedString ("x", 252) };
    for (const auto& name : refused)
        EXPECT_TRUE (PresetActions::reasonToRefuseName (name, folder, ".ovp").isNotEmpty()) << name;

    // 251 x's plus ".ovp" is 255 characters and passes, while 252 gives 256 and is refused; "a..b"
    // shows that dots inside a name are allowed, and the empty name is not refused by this check.
    const juce::String accepted[] = {
        "Lead 2", "a..b", "  padded  ", "Ünïcødé Pad", "50% wet", juce::String::repeatedString ("x", 251), ""
    };
    for (const auto& name : accepted)
        EXPECT_TRUE (PresetActions::reasonToRefuseName (name, folder, ".ovp").isEmpty()) << name;
}

TEST_F (PresetActionsTest, TheSaveDialogRefusesBadNamesAndAnyThatSlipThroughWriteNothing)
{
    // A dialog that ignored the refusal: the flow itself still writes nothing anywhere.
    actions->runDialog = [this] (juce::Component*, const DialogConfig& config)
    {
        asked.push_back (config);
        // Always confirms a traversing name, whatever refuseText says.
        return DialogResult { true, "../../outside" };
    };

    actions->savePreset();

    ASSERT_EQ (asked.size(), 1u);
    ASSERT_TRUE (asked[0].refuseText != nullptr);
    EXPECT_TRUE (asked[0].refuseText ("../../outside").isNotEmpty());
    EXPECT_TRUE (asked[0].refuseText ("Fine Name").isEmpty());
    // Two levels up is where "../../outside" would resolve relative to the presets folder.
    EXPECT_FALSE (folder.getParentDirectory().getParentDirectory().getChildFile ("outside.ovp").exists());
    // The listing is recursive from the grandparent, so zero means no preset file was written
    // anywhere in that tree, the presets folder included.
    EXPECT_EQ (presetsUnder (folder.getParentDirectory().getParentDirectory()).size(), 0);
    EXPECT_EQ (refreshes, 1);
}

TEST_F (PresetActionsTest, AFailedSaveIsReportedAndLeavesTheCurrentPresetAsItWas)
{
    // A folder with something in it holds the name, so the file cannot be written.
    preset ("Taken.ovp/inside.txt", "still here");
    // A current name and a modified flag that a failed save must leave untouched.
    processor->presetManager.setCurrentPreset ("Before", true);
    // The directory named "Taken.ovp" is not listed as a preset, so no overwrite question comes;
    // the second answer acknowledges the failure notice.
    answers = { { true, "Taken" }, { true, {} } };

    actions->savePreset();

    ASSERT_EQ (asked.size(), 2u);
    EXPECT_EQ (asked[1].title, juce::String ("Preset Not Saved"));
    EXPECT_TRUE (asked[1].message.contains ("\"Taken\""));
    EXPECT_TRUE (asked[1].cancelText.isEmpty()) << "a notice has one button";
    EXPECT_FALSE (asked[1].showTextInput);
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("Before"));
    EXPECT_TRUE (processor->presetManager.isPresetModified());
    EXPECT_EQ (fileBytes (folder.getChildFile ("Taken.ovp/inside.txt")), "still here");
}

// Sets up an empty Trash/files folder under the test home, or none at all. It first deletes both
// the home's .Trash and any existing Trash folder, so the delete tests depend only on `present`.
class TrashFolder
{
public:
    explicit TrashFolder (bool present)
    {
        for (auto candidate : { home.getChildFile (".Trash"), files.getParentDirectory() })
            candidate.deleteRecursively();
        if (present)
            files.createDirectory();
    }

    // Removes the Trash folder the constructor may have created, along with anything moved into
    // it.
    ~TrashFolder() { files.getParentDirectory().deleteRecursively(); }

    const juce::File home = temporaryHome();
    // Declared after home, so home is initialized first and this path can be built from it.
    const juce::File files = home.getChildFile (".local/share/Trash/files");
};

TEST_F (PresetActionsTest, DeleteMovesTheCurrentPresetToTheTrashWithoutAsking)
{
    TrashFolder trash (true);
    const auto file = preset ("Bass/Deep.ovp", "deep bytes");
    preset ("Other.ovp");
    // The preset is marked modified so the test can see deletion clear the flag.
    processor->presetManager.setCurrentPreset ("Deep", true);

    actions->deleteCurrentPreset();

    EXPECT_FALSE (file.exists());
    // The file lands in the trash under its own file name, without its "Bass" subfolder.
    EXPECT_EQ (fileBytes (trash.files.getChildFile ("Deep.ovp")), "deep bytes");
    EXPECT_TRUE (folder.getChildFile ("Other.ovp").existsAsFile());
    EXPECT_TRUE (processor->presetManager.getCurrentPresetName().isEmpty());
    EXPECT_FALSE (processor->presetManager.isPresetModified());
    EXPECT_TRUE (asked.empty());
    // Deletion asks nothing and refreshes the bar twice.
    EXPECT_EQ (refreshes, 2);
}

TEST_F (PresetActionsTest, DeleteRemovesTheFileWhereThereIsNoTrash)
{
    TrashFolder trash (false);
    const auto file = preset ("Deep.ovp");
    processor->presetManager.setCurrentPreset ("Deep", false);

    actions->deleteCurrentPreset();

    EXPECT_FALSE (file.exists());
    // Without a trash the file is removed outright, and no trash folder is created for it.
    EXPECT_FALSE (trash.files.exists());
    EXPECT_TRUE (processor->presetManager.getCurrentPresetName().isEmpty());
}

TEST_F (PresetActionsTest, DeleteWithNoMatchingPresetOnlyRefreshes)
{
    TrashFolder trash (false);
    // A file whose name without extension is empty must not be taken for "no current preset".
    const auto unnamed = preset (".ovp");
    const auto other = preset ("Keep.ovp");

    // An empty current name and a name with no file behind it; neither may delete anything.
    for (const juce::String current : { "", "Gone" })
    {
        SCOPED_TRACE (current.toStdString());
        refreshes = 0;
        processor->presetManager.setCurrentPreset (current, true);

        actions->deleteCurrentPreset();

        EXPECT_TRUE (unnamed.existsAsFile());
        EXPECT_TRUE (other.existsAsFile());
        EXPECT_EQ (processor->presetManager.getCurrentPresetName(), current);
        EXPECT_TRUE (processor->presetManager.isPresetModified());
        EXPECT_EQ (refreshes, 1);
    }
}

TEST_F (PresetActionsTest, PreviousAndNextWrapAtBothEndsAndClearUndo)
{
    // Distinct states so that the loaded preset can be told from its mix value.
    const std::pair<const char*, float> presets[] = { { "A/One.ovp", 10.0f }, { "A/Two.ovp", 20.0f }, { "Three.ovp", 30.0f } };
    for (const auto& [path, mix] : presets)
    {
        setParameter (*processor, "mix", mix);
        folder.getChildFile (path).getParentDirectory().createDirectory();
        ASSERT_TRUE (processor->presetManager.savePresetToFile (folder.getChildFile (path)));
    }

    struct Case
    {
        const char* current;
        bool forward;
        const char* expected;
        float mix;
    };

    // With the order One, Two, Three, an unknown name acts like index -1: forward goes to index 0,
    // "One", and backward goes to the last, "Three".
    const Case cases[] = {
        { "One", false, "Three", 30.0f }, // first wraps to last
        { "Three", true, "One", 10.0f },  // last wraps to first
        { "Two", true, "Three", 30.0f },   { "Two", false, "One", 10.0f },
        { "Unknown", true, "One", 10.0f }, { "Unknown", false, "Three", 30.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.current) + (c.forward ? " >" : " <"));
        processor->presetManager.setCurrentPreset (c.current, false);
        // Opening a transaction and changing attack leaves undo history, so canUndo being false
        // afterwards shows that the navigation cleared it.
        processor->undoManager.beginNewTransaction();
        setParameter (*processor, "attack", 3.0f);
        processor->apvts.copyState();
        refreshes = 0;

        c.forward ? actions->nextPreset() : actions->previousPreset();

        EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String (c.expected));
        // The mix value saved with each preset tells which file was actually loaded.
        EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), c.mix);
        EXPECT_FALSE (processor->undoManager.canUndo());
        EXPECT_EQ (refreshes, 1);
    }
}

TEST_F (PresetActionsTest, PreviousAndNextDoNothingWithoutPresets)
{
    processor->presetManager.setCurrentPreset ("Whatever", true);
    actions->nextPreset();
    actions->previousPreset();
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("Whatever"));
    // With no presets, neither direction changes the current name or refreshes the bar.
    EXPECT_EQ (refreshes, 0);
}

//==============================================================================
/** The real styled dialog on a real window that owns the actions, as the editor will. */
class OwningWindow : public desktoptest::HostWindow
{
public:
    // The actions take this window as their parent, so destroying the window destroys the actions
    // too.
    OwningWindow (MiregliderAudioProcessor& processor, PresetActions::PresetBar bar)
        : actions (processor, *this, std::move (bar))
    {
    }

    PresetActions actions;
};

saltmeadow::ModernStyledDialog* openDialog()
{
    // Returns nullptr when no dialog window is on the desktop or when its content is not the
    // styled dialog.
    if (auto* window = desktoptest::findOnDesktop<saltmeadow::CustomDialogWindow>())
        return dynamic_cast<saltmeadow::ModernStyledDialog*> (window->getContent());
    return nullptr;
}

bool dialogHasFocus()
{
    auto* dialog = openDialog();
    // The name field takes the focus a moment after the window appears; keys typed before then are lost.
    return dialog != nullptr
        && (dialog->textInput.isVisible() ? dialog->textInput.hasKeyboardFocus (false) : dialog->hasKeyboardFocus (true));
}

TEST_F (PresetActionsTest, SavesThroughTheRealDialogTypedNameAndReturn)
{
    // An empty bar: none of its callbacks are set.
    OwningWindow owner (*processor, {});
    desktoptest::Script script ({ [] { desktoptest::typeText (*openDialog(), "Typed Name"); },
                                  [] { desktoptest::pressKey (*openDialog(), juce::KeyPress (juce::KeyPress::returnKey)); } });
    // Steps wait until the dialog's text field, or the dialog itself when no field shows, has
    // keyboard focus.
    script.ready = dialogHasFocus;
    script.onOverrun = []
    {
        if (auto* dialog = desktoptest::findOnDesktop<saltmeadow::CustomDialogWindow>())
            dialog->exitModalState (0);
    };

    owner.actions.savePreset();

    EXPECT_EQ (fileBytes (folder.getChildFile ("Typed Name.ovp")), bytesOf (stateOf (*processor)));
    // No dialog may remain on the desktop once savePreset has returned.
    EXPECT_EQ (openDialog(), nullptr);
}

TEST_F (PresetActionsTest, ClosingTheWindowWhileTheSaveDialogIsOpenWritesNothingAndReturnsSafely)
{
    preset ("Lead.ovp", "the old lead");

    struct Case
    {
        const char* name;
        int stepsBeforeClose; // 1: during the name question, 3: during the overwrite question
    };

    for (const auto& c : { Case { "name question", 1 }, Case { "overwrite question", 3 } })
    {
        SCOPED_TRACE (c.name);
        int refreshCount = 0;
        PresetActions::PresetBar bar;
        bar.refresh = [&refreshCount] { ++refreshCount; };
        auto owner = std::make_unique<OwningWindow> (*processor, bar);

        std::vector<std::function<void()>> steps {
            [] { desktoptest::typeText (*openDialog(), "Lead"); },
            [] { desktoptest::pressKey (*openDialog(), juce::KeyPress (juce::KeyPress::returnKey)); },
            [] {},
        };
        // Truncating the steps sets when the close happens: 1 keeps only the typing, so the window
        // closes during the name question; 3 keeps typing, Return and an empty step, so the close
        // meets the overwrite question for the existing "Lead".
        steps.resize ((size_t) c.stepsBeforeClose);
        // Destroys the window and its actions while savePreset on those same actions has not yet
        // returned.
        steps.push_back ([&owner] { owner.reset(); }); // the host closes the window from a timer
        desktoptest::Script script (steps);
        script.ready = dialogHasFocus;
        script.onOverrun = []
        {
            if (auto* dialog = desktoptest::findOnDesktop<saltmeadow::CustomDialogWindow>())
                dialog->exitModalState (0);
        };

        owner->actions.savePreset();

        // A null owner confirms the close step actually ran before savePreset returned.
        EXPECT_EQ (owner, nullptr);
        EXPECT_EQ (fileBytes (folder.getChildFile ("Lead.ovp")), "the old lead");
        EXPECT_EQ (presetsUnder (folder).size(), 1);
        EXPECT_EQ (refreshCount, 0) << "nothing may be touched after the window has gone";
        EXPECT_EQ (openDialog(), nullptr);
    }
}
} // namespace
