#!/usr/bin/env bash
# Configures and builds Kestrum into ./build (or $KESTRUM_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KESTRUM_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
jobs=$(nproc)
# Each compiler process of the Qt sources takes about 1 GiB; leave room for the rest.
cmake --build "$build" -j "$jobs"
