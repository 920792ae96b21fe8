// Generates every picture the plug-in embeds and writes it into the asset folder:
//
//     ovalmist-asset-generator <asset folder> [--preview <folder>] [--draft] [--measure-decoding]
//                              [--only background|knobs|switches|icons|<knob strip file name>]
//                              [--resegment]
//
// The output is deterministic. --preview also renders window mock-ups at scales 1.0 and 0.5 from
// the files in the asset folder. --draft lowers the knob supersampling for quick iterations; the
// committed files are made without it. --measure-decoding prints how long each PNG in the folder
// takes to decode and how much memory the decoded image holds. --resegment writes the PNG files of
// the folder again in decodable segments (one knob frame, a band of the background) without
// redrawing them.

#include "IconArt.h"
#include "KnobArt.h"
#include "Layout.h"
#include "PanelArt.h"
#include "PngWriter.h"
#include "Preview.h"
#include "SwitchArt.h"

#include <iostream>

namespace
{
// Prints the file's name, its size on disk and the seconds taken to one decimal. Callers that time
// nothing pass 0.0, so their lines read "0.0 s".
void report (const juce::File& file, double seconds)
{
    std::cout << file.getFileName() << ": " << file.getSize() << " bytes, " << juce::String (seconds, 1) << " s" << std::endl;
}

// Logs a failed write to stderr and hands the flag back unchanged. Callers write ok = checked
// (write, file) && ok, so the write runs before ok is read and one failure never skips the later
// files.
bool checked (bool ok, const juce::File& file)
{
    if (! ok)
        std::cerr << "could not write " << file.getFullPathName() << std::endl;
    return ok;
}

// The background comes in 16 bands that can be decoded in parallel; a knob strip frame by frame.
constexpr int backgroundRowsPerSegment = 72;

// Gives one knob frame's height, since the strip stacks knobFrames equal frames. For example, 128
// frames of 276 rows make 35328 rows, and 35328 / 128 gives 276 rows per segment.
int knobRowsPerSegment (const FloatImage& strip) { return strip.height / layout::knobFrames; }

// Rewrites every PNG directly in the folder, excluding subfolders, and keeps going after a
// failure; returns false if any file failed.
bool resegmentFolder (const juce::File& folder)
{
    auto ok = true;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.png"))
    {
        const auto name = file.getFileName();
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        // The decoded image serves only to learn the height. background.png gets 72-row bands,
        // knob_ files get one frame per segment, and any other file gets 0.
        const auto image = juce::ImageFileFormat::loadFrom (data.getData(), data.getSize());
        const auto rows = name == "background.png" ? backgroundRowsPerSegment
            : name.startsWith ("knob_")            ? image.getHeight() / layout::knobFrames
                                                   : 0;
        ok = checked (png::resegment (file, rows), file) && ok;
        report (file, 0.0);
    }

    return ok;
}

// Returns wall-clock seconds from a currentTimeMillis stamp, so reported times have millisecond
// resolution.
double secondsSince (juce::int64 startMs) { return (double) (juce::Time::currentTimeMillis() - startMs) / 1000.0; }

// Only the decode call is timed, since the file is read before the clock starts. The memory figure
// is lineStride times height, which counts any row padding, and the integer division prints images
// under one MiB as 0.
void measureDecoding (const juce::File& folder)
{
    double totalMs = 0.0;
    juce::int64 totalBytes = 0;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.png"))
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        const auto start = juce::Time::getHighResolutionTicks();
        const auto image = juce::ImageFileFormat::loadFrom (data.getData(), data.getSize());
        const auto ms = juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - start) * 1000.0;
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        const auto bytes = (juce::int64) pixels.lineStride * image.getHeight();
        totalMs += ms;
        totalBytes += bytes;
        std::cout << file.getFileName() << ": " << data.getSize() << " bytes in the file, decoded in " << juce::String (ms, 1) << " ms to "
                  << image.getWidth() << " x " << image.getHeight() << ", " << bytes / (1024 * 1024) << " MiB" << std::endl;
    }

    std::cout << "all images: " << juce::String (totalMs, 1) << " ms, " << totalBytes / (1024 * 1024) << " MiB decoded" << std::endl;
}
} // namespace

// --measure-decoding and --resegment work on the existing folder and return before the font check
// or any rendering. Otherwise the parts run in this order: icons, switches, background, knobs,
// then the optional previews.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    // The asset folder must be the first argument; an empty list or a leading option prints the
    // usage and exits with 2.
    if (args.isEmpty() || args[0].startsWith ("-"))
    {
        std::cerr << "usage: ovalmist-asset-generator <asset folder> [--preview <folder>] [--draft] [--measure-decoding] [--only "
                     "background|knobs|switches|icons|<knob strip file name>] [--resegment]"
                  << std::endl;
        return 2;
    }

    const auto out = juce::File::getCurrentWorkingDirectory().getChildFile (args[0]);

    if (args.contains ("--measure-decoding"))
    {
        measureDecoding (out);
        return 0;
    }
    if (args.contains ("--resegment"))
        return resegmentFolder (out) ? 0 : 1;

    const auto previewIndex = args.indexOf ("--preview");
    const auto onlyIndex = args.indexOf ("--only");
    // When --only is the last argument, StringArray's out-of-range index gives an empty string, so
    // every part is generated.
    const auto only = onlyIndex >= 0 ? args[onlyIndex + 1] : juce::String();
    // A knob strip file name matches none of the category names, so with one given only the knob
    // block below runs.
    const auto wanted = [&only] (const char* part) { return only.isEmpty() || only == part; };
    const auto supersampling = args.contains ("--draft") ? 2 : 4;

    const auto font = panelart::legendFont (20.0f, true);
    // Checks both the requested name and the loaded typeface's own name, so a substituted typeface
    // stops the run before any file is written.
    if (font.getTypefaceName() != "DejaVu Sans" || ! font.getTypefacePtr()->getName().startsWith ("DejaVu Sans"))
    {
        std::cerr << "the DejaVu Sans typeface (fonts-dejavu-core) is needed for the panel legends" << std::endl;
        return 1;
    }

    out.createDirectory();
    auto ok = true;

    if (wanted ("icons"))
    {
        // The SVG texts are written as 8-bit text without a byte-order mark and with \n line
        // endings.
        for (auto [name, text] : { std::pair { "emblem.svg", iconart::emblemSvg() },
                                   { "undo.svg", iconart::arrowSvg (false) },
                                   { "redo.svg", iconart::arrowSvg (true) } })
        {
            const auto file = out.getChildFile (name);
            ok = checked (file.replaceWithText (text, false, false, "\n"), file) && ok;
            report (file, 0.0);
        }
    }

    if (wanted ("switches"))
    {
        for (auto [name, render] : { std::pair { "switch_mode.png", &switchart::modeStrip },
                                     { "switch_sync.png", &switchart::syncStrip },
                                     { "switch_color.png", &switchart::colourStrip },
                                     { "switch_bypass.png", &switchart::bypassStrip } })
        {
            const auto start = juce::Time::currentTimeMillis();
            const auto file = out.getChildFile (name);
            ok = checked (png::writeRgba8 (file, render()), file) && ok;
            report (file, secondsSince (start));
        }
    }

    if (wanted ("background"))
    {
        const auto start = juce::Time::currentTimeMillis();
        const auto file = out.getChildFile ("background.png");
        ok = checked (png::writeRgb16 (file, panelart::renderBackground(), backgroundRowsPerSegment), file) && ok;
        report (file, secondsSince (start));
    }

    if (wanted ("knobs") || only.startsWith ("knob_"))
    {
        for (const auto& spec : layout::knobs())
        {
            // When --only names a file, every other strip is skipped; a name that matches no spec
            // writes nothing and reports no error.
            if (only.endsWith (".png") && only != spec.fileName)
                continue;

            const auto start = juce::Time::currentTimeMillis();
            const auto file = out.getChildFile (spec.fileName);
            png::IndexedStats stats;
            const auto strip = knobart::renderStrip (spec, supersampling);
            // Writes the strip as an indexed PNG with one frame per segment; stats receives the
            // palette figures printed below.
            ok = checked (png::writeIndexed (file, strip, 64, 0.4f, knobRowsPerSegment (strip), stats), file) && ok;
            report (file, secondsSince (start));
            std::cout << "    " << stats.colours << " colours, " << stats.translucentColours << " translucent, error "
                      << stats.quantisationError << std::endl;
        }
    }

    if (previewIndex >= 0)
    {
        // Previews are built from the files now in the asset folder, so parts skipped by --only
        // appear as they were last written.
        const auto previewDirectory = juce::File::getCurrentWorkingDirectory().getChildFile (args[previewIndex + 1]);
        ok = checked (preview::writePreviews (out, previewDirectory), previewDirectory) && ok;
    }

    // Exits with 1 if any write or the previews failed.
    return ok ? 0 : 1;
}
