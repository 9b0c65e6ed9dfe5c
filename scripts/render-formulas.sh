#!/usr/bin/env bash
# Renders the TeX formulas of content/ (*.tex) to the SVG pictures beside them, with
# MathJax from npm. The pictures are committed, so building Kestrum needs no Node;
# run this after adding or changing a formula, and commit the pictures with it.
#
#   scripts/render-formulas.sh [folder]           render what is missing or changed
#   scripts/render-formulas.sh [folder] --check   only report missing or stale pictures
#
# The folder (default content/) limits the run to one window's formulas.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="$root/tools/formulas"
folder="$root/content"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  folder="$(cd "$1" && pwd)"
  shift
fi
command -v node >/dev/null || { echo "render-formulas: Node.js is needed (apt-get install nodejs npm)" >&2; exit 1; }
if [ ! -d "$tool/node_modules/mathjax-full" ]; then
  (cd "$tool" && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$tool/render.mjs" "$folder" --em 18 "$@"
