/*
 * Undo button: an IconBarButton given only the icon name "undo_svg".
 */
#include "presets/UndoButton.h"

UndoButton::UndoButton()
    : IconBarButton ("undo_svg")
{
}
