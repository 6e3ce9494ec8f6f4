#!/usr/bin/env bash
# Checks that a change made for speed changed no result: builds the program at REF (default: where
# this branch left main) beside the working tree, runs both on the same inputs and compares every
# byte. Inputs: the proverbs of fortunes-eo (one paragraph each, and run together as the fortune
# file has them), a long stress text and the regression sentences; outputs: sentences, unknowns
# and translate in every format (the working tree also with 2 and 3 engines), the gloss and the
# table at every stage of single sentences, dictionary searches in every mode with their result
# codes, text2dic and dic2text of the shipped text form, and a registration update with its
# history.
# Prints one line per comparison and exits 1 if any differs.
#
#   scripts/compare-outputs.sh [REF]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ref="${1:-$(git -C "$ROOT" merge-base HEAD main)}"
ensure_packages "${BUILD_PACKAGES[@]}" fortunes-eo
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

targets=(--target espalvino-cli espalvino_dictionary bench_stress_text)
echo "building $ref and the working tree" >&2
mkdir -p "$work/before"
git -C "$ROOT" archive "$ref" | tar -x -C "$work/before"
cmake -S "$work/before" -B "$work/before/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DESPALVINO_TESTS=OFF \
    -DESPALVINO_BENCH=ON >/dev/null
cmake --build "$work/before/build" --parallel "$(nproc)" "${targets[@]}" >"$work/before.log" 2>&1 ||
    { cat "$work/before.log" >&2; exit 1; }
after_build="$ROOT/build/compare"
if [ ! -f "$after_build/build.ninja" ]; then
    cmake -S "$ROOT" -B "$after_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DESPALVINO_TESTS=OFF \
        -DESPALVINO_BENCH=ON >/dev/null
fi
cmake --build "$after_build" --parallel "$(nproc)" "${targets[@]}" >"$work/after.log" 2>&1 ||
    { cat "$work/after.log" >&2; exit 1; }
before="$work/before/build/bin/espalvino-cli"
after="$after_build/bin/espalvino-cli"
dic="$after_build/bin/espalvino.dic"

sed 's/^%$//' /usr/share/games/fortunes/eo/proverbaro >"$work/proverbs.txt"
grep -v '^%$' /usr/share/games/fortunes/eo/proverbaro >"$work/proverbs-joined.txt"
"$after_build/bin/bench_stress_text" 3000 7 >"$work/stress.txt"
grep -v '^#' "$ROOT/tests/data/regression/sentences.tsv" | cut -f1 | sed '/^$/d' >"$work/regression.txt"

differences=0
# same LABEL FILE_A FILE_B
same() {
    if cmp -s "$2" "$3"; then
        echo "identical  $1 ($(wc -c <"$2") bytes)"
    else
        echo "DIFFERENT  $1"
        # diff's own status would end the script at the first difference.
        { diff <(head -c 200000 "$2") <(head -c 200000 "$3") || true; } | head -10
        differences=$((differences + 1))
    fi
}

# Both programs' result code goes into the compared output.
capture() {
    local out="$1"
    shift
    local status=0
    "$@" >"$out" 2>"$out.err" || status=$?
    echo "# exit $status" >>"$out"
    cat "$out.err" >>"$out"
}

for text in proverbs proverbs-joined stress regression; do
    capture "$work/b.out" "$before" sentences "$work/$text.txt"
    capture "$work/a.out" "$after" sentences "$work/$text.txt"
    same "sentences $text" "$work/b.out" "$work/a.out"
    capture "$work/b.out" "$before" unknowns --dict "$dic" --top 100000 "$work/$text.txt"
    capture "$work/a.out" "$after" unknowns --dict "$dic" --top 100000 "$work/$text.txt"
    same "unknowns $text" "$work/b.out" "$work/a.out"
    for format in plain --tsv --jsonl --tmx; do
        opts=()
        [ "$format" = plain ] || opts=("$format")
        capture "$work/b.out" "$before" translate --dict "$dic" "${opts[@]}" "$work/$text.txt"
        capture "$work/a.out" "$after" translate --dict "$dic" --jobs 1 "${opts[@]}" "$work/$text.txt"
        same "translate $format $text" "$work/b.out" "$work/a.out"
        for jobs in 2 3; do
            capture "$work/a$jobs.out" "$after" translate --dict "$dic" --jobs "$jobs" "${opts[@]}" \
                "$work/$text.txt"
            same "translate $format $text, $jobs engines" "$work/b.out" "$work/a$jobs.out"
        done
    done
done

# One sentence at a time: the gloss and the table after every stage, for the regression sentences
# and every twentieth proverb.
: >"$work/b.one-by-one" >"$work/a.one-by-one"
{ cat "$work/regression.txt"; awk 'NF && NR % 20 == 0' "$work/proverbs.txt"; } >"$work/singles.txt"
while IFS= read -r sentence; do
    for side in b a; do
        cli="$before"
        [ "$side" = a ] && cli="$after"
        capture "$work/$side.one" "$cli" gloss --dict "$dic" "$sentence"
        cat "$work/$side.one" >>"$work/$side.one-by-one"
        for stage in lookup passes final; do
            capture "$work/$side.one" "$cli" table --dict "$dic" --stage "$stage" "$sentence"
            cat "$work/$side.one" >>"$work/$side.one-by-one"
        done
    done
done <"$work/singles.txt"
same "gloss and table at every stage, sentence by sentence" "$work/b.one-by-one" "$work/a.one-by-one"

: >"$work/b.look" >"$work/a.look"
for pattern in '*' 'kato' 'la' 'a*' 'bon*' 'bon**' '*o' '*ig*' '=犬' 'ka*o' 'Z*' 'zzz' '~' 'c^*'; do
    capture "$work/b.one" "$before" lookup --dict "$dic" "$pattern"
    capture "$work/a.one" "$after" lookup --dict "$dic" "$pattern"
    cat "$work/b.one" >>"$work/b.look"
    cat "$work/a.one" >>"$work/a.look"
done
same "lookup in every mode" "$work/b.look" "$work/a.look"

text_form="$after_build/data/espalvino.text"
for side in b a; do
    cli="$before"
    [ "$side" = a ] && cli="$after"
    mkdir -p "$work/$side"
    capture "$work/$side.t2d" "$cli" text2dic --dict "$work/$side/espalvino.dic" --text "$text_form"
    capture "$work/$side.d2t" "$cli" dic2text --dict "$work/$side/espalvino.dic" --text "$work/$side/back.text"
    printf '犬10\nいぬ10\n%0200d10\n' 0 >"$work/$side/reg.in"
    capture "$work/$side.reg" "$cli" register --dict "$work/$side/espalvino.dic" \
        --history "$work/$side/espalvino.his" hundo <"$work/$side/reg.in"
    capture "$work/$side.show" "$cli" show --dict "$work/$side/espalvino.dic" hundo
done
same "text2dic messages" "$work/b.t2d" "$work/a.t2d"
same "dic2text messages" "$work/b.d2t" "$work/a.d2t"
same "text form written back" "$work/b/back.text" "$work/a/back.text"
same "register messages" "$work/b.reg" "$work/a.reg"
same "dictionary after text2dic and register" "$work/b/espalvino.dic" "$work/a/espalvino.dic"
same "history" "$work/b/espalvino.his" "$work/a/espalvino.his"
same "show after register" "$work/b.show" "$work/a.show"

if [ "$differences" -ne 0 ]; then
    echo "$differences comparisons differ" >&2
    exit 1
fi
echo "every output identical to $ref"
