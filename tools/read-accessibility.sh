#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on a private X server and accessibility bus, and reads it through AT-SPI
# with tools/read-accessibility.py around one wrong check. Needs Xvfb, at-spi2-core and
# python3-pyatspi. Usage: tools/read-accessibility.sh [build folder, default build/default]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build/default}" && pwd)
display=:${READ_ACCESSIBILITY_DISPLAY:-73}

Xvfb "$display" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

DISPLAY=$display dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1
    /usr/libexec/at-spi2-registryd &
    sleep 1
    cd "$1/data"
    # A settings folder of its own: the program starts as on the first day, the user'"'"'s
    # settings untouched.
    XDG_CONFIG_HOME=$(mktemp -d) QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
        "$2/ui/phasorama" &
    program=$!
    sleep 3
    /usr/bin/python3 "$1/tools/read-accessibility.py"
    kill $program
' sh "$here" "$build"
