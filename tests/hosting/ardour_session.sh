#!/usr/bin/env bash
# Runs the built LV2 and VST3 in Ardour 7, headless (its Lua session tool on the dummy backend),
# with a private home so that neither the user's settings nor installed plug-ins take part:
# ardour_session.lua creates, checks and saves a session, then reopens it and checks it again.
set -euo pipefail

lv2_bundle=$(cd "$1" && pwd)
vst3_bundle=$(cd "$2" && pwd)
lv2_uri=$3
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
# The plug-ins just built, found where Ardour looks by default, beside the system's LV2 vocabulary.
export LV2_PATH=$HOME/.lv2:/usr/lib/lv2
mkdir -p "$XDG_CONFIG_HOME/ardour7" "$HOME/.lv2" "$HOME/.vst3"
ln -s "$lv2_bundle" "$HOME/.lv2/Ovalmist.lv2"
ln -s "$vst3_bundle" "$HOME/.vst3/Ovalmist.vst3"

# Ardour 7.3 offers the dummy backend only when the user's configuration asks for it. Meters
# that fall at once read a changed level without waiting for the display's slow decay.
cat >"$XDG_CONFIG_HOME/ardour7/config" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="hide-dummy-backend" value="0"/>
    <Option name="meter-falloff" value="1000"/>
  </Config>
</Ardour>
EOF

# Ardour lists a VST3 only from its scanner's cache, written per bundle.
LD_LIBRARY_PATH=/usr/lib/ardour7 /usr/lib/ardour7/ardour-vst3-scanner -q "$HOME/.vst3/Ovalmist.vst3"

run_phase() {
    local phase=$1
    echo "== $phase"
    # The tool's own exit status says little (a Lua error still exits 0), so each phase leaves
    # a marker only when every check passed.
    timeout 240 ardour7-lua "$here/ardour_session.lua" "$phase" "$work/session" "$lv2_uri" 2>&1 |
        grep -v -e "^Butler drops pool trash" -e "call-slot using functor" -e "Falling back to Reasonable Synth" || true
    [[ -f "$work/$phase.ok" ]] || { echo "Ardour $phase phase failed"; exit 1; }
}

run_phase create
run_phase reopen
echo "Ardour found, ran, saved and reopened both formats"
