#!/bin/sh
# Builds the library and runs the whole test suite: a normal build with the benchmarks (each run
# once, briefly), then an AddressSanitizer + UndefinedBehaviorSanitizer build with leak detection
# (skip it with TANDRIL_NO_SANITIZER=1).
set -e
cd "$(dirname "$0")/.."
./scripts/ensure-deps.sh
jobs=$(nproc)

run_suite() {
    dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -UTANDRIL_SUBSYSTEMS "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 300
}

run_suite build -DTANDRIL_BUILD_BENCHMARKS=ON
# Every benchmark once with a few iterations, so that none stops building or running.
TANDRIL_BENCH_DIR=build TANDRIL_BENCH_QUICK=1 ./bench/run.sh >/dev/null

if [ -z "$TANDRIL_NO_SANITIZER" ]; then
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/cmake/lsan.supp \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_suite build-sanitize -DTANDRIL_SANITIZE=ON -DTANDRIL_BUILD_GALLERY=OFF
fi
echo "All tests passed."
