#!/usr/bin/env bash
# Loads the built LV2 bundle by its URI in jalv, a host that is not built on JUCE, on a JACK
# server with the dummy driver, feeds it audio for a few seconds and checks that it keeps running.
set -euo pipefail

bundle_dir=$1
uri=$2

work=$(mktemp -d)
# A fixed name: JACK keeps a small table of servers in shared memory and only reclaims the entry of
# a dead server when a new one starts under the same name.
server="ovalmist-smoke"

stop() {
    local pid=$1
    [[ -n "$pid" ]] || return 0
    kill -INT "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
# Client first, then the server, each given time to leave the shared tables clean.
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

start_server() {
    jackd --no-realtime -n "$server" -d dummy -r 48000 -p 512 >"$work/jackd.log" 2>&1 &
    jack_pid=$!
    for _ in $(seq 50); do
        jack_lsp >/dev/null 2>&1 && return 0
        kill -0 "$jack_pid" 2>/dev/null || break
        sleep 0.1
    done
    stop "$jack_pid"
    jack_pid=""
    return 1
}

no_server() { echo "jackd did not start"; cat "$work/jackd.log"; exit 1; }

if ! start_server; then
    # Servers killed elsewhere without shutting down leave their entries in JACK's table. With no
    # JACK server running on this machine at all, every entry is stale and the table can go.
    grep -q "Too many servers" "$work/jackd.log" && ! pgrep -x 'jackd|jackdbus' >/dev/null || no_server
    echo "clearing JACK's table of stale servers"
    rm -f /dev/shm/jack-shm-registry
    start_server || no_server
fi

mkfifo "$work/commands"
jalv -x -n ovalmist "$uri" <"$work/commands" >"$work/jalv.log" 2>&1 &
jalv_pid=$!
exec 3>"$work/commands"

ports=""
for _ in $(seq 100); do
    ports=$(jack_lsp | grep '^ovalmist:' || true)
    [[ $(grep -c . <<<"$ports") -ge 4 ]] && break
    sleep 0.1
done
echo "$ports"
inputs=$(grep 'audio_in' <<<"$ports" || true)
outputs=$(grep 'audio_out' <<<"$ports" || true)
[[ $(grep -c . <<<"$inputs") -eq 2 && $(grep -c . <<<"$outputs") -eq 2 ]] \
    || { echo "expected two audio inputs and two audio outputs"; cat "$work/jalv.log"; exit 1; }

jack_connect system:capture_1 "$(sed -n 1p <<<"$inputs")"
jack_connect system:capture_2 "$(sed -n 2p <<<"$inputs")"
jack_connect "$(sed -n 1p <<<"$outputs")" system:playback_1
jack_connect "$(sed -n 2p <<<"$outputs")" system:playback_2

sleep 3
kill -0 "$jalv_pid" || { echo "jalv stopped while running the plug-in"; cat "$work/jalv.log"; exit 1; }
exec 3>&-
echo "jalv ran $uri for 3 s"
