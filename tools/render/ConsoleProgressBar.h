#pragma once

#include <JuceHeader.h>

#include <cstdio>

/** A one-line progress bar redrawn in place with carriage returns; silent when not enabled. */
class ConsoleProgressBar
{
public:
    ConsoleProgressBar (std::FILE* stream, bool enabled);
    ~ConsoleProgressBar();

    /** fraction from 0 to 1; redraws only when the shown percentage changes. */
    void update (double fraction);

    /** Ends the line; called once the work is done or abandoned. */
    void finish();

private:
    std::FILE* const stream;
    const bool enabled;
    int shownPercent = -1;
    bool finished = false;
};
