#!/usr/bin/env bash
# text2dic and dic2text of a generated 50,000-line text form: wall time and peak memory of each.
set -euo pipefail
bin="${ESPALVINO_BIN:?run through scripts/bench.sh}"
"$bin/bench_conversion" "$bin/espalvino-cli" "${CONVERSION_LINES:-50000}"
