#!/usr/bin/env bash
# Opens the built LV2 bundle's window in jalv.gtk3, a GTK host that is not built on JUCE, on a JACK
# server with the dummy driver, and checks that the plug-in's own window is embedded and that jalv
# reports no errors. Needs a display (scripts/test runs the tests under xvfb-run).
set -euo pipefail

bundle_dir=$1
uri=$2

[[ -n "${DISPLAY:-}" ]] || { echo "no display: run under xvfb-run"; exit 1; }

work=$(mktemp -d)
server="ovalmist-window"

stop() {
    local pid=$1
    [[ -n "$pid" ]] || return 0
    kill -INT "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    stop "${jalv_pid:-}"
    stop "${jack_pid:-}"
    rm -rf "$work"
}
trap cleanup EXIT

export JACK_DEFAULT_SERVER=$server
export JACK_NO_AUDIO_RESERVATION=1
export LV2_PATH=$bundle_dir
export HOME=$work
export XDG_CONFIG_HOME=$work/config

jackd --no-realtime -n "$server" -d dummy -r 48000 -p 512 >"$work/jackd.log" 2>&1 &
jack_pid=$!
for _ in $(seq 50); do jack_lsp >/dev/null 2>&1 && break; sleep 0.1; done
jack_lsp >/dev/null 2>&1 || { echo "jackd did not start"; cat "$work/jackd.log"; exit 1; }

jalv.gtk3 "$uri" >"$work/jalv.log" 2>&1 &
jalv_pid=$!

# The plug-in's window is a child of jalv's window, 472 to 1888 pixels wide at the editor's aspect
# ratio (944 x 516 on a first start; a size stored by an earlier run counts as well).
editor_window() {
    xwininfo -root -tree 2>/dev/null | grep -oE " [0-9]+x[0-9]+\+" | tr -d ' +' \
        | awk -Fx '$1 >= 472 && $1 <= 1888 && $2 > 0 { r = $1 / $2; if (r > 1.80 && r < 1.86) { print; exit } }'
}
found=""
for _ in $(seq 150); do
    kill -0 "$jalv_pid" 2>/dev/null || { echo "jalv.gtk3 stopped"; cat "$work/jalv.log"; exit 1; }
    found=$(editor_window || true)
    [[ -n "$found" ]] && break
    sleep 0.1
done
[[ -n "$found" ]] || { echo "no plug-in window appeared"; xwininfo -root -tree; cat "$work/jalv.log"; exit 1; }

sleep 2
kill -0 "$jalv_pid" || { echo "jalv.gtk3 stopped while showing the window"; cat "$work/jalv.log"; exit 1; }
if grep -iE "error|critical|failed|warning" "$work/jalv.log"; then
    echo "jalv.gtk3 reported problems:"; cat "$work/jalv.log"; exit 1
fi
echo "jalv.gtk3 shows the plug-in window ($found)"
