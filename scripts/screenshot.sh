#!/usr/bin/env bash
# Remakes docs/screenshot.png, the README's picture: the main window after "翻訳" on the bundled
# sample text, shown on a virtual X server and taken from its screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth
ensure_japanese_font
configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DESPALVINO_TESTS=OFF

mkdir -p "$ROOT/docs"
xvfb-run -a -s "-screen 0 1024x768x24" \
    "$ROOT/build/release/bin/espalvino-screenshot" "$ROOT/docs/screenshot.png" "$ROOT/data/sample.txt"
echo "Wrote docs/screenshot.png" >&2
