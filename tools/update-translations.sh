#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the program's catalogues up to date with the texts of the windows and the engine, the
# way the build and the catalogue test expect: texts new in the sources come in unfinished,
# texts gone from the sources are dropped, every translation already made is kept. Open the
# catalogue in Qt Linguist (or an editor) afterwards and translate what is unfinished; the
# test translations.catalogue names each one.
#
#   tools/update-translations.sh                 every ui/translations/*.ts
#   tools/update-translations.sh some/copy.ts    only the catalogues named
#
# LUPDATE may name the lupdate to run; otherwise Qt 6's own is used.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    bins="$(qtpaths6 --query QT_INSTALL_BINS 2>/dev/null || true)"
    for candidate in "$bins/lupdate" /usr/lib/qt6/bin/lupdate; do
        if [ -x "$candidate" ]; then
            lupdate="$candidate"
            break
        fi
    done
fi
if [ -z "$lupdate" ]; then
    echo "lupdate of Qt 6 not found (Debian package qt6-l10n-tools); set LUPDATE" >&2
    exit 1
fi

catalogues=()
if [ $# -gt 0 ]; then
    for file in "$@"; do
        catalogues+=("$(realpath -m "$file")")
    done
else
    catalogues=("$root"/ui/translations/*.ts)
fi

# The engine's tables mark their texts with PHASORAMA_TRANSLATABLE(context, text), which reads
# like QT_TRANSLATE_NOOP. No line numbers: they would change the catalogue at every edit of a
# source and make merges collide.
"$lupdate" -silent \
    -tr-function-alias QT_TRANSLATE_NOOP+=PHASORAMA_TRANSLATABLE \
    -locations none -no-obsolete \
    "$root/ui" "$root/engine" \
    -ts "${catalogues[@]}"
