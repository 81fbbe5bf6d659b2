#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the copyright and licence tags at the top of every file that lacks them, in the comment
# style of its kind, or with --check only names the files that lack them and fails.
#
#   tools/add-spdx-headers.sh [--check] [FILE...]
#
# Without FILE, every file git tracks (every file, outside a git checkout). Files that cannot
# carry a comment (pictures, the help texts, fuzz inputs, JSON) are covered by .reuse/dep5
# instead and left alone, as are the licence texts in LICENSES/. Running it twice changes
# nothing the second time.
set -euo pipefail

cd "$(dirname "$0")/.."

check_only=false
if [ "${1:-}" = --check ]; then
    check_only=true
    shift
fi

# Split so that tools reading tags anywhere in a file do not take these lines for this file's.
copyright_tag="SPDX-FileCopyrightText"
license_tag="SPDX-License""-Identifier"
copyright_holder="2026 The Phasorama developers"

# The Files: patterns of .reuse/dep5. Their * matches across folders, as bash's [[ == ]] does.
covered=()
if [ -f .reuse/dep5 ]; then
    while IFS= read -r line; do
        read -r -a patterns <<<"${line#Files:}"
        covered+=("${patterns[@]}")
    done < <(grep '^Files:' .reuse/dep5)
fi

is_covered() {
    local path=$1 pattern
    case $path in LICENSES/* | .reuse/*) return 0 ;; esac
    for pattern in "${covered[@]}"; do
        # shellcheck disable=SC2053 # the pattern is meant as a glob
        [[ $path == $pattern ]] && return 0
    done
    return 1
}

# The tags belong in the header; a file that only mentions them further down has none.
has_header() { head -n 12 "$1" | grep -q "$license_tag: "; }

# AppStream metadata is CC0, as its metadata_license says; everything else is the program's.
license_of() {
    case $1 in *.metainfo.xml | *.metainfo.xml.in) echo CC0-1.0 ;; *) echo GPL-3.0-or-later ;; esac
}

# How a file writes a line comment: "PREFIX|SUFFIX", or nothing for a kind we do not know.
comment_style() {
    local path=$1 name
    name=$(basename "$path")
    name=${name%.in}
    case $name in
    *.cpp | *.h | *.hpp | *.cc | *.c) echo '// |' ;;
    CMakeLists.txt | *.cmake | *.sh | *.py | *.desktop | *.dict | *.toml | *.yml | *.yaml | \
        .gitignore | .clang-format) echo '# |' ;;
    *.ui | *.xml | *.svg | *.qrc) echo '<!-- | -->' ;;
    *.tex | *.sty) echo '% |' ;;
    *.[1-8]) echo '.\" |' ;;
    *)
        # Scripts without an extension tell their kind on their first line.
        if head -n 1 "$path" | grep -Eq '^#!.*(sh|bash|python3?)$'; then
            echo '# |'
        fi
        ;;
    esac
}

# Writes the header into the file: after a #! line or an XML declaration, else first.
add_header() {
    local path=$1 style=$2 prefix suffix license first temp
    prefix=${style%%|*}
    suffix=${style#*|}
    license=$(license_of "$path")
    first=$(head -n 1 "$path")
    # Beside the file, so that the rename below replaces it in one step; a script that is
    # running, this one among them, goes on reading the old one.
    temp=$(mktemp "$path.XXXXXX")
    {
        case $first in
        '#!'* | '<?xml'*) printf '%s\n' "$first" ;;
        esac
        printf '%s%s: %s%s\n' "$prefix" "$copyright_tag" "$copyright_holder" "$suffix"
        printf '%s%s: %s%s\n' "$prefix" "$license_tag" "$license" "$suffix"
        # A blank line keeps the tags apart from a comment that describes the file; XML and
        # roff take the next line as it comes.
        case $style in '<!--'* | '.\"'*) ;; *) echo ;; esac
        case $first in
        '#!'* | '<?xml'*) tail -n +2 "$path" ;;
        *) cat "$path" ;;
        esac
    } >"$temp"
    # Keeps the file's mode, such as a script's executable bit.
    chmod --reference="$path" "$temp"
    mv "$temp" "$path"
}

if [ $# -gt 0 ]; then
    files=("$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files)
else
    mapfile -t files < <(find . -type f ! -path './.git/*' ! -path './build/*' -printf '%P\n' | sort)
fi

missing=()
unknown=()
for path in "${files[@]}"; do
    [ -f "$path" ] || continue
    is_covered "$path" && continue
    has_header "$path" && continue
    if $check_only; then
        missing+=("$path")
        continue
    fi
    style=$(comment_style "$path")
    if [ -z "$style" ]; then
        unknown+=("$path")
        continue
    fi
    add_header "$path" "$style"
    echo "added: $path"
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "No $license_tag in the header of:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    echo "Run tools/add-spdx-headers.sh, or cover files that cannot carry one in .reuse/dep5." >&2
    exit 1
fi
if [ ${#unknown[@]} -gt 0 ]; then
    echo "No comment style known for these; give them a header by hand or cover them in .reuse/dep5:" >&2
    printf '  %s\n' "${unknown[@]}" >&2
    exit 1
fi
