/*
 * Parses the snapshot tool's command line into `SnapshotOptions` in two passes. The first pass
 * looks only for `--help` or `-h` before any `--`, so help wins over any other error. The second
 * pass handles flags, value options (as `--name=value` or `--name value`) and positionals. Every
 * positional after `--` counts as a positional. The first problem found sets `Result::error` and
 * ends parsing. Exactly one positional is required, and it becomes the output file relative to the
 * working directory.
 */
#include "SnapshotOptionParser.h"

#include "RenderOptionParser.h"
#include "editor/EditorLayout.h"

namespace
{
// Any name starting with '-' that is not one of these and not `--bypassed` or `--about` is
// reported as an unknown option.
const juce::StringArray optionsWithValue { "--size", "--set", "--preset", "--tooltip" };

juce::String quoted (const juce::String& text) { return "'" + text + "'"; }
} // namespace

SnapshotOptionParser::Result SnapshotOptionParser::parse (const juce::StringArray& arguments, const juce::File& workingDirectory)
{
    namespace layout = saltmeadow::EditorLayout;

    Result result;
    auto& options = result.options;
    // Stores the message and returns the result, so `return fail (...)` both records the error and
    // ends the parse.
    auto fail = [&result] (const juce::String& message) -> Result&
    {
        result.error = message;
        return result;
    };

    // Stops at `--`, so a file named `--help` after it is taken as the output rather than as a
    // request for help.
    for (const auto& argument : arguments)
    {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
        {
            options.showHelp = true;
            return result;
        }
    }

    juce::StringArray positionals;
    bool optionsEnded = false;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // A lone `-` and anything not starting with '-' are positionals; after `--`, every
        // argument is.
        if (optionsEnded || ! argument.startsWithChar ('-') || argument == "-")
        {
            positionals.add (argument);
            continue;
        }
        if (argument == "--")
        {
            optionsEnded = true;
            continue;
        }
        if (argument == "--bypassed")
        {
            options.bypassed = true;
            continue;
        }
        if (argument == "--about")
        {
            options.about = true;
            continue;
        }

        // For `--size=944x516` the name is `--size`; without '=', the whole argument is the name.
        const auto name = argument.upToFirstOccurrenceOf ("=", false, false);
        if (! optionsWithValue.contains (name))
            return fail ("unknown option " + quoted (name) + " (see --help)");

        juce::String value;
        // Without '=', the next argument is taken as the value even if it starts with '-'; for
        // example, `--tooltip --about` asks for a tooltip on the ID `--about`.
        if (argument.containsChar ('='))
            value = argument.fromFirstOccurrenceOf ("=", false, false);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        else
            return fail ("option " + name + " needs a value (see --help)");

        if (name == "--size")
        {
            // The 'x' split ignores case, so `944X516` gives 944 and 516. Without an 'x', the
            // height part is empty and fails to parse.
            const auto width = RenderOptionParser::parseWholeNumber (value.upToFirstOccurrenceOf ("x", false, true));
            const auto height = RenderOptionParser::parseWholeNumber (value.fromFirstOccurrenceOf ("x", false, true));
            if (! value.containsIgnoreCase ("x") || ! width || ! height)
                return fail ("--size needs WIDTHxHEIGHT, for example --size 944x516 (got " + quoted (value) + ")");
            // Only the width is range-checked here; the height is checked later, when the editor
            // shows whether it keeps its aspect ratio.
            if (*width < layout::minimumWidth || *width > layout::canvasWidth)
                return fail ("--size width must lie from " + juce::String (layout::minimumWidth) + " to "
                             + juce::String (layout::canvasWidth) + " (got " + quoted (value) + ")");
            options.width = *width;
            options.height = *height;
        }
        else if (name == "--set")
        {
            // The split is at the first '=', so `a=b=c` gives ID `a` and value `b=c`, and spaces
            // around either side are trimmed.
            const auto id = value.upToFirstOccurrenceOf ("=", false, false).trim();
            const auto text = value.fromFirstOccurrenceOf ("=", false, false).trim();
            if (! value.containsChar ('=') || id.isEmpty() || text.isEmpty())
                return fail ("--set needs ID=VALUE, for example --set mix=50 (got " + quoted (value) + ")");
            // Repeated IDs are all kept, in order.
            options.settings.emplace_back (id, text);
        }
        else if (name == "--tooltip")
        {
            // A value made only of spaces is rejected, like an empty one.
            if (value.trim().isEmpty())
                return fail ("--tooltip needs a parameter ID, for example --tooltip mix");
            options.tooltipId = value.trim();
        }
        else
        {
            // The only value option left is `--preset`. An empty value can come only from
            // `--preset=` or from an empty next argument.
            if (value.isEmpty())
                return fail ("option " + name + " needs a file name");
            options.preset = workingDirectory.getChildFile (value);
        }
    }

    // Exactly one positional is accepted, and it must not be empty.
    if (positionals.isEmpty())
        return fail ("missing OUT.png; usage: " + usage());
    if (positionals.size() > 1)
        return fail ("too many arguments, starting at " + quoted (positionals[1]) + "; usage: " + usage());
    if (positionals[0].isEmpty())
        return fail ("OUT.png must not be empty");

    // A relative name is resolved against `workingDirectory`; an absolute one is kept as given.
    options.output = workingDirectory.getChildFile (positionals[0]);
    return result;
}

// A single line, reused in the error messages for missing or extra arguments.
juce::String SnapshotOptionParser::usage()
{
    return "ovalmist-snapshot [--size WxH] [--set ID=VALUE]... [--preset FILE] [--bypassed] [--about] [--tooltip ID] OUT.png";
}

juce::String SnapshotOptionParser::helpText()
{
    return juce::String ("Usage: " + usage()
                         + "\n"
                           "\n"
                           "Renders the whole Ovalmist window, as a musician sees it, into a PNG file.\n"
                           "It needs a display (use xvfb-run on a machine without one).\n"
                           "\n"
                           "Options:\n"
                           "  --size WxH         window size in pixels at the window's fixed aspect ratio, width 472 to\n"
                           "                     1888 (default 944x516, the size of a first start)\n"
                           "  --set ID=VALUE     set a parameter in its own units, as in ovalmist-render; repeatable,\n"
                           "                     applied in order after --preset (see ovalmist-render --list-parameters)\n"
                           "  --preset FILE      load a preset file (a plug-in state block) before any --set\n"
                           "  --bypassed         open the window while the plug-in is bypassed (shows the bypass cover)\n"
                           "  --about            show the about panel\n"
                           "  --tooltip ID       show the help line of the control of parameter ID (e.g. mix)\n"
                           "  -h, --help         print this help\n"
                           "  --                 end of options (for file names that start with '-')\n"
                           "\n"
                           "The window's stored size and tooltip switch are neither read nor changed.\n"
                           "\n"
                           "Exit status: 0 on success; 2 for a usage or input error (bad option or value, unknown\n"
                           "parameter, unreadable preset, unwritable output), with a one-line message on standard\n"
                           "error. OUT.png is written through a temporary file beside it and only replaced when the\n"
                           "whole picture was written; on any error it is left as it was.\n");
}
