#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the PNG sizes of the program's icon from its SVG source, for desktops and software
# centres that do not read the scalable one. Needs rsvg-convert (Debian's librsvg2-bin); the
# renders are committed, so only a change of the SVG calls for running this again.
set -euo pipefail
cd "$(dirname "$0")/../packaging"
for size in 48 128; do
    rsvg-convert -w "$size" -h "$size" org.phasorama.Phasorama.svg -o "icons/org.phasorama.Phasorama-${size}.png"
done
