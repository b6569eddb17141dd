#!/usr/bin/env bash
# check_trace.sh PANELHOST TEST_GAUGES [--update]: runs trace_format.script with the probe gauges of
# TEST_GAUGES and checks that its trace is, byte for byte, trace_format.jsonl: the format the README
# documents and readers of traces rely on. After a deliberate change of the format, --update (run by
# tools/update-golden) writes it anew; look at the difference before committing it.
set -euo pipefail
panelhost=$1
test_gauges=$2
here=$(cd "$(dirname "$0")" && pwd)
committed=$here/trace_format.jsonl

trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
"$panelhost" run "$here/trace_format.script" --modules "$test_gauges" --trace "$trace"
if [ "${3:-}" = --update ]; then
    cp "$trace" "$committed"
    exit 0
fi
if ! cmp -s "$committed" "$trace"; then
    echo "tests/system/trace_format/trace_format.jsonl: the trace written is not this one. A deliberate change"
    echo "of the trace format is refreshed with tools/update-golden (and the README's trace section follows it)."
    diff -u --label committed --label written "$committed" "$trace" | head -n 40
    exit 1
fi
