/*
 * Draws a 40-column bar on one line, redraws it only when the whole percentage changes, and ends
 * the line once.
 */
#include "ConsoleProgressBar.h"

ConsoleProgressBar::ConsoleProgressBar (std::FILE* output, bool isEnabled)
    : stream (output),
      enabled (isEnabled)
{
}

ConsoleProgressBar::~ConsoleProgressBar() { finish(); }

void ConsoleProgressBar::update (double fraction)
{
    // Truncated and clamped: 0.537 gives 53%, with 21 of the 40 cells filled; fractions outside 0
    // to 1 show as 0 or 100.
    const int percent = juce::jlimit (0, 100, (int) (fraction * 100.0));
    if (! enabled || finished || percent == shownPercent)
        return;

    shownPercent = percent;
    constexpr int width = 40;
    const int filled = percent * width / 100;
    std::fprintf (stream, "\r[%s%s] %3d%%", juce::String::repeatedString ("#", filled).toRawUTF8(),
                  juce::String::repeatedString ("-", width - filled).toRawUTF8(), percent);
    std::fflush (stream);
}

void ConsoleProgressBar::finish()
{
    // A newline only if a bar was drawn. finished blocks later updates and stops the destructor
    // from writing a second newline.
    if (enabled && ! finished && shownPercent >= 0)
    {
        std::fputc ('\n', stream);
        std::fflush (stream);
    }
    finished = true;
}
