#!/usr/bin/env bash
# The standalone app's real window on a display of its own: a first start opens the editor at
# 944 x 516, a resize is stored, and the next start opens at the stored size.
# Usage: standalone_window_size.sh STANDALONE_BINARY
#
# The editor's settings file is "common to all users": /var/.OvalMist/OvalMist.settings when that
# can be written (as root), else ~/.OvalMist/OvalMist.settings, which falls back to the common file
# for keys it lacks. As root the app therefore runs in a mount namespace of its own in which /var is
# a copy-on-write overlay without .OvalMist, so the machine's file is neither read nor changed;
# otherwise HOME points at a scratch folder.
set -euo pipefail

if [[ -z "${OVALMIST_OWN_DISPLAY:-}" ]]; then
    export OVALMIST_OWN_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

app=$1

if [[ $(id -u) -eq 0 && -z "${OVALMIST_OWN_VAR:-}" ]]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$scratch/upper" "$scratch/work"
    export OVALMIST_OWN_VAR=1
    unshare --mount --propagation private bash -c '
        mount -t overlay overlay -o "lowerdir=/var,upperdir=$1/upper,workdir=$1/work" /var || exit 77
        rm -rf /var/.OvalMist
        exec bash "$0" "$2"' "$0" "$scratch" "$app"
    exit $?
fi

if [[ $(id -u) -ne 0 && -e /var/.OvalMist/OvalMist.settings ]]; then
    echo "SKIP: /var/.OvalMist/OvalMist.settings exists and would supply the stored size" >&2
    exit 77
fi

source "$(dirname "$0")/standalone_app.sh"

if [[ $(id -u) -eq 0 ]]; then
    settings=/var/.OvalMist/OvalMist.settings
else
    settings=$home/.OvalMist/OvalMist.settings
fi

# The editor's size: the window less the framework's title bar (26), input-muted notice (30) and
# 4-pixel border.
editor_size() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$(( WIDTH - 8 )) x $(( HEIGHT - 64 ))"
}

stored_ratio() { grep -o 'name="sizeRatio" val="[^"]*"' "$settings" | sed 's/.*val="//; s/"//'; }

launch_app
[[ "$(editor_size)" == "944 x 516" ]] || fail "the first start opened the editor at $(editor_size), not 944 x 516"

# The width follows the height at the fixed aspect ratio; whatever size comes out is stored.
xdotool windowsize "$window" 1518 889
sleep 1
resized=$(editor_size)
[[ "$resized" != "944 x 516" ]] || fail "the window did not take a new size"
sleep 3.5 # the settings file is written three seconds after the last change
[[ -f "$settings" ]] || fail "no settings file at $settings"
width=${resized%% x *}
awk -v r="$(stored_ratio)" -v w="$width" 'BEGIN { exit ! (r != "" && (r * 1888 - w) ^ 2 < 0.25) }' \
    || fail "stored sizeRatio \"$(stored_ratio)\" is not $width / 1888"
stop_app

launch_app
[[ "$(editor_size)" == "$resized" ]] || fail "the second start opened the editor at $(editor_size), not the stored $resized"
stop_app

echo "standalone window size: first start 944 x 516, reopened at the stored $resized"
