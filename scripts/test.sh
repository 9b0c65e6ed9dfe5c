#!/usr/bin/env bash
# Installs what is missing, builds Kestrum with its tests and runs every test:
# the unit and window tests (offscreen), the database tests on SQLite and on a
# throw-away PostgreSQL cluster started here, and the bounded fuzzing run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" --test
"$root/scripts/build.sh" -DKESTRUM_BUILD_TESTS=ON -DKESTRUM_BUILD_BENCH=ON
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

# --- the tests; windows on the offscreen platform, OpenGL under Xvfb ---
status=0
log="$pgdir/ctest.log"
ctest_rc=0
(cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j "$(nproc)" -LE gl3d --output-on-failure --timeout 600) \
  >"$log" 2>&1 || ctest_rc=$?
cat "$log"
[ "$ctest_rc" -eq 0 ] || status=1
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
if [ -z "$summary" ]; then
  total=0; failed=1
else
  total=$(echo "$summary" | sed -E 's/.* out of ([0-9]+).*/\1/')
  failed=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests failed.*/\1/')
fi
[ "$failed" -eq 0 ] || status=1

# --- the 3-D views (label gl3d): OpenGL on the xcb platform of an Xvfb server, drawn by
# Mesa's software renderer so that their pixels are the same on every machine ---
gl_log="$pgdir/ctest-gl3d.log"
gl_rc=0
(cd "$build" && xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
  ctest -j 2 -L gl3d --output-on-failure --timeout 600) >"$gl_log" 2>&1 || gl_rc=$?
cat "$gl_log"
gl_summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$gl_log" | tail -n 1)
if [ -n "$gl_summary" ]; then
  total=$((total + $(echo "$gl_summary" | sed -E 's/.* out of ([0-9]+).*/\1/')))
  gl_failed=$(echo "$gl_summary" | sed -E 's/.* ([0-9]+) tests failed.*/\1/')
  failed=$((failed + gl_failed))
  [ "$gl_failed" -eq 0 ] || status=1
elif [ "$gl_rc" -ne 0 ]; then
  failed=$((failed + 1)); status=1
fi

# --- sanitizers: the suite again, built with AddressSanitizer and UndefinedBehavior-
# Sanitizer in a folder of its own (-O0, no debug information, no benchmarks, ccache:
# unoptimised, the instrumented build costs about what the normal one does, and the
# build, not the run, dominates the time);
# a report ends the test program, so any use after free, overflow or undefined
# behaviour fails the run. Leaks are not checked: Qt keeps objects until exit. The 3-D
# views (gl3d) run only in the normal build: Mesa's renderer is not instrumented.
sanitized_build="${KESTRUM_SANITIZED_BUILD_DIR:-$root/build-asan}"
sanitized_passed=0; sanitized_failed=0
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
sanitized_log="$pgdir/ctest-sanitized.log"
sanitized_rc=0
{
  cmake -S "$root" -B "$sanitized_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O0 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O0 -DNDEBUG" \
    -DKESTRUM_SANITIZE=ON -DKESTRUM_BUILD_TESTS=ON -DKESTRUM_BUILD_BENCH=OFF >/dev/null &&
  cmake --build "$sanitized_build" -j "$(nproc)" &&
  (cd "$sanitized_build" && xvfb-run -a -s "-screen 0 1280x1024x24" \
     ctest -j "$(nproc)" -LE gl3d --output-on-failure --timeout 900)
} >"$sanitized_log" 2>&1 || sanitized_rc=$?
echo "=== under AddressSanitizer and UndefinedBehaviorSanitizer ==="
cat "$sanitized_log"
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$sanitized_log" | tail -n 1 || true)
if [ -z "$summary" ]; then
  sanitized_failed=1 # the build or the run broke before any summary
else
  sanitized_total=$(echo "$summary" | sed -E 's/.* out of ([0-9]+).*/\1/')
  sanitized_failed=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests failed.*/\1/')
  sanitized_passed=$((sanitized_total - sanitized_failed))
fi
if [ "$sanitized_rc" -ne 0 ] || [ "$sanitized_failed" -ne 0 ]; then
  status=1
  [ "$sanitized_failed" -gt 0 ] || sanitized_failed=1
fi
unset ASAN_OPTIONS UBSAN_OPTIONS
# --- end of the sanitizers ---

# --- fuzzing of the arithmetic, bounded in time ---
fuzz_passed=0; fuzz_failed=0
if [ -x "$root/scripts/fuzz.sh" ] && command -v clang++ >/dev/null; then
  fuzz_rc=0
  "$root/scripts/fuzz.sh" "$root/build-fuzz" >"$pgdir/fuzz.log" 2>&1 || fuzz_rc=$?
  cat "$pgdir/fuzz.log"
  fuzz_passed=$(grep -c '^fuzz: .* ok (' "$pgdir/fuzz.log" || true)
  if [ "$fuzz_rc" -ne 0 ]; then fuzz_failed=1; status=1; fi
fi

echo "kestrum: $((total - failed + fuzz_passed + sanitized_passed)) passed, $((failed + fuzz_failed + sanitized_failed)) failed"
exit $status
