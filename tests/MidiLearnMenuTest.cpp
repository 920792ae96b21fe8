/*
 * Tests MidiLearnMenu, which builds the context menu for a control's parameter, acts on the chosen
 * item, and shows a status label in the editor while the processor waits for a controller. The
 * label is removed after a confirmation or after the learn timeout. The fixture gives a fresh
 * processor with no mappings file, a 944 × 516 editor holding one 140 px knob, and shortened
 * timeouts, so the timing tests finish in well under two seconds. Controllers reach the processor
 * through processBlock on the calling thread. Learn completions and label changes arrive through
 * the message loop, so the tests pump it with pumpMessages() or pumpUntil().
 */
#include "DesktopTestSupport.h"
#include "ProcessorTestSupport.h"
#include "editor/MidiLearnMenu.h"

#include <gtest/gtest.h>

using namespace ovalmist::test;

namespace
{
void sendController (MiregliderAudioProcessor& processor, int controller, int value)
{
    // A cleared 64-sample stereo block with one controller on channel 1 at sample 0, processed on
    // the calling thread.
    juce::AudioBuffer<float> audio (2, 64);
    audio.clear();
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, controller, value), 0);
    processor.processBlock (audio, midi);
}

/** Pumps the message loop until `condition` holds or `milliseconds` pass. */
bool pumpUntil (std::function<bool()> condition, int milliseconds)
{
    // The deadline is fixed once. The loop pumps in 5 ms slices, and the final call re-checks the
    // condition, so one that becomes true at the deadline still passes.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (! condition() && juce::Time::getMillisecondCounter() < end)
        pumpMessages (5);
    return condition();
}

struct Item
{
    int id;
    juce::String text;
    bool enabled, separator;
    bool operator== (const Item& other) const
    {
        return id == other.id && text == other.text && enabled == other.enabled && separator == other.separator;
    }
};

// Separators print as ---- and disabled items get a suffix, so a failing menu comparison reads
// clearly.
std::ostream& operator<< (std::ostream& os, const Item& item)
{
    return os << (item.separator
                      ? std::string ("----")
                      : "[" + std::to_string (item.id) + " " + item.text.toStdString() + (item.enabled ? "" : " (disabled)") + "]");
}

std::vector<Item> itemsOf (const juce::PopupMenu& menu)
{
    std::vector<Item> items;
    // Copies each item's ID, text, enabled flag and separator flag in menu order, so whole menus
    // compare with one EXPECT_EQ.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        items.push_back ({ item.itemID, item.text, item.isEnabled, item.isSeparator });
    }
    return items;
}

/** An editor-sized component with one knob-sized control, owning the menu as the editor does. */
class MidiLearnMenuTest : public FreshProcessorTest
{
protected:
    void SetUp() override
    {
        FreshProcessorTest::SetUp();
        // Deletes any mappings file first, so no binding from another test is loaded.
        processor->getMidiMappingsFile().deleteFile();
        // The processor is prepared before any processBlock call.
        processor->prepareToPlay (44100.0, 64);
        editor = std::make_unique<juce::Component>();
        editor->setSize (944, 516);
        editor->addAndMakeVisible (knob);
        knob.setBounds (400, 200, 140, 140);
        menu = std::make_unique<MidiLearnMenu> (*processor, *editor);
        // A 400 ms learn timeout and a 150 ms confirmation. The 1500 ms and 1000 ms waits below
        // are sized against these.
        menu->learnTimeoutMs = 400;
        menu->confirmationMs = 150;
    }

    void TearDown() override
    {
        // The menu goes before the editor it refers to. The short pump then gives queued messages
        // a chance to run before the file is deleted.
        menu.reset();
        editor.reset();
        pumpMessages (10);
        processor->getMidiMappingsFile().deleteFile();
        FreshProcessorTest::TearDown();
    }

    juce::Component knob;
    std::unique_ptr<juce::Component> editor;
    std::unique_ptr<MidiLearnMenu> menu;
};

TEST_F (MidiLearnMenuTest, AnUnmappedControlOffersOnlyMidiLearn)
{
    // An unmapped parameter gets a single enabled item with ID 1.
    EXPECT_EQ (itemsOf (menu->buildMenu ("mix")), (std::vector<Item> { { 1, "MIDI Learn", true, false } }));
}

TEST_F (MidiLearnMenuTest, AMappedControlShowsItsControllerGreyedAndOffersRemoval)
{
    // Learns CC 74 for "mix" so that the built menu shows a mapped state.
    menu->startLearn (&knob, "mix");
    sendController (*processor, 74, 100);
    pumpMessages (20);

    // Separators have ID 0. The controller line, ID 2, is disabled, so it only shows the mapping,
    // and removal is ID 3.
    EXPECT_EQ (itemsOf (menu->buildMenu ("mix")),
               (std::vector<Item> { { 1, "MIDI Learn", true, false },
                                    { 0, {}, true, true },
                                    { 2, "CC: 74", false, false },
                                    { 0, {}, true, true },
                                    { 3, "Remove Mapping", true, false } }));
}

TEST_F (MidiLearnMenuTest, TheMenuLookIsBlackWithGreyHighlightAndWhiteText)
{
    const std::pair<int, juce::Colour> colours[] = {
        { juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000) },
        { juce::PopupMenu::textColourId, juce::Colours::white },
        { juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff3c3c3c) },
        { juce::PopupMenu::highlightedTextColourId, juce::Colours::white },
        { juce::PopupMenu::headerTextColourId, juce::Colours::white },
    };
    // These are read from the menu's own lookAndFeel member, not from the editor's.
    for (const auto& [id, colour] : colours)
        EXPECT_EQ (menu->lookAndFeel.findColour (id), colour) << std::hex << id;
}

TEST_F (MidiLearnMenuTest, TheStatusLabelSitsAboveTheControlAndStaysInsideTheWindow)
{
    struct Case
    {
        const char* name;
        juce::Rectangle<int> control;
        juce::Rectangle<int> expected;
    };

    // The label is 180 × 30, centred over the control and 40 px above it, and clamped 5 px inside
    // the 944 px window. For the middle case the centre is 400 + 70 = 470, so x = 380 and y = 200
    // − 40 = 160. For the right edge the centre is 910, so x = 820, which is clamped to 944 − 5 −
    // 180 = 759. At the top, 40 − 40 = 0 is clamped to 5.
    const Case cases[] = {
        { "middle", { 400, 200, 140, 140 }, { 380, 160, 180, 30 } }, { "left edge", { 10, 200, 140, 140 }, { 5, 160, 180, 30 } },
        { "top edge", { 400, 40, 140, 140 }, { 380, 5, 180, 30 } },  { "right edge", { 880, 300, 60, 60 }, { 759, 260, 180, 30 } },
        { "top left corner", { 0, 0, 60, 60 }, { 5, 5, 180, 30 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (MidiLearnMenu::statusLabelBounds (c.control, 944), c.expected) << c.name;
}

TEST_F (MidiLearnMenuTest, ALearnedControllerTurnsTheLabelGreenMapsItAndTheLabelGoes)
{
    // Records mix before learning, to show later that the learning message itself did not move it.
    const float mixBefore = rawValue (*processor, "mix");
    menu->handleMenuResult (MidiLearnMenu::learnItem, &knob, "mix");

    auto* label = menu->getStatusLabel();
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getParentComponent(), editor.get());
    // The label is the last child, so it is drawn above every other component of the editor.
    EXPECT_EQ (editor->getIndexOfChildComponent (label), editor->getNumChildComponents() - 1) << "above every other child";
    EXPECT_EQ (label->getText(), juce::String ("Move controller to map..."));
    EXPECT_EQ (label->findColour (juce::Label::backgroundColourId), juce::Colours::black);
    EXPECT_EQ (label->findColour (juce::Label::textColourId), juce::Colours::white);
    EXPECT_EQ (label->findColour (juce::Label::outlineColourId), juce::Colour (0xff3c3c3c));
    EXPECT_EQ (label->getFont().getHeight(), 14.0f);
    // The same bounds as the "middle" case of statusLabelBounds, since the knob sits at (400,
    // 200).
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (380, 160, 180, 30));
    EXPECT_TRUE (processor->midiLearnActive.load());

    sendController (*processor, 74, 5);
    // The success text and colour arrive through the message loop, so the test waits rather than
    // checking once.
    ASSERT_TRUE (pumpUntil ([&] { return label->getText() == "CC 74 mapped!"; }, 500));
    EXPECT_EQ (label->findColour (juce::Label::backgroundColourId), juce::Colour (0xff003c00));
    EXPECT_EQ (processor->getMappedController ("mix"), 74);
    EXPECT_TRUE (fileBytes (processor->getMidiMappingsFile()).find ("<Map param=\"mix\" cc=\"74\"/>") != std::string::npos);
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), mixBefore) << "the learning message only binds";

    // The label goes after the 150 ms confirmation, well within the 1000 ms wait.
    EXPECT_TRUE (pumpUntil ([&] { return menu->getStatusLabel() == nullptr; }, 1000)) << "the label stayed";

    sendController (*processor, 74, 127);
    // Once the learn is done, value 127 drives mix to its top, 100.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 100.0f);
}

TEST_F (MidiLearnMenuTest, NoControllerWithinTheTimeoutRemovesTheLabelAndMapsNothing)
{
    menu->handleMenuResult (MidiLearnMenu::learnItem, &knob, "mix");
    ASSERT_NE (menu->getStatusLabel(), nullptr);

    // Nothing arrives within the 400 ms timeout. The label is then removed and the processor's
    // learn state is cleared.
    EXPECT_TRUE (pumpUntil ([&] { return menu->getStatusLabel() == nullptr; }, 1500));
    EXPECT_FALSE (processor->midiLearnActive.load());
    EXPECT_TRUE (processor->midiLearnParamId.isEmpty());

    // This controller comes after the timeout, so it must bind nothing and create no file.
    sendController (*processor, 20, 64);
    EXPECT_FALSE (processor->getMappedController ("mix").has_value());
    EXPECT_FALSE (processor->getMidiMappingsFile().exists());
}

TEST_F (MidiLearnMenuTest, ASecondLearnReplacesTheFirstAndOutlivesTheFirstTimeout)
{
    // The first learn gets 300 ms. After 150 ms a second learn with 2000 ms replaces it.
    menu->learnTimeoutMs = 300;
    menu->handleMenuResult (MidiLearnMenu::learnItem, &knob, "mix");
    auto* first = menu->getStatusLabel();
    pumpMessages (150);

    menu->learnTimeoutMs = 2000;
    menu->handleMenuResult (MidiLearnMenu::learnItem, &knob, "attack");
    auto* second = menu->getStatusLabel();
    EXPECT_NE (first, second);
    // The replaced label is detached from the editor rather than left beside the new one.
    EXPECT_EQ (first->getParentComponent(), nullptr) << "one waiting label at a time";

    // 150 + 300 = 450 ms has passed since the first learn, beyond its 300 ms timeout. The second
    // learn must still be active.
    pumpMessages (300); // past the first learn's timeout
    EXPECT_TRUE (processor->midiLearnActive.load()) << "the first timeout cancelled the second learn";
    EXPECT_EQ (menu->getStatusLabel(), second);

    sendController (*processor, 30, 1);
    pumpMessages (20);
    // The controller binds only the second parameter, "attack".
    EXPECT_EQ (processor->getMappedController ("attack"), 30);
    EXPECT_FALSE (processor->getMappedController ("mix").has_value());
}

TEST_F (MidiLearnMenuTest, RemoveMappingRemovesOnlyThatParametersBinding)
{
    // Both parameters learn the same CC 5. Value 0 is used because the learning message only
    // binds.
    for (const auto* id : { "mix", "feedback_depth" })
    {
        menu->handleMenuResult (MidiLearnMenu::learnItem, &knob, id);
        sendController (*processor, 5, 0);
        pumpMessages (20);
    }
    ASSERT_EQ (processor->getMappedController ("mix"), 5);
    ASSERT_EQ (processor->getMappedController ("feedback_depth"), 5);

    menu->handleMenuResult (MidiLearnMenu::removeMappingItem, &knob, "mix");

    EXPECT_FALSE (processor->getMappedController ("mix").has_value());
    EXPECT_EQ (processor->getMappedController ("feedback_depth"), 5);
    const auto file = fileBytes (processor->getMidiMappingsFile());
    // The rewritten file no longer mentions "mix", but keeps the other binding unchanged.
    EXPECT_EQ (file.find ("\"mix\""), std::string::npos);
    EXPECT_NE (file.find ("<Map param=\"feedback_depth\" cc=\"5\"/>"), std::string::npos);
}

TEST_F (MidiLearnMenuTest, DismissingOrUnknownItemsDoNothing)
{
    // 0 is a dismissed menu, mappedControllerItem is the disabled informational line, and 99 is
    // unknown. None of them may start a learn.
    for (int id : { 0, (int) MidiLearnMenu::mappedControllerItem, 99 })
    {
        menu->handleMenuResult (id, &knob, "mix");
        EXPECT_EQ (menu->getStatusLabel(), nullptr) << id;
        EXPECT_FALSE (processor->midiLearnActive.load()) << id;
    }
}

TEST_F (MidiLearnMenuTest, ClosingTheEditorDuringALearnLeavesNothingBehindToCrash)
{
    menu->handleMenuResult (MidiLearnMenu::learnItem, &knob, "mix");
    // The menu and editor are destroyed while the processor is still waiting for a controller.
    menu.reset();
    editor.reset();

    // The learn stays pending in the processor; its completion finds no window and shows nothing.
    sendController (*processor, 74, 1);
    // 600 ms is long enough for the 400 ms timeout and any completion callback to run against the
    // destroyed objects.
    pumpMessages (600);
    EXPECT_EQ (processor->getMappedController ("mix"), 74);
}

TEST_F (MidiLearnMenuTest, TheMenuOpensAsADesktopWindowAboveTheControlAndLearnsFromIt)
{
    desktoptest::HostWindow window;
    juce::Component control;
    window.addAndMakeVisible (control);
    control.setBounds (300, 200, 140, 140);
    MidiLearnMenu windowMenu (*processor, window);

    auto& desktop = juce::Desktop::getInstance();
    // A newly shown menu window becomes the last desktop component, so counting components before
    // the menu opens identifies it.
    const int windowsBefore = desktop.getNumComponents();
    // The menu's position also depends on the live pointer, so the pointer is moved away.
    const desktoptest::PointerOutOfTheWay pointer; // the menu follows the live pointer too
    windowMenu.showMidiLearnMenu (&control, "mix");

    juce::Component* popup = nullptr;
    ASSERT_TRUE (pumpUntil (
        [&]
        {
            popup = desktop.getNumComponents() > windowsBefore ? desktop.getComponent (desktop.getNumComponents() - 1) : nullptr;
            return popup != nullptr && popup->isShowing();
        },
        1000));

    const auto anchor = control.getScreenBounds();
    const auto menuBounds = popup->getScreenBounds();
    EXPECT_GE (menuBounds.getWidth(), 120);
    // The menu's left edge lies within 4 px of the control's horizontal centre.
    EXPECT_LE (std::abs (menuBounds.getX() - (anchor.getX() + anchor.getWidth() / 2)), 4) << "menu x " << menuBounds.getX();

    // Choose the first entry with the keyboard, as the menu window receives it.
    desktoptest::pressKey (*popup, juce::KeyPress (juce::KeyPress::downKey));
    desktoptest::pressKey (*popup, juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (pumpUntil ([&] { return windowMenu.getStatusLabel() != nullptr; }, 1000));
    EXPECT_EQ (windowMenu.getStatusLabel()->getParentComponent(), &window);
    EXPECT_TRUE (processor->midiLearnActive.load());
    // Cancels the learn, so the processor is not left waiting when the test ends.
    processor->cancelMidiLearn();
}
} // namespace
