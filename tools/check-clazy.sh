#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clazy (Debian package clazy) with its level 1 checks over the program's sources in the
# build's compile_commands.json and fails on any finding: the Qt idioms clang-tidy does not know,
# such as a QString built before main or a QRegularExpression compiled anew at each call. The
# tests and benchmarks are left out: GoogleTest and Google Benchmark register each of them as a
# global object, which is the first thing level 1 reports.
# Usage: tools/check-clazy.sh BUILD_DIR [JOBS]
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:?usage: check-clazy.sh BUILD_DIR [JOBS]}" && pwd)
jobs=${2:-$(nproc)}
[ -f "$build_dir/compile_commands.json" ] || {
    echo "$build_dir has no compile_commands.json" >&2
    exit 1
}
clazy=$(command -v clazy-standalone) || {
    echo "clazy-standalone is missing (Debian package clazy)" >&2
    exit 1
}

files=$(python3 - "$build_dir/compile_commands.json" "$source_dir" <<'PYTHON'
import json, re, sys
pattern = re.compile("^" + re.escape(sys.argv[2]) + "/(engine|ui|fuzz)/.*\\.cpp$")
for entry in json.load(open(sys.argv[1])):
    if pattern.match(entry["file"]):
        print(entry["file"])
PYTHON
)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# Only the program's own headers are looked into; Qt's and the generated ones are not ours.
echo "$files" | sort -u | xargs -P "$jobs" -n 4 "$clazy" -p "$build_dir" -checks=level1 \
    -extra-arg=-Wno-error -extra-arg=-Wno-unknown-warning-option \
    -header-filter="^$source_dir/(engine|ui|fuzz)/" >"$log" 2>&1 || status=$?
# clazy's own findings; the compiler's warnings are the builds' to report.
findings=$(grep -E 'warning: .*\[-Wclazy-|error: ' "$log" | grep -v '/build/' | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    echo "$(echo "$findings" | wc -l) clazy findings" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "clazy failed (status $status)" >&2
    exit "$status"
fi
echo "clazy: no findings in $(echo "$files" | wc -l) compiled files"
