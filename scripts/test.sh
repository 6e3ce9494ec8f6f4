#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test twice: once in a
# normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer, where any report
# fails the run. Then builds the fuzz targets with clang and runs each for a few seconds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
# The window tests check the gloss face the program asks for.
ensure_japanese_font

jobs="$(nproc)"

echo "== format"
bash "$ROOT/scripts/format.sh"

echo "== tests (release build)"
configure_and_build "$ROOT/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESPALVINO_TESTS=ON
ctest --test-dir "$ROOT/build/test" --output-on-failure -j "$jobs"

echo "== tests (address and undefined-behaviour sanitizers)"
configure_and_build "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DESPALVINO_TESTS=ON -DESPALVINO_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build/asan" --output-on-failure -j "$jobs"

echo "== fuzz targets (a short run of each, from the seeds)"
bash "$ROOT/scripts/fuzz.sh" --fresh --time 10
