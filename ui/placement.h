// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a second window opens so that it leaves the main window's answer grid free.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace phasorama {

// The top-left corner for a window frame of the given size: right of the anchor frame, else
// left of it, else below, else above, whichever first fits the available area. Where none
// fits, it goes to the area's left edge, away from the grid on the anchor's right, and stays
// on screen as far as its size allows.
QPoint PlaceBeside(const QRect& anchorFrame, const QSize& frameSize, const QRect& available);

// Moves a hidden window beside the anchor window on the anchor's screen; a window already
// shown stays where the user has it.
void OpenBeside(QWidget& window, const QWidget& anchor);

} // namespace phasorama
