#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# A misformatted source fails the run before anything is built.
bash scripts/check-format.sh
# A compiler warning fails the build, here, in the sanitized build and in the fuzz build.
BUILD_DIR=${BUILD_DIR:-_build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DTESSALY_WERROR=ON
cmake --build "$BUILD_DIR" -j"$(nproc)"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" --timeout 600
# The unit tests and the journeys once more under AddressSanitizer and UndefinedBehaviorSanitizer: a report
# fails its test. The window tests stay out: see the README's "what it does not do".
ASAN_BUILD_DIR=${ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$ASAN_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Asan -DTESSALY_WERROR=ON -DTESSALY_BENCH=OFF
cmake --build "$ASAN_BUILD_DIR" -j"$(nproc)"
ctest --test-dir "$ASAN_BUILD_DIR" --output-on-failure -j"$(nproc)" --timeout 900 -L '^(unit|journey)$'
# The fuzz targets build only with clang; they run briefly over their kept inputs so that they cannot rot.
bash scripts/fuzz.sh
