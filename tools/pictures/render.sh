#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Phasorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the circuit diagrams and the evaluation marks from their sources into data/.
# The results are committed, so neither building nor running the program needs this; run it by
# hand after changing a source, then look at the pictures and commit them with the source.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
data="$root/data"

# shellcheck source=../deps.sh
source "$root/tools/deps.sh"
ensure_packages texlive-latex-base texlive-latex-recommended texlive-pictures \
    poppler-utils imagemagick librsvg2-bin

# The picture box shows a diagram centred and unscaled, so each one is laid on a white canvas of
# exactly the box's size. Drawing at 4 times the screen resolution and scaling down gives smooth
# lines and letters; all diagrams share one scale, so their text is the same size.
canvas=500x250
supersample_dpi=600
screen_percent=25

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$data/circuits"
for name in R L C RL RC RLC1 RLC2; do
    (cd "$work" && TEXINPUTS="$here/circuits:" pdflatex -interaction=nonstopmode -halt-on-error \
        "$here/circuits/$name.tex" >"$work/$name.log") || {
        cat "$work/$name.log" >&2
        echo "render.sh: $name.tex does not compile" >&2
        exit 1
    }
    pdftoppm -r "$supersample_dpi" -gray -png -singlefile "$work/$name.pdf" "$work/$name"
    convert "$work/$name.png" -trim +repage -resize "$screen_percent%" "$work/$name-small.png"
    size=$(identify -format '%wx%h' "$work/$name-small.png")
    width=${size%x*}
    height=${size#*x}
    if [ "$width" -gt 480 ] || [ "$height" -gt 236 ]; then
        echo "render.sh: $name is $size, too big for the $canvas box with a margin" >&2
        exit 1
    fi
    convert "$work/$name-small.png" -background white -gravity center -extent "$canvas" \
        -strip -quality 95 "$data/circuits/$name.jpg"
    echo "data/circuits/$name.jpg (drawing $size)"
done

for mark in correct false; do
    rsvg-convert --width 28 --height 28 --format png "$here/$mark.svg" -o "$work/$mark.png"
    convert "$work/$mark.png" -strip "PNG32:$data/$mark.png"
    echo "data/$mark.png"
done
