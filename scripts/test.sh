#!/usr/bin/env bash
# Installs what is missing, builds Kestrum with its tests and runs every test:
# the unit and window tests (offscreen), the database tests on SQLite and on a
# throw-away PostgreSQL cluster started here, the 3-D views under Xvfb, the same
# suite linked against the library built with the sanitizers, and the bounded
# fuzzing run. Each step's duration is printed as
# "step: NAME SECONDS" (scripts/measure-ci.sh collects them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
step_start=$SECONDS
step() { echo "step: $1 $((SECONDS - step_start))"; step_start=$SECONDS; }
"$root/scripts/deps.sh" --test
step install
# One build holds both: every test program is compiled once and linked twice, against the
# library and against its copy built with AddressSanitizer and UndefinedBehaviorSanitizer
# (cmake/KestrumSanitized.cmake).
"$root/scripts/build.sh" -DKESTRUM_BUILD_TESTS=ON -DKESTRUM_BUILD_BENCH=ON -DKESTRUM_SANITIZED_TESTS=ON
step build
build="${KESTRUM_BUILD_DIR:-$root/build}"

# --- a PostgreSQL cluster of our own on loopback, gone when the script ends ---
pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
pgdir=$(mktemp -d /tmp/kestrum-pg.XXXXXX)
runas=()
if [ "$(id -u)" -eq 0 ]; then
  # PostgreSQL refuses to run as root.
  id postgres >/dev/null 2>&1 || useradd --system --no-create-home postgres
  chown postgres "$pgdir"
  runas=(runuser -u postgres --)
fi
port=""
for p in $(shuf -i 20000-60000 -n 50); do
  if ! (echo >"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then port=$p; break; fi
done
[ -n "$port" ] || { echo "no free port for PostgreSQL" >&2; exit 1; }
stop_pg() {
  "${runas[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
}
trap stop_pg EXIT
"${runas[@]}" "$pgbin/initdb" -D "$pgdir/data" -U postgres -A trust -E UTF8 --no-sync >/dev/null
"${runas[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -l "$pgdir/log" -w \
  -o "-p $port -k $pgdir -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null
export KESTRUM_TEST_PG_HOST=127.0.0.1 KESTRUM_TEST_PG_PORT=$port KESTRUM_TEST_PG_USER=postgres

# --- the suites ---
# Each test program runs as a whole (long ones split into shards) and leaves its cases'
# results in <build>/test-results; count-tests.py counts the cases from them, so the
# closing line tells cases, not programs. A suite whose CTest run ends badly fails the
# run even when every counted case passed.
passed=0; failed=0; skipped=0; status=0
run_suite() { # run_suite NAME BUILD_DIR [ENV...] -- CTEST_ARGS...
  local name=$1 dir=$2; shift 2
  local env=()
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  local log="$pgdir/ctest-$name.log" rc=0
  rm -rf "$dir/test-results"
  mkdir -p "$dir/test-results"
  (cd "$dir" && env "${env[@]}" "$@" --output-on-failure) >"$log" 2>&1 || rc=$?
  echo "=== $name ==="
  cat "$log"
  local counts p f s
  counts=$(python3 "$root/scripts/count-tests.py" "$log" "$dir/test-results")
  read -r p f s <<<"$counts"
  if ! grep -qE '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log"; then
    [ "$f" -gt 0 ] || f=1 # CTest itself broke off
  fi
  if [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then f=1; fi
  echo "$name: $p passed, $f failed, $s skipped"
  passed=$((passed + p)); failed=$((failed + f)); skipped=$((skipped + s))
  [ "$f" -eq 0 ] || status=1
}

# The test programs against the normal library: windows on the offscreen platform (an
# X server for those that ask).
run_suite normal "$build" -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest -j "$(nproc)" -LE 'gl3d|sanitized' --timeout 600
step suite

# The 3-D views (label gl3d): OpenGL on the xcb platform of an Xvfb server, drawn by
# Mesa's software renderer so that their pixels are the same on every machine.
run_suite gl3d "$build" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 -- \
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest -j 2 -L '^gl3d$' --timeout 600
step suite-3d

# --- sanitizers: the same test programs linked against the library built with Address-
# Sanitizer and UndefinedBehaviorSanitizer (label sanitized; the 3-D views sanitized-gl3d,
# Mesa's renderer itself uninstrumented); a report ends the test program, so any use
# after free, overflow or undefined behaviour in the program's code fails the run. Leaks
# are not checked: Qt keeps objects until exit.
sanitizer_options=(ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:detect_stack_use_after_return=0
                   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
run_suite sanitized "$build" "${sanitizer_options[@]}" -- \
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j "$(nproc)" -L '^sanitized$' --timeout 900
step sanitized-suite
run_suite sanitized-gl3d "$build" "${sanitizer_options[@]}" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 -- \
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest -j 2 -L '^sanitized-gl3d$' --timeout 900
step sanitized-suite-3d
# --- end of the sanitizers ---

# --- fuzzing of the arithmetic, bounded in time ---
if [ -x "$root/scripts/fuzz.sh" ] && command -v clang++ >/dev/null; then
  fuzz_rc=0
  "$root/scripts/fuzz.sh" "$root/build-fuzz" >"$pgdir/fuzz.log" 2>&1 || fuzz_rc=$?
  cat "$pgdir/fuzz.log"
  passed=$((passed + $(grep -c '^fuzz: .* ok (' "$pgdir/fuzz.log" || true)))
  if [ "$fuzz_rc" -ne 0 ]; then failed=$((failed + 1)); status=1; fi
fi
step fuzz

echo "kestrum: $passed passed, $failed failed, $skipped skipped"
exit $status
