#pragma once

#include "ContactSheet.h"

/** The styled dialog in the states a user meets: the save question empty, typed and refusing a name,
    the overwrite question and a failure notice. */
ContactSheet dialogSheet();

/** A knob's MIDI learn menu without and with a mapping, and the status label waiting and mapped. */
ContactSheet midiLearnSheet();
