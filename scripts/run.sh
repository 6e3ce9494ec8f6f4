#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs espalvino-cli on the given arguments.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DESPALVINO_TESTS=OFF
exec "$ROOT/build/release/bin/espalvino-cli" "$@"
