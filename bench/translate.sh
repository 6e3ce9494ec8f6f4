#!/usr/bin/env bash
# espalvino-cli translate with the shipped dictionary on the whole of fortunes-eo, once and
# repeated ten times (the time must grow linearly): words/s, sentences/s and peak memory. Then a
# long generated stress text, which must translate without a failure, a hang or a working marker;
# when the sanitizer build of scripts/test.sh is there, both texts go through it as well.
set -euo pipefail
fortunes="${ESPALVINO_FORTUNES:-/usr/share/games/fortunes/eo}"
cli="$ESPALVINO_BIN/espalvino-cli"
asan_cli="$(dirname "$ESPALVINO_BIN")/../asan/bin/espalvino-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The fortune files hold sayings separated by lines of "%"; the index files are binary.
: >"$work/fortunes.txt"
while IFS= read -r -d '' file; do
    grep -v '^%$' "$file" >>"$work/fortunes.txt" || true
done < <(find "$fortunes" -type f ! -name '*.dat' -print0 | sort -z)
for _ in 1 2 3 4 5 6 7 8 9 10; do
    cat "$work/fortunes.txt"
done >"$work/fortunes-10.txt"
"$ESPALVINO_BIN/bench_stress_text" 3000 7 >"$work/stress.txt"

# Translations (the second TSV column) that still hold a marker of the generation.
markers() {
    cut -f2 "$1" | grep -n -F -e '?u' -e '??' -e '!!' -e '?>' -e '?T' -e '(DEL)' -e '(否定)' \
        -e '{否定}' -e '{疑問}' -e '＠' -e '｛｝' || true
}

# run CLI TEXT LABEL: translates with a time limit and prints the figures.
run() {
    local bin="$1" text="$2" label="$3"
    local status=0
    /usr/bin/time -f '%e %M' -o "$work/time" timeout 3600 "$bin" translate --tsv "$text" \
        >"$work/out.tsv" 2>"$work/err.txt" || status=$?
    if [ "$status" -ne 0 ] || [ -s "$work/err.txt" ]; then
        echo "$label: FAILED (exit status $status)" >&2
        head -20 "$work/err.txt" >&2
        exit 1
    fi
    local found
    found="$(markers "$work/out.tsv")"
    if [ -n "$found" ]; then
        echo "$label: working markers in the translation:" >&2
        echo "$found" | head -20 >&2
        exit 1
    fi
    local secs kb sentences words
    read -r secs kb <"$work/time"
    sentences=$(wc -l <"$work/out.tsv")
    words=$(wc -w <"$text")
    awk -v l="$label" -v w="$words" -v s="$sentences" -v t="$secs" -v m="$kb" 'BEGIN {
        if (t < 0.01) t = 0.01
        printf "%s: %d words, %d sentences in %.2f s: %.0f words/s, %.0f sentences/s, peak memory %.1f MB\n",
            l, w, s, t, w / t, s / t, m / 1024 }'
}

run "$cli" "$work/fortunes.txt" "fortunes-eo"
run "$cli" "$work/fortunes-10.txt" "fortunes-eo x10"
run "$cli" "$work/stress.txt" "stress text"
if [ -x "$asan_cli" ]; then
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1 \
        run "$asan_cli" "$work/fortunes.txt" "fortunes-eo (sanitizers)"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1 \
        run "$asan_cli" "$work/stress.txt" "stress text (sanitizers)"
fi
