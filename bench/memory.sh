#!/usr/bin/env bash
# Peak resident memory (the largest process, as /usr/bin/time reports it): espalvino-cli translate
# on fortunes-eo repeated ten times, with one engine and with one per processor; text2dic of
# generated 50,000- and 80,000-line text forms (80,000 is near the most blocks a 16-bit link can
# number); and translate of fortunes-eo with those dictionaries, which must take no more than with
# the shipped one: the reader keeps a block cache of fixed size and never the whole file.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/proverb_texts.sh"
ensure_packages fortunes-eo time

bin="${ESPALVINO_BIN:?run through scripts/bench.sh}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

write_proverb_texts "$work"

# peak LABEL COMMAND...: runs the command, its output thrown away, and prints its peak in MiB.
peak() {
    local label="$1"
    shift
    if ! /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>"$work/err"; then
        echo "$label: FAILED" >&2
        cat "$work/err" >&2
        exit 1
    fi
    awk -v l="$label" '{ printf "%-52s peak %6.1f MiB\n", l, $1 / 1024 }' "$work/rss"
}

peak "translate fortunes-eo x10, 1 engine" "$bin/espalvino-cli" translate --jobs 1 "$work/proverbs-10.txt"
peak "translate fortunes-eo x10, $(nproc) engines" "$bin/espalvino-cli" translate "$work/proverbs-10.txt"
peak "translate --jsonl fortunes-eo x10, $(nproc) engines" "$bin/espalvino-cli" translate --jsonl \
    "$work/proverbs-10.txt"

for lines in 50000 80000; do
    mkdir -p "$work/$lines"
    "$bin/bench_conversion" "$bin/espalvino-cli" "$lines" "$work/$lines" >"$work/conversion.txt"
    awk -v n="$lines" '/^text2dic/ { printf "%-52s peak %6.1f MiB\n", "text2dic, " n " lines", $(NF - 1) / 1024 }' \
        "$work/conversion.txt"
    peak "translate fortunes-eo with the $lines-line dictionary" \
        "$bin/espalvino-cli" translate --dict "$work/$lines/espalvino.dic" "$work/proverbs.txt"
done
peak "translate fortunes-eo with the shipped dictionary" "$bin/espalvino-cli" translate "$work/proverbs.txt"
