// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace phasorama {

namespace {

// The start of a span of the given length inside [low, high), as near to wanted as it can be;
// a span longer than the room starts at low.
int Within(int wanted, int length, int low, int high) {
    return std::max(low, std::min(wanted, high - length));
}

} // namespace

QPoint PlaceBeside(const QRect& anchorFrame, const QSize& frameSize, const QRect& available) {
    const int left = available.left();
    const int top = available.top();
    const int right = available.left() + available.width();
    const int bottom = available.top() + available.height();
    const int besideTop = Within(anchorFrame.top(), frameSize.height(), top, bottom);
    const int aboveOrBelowLeft = Within(anchorFrame.left(), frameSize.width(), left, right);

    const int rightOf = anchorFrame.left() + anchorFrame.width();
    if (rightOf + frameSize.width() <= right) {
        return {rightOf, besideTop};
    }
    const int leftOf = anchorFrame.left() - frameSize.width();
    if (leftOf >= left) {
        return {leftOf, besideTop};
    }
    const int below = anchorFrame.top() + anchorFrame.height();
    if (below + frameSize.height() <= bottom) {
        return {aboveOrBelowLeft, below};
    }
    const int above = anchorFrame.top() - frameSize.height();
    if (above >= top) {
        return {aboveOrBelowLeft, above};
    }
    return {left, besideTop};
}

void OpenBeside(QWidget& window, const QWidget& anchor) {
    if (!window.isHidden() || anchor.screen() == nullptr) {
        return;
    }
    // A window never shown has no frame yet; it gets the same decorations as the anchor.
    const QSize decorations = anchor.frameGeometry().size() - anchor.geometry().size();
    window.move(PlaceBeside(anchor.frameGeometry(), window.size() + decorations,
                            anchor.screen()->availableGeometry()));
}

} // namespace phasorama
