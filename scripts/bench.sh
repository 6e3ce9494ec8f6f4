#!/usr/bin/env bash
# Builds in Release with the benchmarks and runs every bench/*.sh, each printing its figures.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev fortunes-eo time
configure_and_build "$ROOT/build/bench" -DCMAKE_BUILD_TYPE=Release -DESPALVINO_TESTS=OFF -DESPALVINO_BENCH=ON
export ESPALVINO_BIN="$ROOT/build/bench/bin"
for script in "$ROOT"/bench/*.sh; do
    [ -e "$script" ] || continue
    echo "== $(basename "$script" .sh)"
    bash "$script" "$@"
done
