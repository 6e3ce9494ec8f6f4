#!/usr/bin/env bash
# Word-table operations per sentence and the trace writers with tracing off.
set -euo pipefail
"$ESPALVINO_BIN/bench_table_ops" --benchmark_min_time=0.2 "$@"
