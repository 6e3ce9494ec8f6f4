# Sourced by the benchmark scripts: writes the texts they measure on into DIR from the fortune file
# (ESPALVINO_PROVERBS, default fortunes-eo's proverbs). proverbs.txt has each proverb as a
# paragraph of its own, so that every program takes it as one sentence; proverbs-10.txt is that
# ten times; joined.txt has the lines run together as the fortune file has them.
#
#   write_proverb_texts DIR
write_proverb_texts() {
    local dir="$1" source="${ESPALVINO_PROVERBS:-/usr/share/games/fortunes/eo/proverbaro}"
    sed 's/^%$//' "$source" >"$dir/proverbs.txt"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        cat "$dir/proverbs.txt"
    done >"$dir/proverbs-10.txt"
    grep -v '^%$' "$source" >"$dir/joined.txt"
}
