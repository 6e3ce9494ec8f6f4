#!/usr/bin/env bash
# espalvino-cli sentences on 1 MB and 5 MB of real Esperanto text (the fortunes-eo proverbs,
# repeated), then the extraction alone in-process with a fitted growth order.
set -euo pipefail
corpus="${ESPALVINO_CORPUS:-/usr/share/games/fortunes/eo/proverbaro}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for mb in 1 5; do
    file="$work/text-$mb.txt"
    bytes=$((mb * 1000000))
    : >"$file"
    while [ "$(stat -c %s "$file")" -lt "$bytes" ]; do
        cat "$corpus" >>"$file"
    done
    truncate -s "$bytes" "$file"
    best=""
    for run in 1 2 3; do
        start=$(date +%s%N)
        lines=$("$ESPALVINO_BIN/espalvino-cli" sentences "$file" | wc -l)
        ms=$(( ($(date +%s%N) - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "espalvino-cli sentences, $mb MB: $best ms (best of 3), $lines sentences"
done

# Freed buffers stay with the process between iterations, so the figures show the extraction and
# not the kernel handing out fresh pages for every 20 MB buffer.
GLIBC_TUNABLES=glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=1073741824 \
    "$ESPALVINO_BIN/bench_sentences" --benchmark_min_time=0.5 "$@"
