#!/usr/bin/env bash
# Peak resident memory (the largest process, as /usr/bin/time reports it): sentences, translate and
# unknowns on 1 MB and on 100 MB of proverbs; espalvino-cli translate on fortunes-eo repeated ten
# times, with one engine and with one per processor; text2dic of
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

# Input is read as it arrives: the same peak for 1 MB and for 100 MB of text.
head -c 1000000 <(while :; do cat "$work/proverbs.txt"; done) >"$work/1mb.txt"
head -c 100000000 <(while :; do cat "$work/proverbs.txt"; done) >"$work/100mb.txt"
for size in 1mb 100mb; do
    peak "sentences, $size of text" "$bin/espalvino-cli" sentences "$work/$size.txt"
    peak "translate --jsonl --jobs $(nproc), $size of text" "$bin/espalvino-cli" translate --jsonl \
        --jobs "$(nproc)" "$work/$size.txt"
    peak "unknowns, $size of text" "$bin/espalvino-cli" unknowns "$work/$size.txt"
done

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
