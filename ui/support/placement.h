// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the extra windows (phasor diagram, statistics, help) open so that they leave the main
// window whole in sight: its menus, its heading, its boxes, its button and its score.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace phasorama {

// The frame an extra window takes: its preferred size right of the anchor frame, else left,
// below or above it, on the anchor's screen and then on the others, whichever first holds it
// whole; else shrunk into the largest of those free strips, no smaller than the minimum; and
// only where no strip holds even the minimum, along the bottom of the anchor's screen, over
// as little of the anchor as it can. `screens` are the screens' available areas, the anchor's
// first. A window shrunk in height may grow in width up to wideWidth, where it is given. Where
// there is room, it also keeps clear of the other windows open, whose frames are `open`.
QRect PlaceClear(const QRect& anchorFrame, const QSize& preferred, const QSize& minimum,
                 const QList<QRect>& screens, int wideWidth = 0, const QList<QRect>& open = {});

// Whether a frame lies over any of the others.
bool CoversAny(const QRect& frame, const QList<QRect>& others);

// The sizes of one extra window's frame, as PlaceClear takes them.
struct ExtraSizes {
    QSize preferred;
    QSize minimum;
    int wideWidth = 0;
};

// Where extra windows opened one after the other stand: each in a frame of its own while
// PlaceClear finds it a place clear of the ones before it; from the first one it cannot, all
// of them together in one window with a tab each, in the frame `shared`, which PlaceClear
// places for the largest of their sizes with `tabBar` more height, and no smaller than the
// largest of their smallest sizes: in a tab, a window gives up the tab bar's height of those.
struct ExtraPlaces {
    QList<QRect> frames;
    std::optional<QRect> shared;
};
ExtraPlaces PlaceExtras(const QRect& anchorFrame, const QList<ExtraSizes>& extras,
                        const QList<QRect>& screens, int tabBar);

// The smallest frame height an extra window may shrink to, decorations included.
inline constexpr int kSmallestExtraFrameHeight = 230;

// What a window manager's title bar may add to a frame's height, for a window not yet shown.
inline constexpr int kTitleBarAllowance = 32;

// Where the main window first opens: at its usual place where the screen has room for it and
// for an extra window of the smallest height below it, else as far up and left as that needs.
QPoint FirstPlaceOfMain(const QPoint& usual, const QSize& frameSize, const QRect& available);

// Places and sizes a hidden window clear of the anchor window; a window with the property
// "phasoramaWideWidth" may be made that wide in a low strip. A window the student has moved
// or resized since it was last placed keeps its place and size; one already shown stays.
// False where the only place found lies over another of the program's windows.
bool OpenBeside(QWidget& window, const QWidget& anchor);

// Gives a hidden window the place and size it had in an earlier run (QWidget::saveGeometry),
// kept by OpenBeside as a place the student chose. A place not wholly on one of the screens
// there are now is not taken; gives whether it was.
bool RestorePlace(QWidget& window, const QByteArray& geometry);

} // namespace phasorama
