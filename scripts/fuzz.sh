#!/usr/bin/env bash
# Fuzzes the arithmetic library: builds the libFuzzer targets with clang,
# address and undefined-behaviour sanitizers, runs each for a bounded time and
# fails when any of them finds a crash, a failed check, a leak or a hang.
#
#   scripts/fuzz.sh [build-dir]        (default build-fuzz)
#   FUZZ_SECONDS=60 scripts/fuzz.sh    (seconds per target, default 20)
#
# Without clang there is nothing to run: the script says so and succeeds.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-20}
targets=(frac_reduce frac_addmul poly_parse poly_div)

if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [[ "$seconds" -lt 1 ]]; then
    echo "fuzz: FUZZ_SECONDS must be a whole number of seconds, not '$seconds'" >&2
    exit 2
fi

cc=$(command -v clang || command -v clang-14 || true)
cxx=$(command -v clang++ || command -v clang++-14 || true)
if [[ -z "$cc" || -z "$cxx" ]]; then
    echo "fuzz: clang not found, fuzzing skipped"
    exit 0
fi

mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
log_dir="$build_dir/fuzz-logs"
mkdir -p "$log_dir" "$build_dir/fuzz-artifacts"

generator=()
if command -v ninja >/dev/null 2>&1 && [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    generator=(-G Ninja)
fi

echo "fuzz: building in $build_dir"
if ! CC="$cc" CXX="$cxx" cmake -S "$source_dir" -B "$build_dir" "${generator[@]}" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKESTRUM_ARITH_ONLY=ON -DKESTRUM_BUILD_FUZZ=ON -DKESTRUM_BUILD_BENCH=OFF \
        >"$log_dir/configure.log" 2>&1; then
    tail -n 30 "$log_dir/configure.log" >&2
    echo "fuzz: configure failed (log: $log_dir/configure.log)" >&2
    exit 1
fi
if ! cmake --build "$build_dir" --parallel 8 --target "${targets[@]/#/fuzz_}" \
        >"$log_dir/build.log" 2>&1; then
    tail -n 30 "$log_dir/build.log" >&2
    echo "fuzz: build failed (log: $log_dir/build.log)" >&2
    exit 1
fi

binary_of() {
    find "$build_dir" -type f -name "fuzz_$1" -perm -u+x | head -n 1
}

# Seeds: one input per line of tests/arith/fuzz/seeds/<target>.txt, "\n" for a
# line break inside an input. The corpus grows across runs in the build dir.
seed_corpus() {
    local name=$1 corpus=$2 seeds="$source_dir/tests/arith/fuzz/seeds/$1.txt" i=0 line
    mkdir -p "$corpus"
    [[ -f "$seeds" ]] || return 0
    while IFS= read -r line || [[ -n "$line" ]]; do
        i=$((i + 1))
        printf '%b' "$line" >"$corpus/seed-$i"
    done <"$seeds"
}

pids=()
for name in "${targets[@]}"; do
    binary=$(binary_of "$name")
    if [[ -z "$binary" ]]; then
        echo "fuzz: fuzz_$name was not built" >&2
        exit 1
    fi
    corpus="$build_dir/fuzz-corpus/$name"
    seed_corpus "$name" "$corpus"
    "$binary" "$corpus" \
        -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len=256 \
        -print_final_stats=1 -artifact_prefix="$build_dir/fuzz-artifacts/$name-" \
        >"$log_dir/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    name=${targets[$i]}
    if wait "${pids[$i]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log_dir/$name.log" | grep -o '[0-9]*$' || true)
        echo "fuzz: $name ok (${runs:-?} runs in ${seconds}s)"
    else
        failed=1
        echo "fuzz: $name FOUND A PROBLEM (log: $log_dir/$name.log)" >&2
        grep -E 'ERROR|check failed|runtime error|Test unit written|SUMMARY' "$log_dir/$name.log" | head -n 20 >&2 || true
    fi
done
exit "$failed"
