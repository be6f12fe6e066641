#!/bin/sh
# Builds the gallery and starts it. Without a display it renders every page to PNG files
# (in ./gallery-screenshots, or the directory given with --screenshots DIR) and exits.
set -e
cd "$(dirname "$0")/.."
./scripts/ensure-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -UTANDRIL_SUBSYSTEMS >/dev/null
cmake --build build --parallel "$(nproc)" --target tandril-gallery
exec ./build/examples/gallery/tandril-gallery "$@"
