#!/usr/bin/env bash
# Drives the standalone app's real window with synthetic X input (xdotool) on a display of its own:
# "+" saves a typed name, saving over it asks first and CANCEL keeps the old bytes, "<" and ">" wrap
# at both ends, "-" moves the current preset to the trash, and A/B brings back each slot's edit.
# Usage: standalone_presets.sh STANDALONE_BINARY
set -euo pipefail

if [[ -z "${OVALMIST_OWN_DISPLAY:-}" ]]; then
    export OVALMIST_OWN_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

app=$1
source "$(dirname "$0")/standalone_app.sh"
presets="$home/.config/Application Support/Saltmeadow/Presets/Ovalmist"
trash="$home/.local/share/Trash/files"
mkdir -p "$trash"

start_app() {
    launch_app
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The editor sits below the framework's title bar (26) and input-muted notice (30), inside a 4-pixel border.
    ex=$(( X + 4 )); ey=$(( Y + 60 )); ew=$(( WIDTH - 8 ))
    wx=$X; wy=$Y; ww=$WIDTH; wh=$HEIGHT
}

# A point of the 1888 x 1032 canvas, on screen.
canvas_x() { echo $(( ex + $1 * ew / 1888 )); }
canvas_y() { echo $(( ey + $1 * ew / 1888 )); }

click_canvas() { xdotool mousemove "$(canvas_x "$1")" "$(canvas_y "$2")" click 1; sleep 0.4; }

# The six text buttons' centres on the canvas.
prev_button=(1193 60); next_button=(1273 60); save_button=(1353 60); delete_button=(1433 60)
a_button=(1533 60); b_button=(1613 60)

save_as() { # name; answers a save dialog with the keyboard
    click_canvas "${save_button[@]}"
    sleep 0.6
    xdotool type --delay 40 "$1"
    xdotool key Return
    sleep 0.8
}

# Drags a knob (its centre on the canvas) by a number of screen pixels upwards (negative: downwards).
turn_knob() {
    local x y
    x=$(canvas_x "$1"); y=$(canvas_y "$2")
    xdotool mousemove "$x" "$y" mousedown 1
    for (( step = 1; step <= 10; ++step )); do xdotool mousemove "$x" $(( y - step * $3 / 10 )); sleep 0.02; done
    xdotool mouseup 1
    sleep 0.3
}
mix_knob=(946 656); glaze_knob=(1379 285)

params() { grep -ao '<PARAM [^>]*>' "$presets/$1.ovp" | sort; }

start_app
# Whatever the first start installed is not ours to step through.
find "$presets" -mindepth 1 \( -name '*.ovp' -o -type d \) -prune -exec rm -rf {} +
stop_app
start_app

# Save, then save over it: the question comes, CANCEL keeps the old bytes, REPLACE writes.
save_as "Lead One"
[[ -f "$presets/Lead One.ovp" ]] || fail "\"+\" then a typed name and Return did not write Lead One.ovp"
old=$(md5sum < "$presets/Lead One.ovp")
turn_knob "${mix_knob[@]}" -120 # MIX starts at its top
click_canvas "${save_button[@]}"; sleep 0.6
xdotool type --delay 40 "Lead One"; xdotool key Return; sleep 0.8
# The overwrite question (380 x 230) is centred on the window; CANCEL's centre is at (110, 192) in it.
xdotool mousemove $(( wx + ww / 2 - 190 + 110 )) $(( wy + wh / 2 - 115 + 192 )) click 1; sleep 0.6
[[ "$(md5sum < "$presets/Lead One.ovp")" == "$old" ]] || fail "CANCEL on the overwrite question changed the file"
click_canvas "${save_button[@]}"; sleep 0.6
xdotool type --delay 40 "Lead One"; xdotool key Return; sleep 0.8
xdotool key Return; sleep 0.6
[[ "$(md5sum < "$presets/Lead One.ovp")" != "$old" ]] || fail "REPLACE did not write the new state"

# A bad name writes nothing anywhere and leaves the dialog open; Escape ends it.
save_as "../Escaped"
xdotool key Escape; sleep 0.5
[[ -z "$(find "$home" -name 'Escaped*')" ]] || fail "a name with \"../\" was written"

# Stepping: the list is Pads/Pad A, Pads/Pad B, Lead One (folders first).
mkdir -p "$presets/Pads"
cp "$presets/Lead One.ovp" "$presets/Pads/Pad A.ovp"
cp "$presets/Lead One.ovp" "$presets/Pads/Pad B.ovp"
click_canvas "${next_button[@]}"      # Lead One is current: wraps to Pad A
click_canvas "${prev_button[@]}"      # Pad A is first: wraps to Lead One
click_canvas "${delete_button[@]}"    # so "-" takes Lead One
[[ ! -e "$presets/Lead One.ovp" && -f "$trash/Lead One.ovp" ]] || fail "\"<\" from the first preset did not reach the last, or \"-\" did not move it to the trash"
[[ -f "$presets/Pads/Pad A.ovp" && -f "$presets/Pads/Pad B.ovp" ]] || fail "\"-\" removed more than the current preset"
click_canvas "${next_button[@]}"      # no current preset: the first, Pad A
click_canvas "${next_button[@]}"      # Pad B, the last
click_canvas "${next_button[@]}"      # wraps to Pad A
click_canvas "${delete_button[@]}"
[[ ! -e "$presets/Pads/Pad A.ovp" && -f "$presets/Pads/Pad B.ovp" ]] || fail "\">\" from the last preset did not wrap to the first"

# A/B: each slot keeps its own edit.
click_canvas "${a_button[@]}"
turn_knob "${glaze_knob[@]}" 60; save_as "Edit A"
click_canvas "${b_button[@]}"
turn_knob "${glaze_knob[@]}" -150; save_as "Edit B"
[[ "$(params "Edit A")" != "$(params "Edit B")" ]] || fail "the two edits did not differ"
click_canvas "${a_button[@]}"; save_as "Back A"
click_canvas "${b_button[@]}"; save_as "Back B"
[[ "$(params "Back A")" == "$(params "Edit A")" ]] || fail "A did not restore the first edit"
[[ "$(params "Back B")" == "$(params "Edit B")" ]] || fail "B did not restore the second edit"

echo "standalone preset actions: all passed"
