#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a build into a temporary prefix and checks what a desktop will find there, then
# builds the Debian package, unpacks it, checks its files and starts the packaged program.
#
#   tools/check-install.sh BUILD_DIR
#
# Needs desktop-file-validate, appstreamcli, dpkg-shlibdeps, file and lintian (tools/deps.sh
# lists them).
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
app_id=org.phasorama.Phasorama
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 2; }

work=$(mktemp -d)
program_pid=
cleanup() {
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# The files the program opens by relative path, as the build listed them from the engine's
# kind table and data file names; a package without one of them starts into an error box.
[ -s "$build/data_files.txt" ] || { echo "no data_files.txt in $build; configure it again" >&2; exit 2; }
mapfile -t runtime_files <"$build/data_files.txt"

desktop_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }

# Checks one installed tree: ROOT is where the files are, PREFIX the path the desktop sees.
check_tree() {
    local root=$1 prefix=$2 what=$3
    local data=$root$prefix/share/phasorama
    local desktop=$root$prefix/share/applications/$app_id.desktop
    local metainfo=$root$prefix/share/metainfo/$app_id.metainfo.xml

    if [ -x "$root$prefix/bin/phasorama" ]; then
        pass "$what: bin/phasorama"
    else
        fail "$what: no executable bin/phasorama"
    fi

    local f
    for f in "${runtime_files[@]}"; do
        [ -s "$data/$f" ] || fail "$what: share/phasorama/$f is missing or empty"
    done
    # Every shipped data file arrives unchanged, and nothing of the build comes along.
    while IFS= read -r -d '' f; do
        f=${f#"$source_dir/data/"}
        case $(basename "$f") in CMakeLists.txt | *.cmake | README* | .*) continue ;; esac
        cmp -s "$source_dir/data/$f" "$data/$f" || fail "$what: share/phasorama/$f differs from data/$f"
    done < <(find "$source_dir/data" -type f -print0)
    if find "$data" -name CMakeLists.txt -o -name '*.cmake' | grep -q .; then
        fail "$what: build files installed into share/phasorama"
    fi
    pass "$what: share/phasorama holds the program's data"

    local stray
    stray=$(cd "$root$prefix" && find . -type f ! -path ./bin/phasorama ! -path './share/phasorama/*' \
        ! -path "./share/applications/$app_id.desktop" ! -path "./share/metainfo/$app_id.metainfo.xml" \
        ! -path "./share/icons/hicolor/*/apps/$app_id.*" ! -path ./share/man/man1/phasorama.1.gz \
        ! -path ./share/doc/phasorama/copyright ! -path ./share/doc/phasorama/changelog.gz)
    [ -z "$stray" ] || fail "$what: unexpected files installed: $stray"

    if desktop-file-validate "$desktop"; then
        pass "$what: desktop-file-validate"
    else
        fail "$what: desktop-file-validate rejects $desktop"
    fi
    [ "$(desktop_value "$desktop" Exec)" = phasorama ] || fail "$what: Exec= is not phasorama"
    local key
    for key in 'Name\[de\]' 'GenericName\[de\]' 'Comment\[de\]'; do
        [ -n "$(desktop_value "$desktop" "$key")" ] || fail "$what: the desktop entry has no ${key//\\/}"
    done
    local path
    path=$(desktop_value "$desktop" Path)
    if [ "$path" = "$prefix/share/phasorama" ]; then
        pass "$what: Path=$path"
    else
        fail "$what: Path=$path, expected $prefix/share/phasorama"
    fi
    local category
    for category in Education Electronics; do
        [[ ";$(desktop_value "$desktop" Categories)" == *";$category;"* ]] ||
            fail "$what: Categories= lacks $category"
    done
    local icon
    icon=$(desktop_value "$desktop" Icon)
    [ -f "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
        fail "$what: no scalable hicolor icon named $icon"
    for size in 48 128; do
        file -b "$root$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" |
            grep -q "PNG image data, $size x $size" || fail "$what: no ${size}x$size PNG icon"
    done

    if appstreamcli validate --no-net "$metainfo"; then
        pass "$what: appstreamcli validate"
    else
        fail "$what: appstreamcli rejects $metainfo"
    fi
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "$what: the metainfo does not launch $app_id.desktop"
    grep -q '<content_rating type="oars-1' "$metainfo" || fail "$what: no OARS content rating"
    local element
    for element in name summary p; do
        grep -q "<$element xml:lang=\"de\">" "$metainfo" ||
            fail "$what: the metainfo has no German <$element>"
    done
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
        fail "$what: the metainfo does not give the project's licence"

    check_manual "$root$prefix/share/man/man1/phasorama.1.gz" "$what"
    check_copyright "$root$prefix/share/doc/phasorama/copyright" "$what"
    check_changelog "$root$prefix/share/doc/phasorama/changelog.gz" "$what"
}

# The release history: compressed, in Debian's form, its first entry of this version.
check_changelog() {
    local file=$1 what=$2 first
    if ! gzip -t "$file" 2>/dev/null; then
        fail "$what: no compressed share/doc/phasorama/changelog.gz"
        return
    fi
    first=$(zcat "$file" | head -n 1)
    if [[ $first =~ ^phasorama\ \(([^\)]+)\)\ [a-z]+\;\ urgency=[a-z]+$ ]]; then
        [ "${BASH_REMATCH[1]}" = "$version" ] ||
            fail "$what: the changelog's last entry is of ${BASH_REMATCH[1]}, not of $version"
    else
        fail "$what: the changelog does not begin as Debian's form does: $first"
    fi
    zcat "$file" | grep -Eq '^ -- .+ <.+>  [A-Z][a-z]{2}, [0-9]{1,2} [A-Z][a-z]{2} [0-9]{4} ' ||
        fail "$what: the changelog's entry has no signature line"
    pass "$what: changelog"
}

# The manual page: compressed, of this version, with the sections a reader looks for, and
# (where man is installed) rendered without a warning.
check_manual() {
    local page=$1 what=$2 section
    if ! gzip -t "$page" 2>/dev/null; then
        fail "$what: no compressed manual page share/man/man1/phasorama.1.gz"
        return
    fi
    zcat "$page" | grep -q "^\.TH PHASORAMA 1 .*\"Phasorama $version\"" ||
        fail "$what: the manual page is not of version $version"
    for section in NAME SYNOPSIS DESCRIPTION WINDOWS KEYS OPTIONS FILES ENVIRONMENT 'EXIT STATUS' \
        'SEE ALSO'; do
        zcat "$page" | grep -Eqx "\.SH \"?$section\"?" || fail "$what: the manual page has no $section"
    done
    if command -v man >/dev/null; then
        local warnings
        warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$what: man warns about the page: $warnings"
    fi
    pass "$what: manual page"
}

# The copyright file in the machine-readable form, with a text for every licence it names.
check_copyright() {
    local file=$1 what=$2 license
    if [ ! -s "$file" ]; then
        fail "$what: no share/doc/phasorama/copyright"
        return
    fi
    [ "$(head -n 1 "$file")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
        fail "$what: the copyright file is not in the machine-readable format"
    grep -q '^Files: \*$' "$file" || fail "$what: the copyright file does not cover every file"
    # A Files paragraph names a licence on one line; its text is a paragraph of its own.
    while IFS= read -r license; do
        [ "$(grep -c "^License: $license\$" "$file")" -ge 2 ] ||
            fail "$what: the copyright file has no text for $license"
    done < <(sed -n 's/^License: //p' "$file" | sort -u)
    pass "$what: copyright file"
}

echo "=== cmake --install into a temporary prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log"
    fail "cmake --install"
    exit 1
}
(cd "$prefix" && find . | sort)
check_tree "" "$prefix" install

echo "=== cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    fail "cpack"
    exit 1
}
deb=$(find "$work/package" -maxdepth 1 -name 'phasorama_*.deb' | head -n 1)
[ -n "$deb" ] || { cat "$work/cpack.log"; fail "cpack made no phasorama_*.deb"; exit 1; }
echo "$(basename "$deb"):"
dpkg-deb --contents "$deb"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libqt6core6 libqt6widgets6 fonts-liberation2; do
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] ||
        fail "the package's Depends lacks $lib"
done
recommends="$(dpkg-deb --field "$deb" Recommends)"
[[ ", $recommends," == *", qt6-translations-l10n,"* ]] ||
    fail "the package does not recommend Qt's translations, qt6-translations-l10n"
[ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "the package has no Maintainer"
[ "$(dpkg-deb --field "$deb" Section)" = education ] || fail "the package's Section is not education"

# lintian's errors are what Debian refuses a package for; its warnings and notes are shown only.
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$lintian_out" ] || echo "$lintian_out"
if grep -q '^E: ' <<<"$lintian_out"; then
    fail "lintian reports errors on the package"
else
    pass "lintian: no errors"
fi

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
check_tree "$unpacked" /usr package
if ldd "$unpacked/usr/bin/phasorama" | grep -q 'not found'; then
    fail "the packaged program misses libraries: $(ldd "$unpacked/usr/bin/phasorama" | grep 'not found')"
fi

echo "=== the packaged program's command line"
# Both answer on the terminal, with no display to reach.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$unpacked/usr/bin/phasorama" --version 2>&1) ||
    fail "phasorama --version ended with an error: $out"
[ "$out" = "phasorama $version" ] || fail "phasorama --version printed \"$out\", not \"phasorama $version\""
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$unpacked/usr/bin/phasorama" --help 2>&1) ||
    fail "phasorama --help ended with an error: $out"
[[ $out == *--help* && $out == *--version* ]] || fail "phasorama --help does not name --help and --version: $out"
pass "phasorama --version and --help"

# Starts a program from a folder under the offscreen platform and leaves it running; it has no
# options and never quits on its own.
start_program() {
    local folder=$1 program=$2 log=$3
    # Settings in a folder of the check's own: the user's are never read or written.
    (cd "$folder" && exec env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" \
        "$program" >"$log" 2>&1) &
    program_pid=$!
    sleep 3
}

# Stops the program started last; it must still be running and end cleanly on SIGTERM.
stop_program() {
    local what=$1 log=$2
    if kill -0 "$program_pid" 2>/dev/null; then
        kill -TERM "$program_pid"
        status=0
        wait "$program_pid" || status=$?
        program_pid=
        # 143 is death by SIGTERM; a program that catches it and ends cleanly says 0.
        if [ "$status" -eq 143 ] || [ "$status" -eq 0 ]; then
            pass "$what ran until stopped"
        else
            fail "$what ended with status $status on SIGTERM"
        fi
    else
        status=0
        wait "$program_pid" || status=$?
        program_pid=
        fail "$what ended by itself with status $status"
    fi
    if [ -s "$log" ]; then
        echo "--- what $what printed:"
        cat "$log"
    fi
}

# The folder the running program reads its relative paths from.
program_cwd() { readlink "/proc/$program_pid/cwd" || true; }

echo "=== the packaged program starts"
start_program "$unpacked/usr/share/phasorama" "$unpacked/usr/bin/phasorama" "$work/program.log"
stop_program "the packaged program" "$work/program.log"

echo "=== started from a folder without data, it finds its own"
mkdir -p "$work/elsewhere"
start_program "$work/elsewhere" "$unpacked/usr/bin/phasorama" "$work/elsewhere.log"
cwd=$(program_cwd)
if [ "$cwd" = "$unpacked/usr/share/phasorama" ]; then
    pass "the program moved into its installed data folder"
else
    fail "started from $work/elsewhere, the program reads its data from '$cwd'"
fi
stop_program "the program started elsewhere" "$work/elsewhere.log"
if grep -q 'circuit diagrams were not found' "$work/elsewhere.log"; then
    fail "the program started elsewhere reported missing data"
fi

echo "=== with no data anywhere, it says where it looked"
mkdir -p "$work/lonely/bin"
cp "$unpacked/usr/bin/phasorama" "$work/lonely/bin/"
start_program "$work/elsewhere" "$work/lonely/bin/phasorama" "$work/lonely.log"
[ "$(program_cwd)" = "$work/elsewhere" ] || fail "without data the program left its working directory"
stop_program "the program without data" "$work/lonely.log"
if grep -qF "$work/elsewhere" "$work/lonely.log" && grep -qF "$work/lonely/share/phasorama" "$work/lonely.log"; then
    pass "the report names both folders"
else
    fail "without data the program did not name the folders it looked in"
fi

if [ "$failures" -ne 0 ]; then
    echo "check-install: $failures failure(s)" >&2
    exit 1
fi
echo "check-install: all passed"
