/*
 * Turns the argument list into RenderOptions or a single one-line error. A first pass looks for
 * help before '--', so help wins over any other mistake on the line. A second pass sorts arguments
 * into positionals, flags and value options, taking values as --name=value or from the next
 * argument, and checks each value as it is read. Rules that span options, and the INPUT/OUTPUT
 * count, are checked after the loop. parseNumber and parseWholeNumber are strict readers that
 * ParameterCatalogue also uses.
 */
#include "RenderOptionParser.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{
// Only these names take a value. Any other dash argument that is not a known flag is an unknown
// option.
const juce::StringArray optionsWithValue { "--set", "--preset", "--tempo", "--block", "--midi", "--save-state", "--bits" };

// Messages stay on one line whatever an argument holds.
juce::String quoted (const juce::String& text) { return "'" + text.replace ("\r", "\\r").replace ("\n", "\\n") + "'"; }
} // namespace

std::optional<double> RenderOptionParser::parseNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty())
        return std::nullopt;

    const auto utf8 = trimmed.toStdString();
    char* end = nullptr;
    // errno is reset so that ERANGE can only come from this strtod call.
    errno = 0;
    const double value = std::strtod (utf8.c_str(), &end);
    // strtod must consume the whole trimmed text. '5' and ' 2.5 ' pass, while '5dB' fails, as do
    // values beyond double range.
    if (end != utf8.c_str() + utf8.size() || errno == ERANGE || ! std::isfinite (value))
        return std::nullopt;

    // strtod also takes hexadecimal and "inf"/"nan" spellings, which nobody means as a parameter value.
    if (trimmed.containsAnyOf ("xXnN"))
        return std::nullopt;
    return value;
}

std::optional<int> RenderOptionParser::parseWholeNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    // One leading sign is allowed. At most nine digits keep getIntValue inside int range, so
    // 999999999 passes and 1000000000 is refused.
    const auto digits = trimmed.startsWithChar ('-') || trimmed.startsWithChar ('+') ? trimmed.substring (1) : trimmed;
    if (digits.isEmpty() || ! digits.containsOnly ("0123456789") || digits.length() > 9)
        return std::nullopt;
    return trimmed.getIntValue();
}

RenderOptionParser::Result RenderOptionParser::parse (const juce::StringArray& arguments, const juce::File& workingDirectory)
{
    Result result;
    auto& options = result.options;
    // fail stores the message and returns the result, so each error leaves parse with one return
    // statement.
    auto fail = [&result] (const juce::String& message) -> Result&
    {
        result.error = message;
        return result;
    };

    for (const auto& argument : arguments)
    {
        // After '--', a '-h' is a file name, not a request for help.
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
        {
            options.action = RenderOptions::Action::showHelp;
            return result;
        }
    }

    juce::StringArray positionals;
    bool listParameters = false;
    bool listPresets = false;
    bool optionsEnded = false;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // A lone '-' and anything after '--' are positionals, so a file named '-' or '-x' can be
        // given.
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
        if (argument == "--playing")
        {
            options.playing = true;
            continue;
        }
        if (argument == "--list-parameters")
        {
            listParameters = true;
            continue;
        }
        if (argument == "--list-presets")
        {
            listPresets = true;
            continue;
        }

        // For --name=value the name is the part before the first '='. The value keeps any later
        // '='.
        auto name = argument.upToFirstOccurrenceOf ("=", false, false);
        if (! optionsWithValue.contains (name))
            return fail ("unknown option " + quoted (name) + " (see --help)");

        juce::String value;
        // An option with no '=' takes the following argument even if it starts with '-'. An empty
        // value after '=' gets through here and is checked per option.
        if (argument.containsChar ('='))
            value = argument.fromFirstOccurrenceOf ("=", false, false);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        else
            return fail ("option " + name + " needs a value (see --help)");

        if (name == "--set")
        {
            // The value is split at its first '=', so --set a=b=c gives ID a and value b=c; both
            // sides are trimmed.
            const auto id = value.upToFirstOccurrenceOf ("=", false, false).trim();
            const auto text = value.fromFirstOccurrenceOf ("=", false, false).trim();
            if (! value.containsChar ('=') || id.isEmpty() || text.isEmpty())
                return fail ("--set needs ID=VALUE, for example --set mix=50 (got " + quoted (value) + ")");
            // Pairs keep their command-line order, which is the order apply later uses.
            options.settings.emplace_back (id, text);
        }
        else if (name == "--block")
        {
            const auto size = parseWholeNumber (value);
            // The limits come from RenderOptions, and a non-numeric value fails the same check.
            if (! size || *size < RenderOptions::minBlockSize || *size > RenderOptions::maxBlockSize)
                return fail ("block size must be a whole number from " + juce::String (RenderOptions::minBlockSize) + " to "
                             + juce::String (RenderOptions::maxBlockSize) + " (got " + quoted (value) + ")");
            options.blockSize = *size;
        }
        else if (name == "--bits")
        {
            const auto bits = parseWholeNumber (value);
            if (! bits || (*bits != 16 && *bits != 24 && *bits != 32))
                return fail ("--bits must be 16, 24 or 32 (got " + quoted (value) + ")");
            options.bitsPerSample = *bits;
        }
        else if (name == "--tempo")
        {
            const auto bpm = parseNumber (value);
            // Zero, negative and non-numeric tempos are refused.
            if (! bpm || *bpm <= 0.0)
                return fail ("--tempo must be a number of beats per minute above 0 (got " + quoted (value) + ")");
            options.tempo = *bpm;
        }
        else
        {
            if (value.isEmpty())
                return fail ("option " + name + " needs a file name");
            // Relative names resolve against the working directory; absolute paths stay as given.
            const auto file = workingDirectory.getChildFile (value);
            if (name == "--preset")
                options.preset = file;
            else if (name == "--midi")
                options.midiFile = file;
            else
                options.saveState = file;
        }
    }

    // This is checked after the loop, so --playing may come before --tempo.
    if (options.playing && ! options.tempo)
        return fail ("--playing needs --tempo BPM");

    if (listParameters && listPresets)
        return fail ("--list-parameters and --list-presets cannot be combined");

    // Each listing action refuses positionals, and the first one is quoted in the message.
    if (listPresets)
    {
        if (! positionals.isEmpty())
            return fail ("--list-presets takes no INPUT or OUTPUT (got " + quoted (positionals[0]) + ")");
        options.action = RenderOptions::Action::listPresets;
        return result;
    }

    if (listParameters)
    {
        if (! positionals.isEmpty())
            return fail ("--list-parameters takes no INPUT or OUTPUT (got " + quoted (positionals[0]) + ")");
        options.action = RenderOptions::Action::listParameters;
        return result;
    }

    if (positionals.isEmpty())
        return fail ("missing INPUT and OUTPUT; usage: " + usage());
    if (positionals.size() == 1)
        return fail ("missing OUTPUT; usage: " + usage());
    if (positionals.size() > 2)
        return fail ("too many arguments, starting at " + quoted (positionals[2]) + "; usage: " + usage());
    // Empty strings are refused here, since resolving one against the working directory would give
    // that folder itself.
    if (positionals[0].isEmpty() || positionals[1].isEmpty())
        return fail ("INPUT and OUTPUT must not be empty");

    options.input = workingDirectory.getChildFile (positionals[0]);
    options.output = workingDirectory.getChildFile (positionals[1]);
    return result;
}

juce::String RenderOptionParser::usage() { return "ovalmist-render [options] INPUT OUTPUT"; }

juce::String RenderOptionParser::helpText()
{
    // The text ends with a newline because run writes it with fputs rather than printLine.
    return juce::String ("Usage: " + usage()
                         + "\n"
                           "       ovalmist-render --list-parameters\n"
                           "       ovalmist-render --list-presets\n"
                           "\n"
                           "Runs the Ovalmist phaser offline on INPUT (WAV, AIFF, FLAC or Ogg Vorbis; mono or stereo)\n"
                           "and writes OUTPUT as a WAV file with the input's sample rate and channel count.\n"
                           "\n"
                           "Options:\n"
                           "  --set ID=VALUE     set a parameter in its own units; repeatable, applied in order after\n"
                           "                     --preset. Numbers must lie in the parameter's range and snap to its\n"
                           "                     step; choices take a name (any case) or an index; switches take\n"
                           "                     on/off, true/false or 1/0.\n"
                           "                     Examples: --set mix=50  --set mode=Envelope  --set mode=1  --set bypass=on\n"
                           "  --preset FILE      load a preset file (a plug-in state block) before any --set\n"
                           "  --tempo BPM        give the plug-in a play head at this tempo, stopped at position 0\n"
                           "  --playing          with --tempo: the play head runs from position 0\n"
                           "                     (default without --tempo: no play head; the plug-in assumes 120 BPM)\n"
                           "  --block N          block size in samples, 1 to 8192 (default 512)\n"
                           "  --midi FILE.mid    feed the MIDI file's control changes at their times\n"
                           "  --save-state FILE  write the final plug-in state block (a valid preset file)\n"
                           "  --bits 16|24|32    output sample format: 16 or 24-bit integer, or 32-bit float (default)\n"
                           "  --list-parameters  print the nineteen parameters: ID, name, range, default, unit\n"
                           "  --list-presets     print the presets folder's presets as the preset menu numbers them:\n"
                           "                     number, category, name and file path, separated by tabs (favourites\n"
                           "                     come first and appear again in their own category); any of the\n"
                           "                     paths can be given to --preset\n"
                           "  -h, --help         print this help\n"
                           "  --                 end of options (for file names that start with '-')\n"
                           "\n"
                           "A progress bar goes to standard error when it is a terminal and the input is longer than\n"
                           "five seconds. When the render succeeds, a one-line summary (duration, peak levels in and\n"
                           "out, real-time factor) goes to standard output.\n"
                           "\n"
                           "Exit status: 0 on success; 2 for a usage or input error (bad option or value, unknown\n"
                           "parameter, unreadable input, preset or MIDI file, unwritable output), with a one-line\n"
                           "message on standard error. OUTPUT is written through a temporary file beside it and only\n"
                           "replaced when the whole render succeeded; on any error it is left as it was.\n");
}
