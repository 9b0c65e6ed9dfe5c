#!/usr/bin/env bash
# Installs what is missing, builds Kestrum and starts it on the embedded database,
# creating the catalog and its first administrator on the first run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" -DKESTRUM_BUILD_TESTS=OFF -DKESTRUM_BUILD_BENCH=OFF
build="${KESTRUM_BUILD_DIR:-$root/build}"
# On a machine of its own this creates the catalog and its first administrator (and
# says so when they exist). In a lab the operator has set the catalog up and a lab
# user's first-run is refused; the program starts all the same.
"$build/src/kestrum-admin" first-run || true
exec "$build/src/kestrum"
