#!/usr/bin/env bash
# Whether a sentence's translation depends on what the sentence before left in the engine: every
# sentence of fortunes-eo (each proverb a paragraph, as side_by_side.sh has them, and the proverbs
# run together, which makes long neighbours) is translated once in the whole batch run and once
# alone, by a process of its own; prints how many of them differ and the first few that do.
# Parallel batch translation (--jobs) relies on the count being 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/proverb_texts.sh"
ensure_packages fortunes-eo

bin="${ESPALVINO_BIN:?run through scripts/bench.sh}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

write_proverb_texts "$work"

# check NAME TEXT: the batch run's sentences, each translated again alone.
check() {
    local name="$1" text="$2"
    "$bin/espalvino-cli" translate --tsv --jobs 1 "$text" >"$work/run.tsv"
    local total=0 differ=0 resplit=0
    : >"$work/differ"
    while IFS=$'\t' read -r source translation; do
        total=$((total + 1))
        printf '%s\n' "$source" >"$work/one.txt"
        local alone
        alone="$("$bin/espalvino-cli" translate --tsv --jobs 1 "$work/one.txt")"
        # A run cut at the length limit of one sentence is cut elsewhere when it starts a text.
        if [ "$(printf '%s\n' "$alone" | wc -l)" -ne 1 ]; then
            resplit=$((resplit + 1))
        elif [ "$alone" != "$source"$'\t'"$translation" ]; then
            differ=$((differ + 1))
            printf '  in the run: %s\t%s\n  alone:      %s\n' "$source" "$translation" "$alone" >>"$work/differ"
        fi
    done <"$work/run.tsv"
    echo "$name: $differ of $total sentences translate otherwise alone than in the run" \
        "($resplit cut at the length limit, which alone cut elsewhere, not compared)"
    head -12 "$work/differ"
}

check "fortunes-eo, a paragraph each" "$work/proverbs.txt"
check "fortunes-eo, run together" "$work/joined.txt"
