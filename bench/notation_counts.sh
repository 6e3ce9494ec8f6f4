#!/usr/bin/env bash
# How many translations still show the morphology's working notation instead of Japanese: an
# affix gloss in brackets ("<大きい>犬"), a "+" join ("南+東"), a caret ("c^"), or Latin letters
# (an Esperanto word left as it is, supersigned letters included). Counts sentences, on the
# held-out everyday text and on the fortunes-eo proverbs; also the share of word tokens read.
#
#   bench/notation_counts.sh [ESPALVINO_CLI] [--strict]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cli="${1:-$root/build/release/bin/espalvino-cli}"
shift || true
extra=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sed 's/^%$//' /usr/share/games/fortunes/eo/proverbaro >"$work/proverbs.txt"

count() {
    local label="$1" file="$2"
    "$cli" translate --tsv "${extra[@]}" "$file" >"$work/out.tsv"
    python3 - "$label" "$work/out.tsv" <<'PY'
import re, sys
label, path = sys.argv[1], sys.argv[2]
rows = [l.rstrip('\n').split('\t', 1) for l in open(path, encoding='utf-8') if '\t' in l]
kinds = {
    'bracket': re.compile(r'<[^<>]*>'),
    'plus': re.compile(r'\+'),
    'caret': re.compile(r'\^'),
    'latin': re.compile(r'[A-Za-zĉĝĥĵŝŭĈĜĤĴŜŬ]'),
}
n = len(rows)
counts = {k: sum(1 for _, t in rows if r.search(t)) for k, r in kinds.items()}
anyof = sum(1 for _, t in rows if any(r.search(t) for r in kinds.values()))
print(f"{label}: {n} sentences; with notation or Latin letters {anyof} ({100.0 * anyof / max(n, 1):.1f}%): "
      + ", ".join(f"{k} {v}" for k, v in counts.items()))
PY
    "$cli" unknowns --top 0 "$file" | tail -n 1 | sed "s/^/$label: /"
}

count "held-out everyday text" "$root/bench/heldout/everyday-words.txt"
count "fortunes-eo proverbs" "$work/proverbs.txt"
