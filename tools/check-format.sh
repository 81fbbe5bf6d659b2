#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails, naming each file, when a C++ source of the project is not as clang-format and the
# project's .clang-format would write it. `tools/check-format.sh --fix` rewrites them instead.
#
#   tools/check-format.sh [--fix] [CLANG_FORMAT]
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
fix=false
if [ "${1:-}" = --fix ]; then
    fix=true
    shift
fi
clang_format=${1:-clang-format}
cd "$source_dir"

# The files under version control where there is a checkout; a source tree without one (an
# unpacked release) is searched, leaving out build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find engine ui tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ sources found in $source_dir" >&2; exit 1; }

if $fix; then
    "$clang_format" -i "${files[@]}"
    exit 0
fi
status=0
for file in "${files[@]}"; do
    if ! "$clang_format" --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file (tools/check-format.sh --fix rewrites it)"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "${#files[@]} files formatted as .clang-format says"
exit "$status"
