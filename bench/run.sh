#!/bin/sh
# Builds the benchmarks (optimised) and runs them all: each case prints our time, the time of
# the nearest Qt built-in measured in the same run, and the ratio of the two.
# TANDRIL_BENCH_DIR=<build dir> runs the benchmarks of an existing build instead of building;
# TANDRIL_BENCH_QUICK=1 runs each case once with a few iterations (a smoke run for CI).
# Exits non-zero when a benchmark fails.
set -e
cd "$(dirname "$0")/.."
dir=${TANDRIL_BENCH_DIR:-}
if [ -z "$dir" ]; then
    ./scripts/ensure-deps.sh
    dir=build-bench
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTANDRIL_BUILD_BENCHMARKS=ON \
          -DTANDRIL_BUILD_TESTS=OFF -DTANDRIL_BUILD_GALLERY=OFF -UTANDRIL_SUBSYSTEMS >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
fi
export QT_QPA_PLATFORM=offscreen QT_STYLE_OVERRIDE=Fusion
status=0
for b in "$dir"/bench/bench_*; do
    if [ -x "$b" ]; then
        "$b" "$@" || { echo "$b failed" >&2; status=1; }
    fi
done
exit $status
