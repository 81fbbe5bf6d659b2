// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace phasorama {

namespace {

// The start of a span of the given length inside [low, high), as near to wanted as it can be;
// a span longer than the room starts at low.
int Within(int wanted, int length, int low, int high) {
    return std::max(low, std::min(wanted, high - length));
}

int End(int start, int length) {
    return start + length;
}

enum class Side { Right, Left, Below, Above, Elsewhere };

// A window in the free strip on one side of the anchor, as near to the anchor as it goes.
std::optional<QRect> InStrip(const QRect& strip, Side side, const QRect& anchor,
                             const QSize& preferred, const QSize& minimum, int wideWidth) {
    QSize size = preferred.boundedTo(strip.size());
    if (size.height() < preferred.height() && wideWidth > size.width()) {
        size.setWidth(std::min(wideWidth, strip.width()));
    }
    if (size.width() < minimum.width() || size.height() < minimum.height()) {
        return std::nullopt;
    }
    const int besideTop =
        Within(anchor.top(), size.height(), strip.top(), End(strip.top(), strip.height()));
    const int alongLeft =
        Within(anchor.left(), size.width(), strip.left(), End(strip.left(), strip.width()));
    switch (side) {
    case Side::Right:
        return QRect(QPoint(strip.left(), besideTop), size);
    case Side::Left:
        return QRect(QPoint(End(strip.left(), strip.width()) - size.width(), besideTop), size);
    case Side::Below:
        return QRect(QPoint(alongLeft, strip.top()), size);
    case Side::Above:
        return QRect(QPoint(alongLeft, End(strip.top(), strip.height()) - size.height()), size);
    case Side::Elsewhere:
        return QRect(QPoint(alongLeft, besideTop), size);
    }
    return std::nullopt;
}

// Every place where the window could stand clear of the anchor, nearest first.
// The parts of a strip on the four sides of a window already open in it.
QList<QRect> AroundOpen(const QRect& strip, const QRect& open) {
    if (!strip.intersects(open)) {
        return {};
    }
    const int right = End(strip.left(), strip.width());
    const int bottom = End(strip.top(), strip.height());
    const int openRight = End(open.left(), open.width());
    const int openBottom = End(open.top(), open.height());
    return {QRect(strip.left(), strip.top(), open.left() - strip.left(), strip.height()),
            QRect(openRight, strip.top(), right - openRight, strip.height()),
            QRect(strip.left(), strip.top(), strip.width(), open.top() - strip.top()),
            QRect(strip.left(), openBottom, strip.width(), bottom - openBottom)};
}

// What is left of the strip beside the windows open in it.
QList<QRect> FreeParts(const QRect& strip, const QList<QRect>& open) {
    QList<QRect> free{strip};
    for (const QRect& other : open) {
        QList<QRect> rest;
        for (const QRect& part : free) {
            if (part.intersects(other)) {
                rest.append(AroundOpen(part, other));
            } else {
                rest.append(part);
            }
        }
        free = rest;
    }
    return free;
}

QList<QRect> Candidates(const QRect& anchor, const QSize& preferred, const QSize& minimum,
                        int wideWidth, const QList<QRect>& screens, const QList<QRect>& open) {
    QList<QRect> found;
    const auto addOne = [&](const QRect& strip, Side side) {
        if (strip.width() <= 0 || strip.height() <= 0) {
            return;
        }
        if (const std::optional<QRect> place =
                InStrip(strip, side, anchor, preferred, minimum, wideWidth)) {
            found.append(*place);
        }
    };
    // Each strip whole, and the room it leaves beside the windows already open in it.
    const auto add = [&](const QRect& strip, Side side) {
        addOne(strip, side);
        for (const QRect& part : FreeParts(strip, open)) {
            if (part != strip) {
                addOne(part, side);
            }
        }
    };
    const int anchorRight = End(anchor.left(), anchor.width());
    const int anchorBottom = End(anchor.top(), anchor.height());
    for (const QRect& screen : screens) {
        if (!screen.intersects(anchor)) {
            add(screen, Side::Elsewhere);
            continue;
        }
        const int right = End(screen.left(), screen.width());
        const int bottom = End(screen.top(), screen.height());
        add(QRect(anchorRight, screen.top(), right - anchorRight, screen.height()), Side::Right);
        add(QRect(screen.left(), screen.top(), anchor.left() - screen.left(), screen.height()),
            Side::Left);
        add(QRect(screen.left(), anchorBottom, screen.width(), bottom - anchorBottom), Side::Below);
        add(QRect(screen.left(), screen.top(), screen.width(), anchor.top() - screen.top()),
            Side::Above);
    }
    return found;
}

qint64 Area(const QRect& rect) {
    return qint64{rect.width()} * rect.height();
}

} // namespace

QRect PlaceClear(const QRect& anchorFrame, const QSize& preferred, const QSize& minimum,
                 const QList<QRect>& screens, int wideWidth, const QList<QRect>& open) {
    const QSize smallest = minimum.boundedTo(preferred);
    const QList<QRect> candidates =
        Candidates(anchorFrame, preferred, smallest, wideWidth, screens, open);
    const auto clearOfOpen = [&open](const QRect& place) {
        return std::none_of(open.begin(), open.end(),
                            [&place](const QRect& other) { return other.intersects(place); });
    };
    const auto larger = [](const QRect& a, const QRect& b) { return Area(a) < Area(b); };
    // Whole and clear of the others; else as large as it gets clear of them; and only where
    // the others leave no room, over them, but never over the main window.
    for (const bool keepClear : {true, false}) {
        QList<QRect> usable;
        for (const QRect& place : candidates) {
            if (!keepClear || clearOfOpen(place)) {
                usable.append(place);
            }
        }
        for (const QRect& place : usable) {
            if (place.size() == preferred) {
                return place;
            }
        }
        if (!usable.isEmpty()) {
            return *std::max_element(usable.begin(), usable.end(), larger);
        }
    }
    // No free strip holds even the smallest window: the student has put the main window where
    // it leaves no room. The bottom of its screen hides the least that matters of it.
    const QRect screen = screens.isEmpty() ? anchorFrame : screens.front();
    const QSize size = QSize(preferred.width(), smallest.height()).boundedTo(screen.size());
    return {QPoint(Within(anchorFrame.left(), size.width(), screen.left(),
                          End(screen.left(), screen.width())),
                   End(screen.top(), screen.height()) - size.height()),
            size};
}

bool CoversAny(const QRect& frame, const QList<QRect>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&frame](const QRect& other) { return other.intersects(frame); });
}

ExtraPlaces PlaceExtras(const QRect& anchorFrame, const QList<ExtraSizes>& extras,
                        const QList<QRect>& screens, int tabBar) {
    ExtraPlaces places;
    for (const ExtraSizes& extra : extras) {
        const QRect frame = PlaceClear(anchorFrame, extra.preferred, extra.minimum, screens,
                                       extra.wideWidth, places.frames);
        if (CoversAny(frame, places.frames)) {
            ExtraSizes together{{}, {}, 0};
            for (const ExtraSizes& one : extras) {
                together.preferred = together.preferred.expandedTo(one.preferred);
                together.minimum = together.minimum.expandedTo(one.minimum);
                together.wideWidth = std::max(together.wideWidth, one.wideWidth);
            }
            // The tab bar comes on top of the largest size, but out of the smallest: the
            // strip that held the smallest window alone holds the tabs too.
            places.frames.clear();
            places.shared = PlaceClear(anchorFrame, together.preferred + QSize(0, tabBar),
                                       together.minimum, screens, together.wideWidth);
            return places;
        }
        places.frames.append(frame);
    }
    return places;
}

QPoint FirstPlaceOfMain(const QPoint& usual, const QSize& frameSize, const QRect& available) {
    return {Within(usual.x(), frameSize.width(), available.left(),
                   End(available.left(), available.width())),
            Within(usual.y(), frameSize.height() + kSmallestExtraFrameHeight, available.top(),
                   End(available.top(), available.height()))};
}

namespace {

// The place given last time, kept while the student leaves the window there.
constexpr char kPlaced[] = "phasoramaPlacedGeometry";
constexpr char kPreferred[] = "phasoramaPreferredSize";

} // namespace

bool RestorePlace(QWidget& window, const QByteArray& geometry) {
    if (geometry.isEmpty() || !window.isHidden()) {
        return false;
    }
    const QRect before = window.geometry();
    if (!window.restoreGeometry(geometry)) {
        window.setGeometry(before);
        return false;
    }
    // Screens change between runs: the place is taken only where it still lies wholly on one.
    const QRect restored = window.geometry();
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool onAScreen =
        std::any_of(screens.begin(), screens.end(), [&restored](const QScreen* screen) {
            return screen->availableGeometry().contains(restored);
        });
    if (!onAScreen) {
        window.setGeometry(before);
        return false;
    }
    // Not the place OpenBeside gave: so it is the student's, and kept.
    window.setProperty(kPlaced, QRect());
    return true;
}

bool OpenBeside(QWidget& window, const QWidget& anchor) {
    if (!window.isHidden() || anchor.screen() == nullptr) {
        return true;
    }
    const QVariant placed = window.property(kPlaced);
    if (placed.isValid() && placed.toRect() != window.geometry()) {
        return true;
    }
    // The size the window is laid out for, even where the last place had to shrink it.
    if (!window.property(kPreferred).isValid()) {
        window.setProperty(kPreferred, window.size());
    }
    // A window never shown has no frame yet; it gets the same decorations as the anchor.
    const QSize decorations = anchor.frameGeometry().size() - anchor.geometry().size();
    const QSize preferred = window.property(kPreferred).toSize() + decorations;
    const QSize minimum =
        QSize(window.minimumWidth(),
              std::max(window.minimumHeight(), kSmallestExtraFrameHeight - decorations.height())) +
        decorations;
    QList<QRect> screens{anchor.screen()->availableGeometry()};
    for (const QScreen* const screen : QGuiApplication::screens()) {
        if (screen != anchor.screen()) {
            screens.append(screen->availableGeometry());
        }
    }
    const int wideWidth = window.property("phasoramaWideWidth").toInt();
    // The other windows of the program on screen, which the new one keeps clear of where
    // there is room.
    QList<QRect> open;
    for (const QWidget* const other : QApplication::topLevelWidgets()) {
        if (other != &window && other != &anchor && other->isVisible() && !other->isMinimized() &&
            other->windowType() == Qt::Window) {
            open.append(other->frameGeometry());
        }
    }
    const QRect frame = PlaceClear(anchor.frameGeometry(), preferred, minimum, screens,
                                   wideWidth > 0 ? wideWidth + decorations.width() : 0, open);
    window.resize(frame.size() - decorations);
    window.move(frame.topLeft());
    window.setProperty(kPlaced, window.geometry());
    return !CoversAny(frame, open);
}

} // namespace phasorama
