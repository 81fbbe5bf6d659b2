#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the entry fuzzer with clang and runs it for a bounded time from the committed seeds.
#
#   tools/fuzz-entry.sh [SECONDS] [extra libFuzzer options...]
#
# SECONDS defaults to 20. New inputs go to a scratch corpus (FUZZ_CORPUS, or a temporary folder),
# never into the committed seeds; a failing input is left as crash-* in FUZZ_BUILD_DIR.
# The build goes to FUZZ_BUILD_DIR (default build/fuzz), configured by the CMake preset fuzz
# (clang, libFuzzer and the sanitizers, with the project's warnings as errors).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
[ $# -gt 0 ] && shift
build_dir=${FUZZ_BUILD_DIR:-$source_dir/build/fuzz}
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
fuzzer=$build_dir/entry_fuzzer

(cd "$source_dir" && cmake --preset fuzz -B "$build_dir" &&
    cmake --build "$build_dir" --target entry_fuzzer -j "$(nproc)") >"$build_dir/build.log" 2>&1 || {
    tail -n 40 "$build_dir/build.log"
    echo "building the entry fuzzer in $build_dir failed; see $build_dir/build.log" >&2
    exit 1
}

corpus=${FUZZ_CORPUS:-}
scratch=
if [ -z "$corpus" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    corpus=$scratch
fi
mkdir -p "$corpus"
corpus=$(cd "$corpus" && pwd)

log=$build_dir/entry_fuzzer.log
echo "Fuzzing the entry conversion for ${seconds} s"
status=0
(cd "$build_dir" && ASAN_OPTIONS=detect_leaks=1 "$fuzzer" -max_total_time="$seconds" \
    -max_len=512 -dict="$source_dir/fuzz/entry.dict" -print_final_stats=1 "$@" \
    "$corpus" "$source_dir/fuzz/corpus/entry") >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "entry fuzzer failed (status $status); see $log and any crash-* in $build_dir" >&2
    exit "$status"
fi
# The figures: a single process ends with DONE and stat:: lines, -fork=N with a last status line.
grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs)' "$log" || grep -E '^#[0-9]+: cov' "$log" | tail -n 1 || true
grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
echo "corpus: $(find "$corpus" -type f | wc -l) inputs in $corpus;" \
    "seeds: $(find "$source_dir/fuzz/corpus/entry" -type f | wc -l)"
