/*
 * Tests the plugin editor against a fresh processor, with a settings file kept in a folder of its
 * own that each test's set-up makes from a random name, so a stored window ratio or tooltip choice
 * never carries over between tests. Each test opens the editor through openEditor, drives it
 * through its accessors, direct mouse calls, host-side parameter changes and timerTick, and then
 * pumps the message loop wherever the editor posts its updates. Closing the editor is what writes
 * the settings to disk, so storedValue is read only after closeEditor. The helpers and tests
 * assume a base canvas of 1888 by 1032 that scales with the window width.
 */
#include "ProcessorTestSupport.h"
#include "WidgetTestSupport.h"
#include "editor/PluginEditor.h"

#include <gtest/gtest.h>

#include <cstring>

#include <set>
#include <thread>

using namespace ovalmist::test;
using Editor = MiregliderAudioProcessorEditor;

namespace
{
/** A processor and an editor whose settings file lives in a folder of its own for each test. */
class EditorTest : public FreshProcessorTest
{
protected:
    // Runs the base set-up first so the processor and temporary home exist, then adds a random
    // 64-bit hex suffix so that no two tests share a settings folder; a failed directory creation
    // stops the set-up with a fatal failure.
    void SetUp() override
    {
        FreshProcessorTest::SetUp();
        settingsFolder = temporaryHome().getChildFile ("editor-settings-"
                                                       + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        ASSERT_TRUE (settingsFolder.createDirectory().wasOk());
    }

    void TearDown() override
    {
        // The editor goes before anything else because it refers to the processor and to the
        // settings file in this folder.
        editor.reset();
        pumpMessages(); // posted switch updates find the editor gone
        // Removed only after the editor has closed and saved, so nothing writes into the folder
        // after it is gone.
        settingsFolder.deleteRecursively();
        FreshProcessorTest::TearDown();
    }

    // Keeps every option of the editor's own defaults and changes only the folder, so the file
    // gets the name and format the editor itself would use.
    juce::PropertiesFile::Options settingsOptions() const
    {
        auto options = Editor::defaultSettingsOptions();
        options.folderName = settingsFolder.getFullPathName();
        return options;
    }

    // The path that settingsOptions() is expected to give; the tests read and write this file
    // directly.
    juce::File settingsFile() const { return settingsFolder.getChildFile ("OvalMist.settings"); }

    // Assigning to the unique_ptr builds the new editor before it destroys the old one, so tests
    // that reopen call closeEditor first and the old window has saved its settings by the time the
    // new one reads them.
    Editor& openEditor()
    {
        editor = std::make_unique<Editor> (*processor, settingsOptions());
        return *editor;
    }

    // Destroying the editor writes its settings, which is why tests read storedValue only after
    // this call.
    void closeEditor() { editor.reset(); }

    /** What the settings file holds on disk now. */
    std::unique_ptr<juce::XmlElement> storedSettings() const { return juce::parseXML (settingsFile()); }

    // Walks the VALUE children of the stored XML and returns the "val" attribute of the first one
    // whose name matches, as a double, so a stored boolean comes back as 1.0 or 0.0; it yields
    // nullopt when the file is missing, cannot be parsed or has no such key.
    std::optional<double> storedValue (const juce::String& key) const
    {
        if (auto xml = storedSettings())
            for (auto* value : xml->getChildWithTagNameIterator ("VALUE"))
                if (value->getStringAttribute ("name") == key)
                    return value->getDoubleAttribute ("val");

        return std::nullopt;
    }

    // Goes through juce::String and so writes the text as text; writeSettingsBytes below writes
    // raw bytes up to the first NUL, so byte sequences that are not valid UTF-8 reach the file
    // unchanged.
    void writeSettings (const juce::String& content) const { ASSERT_TRUE (settingsFile().replaceWithText (content)); }
    void writeSettingsBytes (const char* bytes) const { ASSERT_TRUE (settingsFile().replaceWithData (bytes, std::strlen (bytes))); }

    // Builds the same PROPERTIES/VALUE layout that a juce::PropertiesFile saves, with the ratio
    // formatted by juce::String, so for example 0.8 becomes val="0.8".
    void writeStoredRatio (double ratio) const
    {
        writeSettings ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n  <VALUE name=\"sizeRatio\" val=\"" + juce::String (ratio)
                       + "\"/>\n</PROPERTIES>\n");
    }

    juce::File settingsFolder;
    std::unique_ptr<Editor> editor;
};

// Scales each coordinate on its own and truncates it toward zero, so the right edge is
// trunc(x*s)+trunc(w*s) rather than trunc((x+w)*s); at s = 0.25 the feedback knob gives x 342 and
// width 70 (from 70.5). Child bounds are compared with this exact rounding.
juce::Rectangle<int> scaledRect (int x, int y, int w, int h, float s)
{
    return { (int) ((float) x * s), (int) ((float) y * s), (int) ((float) w * s), (int) ((float) h * s) };
}

//==============================================================================
TEST_F (EditorTest, FirstOpenWithoutSettingsFileIsHalfSizeAndWritesTheRatio)
{
    // With no file the editor opens at half the base canvas, 1888/2 by 1032/2, and turns tooltips
    // on.
    ASSERT_FALSE (settingsFile().exists());
    auto& e = openEditor();

    EXPECT_EQ (e.getWidth(), 944);
    EXPECT_EQ (e.getHeight(), 516);
    EXPECT_TRUE (e.areTooltipsEnabled());
    EXPECT_TRUE (e.getTooltipButton().getToggleState());

    // The ratio 0.5 and tooltipsEnabled = 1 appear on disk only once the window has closed.
    closeEditor();
    ASSERT_TRUE (storedValue ("sizeRatio").has_value());
    EXPECT_DOUBLE_EQ (*storedValue ("sizeRatio"), 0.5);
    EXPECT_EQ (storedValue ("tooltipsEnabled").value_or (-1.0), 1.0);
}

TEST_F (EditorTest, OpensAtTheStoredRatioAndStoresTheWidthAfterAResize)
{
    writeStoredRatio (0.8);
    auto& e = openEditor();
    EXPECT_EQ (e.getWidth(), 1510); // 1510.4 and 825.6, each truncated
    EXPECT_EQ (e.getHeight(), 825);

    // A resize updates the in-memory settings at once: 1180 / 1888 = 0.625, and reopening at that
    // ratio gives 0.625 * 1032 = 645 for the height.
    e.setSize (1180, 645);
    EXPECT_DOUBLE_EQ (e.getSettings()->getDoubleValue ("sizeRatio"), 1180.0 / 1888.0);

    closeEditor();
    EXPECT_DOUBLE_EQ (storedValue ("sizeRatio").value_or (0.0), 1180.0 / 1888.0);

    auto& reopened = openEditor();
    EXPECT_EQ (reopened.getWidth(), 1180);
    EXPECT_EQ (reopened.getHeight(), 645);
}

TEST_F (EditorTest, EveryWidthReopensAtTheSameWidth)
{
    // 947 / 1888 * 1888 comes out a hair below 947 in doubles.
    auto& e = openEditor();
    // Storing 947 / 1888 and multiplying back gives a value just under 947, which plain truncation
    // would turn into 946; reopening at 947 shows that the editor's read-back does not simply
    // truncate.
    e.setSize (947, 518);
    ASSERT_EQ (e.getWidth(), 947);
    closeEditor();
    EXPECT_EQ (openEditor().getWidth(), 947);
    closeEditor();

    std::vector<int> shrunk;

    // Covers every width from the minimum 472 (ratio 0.25) to the maximum 1888 (ratio 1.0).
    for (int width = 472; width <= 1888; ++width)
    {
        {
            // The inner scope destroys the PropertiesFile after saveIfNeeded, so the file is
            // complete before storedWindowWidth reads it.
            juce::PropertiesFile stored (settingsOptions()); // written as the window writes it
            stored.setValue ("sizeRatio", (double) width / 1888.0);
            ASSERT_TRUE (stored.saveIfNeeded());
        }

        // storedWindowWidth is static, so it reads the file with the same options without building
        // an editor and each of the 1417 widths stays cheap.
        if (Editor::storedWindowWidth (settingsOptions()) != width)
            shrunk.push_back (width);
    }

    // The streamed message is evaluated only when the expectation fails, so shrunk.front() is
    // called only on a non-empty vector.
    EXPECT_TRUE (shrunk.empty()) << shrunk.size() << " widths reopen narrower, the first " << shrunk.front();
}

TEST_F (EditorTest, HostResizesStayWithinTheLimitsAtTheFixedAspectRatio)
{
    auto& e = openEditor();
    auto* constrainer = e.getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_NEAR (constrainer->getFixedAspectRatio(), 1888.0 / 1032.0, 1.0e-12);
    EXPECT_TRUE (e.isResizable());

    // 3000 is clamped to the maximum width 1888, 100 is raised to the minimum 472, and 1200 lies
    // inside the limits and stays as asked.
    for (auto [requested, expectedWidth] : { std::pair { 3000, 1888 }, std::pair { 100, 472 }, std::pair { 1200, 1200 } })
    {
        // The height is derived from the aspect ratio and truncated; for 1200 that is 655.9, which
        // becomes 655.
        e.setBoundsConstrained ({ 0, 0, requested, (int) (requested / 1.8294573643410852) });
        EXPECT_EQ (e.getWidth(), expectedWidth) << requested;
        EXPECT_NEAR ((double) e.getWidth() / e.getHeight(), 1888.0 / 1032.0, 0.01) << requested;
    }
}

// A missing file was covered above; these are files that exist but cannot be used.
TEST_F (EditorTest, DamagedSettingsFallBackToDefaults)
{
    // One kind of damaged file: a label for the failure message, a step that makes the file, and
    // the width the editor must then open at.
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        int expectedWidth;
    };

    // 944 is the half-size default. A ratio of 5 is clamped to 1888 and 0.01 is raised to 472,
    // while an unreadable, non-numeric, negative or overflowing value falls back to the default,
    // so only positive numbers are clamped and anything else is discarded.
    const std::vector<Case> cases {
        { "garbage bytes", [this] { writeSettings ("\x01\x02 not xml at all <<<"); }, 944 },
        { "xml of another kind", [this] { writeSettings ("<?xml version=\"1.0\"?><SOMETHING a=\"1\"/>"); }, 944 },
        { "ratio is not a number", [this] { writeSettings ("<PROPERTIES><VALUE name=\"sizeRatio\" val=\"wide\"/></PROPERTIES>"); }, 944 },
        { "ratio far too large", [this] { writeStoredRatio (5.0); }, 1888 },
        { "ratio negative", [this] { writeStoredRatio (-1.0); }, 944 },
        { "ratio too small", [this] { writeStoredRatio (0.01); }, 472 },
        // The framework's number reader overflows an int on an exponent of ten or more digits.
        { "ratio with a ten-digit exponent",
          [this] { writeSettings ("<PROPERTIES><VALUE name=\"sizeRatio\" val=\"8e0001234567890\"/></PROPERTIES>"); }, 944 },
        { "ratio with a long negative exponent",
          [this] { writeSettings ("<PROPERTIES><VALUE name=\"sizeRatio\" val=\"8e-12345678901\"/></PROPERTIES>"); }, 944 },
        // The framework's XML reader would loop or read past the end on these; the window must still open.
        { "not UTF-8", [this] { writeSettingsBytes ("<PROPERTIES><VALUE name=\"sizeRatio\" val=\"0.8\xff\xfe\"/></PROPERTIES>"); }, 944 },
        { "processing instruction inside",
          [this] { writeSettingsBytes ("<PROPERTIES><?x y?><VALUE name=\"sizeRatio\" val=\"0.8\"/></PROPERTIES>"); }, 944 },
        // The framework's settings reader would write a null pointer as text turning these back into a value.
        { "elements inside a value",
          [this] { writeSettingsBytes ("<PROPERTIES><VALUE name=\"sizeRatio\" val=\"0.8\"><a>text<b><c/></b></a></VALUE></PROPERTIES>"); },
          944 },
        { "settings path is a folder", [this] { ASSERT_TRUE (settingsFile().createDirectory().wasOk()); }, 944 },
    };

    for (const auto& c : cases)
    {
        // Clears what the previous case left, including the folder that the last case makes at the
        // settings path.
        settingsFile().deleteRecursively();
        c.prepare();

        auto& e = openEditor();
        EXPECT_EQ (e.getWidth(), c.expectedWidth) << c.name;
        EXPECT_NEAR ((double) e.getWidth() / e.getHeight(), 1888.0 / 1032.0, 0.01) << c.name;
        // No damaged file may turn tooltips off; they keep their default in every case.
        EXPECT_TRUE (e.areTooltipsEnabled()) << c.name;
        closeEditor();
    }
}

TEST_F (EditorTest, UnreadableSettingsAreLeftAloneAndDamagedOnesAreReplacedByValidOnes)
{
    // A folder at the settings path cannot be read or written, and opening and closing the editor
    // must leave it as it is.
    ASSERT_TRUE (settingsFile().createDirectory().wasOk());
    openEditor();
    closeEditor();
    EXPECT_TRUE (settingsFile().isDirectory());

    settingsFile().deleteRecursively();
    // A garbage file, by contrast, is overwritten on close with valid settings: 1416 / 1888 =
    // 0.75.
    writeSettings ("garbage");
    openEditor().setSize (1416, 774);
    closeEditor();
    EXPECT_DOUBLE_EQ (storedValue ("sizeRatio").value_or (0.0), 0.75);
}

TEST_F (EditorTest, TooltipSwitchRoundTripsThroughTheSettingsFile)
{
    auto& e = openEditor();
    // triggerClick acts through a posted message, so the toggle state changes only while messages
    // are pumped.
    e.getTooltipButton().triggerClick();
    widgettest::pumpMessagesUntil ([&e] { return ! e.getTooltipButton().getToggleState(); });
    EXPECT_FALSE (e.areTooltipsEnabled());
    // The in-memory settings follow the switch at once; the file holds 0 only after the close
    // below.
    EXPECT_FALSE (e.getSettings()->getBoolValue ("tooltipsEnabled", true));

    closeEditor();
    EXPECT_EQ (storedValue ("tooltipsEnabled").value_or (-1.0), 0.0);

    auto& reopened = openEditor();
    EXPECT_FALSE (reopened.areTooltipsEnabled());
    EXPECT_FALSE (reopened.getTooltipButton().getToggleState());
}

//==============================================================================
// Base-canvas rectangles, independent of the editor's own table.
struct Placement
{
    // Label used in failure messages.
    const char* name;
    // Picks the child component out of an editor, so the same table serves any editor instance.
    std::function<juce::Component&(Editor&)> control;
    // Rectangle on the 1888-wide base canvas.
    int x, y, w, h;
};

// Built once on first use and shared by every call.
const std::vector<Placement>& placements()
{
    // The rate and phase knobs share one rectangle, because only one control shows in that place
    // at a time (see ControlsShownFollowModeAndSync).
    static const std::vector<Placement> list {
        { "feedback knob", [] (Editor& e) -> juce::Component& { return e.getKnob (Editor::feedbackKnob); }, 1368, 419, 282, 282 },
        { "frequency knob", [] (Editor& e) -> juce::Component& { return e.getKnob (Editor::feedbackFrequencyKnob); }, 549, 495, 282, 282 },
        { "dirt knob", [] (Editor& e) -> juce::Component& { return e.getKnob (Editor::dirtKnob); }, 1075, 483, 282, 282 },
        { "glaze knob", [] (Editor& e) -> juce::Component& { return e.getKnob (Editor::glazeKnob); }, 1238, 144, 282, 282 },
        { "mix knob", [] (Editor& e) -> juce::Component& { return e.getKnob (Editor::mixKnob); }, 876, 586, 140, 140 },
        { "rate knob", [] (Editor& e) -> juce::Component& { return e.getKnob (Editor::rateKnob); }, 371, 153, 282, 282 },
        { "phase knob", [] (Editor& e) -> juce::Component& { return e.getKnob (Editor::phaseKnob); }, 371, 153, 282, 282 },
        { "release knob", [] (Editor& e) -> juce::Component& { return e.getKnob (Editor::releaseKnob); }, 243, 411, 282, 282 },
        { "mode switch", [] (Editor& e) -> juce::Component& { return e.getModeSwitch(); }, 308, 758, 222, 144 },
        { "sync toggle", [] (Editor& e) -> juce::Component& { return e.getSyncToggle(); }, 274, 190, 77, 224 },
        { "colour toggle", [] (Editor& e) -> juce::Component& { return e.getColorToggle(); }, 1381, 677, 205, 266 },
        { "bypass toggle", [] (Editor& e) -> juce::Component& { return e.getBypassToggle(); }, 888, 732, 112, 174 },
        { "LP trim", [] (Editor& e) -> juce::Component& { return e.getTrim (Editor::lowPassTrim); }, 1598, 927, 100, 100 },
        { "COMP trim", [] (Editor& e) -> juce::Component& { return e.getTrim (Editor::outputCompTrim); }, 1768, 927, 100, 100 },
        { "visualiser", [] (Editor& e) -> juce::Component& { return e.getVisualizer(); }, 706, 169, 476, 256 },
        { "input right meter", [] (Editor& e) -> juce::Component& { return e.getMeter (1); }, 118, 228, 48, 360 },
        { "output left meter", [] (Editor& e) -> juce::Component& { return e.getMeter (2); }, 1725, 229, 48, 360 },
        { "preset bar", [] (Editor& e) -> juce::Component& { return e.getPresetBar(); }, 212, 15, 880, 90 },
        { "\"-\" button", [] (Editor& e) -> juce::Component& { return e.getPresetButton (3); }, 1398, 15, 70, 90 },
        { "\"B\" button", [] (Editor& e) -> juce::Component& { return e.getPresetButton (5); }, 1578, 15, 70, 90 },
        { "about button", [] (Editor& e) -> juce::Component& { return e.getAboutButton(); }, 50, 40, 90, 40 },
        { "tooltip switch", [] (Editor& e) -> juce::Component& { return e.getTooltipButton(); }, 30, 947, 75, 75 },
        { "tooltip line", [] (Editor& e) -> juce::Component& { return e.getTooltipLabel(); }, 125, 947, 900, 75 },
        { "FDBK caption", [] (Editor& e) -> juce::Component& { return e.getCaption (Editor::fdbkCaption); }, 1409, 673, 200, 60 },
        { "VOW caption", [] (Editor& e) -> juce::Component& { return e.getCaption (Editor::vowCaption); }, 473, 763, 75, 30 },
        { "COMP caption", [] (Editor& e) -> juce::Component& { return e.getTrimCaption (Editor::outputCompTrim); }, 1693, 971, 100, 30 },
    };
    return list;
}

TEST_F (EditorTest, EveryChildSitsAtItsScaledPlaceAtEveryWidth)
{
    auto& e = openEditor();

    // From the minimum to the maximum width, with the half and 0.8 sizes in between.
    for (int width : { 472, 944, 1510, 1888 })
    {
        // The height comes from the aspect ratio and is truncated, as a host resize would give it;
        // 1510 gives 825.
        e.setSize (width, (int) (width * 1032.0 / 1888.0));
        // A float scale, like the one scaledRect uses, so both sides round the same way; 472 gives
        // s = 0.25.
        const auto s = (float) width / 1888.0f;

        for (const auto& p : placements())
            EXPECT_EQ (p.control (e).getBounds(), scaledRect (p.x, p.y, p.w, p.h, s)) << p.name << " at " << width;
    }
}

TEST_F (EditorTest, SmallestWindowKeepsTheBypassLampAndCaptionSizesOfTheQuarterScale)
{
    // 0.25 * 1888 = 472 and 0.25 * 1032 = 258.
    writeStoredRatio (0.25);
    auto& e = openEditor();
    ASSERT_EQ (e.getWidth(), 472);
    ASSERT_EQ (e.getHeight(), 258);

    auto& bypass = e.getBypassToggle();
    // 112 * 0.25 = 28 and 174 * 0.25 = 43.5, truncated to 43; the insets then leave an 8 by 8
    // lamp.
    EXPECT_EQ (bypass.getWidth(), 28);
    EXPECT_EQ (bypass.getHeight(), 43);
    EXPECT_TRUE (bypass.useInsets);
    EXPECT_EQ (bypass.getWidth() - bypass.insetLeft - bypass.insetRight, 8);
    EXPECT_EQ (bypass.getHeight() - bypass.insetTop - bypass.insetBottom, 8);

    EXPECT_FLOAT_EQ (e.getCaption (Editor::fdbkCaption).getFont().getHeight(), 10.75f);
    EXPECT_FLOAT_EQ (e.getCaption (Editor::mixCaption).getFont().getHeight(), 6.0f);

    for (auto index : { Editor::newCaption, Editor::oldCaption, Editor::oscCaption, Editor::envCaption, Editor::vowCaption })
    {
        EXPECT_FLOAT_EQ (e.getCaption (index).getFont().getHeight(), 7.2f) << index;
        EXPECT_TRUE (e.getCaption (index).getFont().isBold()) << index;
    }

    // Every trim caption, not just one, uses the same light 7-point face at this size.
    for (int i = 0; i < Editor::numTrims; ++i)
    {
        const auto font = e.getTrimCaption (i).getFont();
        EXPECT_FLOAT_EQ (font.getHeight(), 7.0f) << i;
        EXPECT_EQ (font.getTypefaceStyle(), "Light") << i;
    }

    // The tooltip line's font scales with the window, from 35 on the base canvas.
    EXPECT_FLOAT_EQ (e.getTooltipLabel().getFont().getHeight(), 35.0f * 0.25f);
}

TEST_F (EditorTest, BaseSizeBypassToggleShowsExactlyOneFrameAtItsTop)
{
    // At ratio 1 the toggle is its full 112 by 174; the insets leave 112 - 80 = 32 wide and 174 -
    // 140 = 34 tall, anchored at the top.
    writeStoredRatio (1.0);
    auto& bypass = openEditor().getBypassToggle();
    EXPECT_EQ (bypass.insetLeft, 40);
    EXPECT_EQ (bypass.insetRight, 40);
    EXPECT_EQ (bypass.insetTop, 0);
    EXPECT_EQ (bypass.insetBottom, 140);
}

TEST_F (EditorTest, CaptionsAndControlsAreConfiguredAsTheWindowShowsThem)
{
    auto& e = openEditor();
    // In caption index order, so texts[i] is the expected text of caption i.
    const char* texts[] = { "FDBK", "FREQ", "DIRT", "GLAZE", "MIX", "RATE", "ATK", "PHASE", "REL", "NEW", "OLD", "OSC", "ENV", "VOW" };

    for (int i = 0; i < Editor::numCaptions; ++i)
    {
        EXPECT_EQ (e.getCaption (i).getText(), texts[i]);
        EXPECT_EQ (e.getCaption (i).findColour (juce::Label::textColourId), juce::Colours::black) << texts[i];
    }

    EXPECT_FLOAT_EQ (e.getCaption (Editor::oscCaption).getMinimumHorizontalScale(), 0.5f);
    EXPECT_EQ (e.getTrimCaption (Editor::inputTrim).findColour (juce::Label::textColourId), juce::Colour (0xd9ffffff));

    EXPECT_EQ (e.getKnob (Editor::feedbackKnob).getTextValueSuffix(), " %");
    EXPECT_EQ (e.getKnob (Editor::attackKnob).getTextValueSuffix(), " ms");
    EXPECT_EQ (e.getTrim (Editor::inputTrim).getTextValueSuffix(), " dB");
    EXPECT_EQ (e.getKnob (Editor::rateKnob).getMouseDragSensitivity(), 300);
    EXPECT_EQ (e.getKnob (Editor::releaseKnob).getMouseDragSensitivity(), 300);
    EXPECT_EQ (e.getKnob (Editor::mixKnob).getMouseDragSensitivity(), 250);
    EXPECT_EQ (e.getKnob (Editor::dirtKnob).parameterID, "compressor_amount");
    EXPECT_EQ (e.getTrim (Editor::lowPassTrim).parameterID, "lpFilter");
    EXPECT_FALSE (e.getAboutButton().getWantsKeyboardFocus());

    // The knobs are attached: moving one moves its parameter.
    e.getKnob (Editor::feedbackKnob).setValue (50.0, juce::sendNotificationSync);
    EXPECT_NEAR (rawValue (*processor, "feedback_depth"), 50.0f, 1.0e-3f);
    // And the other way: a parameter set from the processor side moves the trim.
    setParameter (*processor, "lpFilter", 8000.0f);
    EXPECT_NEAR (e.getTrim (Editor::lowPassTrim).getValue(), 8000.0, 1.0);
}

TEST_F (EditorTest, SyncRateTextNamesCyclesOrVowelStepsByMode)
{
    auto& e = openEditor();
    // The sync_rate value is the same throughout; only the mode changes how it is named.
    setParameter (*processor, "sync_rate", 3.0f);
    auto& knob = e.getKnob (Editor::syncRateKnob);

    e.getModeSwitch().setCurrentIndex (0);
    EXPECT_EQ (knob.getTextFromValue (knob.getValue()), "2 Bars");
    // Mode 2 names step 3 "1/4T" and step 6 "1 Bar", while mode 0 names step 3 "2 Bars".
    e.getModeSwitch().setCurrentIndex (2);
    EXPECT_EQ (knob.getTextFromValue (knob.getValue()), "1/4T");
    EXPECT_EQ (knob.getTextFromValue (6.0), "1 Bar");
    // Mode 1 names step 6 "16 Bars" and shows step 9 as the plain number "9".
    e.getModeSwitch().setCurrentIndex (1);
    EXPECT_EQ (knob.getTextFromValue (6.0), "16 Bars");
    EXPECT_EQ (knob.getTextFromValue (9.0), "9");
}

//==============================================================================
TEST_F (EditorTest, SwitchesStartFromTheParameters)
{
    // The parameters are set before the editor exists, so the switches must take their first
    // frames from the processor, not from later updates.
    setParameter (*processor, "mode", 2.0f);
    setParameter (*processor, "tempo_sync", 0.0f);
    setParameter (*processor, "color", 1.0f);
    auto& e = openEditor();

    EXPECT_EQ (e.getModeSwitch().getCurrentIndex(), 2);
    EXPECT_EQ (e.getSyncToggle().getCurrentIndex(), 1); // free running is the second frame
    EXPECT_EQ (e.getColorToggle().getCurrentIndex(), 1);
    EXPECT_EQ (e.getBypassToggle().getCurrentIndex(), 0);
    EXPECT_EQ (e.getBypassOverlay(), nullptr);
}

/** Counts the values the host is told about, per parameter index. */
struct HostNotifications : juce::AudioProcessorListener
{
    // Records each host notification as the parameter index and the value the listener receives.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { changes.emplace_back (index, value); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    // Finds the index of the ranged parameter with this ID; when none matches, the index stays -1
    // and the count is 0.
    int countFor (juce::AudioProcessor& processor, const juce::String& id) const
    {
        int index = -1;
        for (auto* p : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p); ranged != nullptr && ranged->getParameterID() == id)
                index = p->getParameterIndex();

        return (int) std::count_if (changes.begin(), changes.end(), [index] (const auto& c) { return c.first == index; });
    }

    std::vector<std::pair<int, float>> changes;
};

TEST_F (EditorTest, ClickingASwitchSetsItsParameterOnceWithoutEchoingBack)
{
    auto& e = openEditor();
    // Listening starts after the editor is built, so only changes made by the clicks are counted.
    HostNotifications host;
    processor->addListener (&host);

    struct Case
    {
        const char* id;
        std::function<void()> click;
        float expectedRaw;
    };

    // The mode switch picks its frame from where the press lands: the middle gives 1 and the right
    // edge gives 2. The colour case flips whatever value colour had when this vector was built,
    // before any click.
    const std::vector<Case> cases {
        { "mode",
          [&e] { e.getModeSwitch().mouseDown (widgettest::press (e.getModeSwitch(), (float) e.getModeSwitch().getWidth() * 0.5f, 5.0f)); },
          1.0f },
        { "mode",
          [&e] { e.getModeSwitch().mouseDown (widgettest::press (e.getModeSwitch(), (float) e.getModeSwitch().getWidth() - 1.0f, 5.0f)); },
          2.0f },
        { "tempo_sync", [&e] { e.getSyncToggle().mouseDown (widgettest::press (e.getSyncToggle(), 5.0f, 5.0f)); }, 0.0f },
        { "color", [&e] { e.getColorToggle().mouseDown (widgettest::press (e.getColorToggle(), 5.0f, 5.0f)); },
          1.0f - rawValue (*processor, "color") },
    };

    for (const auto& c : cases)
    {
        // Each case counts only its own notifications.
        host.changes.clear();
        c.click();
        // Pumps long enough for any posted mirror update to run, so a second write would be
        // counted.
        pumpMessages (60);

        EXPECT_FLOAT_EQ (rawValue (*processor, c.id), c.expectedRaw) << c.id;
        EXPECT_EQ (host.countFor (*processor, c.id), 1) << c.id << ": the mirrored switch must not write the parameter again";
    }

    processor->removeListener (&host);
}

TEST_F (EditorTest, HostChangesMoveTheSwitchesWithinOneMessageTurn)
{
    auto& e = openEditor();

    // From another thread, as host automation would arrive.
    std::thread automation (
        [this]
        {
            setParameter (*processor, "mode", 2.0f);
            setParameter (*processor, "tempo_sync", 0.0f);
            setParameter (*processor, "color", 1.0f);
            setParameter (*processor, "bypass", 1.0f);
        });
    automation.join();

    // Bypass is set last, so once its frame has moved the updates for the other switches have been
    // handled as well.
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getBypassToggle().getCurrentIndex() == 1; }));
    EXPECT_EQ (e.getModeSwitch().getCurrentIndex(), 2);
    EXPECT_EQ (e.getSyncToggle().getCurrentIndex(), 1);
    EXPECT_EQ (e.getColorToggle().getCurrentIndex(), 1);
    // Mode 2 unsynced shows the phase knob in the shared place instead of rate.
    EXPECT_TRUE (e.getKnob (Editor::phaseKnob).isVisible());
    EXPECT_FALSE (e.getKnob (Editor::rateKnob).isVisible());
    EXPECT_EQ (e.getVisualizer().mode, 2);

    // Host bypass shows the switch's on frame but no overlay.
    EXPECT_EQ (e.getBypassOverlay(), nullptr);
}

TEST_F (EditorTest, PostedSwitchUpdatesFindAClosedEditorGoneAndDoNothing)
{
    openEditor();
    // The change posts a switch update that is still pending when the editor closes.
    setParameter (*processor, "mode", 1.0f);
    closeEditor();
    pumpMessages (60);
    // The posted update ran against no editor and did not write the parameter back.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mode"), 1.0f);
}

struct VisibilityCase
{
    // Value given to the mode parameter.
    int mode;
    bool synced;
    // Expected visibility of the four controls in the shared place and of the rate caption.
    bool rate, syncRate, attack, phase, rateCaption;
    // Whether the release knob and the sync toggle should be enabled and fully opaque.
    bool releaseActive, syncToggleActive;
};

TEST_F (EditorTest, ControlsShownFollowModeAndSync)
{
    // Mode 1 uses attack and enables release but disables the sync toggle; in mode 2 syncing
    // replaces the phase knob with the sync-rate knob.
    const VisibilityCase cases[] {
        { 0, false, true, false, false, false, true, false, true },  { 0, true, false, true, false, false, true, false, true },
        { 1, false, false, false, true, false, false, true, false }, { 1, true, false, false, true, false, false, true, false },
        { 2, false, false, false, false, true, false, false, true }, { 2, true, false, true, false, false, true, false, true },
    };

    auto& e = openEditor();

    for (const auto& c : cases)
    {
        setParameter (*processor, "mode", (float) c.mode);
        setParameter (*processor, "tempo_sync", c.synced ? 1.0f : 0.0f);
        // The editor reacts to parameter changes through posted updates, so they run only while
        // messages are pumped.
        pumpMessages (60);
        const auto label = "mode " + std::to_string (c.mode) + (c.synced ? " synced" : " free");

        EXPECT_EQ (e.getKnob (Editor::rateKnob).isVisible(), c.rate) << label;
        EXPECT_EQ (e.getKnob (Editor::syncRateKnob).isVisible(), c.syncRate) << label;
        EXPECT_EQ (e.getKnob (Editor::attackKnob).isVisible(), c.attack) << label;
        EXPECT_EQ (e.getCaption (Editor::atkCaption).isVisible(), c.attack) << label;
        EXPECT_EQ (e.getKnob (Editor::phaseKnob).isVisible(), c.phase) << label;
        EXPECT_EQ (e.getCaption (Editor::phaseCaption).isVisible(), c.phase) << label;
        EXPECT_EQ (e.getCaption (Editor::rateCaption).isVisible(), c.rateCaption) << label;

        auto& release = e.getKnob (Editor::releaseKnob);
        EXPECT_TRUE (release.isVisible()) << label;
        EXPECT_EQ (release.isEnabled(), c.releaseActive) << label;
        // An inactive control stays visible but is shown at alpha 0.3.
        EXPECT_NEAR (release.getAlpha(), c.releaseActive ? 1.0f : 0.3f, 0.01f) << label;
        EXPECT_NEAR (e.getCaption (Editor::relCaption).getAlpha(), c.releaseActive ? 1.0f : 0.3f, 0.01f) << label;
        // The release caption fades with its knob but is never disabled.
        EXPECT_TRUE (e.getCaption (Editor::relCaption).isEnabled()) << label;

        EXPECT_EQ (e.getSyncToggle().isEnabled(), c.syncToggleActive) << label;
        EXPECT_NEAR (e.getSyncToggle().getAlpha(), c.syncToggleActive ? 1.0f : 0.3f, 0.01f) << label;

        // The four controls share one place, so exactly one of them may show.
        const int shownInSharedPlace = (int) c.rate + (int) c.syncRate + (int) c.attack + (int) c.phase;
        EXPECT_EQ (shownInSharedPlace, 1) << label;
    }
}

TEST_F (EditorTest, SyncToggleIgnoresClicksInEnvelopeMode)
{
    // Mode 1 disables the sync toggle (see the visibility table), and synced is frame 0.
    setParameter (*processor, "mode", 1.0f);
    setParameter (*processor, "tempo_sync", 1.0f);
    auto& e = openEditor();

    // mouseDown is called directly, so the click reaches the toggle even though the toggle is
    // disabled.
    e.getSyncToggle().mouseDown (widgettest::press (e.getSyncToggle(), 5.0f, 5.0f));
    pumpMessages (60);
    EXPECT_EQ (e.getSyncToggle().getCurrentIndex(), 0);
    EXPECT_FLOAT_EQ (rawValue (*processor, "tempo_sync"), 1.0f);
}

TEST_F (EditorTest, SwitchingToManualWhileSyncedKeepsTheSyncRateKnobWithStepNames)
{
    setParameter (*processor, "tempo_sync", 1.0f);
    setParameter (*processor, "sync_rate", 3.0f);
    auto& e = openEditor();
    auto& syncRate = e.getKnob (Editor::syncRateKnob);
    ASSERT_TRUE (syncRate.isVisible());
    EXPECT_EQ (syncRate.getTextFromValue (syncRate.getValue()), "2 Bars");

    auto& modeSwitch = e.getModeSwitch();
    // A press at the right edge selects mode 2, and the sync-rate knob's text changes at once,
    // with no pumping.
    modeSwitch.mouseDown (widgettest::press (modeSwitch, (float) modeSwitch.getWidth() - 1.0f, 5.0f));
    EXPECT_TRUE (syncRate.isVisible());
    EXPECT_EQ (syncRate.getTextFromValue (syncRate.getValue()), "1/4T");
}

//==============================================================================
TEST_F (EditorTest, OpeningWhileBypassedCoversEveryControlAtOnce)
{
    // Bypass is on before the editor exists, so the overlay has to be made during construction.
    setParameter (*processor, "bypass", 1.0f);
    auto& e = openEditor();
    e.setVisible (true);

    auto* overlay = e.getBypassOverlay();
    ASSERT_NE (overlay, nullptr);
    EXPECT_TRUE (overlay->isVisible());
    EXPECT_EQ (overlay->getBounds(), e.getLocalBounds());
    EXPECT_EQ (e.getBypassToggle().getCurrentIndex(), 1);

    // Every point of a knob finds the overlay first.
    const auto knobCentre = e.getKnob (Editor::dirtKnob).getBounds().getCentre();
    // The overlay is on top of the knobs, so a hit test at a knob's centre finds the overlay.
    EXPECT_EQ (e.getComponentAt (knobCentre), overlay);

    // The overlay follows a resize and keeps covering the whole editor.
    e.setSize (1888, 1032);
    EXPECT_EQ (e.getBypassOverlay()->getBounds(), e.getLocalBounds());
}

TEST_F (EditorTest, ClickingTheOverlaySwitchesTheEffectOnAndRemovesItLater)
{
    setParameter (*processor, "bypass", 1.0f);
    auto& e = openEditor();
    const auto feedbackBefore = rawValue (*processor, "feedback_depth");

    auto* overlay = e.getBypassOverlay();
    ASSERT_NE (overlay, nullptr);
    const auto overKnob = e.getKnob (Editor::feedbackKnob).getBounds().getCentre().toFloat();
    // The press is sent to the overlay at the knob's centre; the feedback value checked below
    // shows it does not reach the knob.
    overlay->mouseDown (widgettest::press (*overlay, overKnob.x, overKnob.y));

    EXPECT_FLOAT_EQ (rawValue (*processor, "bypass"), 0.0f);
    EXPECT_EQ (e.getBypassToggle().getCurrentIndex(), 0);
    // The overlay turns bypass off at once but removes itself only through a later message.
    EXPECT_EQ (e.getBypassOverlay(), overlay) << "deleted inside its own mouse handling";

    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getBypassOverlay() == nullptr; }));
    EXPECT_FLOAT_EQ (rawValue (*processor, "feedback_depth"), feedbackBefore);
}

TEST_F (EditorTest, BypassSwitchShowsAndRemovesTheOverlay)
{
    auto& e = openEditor();
    auto& bypass = e.getBypassToggle();

    // The first press turns bypass on and shows the overlay.
    bypass.mouseDown (widgettest::press (bypass, 5.0f, 5.0f));
    EXPECT_FLOAT_EQ (rawValue (*processor, "bypass"), 1.0f);
    ASSERT_NE (e.getBypassOverlay(), nullptr);
    EXPECT_TRUE (e.getBypassOverlay()->isVisible());
    EXPECT_EQ (e.getBypassOverlay()->getBounds(), e.getLocalBounds());

    // The switch itself is covered now; turning it off from code still removes the overlay, later.
    bypass.mouseDown (widgettest::press (bypass, 5.0f, 5.0f));
    EXPECT_FLOAT_EQ (rawValue (*processor, "bypass"), 0.0f);
    EXPECT_NE (e.getBypassOverlay(), nullptr);
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getBypassOverlay() == nullptr; }));
}

TEST_F (EditorTest, HostUnbypassLeavesTheOverlayUntilItIsClicked)
{
    setParameter (*processor, "bypass", 1.0f);
    auto& e = openEditor();

    // A host-side unbypass moves the toggle's frame but leaves the overlay in place.
    setParameter (*processor, "bypass", 0.0f);
    pumpMessages (60);
    EXPECT_EQ (e.getBypassToggle().getCurrentIndex(), 0);
    auto* overlay = e.getBypassOverlay();
    ASSERT_NE (overlay, nullptr);

    // Clicking the overlay leaves bypass at 0 and then removes the overlay.
    overlay->mouseDown (widgettest::press (*overlay, 10.0f, 10.0f));
    EXPECT_FLOAT_EQ (rawValue (*processor, "bypass"), 0.0f);
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getBypassOverlay() == nullptr; }));
}

TEST_F (EditorTest, OverlayClickedJustBeforeTheEditorClosesDoesNothingLater)
{
    setParameter (*processor, "bypass", 1.0f);
    auto& e = openEditor();
    // The click sets bypass to 0 at once and posts the overlay's removal.
    e.getBypassOverlay()->mouseDown (widgettest::press (*e.getBypassOverlay(), 10.0f, 10.0f));
    closeEditor();
    // The posted removal runs after the editor has gone and does nothing to the parameter.
    pumpMessages (60);
    EXPECT_FLOAT_EQ (rawValue (*processor, "bypass"), 0.0f);
}

TEST_F (EditorTest, OverlayPaintsItsDarkCoverAndTexts)
{
    setParameter (*processor, "bypass", 1.0f);
    // At ratio 0.25 the overlay is 472 by 258, the size the pixel rows below are measured for.
    writeStoredRatio (0.25);
    auto& e = openEditor();
    auto* overlay = e.getBypassOverlay();
    ASSERT_NE (overlay, nullptr);

    // Starts from a cleared ARGB image, so every pixel that is not transparent comes from the
    // overlay's own painting.
    juce::Image image (juce::Image::ARGB, overlay->getWidth(), overlay->getHeight(), true);
    {
        juce::Graphics g (image);
        overlay->paintEntireComponent (g, false);
    }

    // A corner pixel away from any text shows the cover colour.
    EXPECT_TRUE (widgettest::near (image.getPixelAt (2, 2), juce::Colour (0xbf000000)));

    // "BYPASSED" sits in (0, 109, 472, 40) at this size: white pixels there, none far above it.
    auto brightPixels = [&image] (int top, int bottom)
    {
        // Counts the pixels brighter than 0.6 in rows top up to bottom (exclusive) across the full
        // width.
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                count += image.getPixelAt (x, y).getBrightness() > 0.6f ? 1 : 0;
        return count;
    };

    // Rows 109 to 148 hold the text band; rows 0 to 99 above it must hold no bright pixel.
    EXPECT_GT (brightPixels (109, 149), 100);
    EXPECT_EQ (brightPixels (0, 100), 0);
}

//==============================================================================
TEST_F (EditorTest, AboutButtonTogglesACentredPanelOfFixedSize)
{
    // At 472 by 258 the panel centres at ((472 - 320) / 2, (258 - 240) / 2) = (76, 9); at 1888 by
    // 1032 it centres at (784, 396).
    for (auto [ratio, expected] : { std::pair { 0.25, juce::Point<int> (76, 9) }, std::pair { 1.0, juce::Point<int> (784, 396) } })
    {
        writeStoredRatio (ratio);
        auto& e = openEditor();
        auto& panel = e.getAboutDialog();
        EXPECT_FALSE (panel.isVisible());

        e.getAboutButton().triggerClick();
        widgettest::pumpMessagesUntil ([&panel] { return panel.isVisible(); });
        ASSERT_TRUE (panel.isVisible()) << ratio;
        EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (expected.x, expected.y, 320, 240)) << ratio;

        // Not laid out with the window.
        e.setSize (944, 516);
        EXPECT_EQ (panel.getPosition(), expected) << ratio;

        e.getAboutButton().triggerClick();
        widgettest::pumpMessagesUntil ([&panel] { return ! panel.isVisible(); });
        EXPECT_FALSE (panel.isVisible()) << ratio;
        // Closing saves the ratio, and the next iteration overwrites it before it reopens.
        closeEditor();
    }
}

TEST_F (EditorTest, AboutPanelTakesFocusClosesOnEscapeAndPassesOtherKeys)
{
    // The window goes onto the desktop, because keyboard focus needs a real window.
    widgettest::ignoreXErrors();
    auto& e = openEditor();
    e.addToDesktop (0);
    e.setVisible (true);
    auto& panel = e.getAboutDialog();

    e.getAboutButton().triggerClick();
    ASSERT_TRUE (widgettest::pumpMessagesUntil ([&panel] { return panel.isVisible(); }));
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&panel] { return panel.hasKeyboardFocus (false); }));

    // Keys other than Escape return false, so they pass on, and the panel stays open.
    EXPECT_FALSE (panel.keyPressed (juce::KeyPress ('a')));
    EXPECT_FALSE (panel.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (panel.isVisible());

    int closes = 0;
    // Wraps the editor's own close handler so that each close is counted and the editor still
    // reacts.
    auto editorOnClose = panel.onClose;
    panel.onClose = [&closes, editorOnClose]
    {
        ++closes;
        editorOnClose();
    };
    EXPECT_TRUE (panel.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (closes, 1);

    e.getAboutButton().triggerClick();
    ASSERT_TRUE (widgettest::pumpMessagesUntil ([&panel] { return panel.isVisible(); }));
    // The close button closes the panel through the same onClose path, which brings the count to
    // 2.
    panel.getCloseButton().mouseDown (widgettest::press (panel.getCloseButton(), 3.0f, 3.0f));
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (closes, 2);

    e.removeFromDesktop();
}

TEST_F (EditorTest, AboutPanelStaysAboveTheBypassOverlay)
{
    auto& e = openEditor();
    e.setVisible (true);
    auto& panel = e.getAboutDialog();
    e.getAboutButton().triggerClick();
    ASSERT_TRUE (widgettest::pumpMessagesUntil ([&panel] { return panel.isVisible(); }));

    // Turns bypass on while the panel is open, so the overlay is created after the panel.
    e.getBypassToggle().mouseDown (widgettest::press (e.getBypassToggle(), 5.0f, 5.0f));
    ASSERT_NE (e.getBypassOverlay(), nullptr);
    e.setSize (1000, 546);

    // The button's bounds are relative to the panel; adding the panel's position gives editor
    // coordinates for the hit test.
    const auto closeCentre = panel.getCloseButton().getBounds().getCentre() + panel.getPosition();
    EXPECT_EQ (e.getComponentAt (closeCentre), &panel.getCloseButton());
    EXPECT_EQ (e.getComponentAt (e.getKnob (Editor::glazeKnob).getBounds().getCentre()), e.getBypassOverlay());
}

TEST_F (EditorTest, AboutPanelLinkOpensTheAddressItShowsAndCreditsTheMaker)
{
    // A standalone panel with no editor, laid out at its fixed 320 by 240.
    AboutDialog panel;
    panel.setSize (320, 240);
    // The address as text: assigning a URL over an empty one passes null to memcpy inside the framework.
    juce::String opened;
    // Replacing openLink keeps the click from opening a browser and captures the address it would
    // open.
    panel.getWebsiteLabel().openLink = [&opened] (const juce::URL& url) { opened = url.toString (false); };

    auto& link = panel.getWebsiteLabel();
    link.mouseDown (widgettest::press (link, 5.0f, 5.0f));
    // The address opened is exactly the text the label shows.
    EXPECT_EQ (opened, link.getText());
    EXPECT_TRUE (link.getText().startsWith ("https://"));
    EXPECT_EQ (link.getBounds(), juce::Rectangle<int> (115, 65, 250, 25));
    EXPECT_EQ (panel.getCloseButton().getBounds(), juce::Rectangle<int> (285, 10, 25, 25));

    EXPECT_EQ (juce::String (AboutDialog::creditedName), "Saltmeadow");
#if defined(__x86_64__)
    // Only checked on x86-64 builds; the check below applies on every architecture.
    EXPECT_EQ (panel.getProcessorText(), "x86-64");
#endif
    EXPECT_FALSE (panel.getProcessorText().containsIgnoreCase ("intel"));

    // Hover brightens the link colour and leaving restores it; the event only needs a position.
    link.mouseEnter (widgettest::press (link, 5.0f, 5.0f));
    EXPECT_EQ (link.findColour (juce::Label::textColourId), juce::Colour (0xffffcc00));
    link.mouseExit (widgettest::press (link, 5.0f, 5.0f));
    EXPECT_EQ (link.findColour (juce::Label::textColourId), juce::Colour (0xffddaa00));
}

//==============================================================================
TEST_F (EditorTest, TooltipLineFollowsTheMouseAndTheSwitch)
{
    widgettest::ignoreXErrors();
    // The editor goes onto the desktop at (0, 0), because moving the main mouse source only hovers
    // over components in a real window.
    auto& e = openEditor();
    e.addToDesktop (0);
    e.setVisible (true);
    e.setTopLeftPosition (0, 0);
    auto mouse = juce::Desktop::getInstance().getMainMouseSource();

    // Moves the pointer to the centre of c on screen; the tooltip line updates as messages are
    // pumped.
    auto hover = [&] (juce::Component& c) { mouse.setScreenPosition (c.getScreenBounds().getCentre().toFloat()); };

    hover (e.getKnob (Editor::dirtKnob));
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getTooltipLabel().getText().startsWith ("DIRT:"); }))
        << e.getTooltipLabel().getText();

    hover (e.getModeSwitch());
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getTooltipLabel().getText().startsWith ("MODE:"); }));

    // Off while over a control: the line empties at once and stays empty on the next control.
    e.getTooltipButton().triggerClick();
    widgettest::pumpMessagesUntil ([&e] { return ! e.areTooltipsEnabled(); });
    EXPECT_TRUE (e.getTooltipLabel().getText().isEmpty());
    hover (e.getTrim (Editor::highPassTrim));
    // Pumps for a while so that any delayed text update would show up before the check.
    widgettest::pumpMessagesPast (100);
    EXPECT_TRUE (e.getTooltipLabel().getText().isEmpty());

    e.getTooltipButton().triggerClick();
    widgettest::pumpMessagesUntil ([&e] { return e.areTooltipsEnabled(); });
    hover (e.getPresetButton (4));
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getTooltipLabel().getText() == "A/B Compare: Switch to state A"; }));

    // The preset bar's own buttons are the bar's children, yet the editor's line names them.
    hover (e.getPresetBar().diceButton);
    EXPECT_TRUE (
        widgettest::pumpMessagesUntil ([&e] { return e.getTooltipLabel().getText() == "DICE: Randomize parameters for new sounds"; }));

    // Over the background only: empty.
    mouse.setScreenPosition (e.getScreenBounds().getTopLeft().toFloat() + juce::Point<float> (300.0f, 3.0f));
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getTooltipLabel().getText().isEmpty(); }));

    e.removeFromDesktop();
}

TEST_F (EditorTest, InfoButtonDrawsAFilledRingOnlyWhenOn)
{
    InfoButton button;
    button.setSize (75, 75);

    auto centrePixel = [&button]
    {
        auto image = widgettest::snapshot (button);
        // A point inside the ring and clear of the letter, so only the fill shows there.
        return image.getPixelAt (20, 37); // inside the circle, left of the letter
    };

    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (widgettest::near (centrePixel(), juce::Colour (0xff3a3a3a)));
    button.setToggleState (false, juce::dontSendNotification);
    // When the switch is off that point is fully transparent, so the ring is not filled.
    EXPECT_EQ (centrePixel().getAlpha(), 0);
}

//==============================================================================
TEST_F (EditorTest, TimerFeedsTheMetersAndCutsUndoSteps)
{
    auto& e = openEditor();
    // Meter 0 shows the input left level and meter 3 the output right level.
    processor->inputLevelLeft = 0.5f;
    processor->outputLevelRight = 3.0f; // clipped output still shows full scale, not more
    e.timerTick();

    EXPECT_FLOAT_EQ (e.getMeter (0).level, 0.5f);
    EXPECT_FLOAT_EQ (e.getMeter (0).peakLevel, 0.5f);
    // A new peak is held for 30 timer ticks.
    EXPECT_EQ (e.getMeter (0).peakHoldTicks, 30);
    EXPECT_FLOAT_EQ (e.getMeter (3).level, 1.0f);

    // The parameter state records a change in its tree on the message thread, a moment later.
    auto setAndRecord = [this] (float mix)
    {
        setParameter (*processor, "mix", mix);
        return widgettest::pumpMessagesUntil (
            [this, mix] { return (float) processor->apvts.state.getChildWithProperty ("id", "mix").getProperty ("value") == mix; });
    };

    // Starts from an empty history, so the undo steps below come only from these two changes.
    processor->undoManager.clearUndoHistory();
    ASSERT_TRUE (setAndRecord (40.0f));
    // Each timerTick closes the current undo step, so the two changes become two steps: the first
    // undo goes back to 40 and the second back to the value mix had before, 100.
    e.timerTick();
    ASSERT_TRUE (setAndRecord (20.0f));
    e.timerTick();

    ASSERT_TRUE (processor->undoManager.undo());
    EXPECT_NEAR (rawValue (*processor, "mix"), 40.0f, 0.01f);
    ASSERT_TRUE (processor->undoManager.undo());
    EXPECT_NEAR (rawValue (*processor, "mix"), 100.0f, 0.01f);
}

TEST_F (EditorTest, VisualiserGetsTheSettingsAndTheTempoLockedRate)
{
    // Oscillator mode, synced at step 3, which names "2 Bars".
    setParameter (*processor, "mode", 0.0f);
    setParameter (*processor, "tempo_sync", 1.0f);
    setParameter (*processor, "sync_rate", 3.0f);
    setParameter (*processor, "feedback_hpf_cutoff", 5000.0f);
    processor->currentBpm.store (120.0);
    auto& e = openEditor();
    e.timerTick();

    auto& v = e.getVisualizer();
    EXPECT_EQ (v.mode, 0);
    // At 120 bpm a beat lasts 0.5 s, so eight beats take 4 s and give 0.25 Hz, the rate the
    // visualiser receives.
    EXPECT_NEAR (v.lfoRateHz, 0.25f, 1.0e-5f);
    EXPECT_NEAR (v.waveCycles, 8.0f, 1.0e-3f);
    EXPECT_TRUE (v.showTempo);
    EXPECT_EQ (v.getSyncLabelText(), "2 BARS");
}

TEST_F (EditorTest, ScreenReadersHearCaptionsValuesWithUnitsAndSwitchStates)
{
    widgettest::ignoreXErrors();
    setParameter (*processor, "feedback_depth", 81.0f);
    auto& e = openEditor();
    e.addToDesktop (0); // the framework gives handlers to components in a window only

    // Each knob exposes its caption as the title and a value text that carries its unit.
    auto* knob = e.getKnob (Editor::feedbackKnob).getAccessibilityHandler();
    ASSERT_NE (knob, nullptr);
    EXPECT_EQ (knob->getTitle(), "Feedback");
    ASSERT_NE (knob->getValueInterface(), nullptr);
    EXPECT_TRUE (knob->getValueInterface()->getCurrentValueAsString().endsWith (" %"));
    EXPECT_TRUE (knob->getValueInterface()->getCurrentValueAsString().startsWith ("81"));

    auto* trim = e.getTrim (Editor::inputTrim).getAccessibilityHandler();
    ASSERT_NE (trim, nullptr);
    EXPECT_EQ (trim->getTitle(), "Input trim");
    EXPECT_TRUE (trim->getValueInterface()->getCurrentValueAsString().endsWith (" dB"));

    auto stateOfMode = [&e] { return e.getModeSwitch().getAccessibilityHandler()->getDescription(); };
    EXPECT_EQ (e.getModeSwitch().getAccessibilityHandler()->getTitle(), "Mode");
    EXPECT_EQ (stateOfMode(), "Oscillator");
    setParameter (*processor, "mode", 1.0f);
    // The switch's description follows the mode parameter through a posted update, so the test
    // pumps until it reads "Envelope".
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&] { return stateOfMode() == "Envelope"; }));

    EXPECT_EQ (e.getBypassToggle().getAccessibilityHandler()->getDescription(), "Active");
    EXPECT_EQ (e.getPresetButton (2).getAccessibilityHandler()->getTitle(), "Save preset");
    EXPECT_EQ (e.getAboutButton().getAccessibilityHandler()->getRole(), juce::AccessibilityRole::button);
    e.removeFromDesktop();
}

TEST_F (EditorTest, PicturesFollowTheWindowOnceAResizeHasSettled)
{
    auto& e = openEditor();
    EXPECT_EQ (e.getArtwork().windowWidth, 944);
    EXPECT_EQ (e.getArtwork().background.getWidth(), 944);

    // One tick during a resize does not rebuild the pictures.
    e.setSize (1510, 825);
    e.timerTick();
    EXPECT_EQ (e.getArtwork().windowWidth, 944) << "not at every step of a drag";

    // A run of ticks with no further change of size lets the editor treat the resize as settled.
    for (int tick = 0; tick < 12; ++tick)
        e.timerTick();

    // The new pictures are built away from the timer and arrive through messages, so the test
    // pumps until the width matches.
    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getArtwork().windowWidth == 1510; }));
    EXPECT_EQ (e.getArtwork().background.getWidth(), 1510);
}

TEST_F (EditorTest, PicturesAreMadeForTheDisplaysPixelsWhenItScalesWindowsUp)
{
    widgettest::ignoreXErrors();
    auto& desktop = juce::Desktop::getInstance();
    // With a global scale of 2 a 944-wide window covers 1888 physical pixels, and the pictures
    // must match that.
    desktop.setGlobalScaleFactor (2.0f);

    auto& e = openEditor();
    e.addToDesktop (0);
    e.setVisible (true);

    for (int tick = 0; tick < 12; ++tick)
        e.timerTick();

    EXPECT_TRUE (widgettest::pumpMessagesUntil ([&e] { return e.getArtwork().windowWidth == 2 * 944; }));
    EXPECT_EQ (e.getArtwork().background.getWidth(), 1888);

    e.removeFromDesktop();
    closeEditor();
    // Resets the scale after the editor has closed, so later tests run at scale 1.
    desktop.setGlobalScaleFactor (1.0f);
}

TEST_F (EditorTest, PaintsTheBackgroundUnderTheControls)
{
    auto& e = openEditor();
    const auto image = e.createComponentSnapshot (e.getLocalBounds(), true, 1.0f);

    // Not the plain fall-back grey: the picture has many different colours.
    std::set<juce::uint32> colours;
    // Samples every 17th row and 13th column, which is enough to tell a picture from a flat fill.
    for (int y = 0; y < image.getHeight(); y += 17)
        for (int x = 0; x < image.getWidth(); x += 13)
            colours.insert (image.getPixelAt (x, y).getARGB());

    // More than 200 distinct colours among the samples shows the background picture was painted.
    EXPECT_GT (colours.size(), 200u);
}
} // namespace

namespace
{
TEST_F (EditorTest, FirstPaintShowsEveryKnobBeforeItsWholeStripIsDecoded)
{
    // A width no other test uses, so that this window makes its set of pictures itself.
    writeStoredRatio (0.41);
    setParameter (*processor, "stereo_drift", 37.0f);
    auto& e = openEditor();
    // Taken right after opening, before the knob strips have finished decoding.
    const auto first = e.createComponentSnapshot (e.getLocalBounds(), true, 1.0f);

    // Blocks until the artwork's decoding is done, and the next tick hands the finished strips to
    // the knobs.
    EditorArtwork::waitUntilComplete (e.getArtwork());
    e.timerTick(); // the knobs take the completed strips
    const auto complete = e.createComponentSnapshot (e.getLocalBounds(), true, 1.0f);

    for (int knob : { Editor::feedbackKnob, Editor::glazeKnob, Editor::mixKnob, Editor::rateKnob })
    {
        const auto area = e.getKnob (knob).getBoundsInParent();
        int differing = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                differing += first.getPixelAt (x, y) != complete.getPixelAt (x, y) ? 1 : 0;

        EXPECT_EQ (differing, 0) << "knob " << knob;
        // The centre differs from the bare background, so the knob really drew something rather
        // than leaving the area empty in both snapshots.
        EXPECT_NE (first.getPixelAt (area.getCentreX(), area.getCentreY()),
                   e.getArtwork().background.getPixelAt (area.getCentreX(), area.getCentreY()))
            << "knob " << knob << " is drawn over the background";
    }
}
} // namespace
