#!/bin/sh
# Builds the benchmarks (optimised) and runs them all: each case prints our time, the time of
# the nearest Qt built-in measured in the same run, and the ratio of the two.
set -e
cd "$(dirname "$0")/.."
./scripts/ensure-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTANDRIL_BUILD_BENCHMARKS=ON \
      -DTANDRIL_BUILD_TESTS=OFF -DTANDRIL_BUILD_GALLERY=OFF -UTANDRIL_SUBSYSTEMS >/dev/null
cmake --build build-bench --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen QT_STYLE_OVERRIDE=Fusion
for b in build-bench/bench/bench_*; do
    [ -x "$b" ] && "$b" "$@"
done
