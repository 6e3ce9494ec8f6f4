#!/usr/bin/env bash
# Dictionary lookups on a generated 50,000-line dictionary: time and blocks read per lookup.
set -euo pipefail
"$ESPALVINO_BIN/bench_lookup" --benchmark_min_time=0.5 "$@"
