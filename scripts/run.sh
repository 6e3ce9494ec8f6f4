#!/usr/bin/env bash
# Installs what is missing and builds in Release. With arguments, runs espalvino-cli on them.
# Without, starts the desktop program espalvino when a display is available, and otherwise
# prints the translation of the bundled sample text (data/sample.txt).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DESPALVINO_TESTS=OFF
bin="$ROOT/build/release/bin"

if [ $# -gt 0 ]; then
    exec "$bin/espalvino-cli" "$@"
fi
if display_reachable; then
    ensure_japanese_font
    exec "$bin/espalvino"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "The display ${DISPLAY:-$WAYLAND_DISPLAY} does not answer: translating data/sample.txt with espalvino-cli." >&2
else
    echo "No display: translating data/sample.txt with espalvino-cli." >&2
fi
exec "$bin/espalvino-cli" translate "$ROOT/data/sample.txt"
