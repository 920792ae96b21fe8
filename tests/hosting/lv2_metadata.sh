#!/usr/bin/env bash
# Reads the built LV2 bundle's metadata with an independent Turtle parser (sordi) and checks what
# hosts rely on: float ranges, scale points in plain units, the plug-in class, licence, version and
# description, no empty mailbox; then validates the bundle against the installed LV2 schemas and
# allows only the complaints that the framework's own statements cause.
set -euo pipefail

bundle=$(cd "$1" && pwd)
uri=$2
version=$3

lv2='http://lv2plug.in/ns/lv2core#'
rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'
rdfs='http://www.w3.org/2000/01/rdf-schema#'
doap='http://usefulinc.com/ns/doap#'
xsd='http://www.w3.org/2001/XMLSchema#'

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

triples=$(sordi "file://$bundle/dsp.ttl")

# Every range bound and default of the nineteen parameters is a decimal, none an integer.
for key in minimum maximum default; do
    integers=$(grep -c "^<$uri:[^>]*> <${lv2}${key}> \"[^\"]*\"^^<${xsd}integer>" <<<"$triples" || true)
    decimals=$(grep -c "^<$uri:[^>]*> <${lv2}${key}> \"[^\"]*\"^^<${xsd}decimal>" <<<"$triples" || true)
    [[ $integers -eq 0 ]] || fail "$integers integer lv2:$key literals"
    [[ $decimals -eq 19 ]] || fail "$decimals decimal lv2:$key literals, expected 19"
done

# "label=value" pairs of a parameter's scale points, in value order.
scale_points() {
    awk -v subject="<$uri:$1>" -v point="<${lv2}scalePoint>" -v label="<${rdfs}label>" -v value="<${rdf}value>" '
        $1 == subject && $2 == point { nodes[$3] = 1 }
        $2 == label { node = $1; sub(/^[^"]*"/, ""); sub(/" \.$/, ""); labels[node] = $0 }
        $2 == value { v = $3; sub(/^"/, "", v); sub(/".*/, "", v); values[$1] = v }
        END { for (n in nodes) print values[n] "=" labels[n] }' <<<"$triples" | sort -g | paste -sd' '
}

expect_points() {
    local actual
    actual=$(scale_points "$1")
    [[ "$actual" == "$2" ]] || fail "scale points of $1: '$actual', expected '$2'"
}
expect_points mode "0.0=Oscillator 1.0=Envelope 2.0=Manual"
expect_points sync_rate "0.0=1/4 1.0=1/2 2.0=1 Bar 3.0=2 Bars 4.0=4 Bars 5.0=8 Bars 6.0=16 Bars"
expect_points bypass "0.0=Off 1.0=On"
expect_points color "0.0=Off 1.0=On"

plugin_has() { grep -qF "<$uri> <$1> $2 ." <<<"$triples"; }
plugin_has "${rdf}type" "<${lv2}PhaserPlugin>" || fail "not an lv2:PhaserPlugin"
plugin_has "${doap}license" "<http://spdx.org/licenses/GPL-3.0-or-later>" || fail "no GPL-3.0-or-later licence"

IFS=. read -r major minor _ <<<"$version"
plugin_has "${lv2}minorVersion" "\"$major\"^^<${xsd}integer>" || fail "lv2:minorVersion is not $major"
plugin_has "${lv2}microVersion" "\"$minor\"^^<${xsd}integer>" || fail "lv2:microVersion is not $minor"
grep -qF "<${doap}revision> \"$version\" ." <<<"$triples" || fail "doap:revision is not $version"

name=$(grep -F "<$uri> <${doap}name> " <<<"$triples" | sed 's/.*> "\(.*\)" \.$/\1/')
description=$(grep -F "<$uri> <${doap}description> " <<<"$triples" | sed 's/.*> "\(.*\)" \.$/\1/')
[[ -n "$description" && "$description" != "$name" ]] || fail "description '$description' repeats the name '$name'"
! grep -q "<http://xmlns.com/foaf/0.1/mbox>" <<<"$triples" || fail "a foaf:mbox is still declared"

# The schema check. The framework writes lv2:portProperty on parameters, doap terms on the
# plug-in, UI extension data and the program state key; nothing else may be flagged.
report=$(lv2_validate "$bundle/manifest.ttl" "$bundle/dsp.ttl" "$bundle/ui.ttl" 2>&1 || true)
grep -q "^Found .* among" <<<"$report" || fail "lv2_validate did not run: $report"
unexpected=$(awk '
    /^error:|^warning:/ { if (message != "") print message " " subject; message = $0; subject = ""; next }
    message != "" && subject == "" && NF { subject = $1 }
    END { if (message != "") print message " " subject }' <<<"$report" |
    grep -v -e "Subject not in domain <${lv2}Port> $uri:" \
            -e "Subject not in domain <${doap}Project> $uri\$" \
            -e "Object not in range <${lv2}ExtensionData> $uri:UI\$" \
            -e "Object not in range <${lv2}Feature> $uri:UI\$" \
            -e "Use of undefined property " \
            -e "Property <$uri:Program> has no label " || true)
[[ -z "$unexpected" ]] || fail "lv2_validate: $unexpected"

if [[ $failures -gt 0 ]]; then
    echo "$failures problem(s) in $bundle"
    exit 1
fi
echo "metadata of $bundle is as hosts expect"
