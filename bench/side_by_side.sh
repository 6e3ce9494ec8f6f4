#!/usr/bin/env bash
# espalvino beside the rule-based translator Esperanto users already have, Debian's apertium with
# apertium-eo-en (Esperanto to English), on the proverbs of fortunes-eo: the whole translation of
# the text and of the text repeated ten times, start-up included, and the lookup phase alone
# against apertium's Esperanto analyser (lt-proc); then translate with one engine per processor
# against one engine, the speed-up of the parallel batch. The two run in turn, A B A B ..., after
# one run of each that is not counted; each comparison prints the median seconds, words per
# second and peak memory of each, and its last line the median words per second and the ratio
# (the median of the pairs' ratios, which holds when the machine's speed drifts). The script's
# last line repeats the four ratios.
#
# SIDE_BY_SIDE_RUNS (default 7) counted runs of each; SIDE_BY_SIDE_JOBS (default: one per
# processor) the engines of espalvino-cli translate.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/proverb_texts.sh"
ensure_packages apertium apertium-eo-en fortunes-eo time

bin="${ESPALVINO_BIN:?run through scripts/bench.sh}"
runs="${SIDE_BY_SIDE_RUNS:-7}"
jobs="${SIDE_BY_SIDE_JOBS:-$(nproc)}"
analyser=/usr/share/apertium/apertium-eo-en/eo-en.automorf.bin
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

write_proverb_texts "$work"

# run SIDE TEXT: one run of a program on the text, its output kept in $work/out.SIDE.
run() {
    local side="$1" text="$2"
    case "$side" in
    translate) "$bin/espalvino-cli" translate --jobs "$jobs" "$text" ;;
    one-engine) "$bin/espalvino-cli" translate --jobs 1 "$text" ;;
    apertium) apertium eo-en "$text" ;;
    lookup) "$bin/bench_lookup_text" "$text" ;;
    lt-proc) lt-proc "$analyser" <"$text" ;;
    esac >"$work/out.$side" 2>"$work/err.$side" || {
        echo "$side failed on $text:" >&2
        head -20 "$work/err.$side" >&2
        exit 1
    }
}

# seconds SIDE TEXT: the wall time of one run, start-up included.
seconds() {
    local start="$EPOCHREALTIME"
    run "$1" "$2"
    local end="$EPOCHREALTIME"
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

# peak SIDE TEXT: the peak resident memory of one run in MiB (of its largest process).
peak() {
    local side="$1" text="$2"
    local cmd
    case "$side" in
    translate) cmd=("$bin/espalvino-cli" translate --jobs "$jobs" "$text") ;;
    one-engine) cmd=("$bin/espalvino-cli" translate --jobs 1 "$text") ;;
    apertium) cmd=(apertium eo-en "$text") ;;
    lookup) cmd=("$bin/bench_lookup_text" "$text") ;;
    lt-proc) cmd=(sh -c 'exec lt-proc "$1" <"$2"' sh "$analyser" "$text") ;;
    esac
    /usr/bin/time -f '%M' -o "$work/rss" "${cmd[@]}" >/dev/null 2>&1
    awk '{ printf "%.1f\n", $1 / 1024 }' "$work/rss"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare TITLE TEXT A B: prints the figures of A and B on the text; leaves the ratio in $ratio.
compare() {
    local title="$1" text="$2" a="$3" b="$4"
    local words
    words=$(wc -w <"$text")
    run "$a" "$text"
    run "$b" "$text"
    : >"$work/a" >"$work/b" >"$work/pairs"
    for _ in $(seq "$runs"); do
        local ta tb
        ta=$(seconds "$a" "$text")
        tb=$(seconds "$b" "$text")
        echo "$ta" >>"$work/a"
        echo "$tb" >>"$work/b"
        awk -v x="$ta" -v y="$tb" 'BEGIN { print y / x }' >>"$work/pairs"
    done
    local ma mb
    ma=$(median <"$work/a")
    mb=$(median <"$work/b")
    ratio=$(median <"$work/pairs")
    local wa wb
    wa=$(awk -v w="$words" -v t="$ma" 'BEGIN { printf "%.0f", w / t }')
    wb=$(awk -v w="$words" -v t="$mb" 'BEGIN { printf "%.0f", w / t }')
    echo "$title: $words words, $runs runs of each in turn"
    printf '  %-10s median %.3f s (%s to %s), peak %s MiB\n' "$a" "$ma" "$(sort -g "$work/a" | head -1)" \
        "$(sort -g "$work/a" | tail -1)" "$(peak "$a" "$text")"
    printf '  %-10s median %.3f s (%s to %s), peak %s MiB\n' "$b" "$mb" "$(sort -g "$work/b" | head -1)" \
        "$(sort -g "$work/b" | tail -1)" "$(peak "$b" "$text")"
    printf '  words/s: %s %s, %s %s, ratio %.2f\n' "$a" "$wa" "$b" "$wb" "$ratio"
}

echo "espalvino-cli translate with $jobs engines on $(nproc) processors"
compare "fortunes-eo" "$work/proverbs.txt" translate apertium
r1="$ratio"
compare "fortunes-eo x10" "$work/proverbs-10.txt" translate apertium
r10="$ratio"
compare "lookup phase, fortunes-eo" "$work/proverbs.txt" lookup lt-proc
rl="$ratio"
compare "parallel batch, fortunes-eo x10" "$work/proverbs-10.txt" translate one-engine
rj="$ratio"
printf 'ratios: translate/apertium %.2f (fortunes-eo), %.2f (x10); lookup/lt-proc %.2f; %s engines/1 %.2f\n' \
    "$r1" "$r10" "$rl" "$jobs" "$rj"
