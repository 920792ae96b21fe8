#pragma once

#include "presets/IconBarButton.h"

/** The preset bar's undo button: a circled arrow pointing left. */
class UndoButton : public IconBarButton
{
public:
    UndoButton();
};
