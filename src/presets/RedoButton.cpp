/*
 * Redo button: an IconBarButton given only the icon name "redo_svg".
 */
#include "presets/RedoButton.h"

RedoButton::RedoButton()
    : IconBarButton ("redo_svg")
{
}
