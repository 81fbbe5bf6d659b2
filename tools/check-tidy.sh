#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy with the project's .clang-tidy over every C++ source of the project that a
# build compiles (not the files uic, moc and rcc write), and fails on any finding.
#
#   tools/check-tidy.sh BUILD_DIR [JOBS]
#
# BUILD_DIR must hold compile_commands.json and the generated headers, so it must have been
# built. Takes about a minute on eight cores.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:?usage: check-tidy.sh BUILD_DIR [JOBS]}" && pwd)
jobs=${2:-$(nproc)}
[ -f "$build_dir/compile_commands.json" ] || {
    echo "$build_dir has no compile_commands.json" >&2
    exit 1
}
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy) || {
    echo "run-clang-tidy is missing (Debian package clang-tidy)" >&2
    exit 1
}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The compiler's warnings are the compiler's to give (PHASORAMA_WERROR); clang's own, which differ
# from GCC's, must not turn into findings here when the build passes -Werror.
"$runner" -p "$build_dir" -j "$jobs" -quiet -extra-arg=-Wno-error \
    "^$source_dir/(engine|ui|tests|bench|fuzz)/.*\.cpp$" >"$log" 2>&1 || status=$?
# Only the findings, without colours and once each: a header's finding comes with every file
# that includes it.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error): ' | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    echo "$(echo "$findings" | wc -l) clang-tidy findings" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "clang-tidy failed (status $status)" >&2
    exit "$status"
fi
echo "clang-tidy: no findings in $(grep -c '"file"' "$build_dir/compile_commands.json") compiled files"
