# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian packages the project needs, and a helper that installs only what is missing.
# Sourced by ./run and ./test.

# To build and start the program. The window's layout is drawn for Arial's metrics, and
# Liberation Sans is its free twin. qt6-l10n-tools brings lupdate and lrelease, which build the
# program's catalogues into it; qt6-translations-l10n holds Qt's own strings for the standard
# buttons of the translated interface (the German "Abbrechen" beside our German texts).
# libqt6sql6-sqlite is Qt SQL's SQLite driver: the student's progress over the weeks is kept in a
# small SQLite file in their data folder, written in one transaction per check so that a crash
# loses no finished test (qt6-base-dev brings Qt SQL's headers, libqt6sql6 the library).
RUN_PACKAGES=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev
              fonts-liberation2 qt6-translations-l10n libqt6sql6 libqt6sql6-sqlite)
# To build and run every test and benchmark as well. poppler-utils' pdftotext and pdfinfo read
# the worksheets and reports the program writes back as text, as a reader of the PDF sees them.
# clang-format and clang-tidy check the sources (the tests style.format and style.tidy), and
# clazy the Qt idioms clang-tidy does not know, such as QStrings built before main (the test
# style.clazy). The three font packages are what many desktops bring: with them "monospace" is
# Noto Sans Mono, which fontconfig gives no spacing value, and the tests must hold on such a
# desktop too.
# libxtst-dev and libxdamage-dev let bench/press_bench, run under X (QT_QPA_PLATFORM=xcb),
# click through the X server with XTest and time the press until the server reports the
# button's repaint as damage.
# qt6-gtk-platformtheme and fonts-urw-base35 (which ImageMagick brings) are read by every Qt
# start of the tests, offscreen too: the theme plugin's description and the fonts' fontconfig
# rules. With them the sanitizer build runs with a desktop's allocations; on such a machine its
# leak check once failed where a bare one passed (see cmake/sanitizer_defaults.cpp).
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils clang-format clang-tidy
               clazy fonts-noto-mono fonts-dejavu fonts-liberation2 qt6-gtk-platformtheme
               fonts-urw-base35 libxtst-dev libxdamage-dev)
# To install, package and validate the desktop files, and lintian to check the Debian package
# (tools/check-install.sh).
PACKAGING_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian)
# To build and run the libFuzzer target (the preset fuzz, tools/fuzz-entry.sh).
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# To hear the program as a blind student does (tools/hear-with-orca.sh): the screen reader Orca
# on the accessibility bus, speech-dispatcher speaking through espeak-ng into ALSA's null device,
# a private X server and D-Bus session with openbox as its window manager (which gives the
# focus back to a window when a message box closes, as any desktop does), and xdotool to send
# the keys.
ORCA_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core
               xvfb dbus-x11 xdotool python3 openbox)

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}
