/*
 * Builds a knob's MIDI learn pop-up from the processor's current mapping, shows it asynchronously
 * above the control, and turns a choice into removing the mapping or starting a learn. A learn
 * puts a status label on the editor. It also hands the processor a callback that turns the label
 * green and removes it after confirmationMs, and arms a timeout that cancels the learn after
 * learnTimeoutMs. Only the latest label is kept in currentLabel. Each deferred callback holds its
 * own label by shared pointer and checks its weak or safe pointers before touching this object or
 * the editor, since either may be gone by then.
 */
#include "MidiLearnMenu.h"

#include "engine/PluginProcessor.h"

MidiLearnMenu::MidiLearnMenu (MiregliderAudioProcessor& owner, juce::Component& editorComponent)
    : processor (owner),
      editor (editorComponent)
{
}

MidiLearnMenu::~MidiLearnMenu()
{
    // The editor holds the label only as a child and does not own it, so it is detached here
    // before this object's pointer to it goes away.
    if (currentLabel != nullptr)
        editor.removeChildComponent (currentLabel.get());
}

juce::PopupMenu MidiLearnMenu::buildMenu (const juce::String& parameterID)
{
    return buildMenuFor (processor.getMappedController (parameterID), lookAndFeel);
}

juce::PopupMenu MidiLearnMenu::buildMenuFor (std::optional<int> controller, juce::LookAndFeel& menuLook)
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLook);
    // The IDs come from ItemIds so handleMenuResult can tell the entries apart; the controller
    // line is added disabled and only informs.
    menu.addItem (learnItem, "MIDI Learn", true);

    if (controller.has_value())
    {
        menu.addSeparator();
        menu.addItem (mappedControllerItem, "CC: " + juce::String (*controller), false);
        menu.addSeparator();
        menu.addItem (removeMappingItem, "Remove Mapping", true);
    }

    return menu;
}

void MidiLearnMenu::showMidiLearnMenu (juce::Component* control, const juce::String& parameterID)
{
    if (control == nullptr)
        return;

    // The menu is aimed at a 1 x 1 point 10 pixels above the control's top centre;
    // withDeletionCheck dismisses it if the editor is deleted while it is open.
    const auto screen = control->getScreenBounds();
    const auto options = juce::PopupMenu::Options()
                             .withTargetScreenArea ({ screen.getX() + screen.getWidth() / 2, screen.getY() - 10, 1, 1 })
                             .withMinimumWidth (120)
                             .withStandardItemHeight (28)
                             .withDeletionCheck (editor);

    // The result arrives later on the message thread and is acted on only if this object and the
    // editor still exist; the control may have become null by then, which handleMenuResult checks
    // before starting a learn.
    buildMenu (parameterID)
        .showMenuAsync (options,
                        [self = juce::WeakReference<MidiLearnMenu> (this),
                         safeEditor = juce::Component::SafePointer<juce::Component> (&editor),
                         safeControl = juce::Component::SafePointer<juce::Component> (control), parameterID] (int itemId)
                        {
                            if (self != nullptr && safeEditor != nullptr)
                                self->handleMenuResult (itemId, safeControl.getComponent(), parameterID);
                        });
}

void MidiLearnMenu::handleMenuResult (int itemId, juce::Component* control, const juce::String& parameterID)
{
    if (itemId == removeMappingItem)
        processor.removeMidiMapping (parameterID);
    else if (itemId == learnItem && control != nullptr)
        startLearn (control, parameterID);
}

juce::Rectangle<int> MidiLearnMenu::statusLabelBounds (juce::Rectangle<int> r, int editorWidth)
{
    // Centres a 180 x 30 label 40 pixels above the control, pinned to 5 near the left or top edge
    // and to editorWidth - 185 at the right. E.g. a control at (300, 200, 100, 100) in a 944-wide
    // editor: cx 350, x = min(759, 260) = 260, y = 160.
    const int cx = r.getX() + r.getWidth() / 2;
    const int x = cx < 95 ? 5 : juce::jmin (editorWidth - 185, cx - 90);
    const int y = r.getY() < 46 ? 5 : r.getY() - 40;
    return { x, y, 180, 30 };
}

juce::Label* MidiLearnMenu::getStatusLabel() const
{
    // A label that a timeout or confirmation has already removed no longer counts, even though
    // currentLabel still holds it.
    return currentLabel != nullptr && currentLabel->getParentComponent() == &editor ? currentLabel.get() : nullptr;
}

std::shared_ptr<juce::Label> MidiLearnMenu::createStatusLabel()
{
    auto label = std::make_shared<juce::Label>();
    label->setText ("Move controller to map...", juce::dontSendNotification);
    label->setColour (juce::Label::backgroundColourId, juce::Colours::black);
    label->setColour (juce::Label::textColourId, juce::Colours::white);
    label->setColour (juce::Label::outlineColourId, juce::Colour (0xff3c3c3c));
    label->setJustificationType (juce::Justification::centred);
    // Not scaled with the window: it must stay readable at the smallest size.
    label->setFont (juce::Font (14.0f, juce::Font::plain));
    return label;
}

void MidiLearnMenu::showMapped (juce::Label& label, int controller)
{
    label.setText ("CC " + juce::String (controller) + " mapped!", juce::dontSendNotification);
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0xff003c00));
}

void MidiLearnMenu::startLearn (juce::Component* control, const juce::String& parameterID)
{
    // The new learn replaces any pending one in the processor, so its label replaces the old label too.
    if (currentLabel != nullptr)
        editor.removeChildComponent (currentLabel.get());

    auto label = createStatusLabel();
    // The control's bounds are translated into editor coordinates before placing the label.
    label->setBounds (statusLabelBounds (editor.getLocalArea (control, control->getLocalBounds()), editor.getWidth()));
    editor.addAndMakeVisible (*label);
    currentLabel = label;

    const juce::Component::SafePointer<juce::Component> safeEditor (&editor);
    const juce::WeakReference<MidiLearnMenu> self (this);

    // The controller number comes back through this callback; the UI work is posted to the message
    // thread, and the delay is copied now, so later changes to confirmationMs do not affect this
    // learn.
    processor.startMidiLearn (parameterID,
                              [safeEditor, label, delay = confirmationMs] (int controller)
                              {
                                  juce::MessageManager::callAsync (
                                      [safeEditor, label, delay, controller]
                                      {
                                          if (safeEditor == nullptr)
                                              return;

                                          showMapped (*label, controller);

                                          // The green label stays for the confirmation delay and
                                          // is then removed; the lambda's shared pointer keeps it
                                          // alive until then.
                                          juce::Timer::callAfterDelay (delay,
                                                                       [safeEditor, label]
                                                                       {
                                                                           if (safeEditor != nullptr)
                                                                               safeEditor->removeChildComponent (label.get());
                                                                       });
                                      });
                              });

    // If no controller arrives within learnTimeoutMs, the processor's learn is cancelled and this
    // label removed.
    juce::Timer::callAfterDelay (learnTimeoutMs,
                                 [self, safeEditor, label]
                                 {
                                     // A later learn has taken over the processor (and removed this label); its own timeout ends it.
                                     if (self == nullptr || safeEditor == nullptr || self->currentLabel != label)
                                         return;

                                     // A learn that the processor has already finished is left to
                                     // the confirmation path, which removes the label itself.
                                     if (! self->processor.midiLearnActive.load())
                                         return;

                                     self->processor.cancelMidiLearn();
                                     juce::MessageManager::callAsync (
                                         [safeEditor, label]
                                         {
                                             if (safeEditor != nullptr)
                                                 safeEditor->removeChildComponent (label.get());
                                         });
                                 });
}
