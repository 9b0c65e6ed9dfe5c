#!/usr/bin/env bash
# Checks that every C++ file of src/, tests/ and bench/ is formatted as .clang-format
# says, changing nothing. Prints each file that would change and exits 1 when there is
# any (2 when clang-format is missing). The formatter is Debian's clang-format, the
# version scripts/deps.sh --test installs: another version may format differently.
#
#   scripts/format-check.sh            check
#   CLANG_FORMAT=clang-format-14 scripts/format-check.sh
set -euo pipefail

cd "$(dirname "$0")/.."

formatter="${CLANG_FORMAT:-}"
if [ -z "$formatter" ]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1; then
      formatter="$candidate"
      break
    fi
  done
fi
if [ -z "$formatter" ] || ! command -v "$formatter" >/dev/null 2>&1; then
  echo "format-check: clang-format is not installed (scripts/deps.sh --test installs it)" >&2
  exit 2
fi
version="$("$formatter" --version)"
case "$version" in
  *" 14."*) ;;
  *) echo "format-check: expected clang-format 14 (Debian 12), found: $version" >&2; exit 2 ;;
esac

mapfile -d '' files < <(git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp')
if [ ${#files[@]} -eq 0 ]; then
  echo "format-check: no C++ files found" >&2
  exit 2
fi

# One clang-format per file, four at a time; a file that would change is printed.
mapfile -t drift < <(printf '%s\0' "${files[@]}" \
  | xargs -0 -n 1 -P 4 sh -c '"$0" --style=file --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' "$formatter" \
  | sort)

if [ ${#drift[@]} -ne 0 ]; then
  echo "These files are not formatted as .clang-format says (run $formatter -i on them):"
  printf '  %s\n' "${drift[@]}"
  exit 1
fi
echo "format-check: ${#files[@]} files are formatted"
