#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on),
# writes their seed corpora from real input and runs each target for a given time, at most two at
# a time and at the lowest priority. Prints, per target, how long it ran, how many inputs it
# executed and what it found; exits 1 when anything was found.
#
#   scripts/fuzz.sh [--time SECONDS] [--parallel N] [--fresh] [TARGET...]
#
# --time       seconds per target (default 1800)
# --parallel   targets run at once (default 2)
# --fresh      start from the seeds alone, in a corpus of its own that is removed afterwards
#              (the suite's short run); otherwise the corpus under build/fuzz/corpus grows run
#              after run
# An input that takes more than a second of processor time counts as a hang. libFuzzer's own limit
# is wall-clock time: one second on a quiet machine, longer on a loaded one; every timeout, and
# every input that was the slowest yet at two seconds, is run again and judged by its processor
# time.
# Findings (crash-*, timeout-*, oom-*, leak-*) land in build/fuzz/findings/TARGET/ (for --fresh,
# in build/fuzz/findings-short/TARGET/ with the log); reproduce one with
# build/fuzz/bin/fuzz_TARGET FILE.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ALL_TARGETS=(dictionary_search text_form source_decoding translation registration)
seconds=1800
parallel=2
fresh=0
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --time) seconds="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --fresh) fresh=1; shift ;;
    -h | --help) sed -n '2,16p' "$0"; exit 0 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
    esac
done
[ ${#targets[@]} -gt 0 ] || targets=("${ALL_TARGETS[@]}")
for t in "${targets[@]}"; do
    case " ${ALL_TARGETS[*]} " in
    *" $t "*) ;;
    *) echo "unknown target: $t (one of: ${ALL_TARGETS[*]})" >&2; exit 2 ;;
    esac
done

# clang with its libFuzzer and sanitizer runtimes; the proverbs seed the text targets.
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev fortunes-eo time
build="$ROOT/build/fuzz"
configure_and_build "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DESPALVINO_TESTS=OFF -DESPALVINO_FUZZ=ON

seeds="$build/seeds"
rm -rf "$seeds"
"$build/bin/fuzz_seeds" "$seeds" /usr/share/games/fortunes/eo

# A fresh session keeps its corpus, logs and findings apart, so that it can run beside a long one.
if [ "$fresh" -eq 1 ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    corpora="$work/corpus"
    logs="$work/logs"
    findings="$build/findings-short"
else
    corpora="$build/corpus"
    logs="$build/logs"
    findings="$build/findings"
fi
mkdir -p "$logs"

# Longest input per target: a dictionary file of a hundred blocks, a source file past the size
# limit of the open command, one long sentence, a few updates.
max_len() {
    case "$1" in
    dictionary_search) echo 32768 ;;
    text_form) echo 16384 ;;
    source_decoding) echo 48000 ;;
    translation) echo 4096 ;;
    registration) echo 2048 ;;
    esac
}

# cpu_seconds TARGET FILE: processor time of one run of the input, which a busy machine does not
# inflate the way it inflates the wall-clock time libFuzzer's -timeout measures.
cpu_seconds() {
    /usr/bin/time -f '%U %S' -o "$logs/$1.time" "$build/bin/fuzz_$1" -runs=1 -timeout=10 "$2" >/dev/null 2>&1 || true
    awk '{ printf "%.2f", $1 + $2 }' "$logs/$1.time"
}

# wall_timeout: libFuzzer's limit in wall-clock seconds. One second on a quiet machine; on a busy
# one (and at the lowest priority) an input waits for the processor longer than it runs, so the
# limit grows with the load and the processor time of a second run decides.
wall_timeout() {
    awk -v n="$(nproc)" '{ f = $1 / n; t = (f <= 1.5) ? 1 : int(3 * f + 0.999); if (t > 20) t = 20; print t }' \
        /proc/loadavg
}

# run TARGET: libFuzzer sessions until the time is used up or something is found. A timeout is
# confirmed by running the input again: when it takes less than a second of processor time it was
# the machine, not the input, and fuzzing goes on (the input is kept under spurious/).
run() {
    local t="$1"
    local corpus="$corpora/$t" found="$findings/$t"
    mkdir -p "$corpus" "$found/spurious"
    : >"$logs/$t.log"
    local start=$SECONDS status=0 execs=0 spurious=0 remaining="$seconds"
    while [ "$remaining" -gt 0 ]; do
        status=0
        ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
            nice -n 19 "$build/bin/fuzz_$t" "$corpus" "$seeds/$t" \
            -max_total_time="$remaining" -timeout="$(wall_timeout)" -rss_limit_mb=2048 -max_len="$(max_len "$t")" \
            -report_slow_units=2 -print_final_stats=1 -artifact_prefix="$found/" >"$logs/$t.session" 2>&1 ||
            status=$?
        cat "$logs/$t.session" >>"$logs/$t.log"
        local n
        n="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/$t.session" | tail -1 | grep -o '[0-9]*$' || true)"
        execs=$((execs + ${n:-0}))
        remaining=$((seconds - (SECONDS - start)))
        [ "$status" -ne 0 ] || break
        local artifact
        artifact="$(find "$found" -maxdepth 1 -type f -name 'timeout-*' -newer "$logs/started" | head -1)"
        if [ -z "$artifact" ]; then
            break
        fi
        local cpu
        cpu="$(cpu_seconds "$t" "$artifact")"
        if awk -v c="$cpu" 'BEGIN { exit !(c < 1.0) }'; then
            echo "== spurious timeout: $(basename "$artifact") takes ${cpu}s of processor time" >>"$logs/$t.log"
            mv "$artifact" "$found/spurious/"
            spurious=$((spurious + 1))
            status=0
        else
            echo "== timeout confirmed: $(basename "$artifact") takes ${cpu}s of processor time" >>"$logs/$t.log"
            break
        fi
    done
    # Inputs that were the slowest so far when they took two seconds: a finding only when their
    # processor time says so.
    local slow
    while IFS= read -r slow; do
        local cpu
        cpu="$(cpu_seconds "$t" "$slow")"
        if awk -v c="$cpu" 'BEGIN { exit !(c < 1.0) }'; then
            mv "$slow" "$found/spurious/"
        else
            echo "== slow input confirmed: $(basename "$slow") takes ${cpu}s of processor time" >>"$logs/$t.log"
            status=1
        fi
    done < <(find "$found" -maxdepth 1 -type f -name 'slow-unit-*' -newer "$logs/started")
    rm -f "$logs/$t.session"
    echo "$((SECONDS - start)) $status $execs $spurious" >"$logs/$t.status"
}

: >"$logs/started"
active=0
for t in "${targets[@]}"; do
    rm -f "$logs/$t.status"
    run "$t" &
    active=$((active + 1))
    if [ "$active" -ge "$parallel" ]; then
        wait -n || true
        active=$((active - 1))
    fi
done
wait || true

# Summary: run length, executions and findings of this session, per target.
failed=0
printf '%-18s %8s %12s %8s  %s\n' target seconds executions exec/s findings
for t in "${targets[@]}"; do
    read -r took status execs spurious <"$logs/$t.status"
    new="$(find "$findings/$t" -maxdepth 1 -type f -newer "$logs/started" | wc -l)"
    note="$new"
    if [ "$status" -ne 0 ] || [ "$new" -gt 0 ]; then
        failed=1
        note="$new in $findings/$t (exit status $status)"
    fi
    if [ "$spurious" -gt 0 ]; then
        note="$note; $spurious timeout(s) of a busy machine, not of the input"
    fi
    printf '%-18s %8s %12s %8s  %s\n' "$t" "$took" "$execs" "$((execs / (took > 0 ? took : 1)))" "$note"
done
if [ "$failed" -ne 0 ]; then
    for t in "${targets[@]}"; do
        if grep -q -E 'ERROR: (libFuzzer|AddressSanitizer|UndefinedBehaviorSanitizer)|FUZZ CHECK FAILED|runtime error' \
            "$logs/$t.log"; then
            echo "== $t" >&2
            grep -E -A12 'ERROR: |FUZZ CHECK FAILED|runtime error' "$logs/$t.log" | head -40 >&2
            cp "$logs/$t.log" "$findings/$t/" 2>/dev/null || true
        fi
    done
    exit 1
fi
