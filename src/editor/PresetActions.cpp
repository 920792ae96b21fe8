/*
 * Carries out the preset bar's step, save and delete buttons against the processor's preset
 * manager, and asks the user through runDialog. Everything it needs from the bar (the preset list,
 * the current index, a file lookup and a refresh) comes through the PresetBar callbacks, and each
 * use checks first that the callback is set. Dialogs are modal and go through ask(), so after each
 * one savePreset and deleteCurrentPreset check a weak reference to this object, which can be
 * deleted while the dialog is open. Every action ends by refreshing the bar.
 */
#include "PresetActions.h"

#include "engine/PluginProcessor.h"
#include "style/ModernStyledDialog.h"

using saltmeadow::DialogConfig;

// The default runner shows the styled dialog over the given parent and passes the editor window
// along; it reads `window` when the dialog starts.
PresetActions::PresetActions (MiregliderAudioProcessor& owner, juce::Component& editorWindow, PresetBar presetBar)
    : runDialog ([this] (juce::Component* parent, const DialogConfig& config)
                 { return saltmeadow::showModernStyledDialog (parent, config, &window); }),
      processor (owner),
      window (editorWindow),
      bar (std::move (presetBar))
{
}

void PresetActions::previousPreset() { stepPreset (false); }

void PresetActions::nextPreset() { stepPreset (true); }

// Does nothing unless both lookups are set and at least one preset exists.
void PresetActions::stepPreset (bool forward)
{
    if (! bar.collectAllPresets || ! bar.getCurrentPresetIndex)
        return;

    const auto all = bar.collectAllPresets();
    const int n = all.size();
    if (n == 0)
        return;

    // An index past the end is treated like -1, meaning no current preset.
    int i = bar.getCurrentPresetIndex();
    if (i >= n)
        i = -1;

    // Wraps at both ends. With n = 5: from i = 4, forward loads index 0; from i = 0, backward
    // loads index 4. From i = -1, forward loads the first preset and backward loads the last.
    const auto& target = forward ? all.getReference ((i + 1) % n) : all.getReference (i < 1 ? n - 1 : i - 1);
    processor.presetManager.loadPreset (target);
    // The loaded preset becomes the base state, so an undo can never step back into the previous
    // preset.
    processor.undoManager.clearUndoHistory();
    refreshBar();
}

DialogConfig PresetActions::saveDialogConfig()
{
    DialogConfig config;
    config.title = "Save Preset";
    config.message = {};
    config.confirmText = "SAVE";
    config.cancelText = "CANCEL";
    config.showTextInput = true;
    config.placeholderText = "Enter preset name...";
    config.initialText = "New Preset";
    config.inputLabel = "NAME: (Location : Presets Folder)";
    config.iconType = 1;
    config.showIcon = false;
    return config;
}

DialogConfig PresetActions::overwriteDialogConfig (const juce::String& presetName)
{
    DialogConfig config;
    config.title = "Overwrite Preset?";
    config.message = "A preset named \"" + presetName + "\" already exists.\nDo you want to replace it?";
    config.confirmText = "REPLACE";
    config.cancelText = "CANCEL";
    config.showTextInput = false;
    config.iconType = 2;
    config.showIcon = true;
    return config;
}

static DialogConfig noticeConfig (const juce::String& title, const juce::String& message)
{
    DialogConfig config;
    config.title = title;
    config.message = message;
    config.confirmText = "OK";
    config.cancelText = {};
    config.iconType = 3;
    config.showIcon = true;
    return config;
}

DialogConfig PresetActions::saveFailedDialogConfig (const juce::String& presetName)
{
    return noticeConfig ("Preset Not Saved",
                         "Could not write \"" + presetName
                             + "\".\n"
                               "The presets folder may be read-only or the disk full.");
}

DialogConfig PresetActions::deleteFailedDialogConfig (const juce::String& presetName)
{
    return noticeConfig ("Preset Not Deleted",
                         "Could not delete \"" + presetName
                             + "\".\n"
                               "Check the permissions of the presets folder.");
}

// The name is trimmed before every test, so leading and trailing spaces never count.
juce::String PresetActions::reasonToRefuseName (const juce::String& typedName, const juce::File& folder, const juce::String& extension)
{
    const auto name = typedName.trim();
    if (name.isEmpty())
        return {};

    if (name.containsAnyOf ("/\\"))
        return "A preset name cannot contain \"/\" or \"\\\".";

    if (name == "." || name == "..")
        return "\".\" and \"..\" cannot be preset names.";

    // The framework reads a leading "~" as the home folder.
    if (name.startsWithChar ('~'))
        return "A preset name cannot start with \"~\".";

    // Refuses codes below 0x20 and DEL (0x7f); other characters are allowed.
    for (auto character : name)
        if (character < 0x20 || character == 0x7f)
            return "A preset name cannot contain control characters.";

    // Most file systems hold at most 255 bytes in one file name.
    if ((name + extension).getNumBytesAsUTF8() > 255)
        return "That name is too long for a file name.";

    // Compares the parent of the resolved file with the folder itself. This catches any name the
    // file layer would resolve to a place outside the folder, even when the earlier tests pass it.
    if (folder.getChildFile (name + extension).getParentDirectory() != folder)
        return "That name would leave the presets folder.";

    return {};
}

void PresetActions::savePreset()
{
    auto& presets = processor.presetManager;
    const juce::WeakReference<PresetActions> alive (this);

    auto config = saveDialogConfig();
    // The dialog checks what is typed against this while it is open. It captures the folder and
    // extension by value, so it needs nothing from this object.
    config.refuseText = [folder = presets.presetsFolder, extension = presets.presetExtension] (const juce::String& text)
    { return reasonToRefuseName (text, folder, extension); };

    // ask() runs a modal loop; if the window closed meanwhile, this object is gone and must not be
    // touched.
    const auto answer = ask (config);
    if (alive == nullptr)
        return;

    const auto name = answer.text.trim();
    const auto file = presets.userPresetFileFor (name);

    // Covers Cancel, a blank or all-space name, and a name for which the preset manager returns no
    // file. Each still refreshes the bar.
    if (! answer.confirmed || name.isEmpty() || file == juce::File())
    {
        refreshBar();
        return;
    }

    // Asks before replacing an existing file; declining returns without writing.
    if (file.existsAsFile())
    {
        const auto overwrite = ask (overwriteDialogConfig (name));
        if (alive == nullptr)
            return;

        if (! overwrite.confirmed)
        {
            refreshBar();
            return;
        }
    }

    // Kept so that a failed write can put back both the bar's name and its modified flag.
    const auto previousName = presets.getCurrentPresetName();
    const bool previousModified = presets.isPresetModified();

    if (! presets.savePresetToFile (file))
    {
        // Nothing was written, so the bar must not name a preset that does not exist.
        presets.setCurrentPreset (previousName, previousModified);
        refreshBar();
        ask (saveFailedDialogConfig (name));
        if (alive == nullptr)
            return;
    }

    refreshBar();
}

void PresetActions::deleteCurrentPreset()
{
    auto& presets = processor.presetManager;
    const auto name = presets.getCurrentPresetName();

    // With no current preset there is nothing to delete; an empty name would match a file called ".ovp".
    const auto file = name.isNotEmpty() && bar.findPresetFile ? bar.findPresetFile (name) : juce::File();

    // Nothing happens unless a matching file exists; in every case the bar is refreshed.
    if (file != juce::File() && file.existsAsFile())
    {
        // The trash keeps a mis-click recoverable; only where there is none is the file deleted outright.
        if (file.moveToTrash() || file.deleteFile())
        {
            // Clears the current preset, so the bar no longer names the deleted file.
            presets.setCurrentPreset ({}, false);
            refreshBar();
        }
        else
        {
            const juce::WeakReference<PresetActions> alive (this);
            ask (deleteFailedDialogConfig (name));
            if (alive == nullptr)
                return;
        }
    }

    refreshBar();
}

saltmeadow::DialogResult PresetActions::ask (const DialogConfig& config)
{
    // A copy: the dialog may outlive this object (the window closes while it is open).
    const auto run = runDialog;
    // Dialogs are parented to the editor's top-level component, not to the editor itself.
    return run (window.getTopLevelComponent(), config);
}

void PresetActions::refreshBar()
{
    if (bar.refresh)
        bar.refresh();
}
