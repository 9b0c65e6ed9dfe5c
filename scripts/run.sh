#!/usr/bin/env bash
# Installs what is missing, builds Kestrum and starts it on the embedded database,
# creating the catalog and its first administrator on the first run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" -DKESTRUM_BUILD_TESTS=OFF -DKESTRUM_BUILD_BENCH=OFF
build="${KESTRUM_BUILD_DIR:-$root/build}"
"$build/src/kestrum-admin" first-run
exec "$build/src/kestrum"
