#!/usr/bin/env bash
# Measures the test command as CI meets it on a small machine: a fresh clone of the
# committed tree, an empty compiler cache, two cores (taskset), CI=true and no standard
# input. Prints the duration of each step of scripts/test.sh, the total and the closing
# line; CI allows 90 minutes and the test command should stay within half of that.
#
#   scripts/measure-ci.sh [REF]        (default HEAD; CORES=0,1 to choose the cores)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ref=${1:-HEAD}
cores=${CORES:-0,1}
work=$(mktemp -d /tmp/kestrum-measure.XXXXXX)
git clone -q --no-local "$root" "$work/clone"
git -C "$work/clone" checkout -q "$(git -C "$root" rev-parse "$ref")"
mkdir -p "$work/ccache"
log="$work/test.log"
echo "measuring $(git -C "$work/clone" rev-parse --short HEAD) on cores $cores in $work"
start=$SECONDS
rc=0
(cd "$work/clone" && CI=true CCACHE_DIR="$work/ccache" taskset -c "$cores" bash .ci/run </dev/null) >"$log" 2>&1 || rc=$?
total=$((SECONDS - start))
grep -E '^step: ' "$log" | awk '{printf "%-16s %6.1f min\n", $2, $3 / 60}'
printf '%-16s %6.1f min\n' total "$(echo "$total / 60" | bc -l)"
grep -E '^(normal|gl3d|sanitized|sanitized-gl3d): [0-9]+ passed' "$log" || true
tail -n 1 "$log"
echo "exit status $rc; log in $log"
exit "$rc"
