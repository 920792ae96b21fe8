# Sourced by the standalone app's window checks (with $app set): a scratch HOME for the app, its
# start and stop, and the waits and failure report they share.

home=$(mktemp -d)
pid=
window=
cleanup() {
    if [[ -n "$pid" ]]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home

fail() { echo "FAIL: $*" >&2; [[ -f "$home/app.log" ]] && tail -5 "$home/app.log" >&2; exit 1; }

wait_for() { # seconds, then a test command
    local tries=$(( $1 * 10 )); shift
    for (( i = 0; i < tries; ++i )); do "$@" && return 0; sleep 0.1; done
    return 1
}

# Starts the app and waits for its window and the first layout and paint.
launch_app() {
    "$app" >"$home/app.log" 2>&1 &
    pid=$!
    wait_for 20 bash -c "xdotool search --onlyvisible --name '^Ovalmist\$' >/dev/null 2>&1" || fail "the window did not open"
    window=$(xdotool search --onlyvisible --name '^Ovalmist$' | head -1)
    sleep 1.5
}

stop_app() {
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
}
