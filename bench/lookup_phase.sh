#!/usr/bin/env bash
# The lookup phase of every fortunes-eo proverb with the built dictionary: words per second, and
# dictionary block reads and searches per word.
set -euo pipefail
"$ESPALVINO_BIN/bench_lookup_phase" --benchmark_min_time=1 "$@"
