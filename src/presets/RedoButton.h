#pragma once

#include "presets/IconBarButton.h"

/** The preset bar's redo button: a circled arrow pointing right. */
class RedoButton : public IconBarButton
{
public:
    RedoButton();
};
