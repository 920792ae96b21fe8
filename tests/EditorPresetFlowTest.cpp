/*
 * Tests the editor's preset and MIDI-learn controls end to end by putting the real editor window
 * on the desktop and feeding it clicks and keys through its peer. Each test gets a fresh processor
 * whose presets folder has been emptied, and buttons are reached by index through getPresetButton.
 * Dialogs opened by a click run in a nested modal loop, so the steps that act on them are queued
 * in a Script. The Script fires them on timer ticks once dialogReady holds, while pumpUntil spins
 * the loop until the steps have run and the dialog is gone. The MIDI-learn tests right-click
 * knobs, pick popup-menu entries with the arrow and Return keys, and send controllers from a
 * separate thread through processBlock.
 */
#include "DesktopTestSupport.h"
#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"
#include "editor/PluginEditor.h"
#include "style/CustomDialogWindow.h"
#include "style/ModernStyledDialog.h"

#include <thread>

#include <gtest/gtest.h>

using namespace ovalmist::test;
using namespace desktoptest;

namespace
{
// Copies the block's raw bytes into a std::string, so that states and file contents (read with
// fileBytes) can be compared byte for byte and printed by gtest when they differ.
std::string bytesOf (const juce::MemoryBlock& block) { return { static_cast<const char*> (block.getData()), block.getSize() }; }

// The enumerators are cast to int and passed to getPresetButton, so each name stands for the index
// it has here, from previous at 0 to slotB at 5.
enum PresetButton
{
    previous,
    next,
    save,
    remove,
    slotA,
    slotB
};

// findOnDesktop scans from the highest desktop index down, so this is the topmost
// CustomDialogWindow. Its content is returned only if it is a ModernStyledDialog. A null result
// means no dialog is open, and the waits below use that as the sign that the dialog has closed.
saltmeadow::ModernStyledDialog* openDialog()
{
    if (auto* window = findOnDesktop<saltmeadow::CustomDialogWindow>())
        return dynamic_cast<saltmeadow::ModernStyledDialog*> (window->getContent());
    return nullptr;
}

// A dialog is ready to take keys once its text field has keyboard focus. When the field is hidden,
// as for a question, it is ready once the dialog or one of its children has focus. Keys sent
// through the peer before then could land on another component.
bool dialogReady()
{
    auto* dialog = openDialog();
    return dialog != nullptr
        && (dialog->textInput.isVisible() ? dialog->textInput.hasKeyboardFocus (false) : dialog->hasKeyboardFocus (true));
}

// Pumps the message loop in 5 ms slices until the condition holds or the time is up. It then
// checks once more, so a condition that became true during the last slice still counts as met.
bool pumpUntil (const std::function<bool()>& condition, int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (! condition() && juce::Time::getMillisecondCounter() < end)
        pump (5);
    return condition();
}

/** The real window of a real processor on the desktop, driven through its peer as a user would. */
class EditorPresetFlowTest : public FreshProcessorTest
{
protected:
    // Runs before each test and gives it an empty presets folder on a processor that has already
    // been prepared.
    void SetUp() override
    {
        FreshProcessorTest::SetUp();
        folder = processor->presetManager.presetsFolder;
        folder.deleteRecursively(); // no factory presets: each test sets up exactly what it needs
        ASSERT_TRUE (folder.createDirectory().wasOk());
        processor->prepareToPlay (44100.0, 64);
        widgettest::ignoreXErrors();
    }

    // The editor is closed before the base fixture tears the processor down, because the editor
    // was created by that processor. The short pump lets messages queued by the closing window run
    // first.
    void TearDown() override
    {
        closeEditor();
        pump (20);
        FreshProcessorTest::TearDown();
    }

    // Shows the editor as a top-level desktop window at a fixed size and position, so the button
    // centres that clicks aim at stay the same from test to test. The 50 ms pump lets the window
    // appear before any input arrives. ASSERT_NE returns only from this helper, not from the
    // calling test.
    void openEditor()
    {
        editor.reset (dynamic_cast<MiregliderAudioProcessorEditor*> (processor->createEditor()));
        ASSERT_NE (editor, nullptr);
        editor->setSize (944, 516);
        editor->addToDesktop (0);
        editor->setTopLeftPosition (60, 60);
        editor->setVisible (true);
        pump (50);
    }

    void closeEditor() { editor.reset(); }

    // clickCentre sends a move, a left press and a release at the button's centre through the
    // editor's peer, so the button handles them as a real click.
    void clickButton (PresetButton which) { clickCentre (editor->getPresetButton ((int) which)); }

    /** Runs a click that opens dialogs, with the steps acting on them while they are open. */
    void withDialogs (PresetButton which, std::vector<std::function<void()>> steps)
    {
        // The script starts before the click because its timer has to keep firing inside whatever
        // modal loop the click opens.
        Script script (std::move (steps));
        script.ready = dialogReady;
        // If no step has run for 50 ticks, this fails the test and forces the dialog out of its
        // modal state, so the wait below ends instead of hanging.
        script.onOverrun = []
        {
            ADD_FAILURE() << "a dialog step never became ready, or the dialog stayed open";
            if (auto* window = findOnDesktop<saltmeadow::CustomDialogWindow>())
                window->exitModalState (0);
        };
        clickButton (which);
        // Waits up to five seconds for both conditions together: every step has run and no dialog
        // is left on the desktop. The file checks that follow rely on this.
        ASSERT_TRUE (pumpUntil ([&] { return script.ranAllSteps() && openDialog() == nullptr; }, 5000));
    }

    // Subfolders in the path, such as "Pads", are created first, so nested presets can be saved.
    // The file holds the processor's state with mix at the given value.
    void savePreset (const juce::String& path, float mix)
    {
        setParameter (*processor, "mix", mix);
        folder.getChildFile (path).getParentDirectory().createDirectory();
        ASSERT_TRUE (processor->presetManager.savePresetToFile (folder.getChildFile (path)));
    }

    juce::File folder;
    std::unique_ptr<MiregliderAudioProcessorEditor> editor;
};

// The first save of a new name writes the current state without any question. Saving over the same
// name brings up a second dialog. CANCEL on it leaves the file's bytes as they were, and
// confirming replaces them with the new state.
TEST_F (EditorPresetFlowTest, PlusSavesATypedNameAndSavingOverItAsksFirst)
{
    openEditor();
    // Mix is 37 here and 80 later, so the old and new states differ and the byte comparisons can
    // tell them apart.
    setParameter (*processor, "mix", 37.0f);

    withDialogs (
        save,
        { [] { typeText (*openDialog(), "Real Lead"); }, [] { pressKey (*openDialog(), juce::KeyPress (juce::KeyPress::returnKey)); } });

    const auto file = folder.getChildFile ("Real Lead.ovp");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (fileBytes (file), bytesOf (stateOf (*processor)));
    // The bytes of the first save are kept, to show later that the cancelled overwrite did not
    // touch them.
    const auto savedBytes = fileBytes (file);

    setParameter (*processor, "mix", 80.0f);
    juce::String question;
    withDialogs (save,
                 { [] { typeText (*openDialog(), "Real Lead"); },
                   [] { pressKey (*openDialog(), juce::KeyPress (juce::KeyPress::returnKey)); },
                   [&]
                   {
                       // This third step runs on the dialog shown after Return, the overwrite
                       // question. Its title is captured before CANCEL closes it.
                       question = openDialog()->titleLabel.getText();
                       clickCentre (openDialog()->cancelButton);
                   } });

    EXPECT_EQ (question, juce::String ("Overwrite Preset?"));
    EXPECT_EQ (fileBytes (file), savedBytes) << "CANCEL keeps the old bytes";

    withDialogs (save,
                 { [] { typeText (*openDialog(), "Real Lead"); },
                   [] { pressKey (*openDialog(), juce::KeyPress (juce::KeyPress::returnKey)); },
                   [] { clickCentre (openDialog()->confirmButton); } });
    EXPECT_EQ (fileBytes (file), bytesOf (stateOf (*processor))) << "REPLACE writes the new state";
}

// A name that climbs out of the folder must be refused while the dialog stays open, with a reason
// shown. Escape then closes the dialog.
TEST_F (EditorPresetFlowTest, ABadNameIsRefusedInTheOpenDialogAndNothingIsWritten)
{
    openEditor();
    juce::String reason;
    bool stillOpen = false;

    withDialogs (save,
                 { [] { typeText (*openDialog(), "../../escape"); },
                   [] { pressKey (*openDialog(), juce::KeyPress (juce::KeyPress::returnKey)); },
                   [&]
                   {
                       // Both values are read before Escape closes the dialog. After that,
                       // openDialog would return null.
                       stillOpen = openDialog()->isShowing();
                       reason = openDialog()->refusalLabel.getText();
                       pressKey (*openDialog(), juce::KeyPress (juce::KeyPress::escapeKey));
                   } });

    EXPECT_TRUE (stillOpen);
    EXPECT_TRUE (reason.isNotEmpty());
    // The search runs recursively from the temporary home rather than the presets folder, because
    // a name with ".." would land above the presets folder.
    for (const auto& entry : juce::RangedDirectoryIterator (temporaryHome(), true, "*scape*"))
        ADD_FAILURE() << "written: " << entry.getFile().getFullPathName();
}

// Removing the current preset deletes only its file and leaves the processor with no current
// preset name.
TEST_F (EditorPresetFlowTest, MinusRemovesTheCurrentPresetFromTheFolder)
{
    savePreset ("Doomed.ovp", 20.0f);
    savePreset ("Kept.ovp", 30.0f);
    processor->presetManager.setCurrentPreset ("Doomed", false);
    openEditor();

    clickButton (remove);
    // The check below would see the file still present if the message loop had not run after the
    // click.
    pump (50); // the delete runs once the click has finished

    EXPECT_FALSE (folder.getChildFile ("Doomed.ovp").exists());
    EXPECT_TRUE (folder.getChildFile ("Kept.ovp").existsAsFile());
    EXPECT_TRUE (processor->presetManager.getCurrentPresetName().isEmpty());
}

// The test expects the list order First, Second, Last, so the presets in the Pads subfolder come
// before the top-level one. Previous from First wraps to Last (mix 30), and next from Last wraps
// back to First (mix 10).
TEST_F (EditorPresetFlowTest, PreviousAndNextWrapAtBothEnds)
{
    savePreset ("Pads/First.ovp", 10.0f);
    savePreset ("Pads/Second.ovp", 20.0f);
    savePreset ("Last.ovp", 30.0f);
    processor->presetManager.setCurrentPreset ("First", false);
    openEditor();

    clickButton (previous);
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("Last"));
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 30.0f);

    clickButton (next);
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("First"));
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 10.0f);

    clickButton (next);
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("Second"));
}

// The active slot's text is white and the other slot's text uses the dimmer colour. A starts out
// active.
TEST_F (EditorPresetFlowTest, ABCompareRestoresEachSlotsEditAndMarksTheActiveSlot)
{
    openEditor();
    auto& a = editor->getPresetButton (slotA);
    auto& b = editor->getPresetButton (slotB);
    EXPECT_EQ (a.findColour (juce::TextButton::textColourOffId), juce::Colours::white);
    EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId), juce::Colour (0xb2ffffff));

    clickButton (slotA);
    setParameter (*processor, "mix", 25.0f);
    setParameter (*processor, "feedback_depth", 40.0f);
    const auto first = bytesOf (stateOf (*processor));

    // Switching to B moves the white text to B. The edits that follow belong to B, and the state
    // taken after them is B's.
    clickButton (slotB);
    EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId), juce::Colours::white);
    EXPECT_EQ (a.findColour (juce::TextButton::textColourOffId), juce::Colour (0xb2ffffff));
    setParameter (*processor, "mix", 90.0f);
    setParameter (*processor, "attack", 250.0f);
    const auto second = bytesOf (stateOf (*processor));

    // A's exact bytes come back, so the switch to B kept A's whole state as it was when B was
    // chosen.
    clickButton (slotA);
    EXPECT_EQ (bytesOf (stateOf (*processor)), first);
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 25.0f);
    EXPECT_DOUBLE_EQ (editor->getKnob (MiregliderAudioProcessorEditor::mixKnob).getValue(), 25.0) << "the knob follows";

    clickButton (slotB);
    EXPECT_EQ (bytesOf (stateOf (*processor)), second);
}

/** MIDI as the host's audio thread delivers it. */
void sendControllerFromAudioThread (MiregliderAudioProcessor& processor, int controller, int value)
{
    // Runs one silent 64-sample stereo block on a separate thread and joins it. The block carries
    // a single controller event on MIDI channel 1 at sample 0, so the processor receives the
    // message off the message thread.
    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, 64);
            buffer.clear();
            juce::MidiBuffer midi;
            midi.addEvent (juce::MidiMessage::controllerEvent (1, controller, value), 0);
            processor.processBlock (buffer, midi);
        });
    audio.join();
}

// Each test starts and ends with no mappings file, so mappings cannot leak between tests or runs.
class MidiLearnFromTheWindow : public EditorPresetFlowTest
{
protected:
    void SetUp() override
    {
        EditorPresetFlowTest::SetUp();
        processor->getMidiMappingsFile().deleteFile();
        openEditor();
    }

    void TearDown() override
    {
        processor->getMidiMappingsFile().deleteFile();
        EditorPresetFlowTest::TearDown();
    }

    /** Right-clicks the knob and picks its menu's first entry, or its last one with `last`. */
    void chooseFromKnobMenu (juce::Component& knob, bool last = false)
    {
        // The count taken before the right-click lets the new menu be found as the component added
        // after it.
        auto& desktop = juce::Desktop::getInstance();
        const int before = desktop.getNumComponents();
        const PointerOutOfTheWay pointer; // the menu follows the live pointer as well as the keys
        const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);
        const auto centre = knob.getLocalBounds().getCentre();
        // A move, a right-button press and a release at the knob's centre, delivered through the
        // peer like a real right-click.
        sendMouse (knob, centre, {});
        sendMouse (knob, centre, right);
        sendMouse (knob, centre, {});

        juce::Component* menu = nullptr;
        ASSERT_TRUE (pumpUntil (
            [&]
            {
                // The newest desktop component is taken as the menu.
                menu = desktop.getNumComponents() > before ? desktop.getComponent (desktop.getNumComponents() - 1) : nullptr;
                return menu != nullptr && menu->isShowing();
            },
            2000))
            << "no menu opened";
        // The menu takes the keys once it has become the modal window, a moment after it appears.
        pumpUntil ([&] { return juce::Component::getCurrentlyModalComponent() == menu; }, 2000);
        // The extra pump gives the menu a little more time after it turns modal, before the keys
        // arrive.
        pump (100);
        // With nothing highlighted yet, Down moves to the first entry and Up wraps to the last
        // one.
        pressKey (*menu, juce::KeyPress (last ? juce::KeyPress::upKey : juce::KeyPress::downKey));
        pressKey (*menu, juce::KeyPress (juce::KeyPress::returnKey));
        // Waits for the menu to leave the desktop, so the chosen action has run before the test
        // goes on. A menu that stays is not reported here.
        pumpUntil ([&] { return desktop.getNumComponents() == before; }, 2000);
    }

    // Returns null once the label has gone, and the tests use that null as "removed".
    juce::Label* statusLabel() { return editor->getMidiLearnMenu().getStatusLabel(); }

    juce::Component& knob (int index) { return editor->getKnob (index); }
};

// Choosing the first menu entry starts learning. Controller 74 then maps the knob, the label
// confirms it, the mapping is written to the mappings file, and the label goes away after about a
// second.
TEST_F (MidiLearnFromTheWindow, ControllerSeventyFourMapsTheKnobAndTheLabelConfirmsThenGoes)
{
    chooseFromKnobMenu (knob (MiregliderAudioProcessorEditor::mixKnob));
    ASSERT_NE (statusLabel(), nullptr);
    EXPECT_EQ (statusLabel()->getText(), juce::String ("Move controller to map..."));

    sendControllerFromAudioThread (*processor, 74, 64);
    ASSERT_TRUE (pumpUntil ([&] { return statusLabel() != nullptr && statusLabel()->getText() == "CC 74 mapped!"; }, 1000));
    EXPECT_NE (fileBytes (processor->getMidiMappingsFile()).find ("<Map param=\"mix\" cc=\"74\"/>"), std::string::npos);

    // Timing starts when the confirmation is first seen, so the measured time is a lower bound on
    // how long the label lasted.
    const auto shownAt = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (pumpUntil ([&] { return statusLabel() == nullptr; }, 3000));
    EXPECT_GE (juce::Time::getMillisecondCounter() - shownAt, 900u) << "the confirmation stays for a second";
}

TEST_F (MidiLearnFromTheWindow, RemoveMappingUnbindsOnlyThatKnob)
{
    // Both knobs learn the same controller in turn. The wait for the label to go ensures that no
    // learn is still pending when the next menu opens.
    for (int index : { (int) MiregliderAudioProcessorEditor::mixKnob, (int) MiregliderAudioProcessorEditor::feedbackKnob })
    {
        chooseFromKnobMenu (knob (index));
        sendControllerFromAudioThread (*processor, 74, 10);
        pumpUntil ([&] { return statusLabel() == nullptr; }, 3000);
    }
    ASSERT_EQ (processor->getMappedController ("mix"), 74);
    ASSERT_EQ (processor->getMappedController ("feedback_depth"), 74);

    // Removing the mix mapping must leave feedback_depth mapped to the same controller 74.
    chooseFromKnobMenu (knob (MiregliderAudioProcessorEditor::mixKnob), true); // "Remove Mapping"

    EXPECT_FALSE (processor->getMappedController ("mix").has_value());
    EXPECT_EQ (processor->getMappedController ("feedback_depth"), 74);
}

TEST_F (MidiLearnFromTheWindow, NoControllerForTenSecondsRemovesTheLabelAndMapsNothing)
{
    chooseFromKnobMenu (knob (MiregliderAudioProcessorEditor::mixKnob));
    ASSERT_NE (statusLabel(), nullptr);

    // At nine seconds the label must still be there; by eleven and a half it must be gone.
    // Controller 74 arriving after that maps nothing.
    pump (9000);
    EXPECT_NE (statusLabel(), nullptr) << "gone before ten seconds";
    ASSERT_TRUE (pumpUntil ([&] { return statusLabel() == nullptr; }, 2500));

    sendControllerFromAudioThread (*processor, 74, 64);
    pump (50);
    EXPECT_FALSE (processor->getMappedController ("mix").has_value());
}

TEST_F (EditorPresetFlowTest, ClosingTheWindowOrRemovingThePluginWhileTheDialogIsOpenIsSafe)
{
    for (bool removeInstanceToo : { false, true })
    {
        SCOPED_TRACE (removeInstanceToo ? "instance removed" : "window closed");
        openEditor();
        // The second step deletes the editor from inside the dialog's modal loop, and in the
        // second round the processor too. The dialog then has to close without writing a file.
        Script script ({ [] { typeText (*openDialog(), "Never Written"); },
                         [&]
                         {
                             closeEditor();
                             if (removeInstanceToo)
                                 processor.reset();
                         } });
        script.ready = dialogReady;
        // Unlike in withDialogs, the overrun here forces the dialog shut without adding a failure.
        // The round therefore checks only that nothing crashes and that no file is written.
        script.onOverrun = []
        {
            if (auto* window = findOnDesktop<saltmeadow::CustomDialogWindow>())
                window->exitModalState (0);
        };

        clickButton (save);
        ASSERT_TRUE (pumpUntil ([&] { return script.ranAllSteps() && openDialog() == nullptr; }, 5000));
        pump (100);

        EXPECT_FALSE (folder.getChildFile ("Never Written.ovp").exists());
        // A new processor takes the place of the deleted one, so that TearDown and the next round
        // have one to work with.
        if (removeInstanceToo)
            processor = std::make_unique<MiregliderAudioProcessor>(); // for the fixture's tear-down
    }
}
} // namespace
