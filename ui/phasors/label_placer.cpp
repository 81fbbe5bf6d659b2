// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasors/label_placer.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace phasorama {

namespace {

// The width of a phasor's line as drawn, without room beside it.
constexpr double kThinnest = 3.0;

// Steps of half a label's width and of a line, nearest first.
const std::vector<QPointF>& Shifts() {
    static const std::vector<QPointF> shifts = [] {
        std::vector<QPointF> all;
        for (int down = -8; down <= 8; ++down) {
            for (int across = -3; across <= 3; ++across) {
                all.emplace_back(across, down);
            }
        }
        std::stable_sort(all.begin(), all.end(), [](const QPointF& a, const QPointF& b) {
            return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
        });
        return all;
    }();
    return shifts;
}

} // namespace

bool LabelPlacer::Crosses(const QLineF& line, double width, const QRectF& box) {
    // The box grown by half the pen stands for the line's own width.
    const double half = width / 2.0;
    const QRectF grown = box.adjusted(-half, -half, half, half);
    if (grown.contains(line.p1()) || grown.contains(line.p2())) {
        return true;
    }
    const std::array<QLineF, 4> edges = {QLineF(grown.topLeft(), grown.topRight()),
                                         QLineF(grown.topRight(), grown.bottomRight()),
                                         QLineF(grown.bottomRight(), grown.bottomLeft()),
                                         QLineF(grown.bottomLeft(), grown.topLeft())};
    return std::any_of(edges.begin(), edges.end(), [&line](const QLineF& edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

void LabelPlacer::AvoidLine(const QLineF& line, double width) {
    lines_.push_back({line, width});
}

QRectF LabelPlacer::Place(QPointF at, QPointF direction, const QString& text,
                          const QColor& colour) {
    const QFontMetricsF metrics(painter_.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 2.0, metrics.height());
    const QPointF wanted = Wanted(at, direction, size);
    // Off the lines with room to spare; in a drawing too crowded for that, off the lines as
    // thin as they are drawn; and failing that across a line, which still reads, but never over
    // another label, which does not.
    std::optional<QRectF> box;
    for (const double lineWidth : {std::numeric_limits<double>::infinity(), kThinnest, -1.0}) {
        box = FreeNear(wanted, size, lineWidth);
        if (!box) {
            box = FreeAnywhere(wanted, size, lineWidth);
        }
        if (box) {
            break;
        }
    }
    const QRectF placed = box.value_or(Clamped(QRectF(wanted, size)));
    taken_.push_back(placed);
    painter_.setPen(colour);
    painter_.drawText(placed, Qt::AlignCenter, text);
    return placed;
}

// The label's corner beside the point, on the side the direction points to.
QPointF LabelPlacer::Wanted(QPointF at, QPointF direction, QSizeF size) {
    QPointF wanted;
    if (std::abs(direction.x()) < 0.3) {
        wanted.setX(at.x() - size.width() / 2.0);
    } else if (direction.x() > 0.0) {
        wanted.setX(at.x() + 6.0);
    } else {
        wanted.setX(at.x() - 6.0 - size.width());
    }
    if (std::abs(direction.y()) < 0.3) {
        wanted.setY(at.y() - size.height() / 2.0);
    } else if (direction.y() > 0.0) {
        wanted.setY(at.y() + 4.0);
    } else {
        wanted.setY(at.y() - 4.0 - size.height());
    }
    return wanted;
}

// The first free place among the steps around the wanted one.
std::optional<QRectF> LabelPlacer::FreeNear(QPointF wanted, QSizeF size, double lineWidth) const {
    for (const QPointF& shift : Shifts()) {
        const QRectF candidate =
            Clamped(QRectF(wanted + QPointF(shift.x() * (size.width() / 2.0 + 1.0),
                                            shift.y() * (size.height() + 1.0)),
                           size));
        if (IsFree(candidate, lineWidth)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Crowded near the point: the free place nearest to it anywhere in the area.
std::optional<QRectF> LabelPlacer::FreeAnywhere(QPointF wanted, QSizeF size,
                                                double lineWidth) const {
    std::optional<QRectF> box;
    double nearest = std::numeric_limits<double>::infinity();
    for (double y = area_.top(); y + size.height() <= area_.bottom() + 0.5;
         y += size.height() / 2.0) {
        for (double x = area_.left(); x + size.width() <= area_.right() + 0.5; x += 4.0) {
            const QRectF candidate(QPointF(x, y), size);
            const QPointF away = candidate.topLeft() - wanted;
            const double distance = away.x() * away.x() + away.y() * away.y();
            if (distance < nearest && IsFree(candidate, lineWidth)) {
                nearest = distance;
                box = candidate;
            }
        }
    }
    return box;
}

QRectF LabelPlacer::Clamped(QRectF box) const {
    box.moveLeft(
        std::clamp(box.left(), area_.left(), std::max(area_.left(), area_.right() - box.width())));
    box.moveTop(
        std::clamp(box.top(), area_.top(), std::max(area_.top(), area_.bottom() - box.height())));
    return box;
}

bool LabelPlacer::IsFree(const QRectF& box, double lineWidth) const {
    if (std::any_of(taken_.begin(), taken_.end(),
                    [&box](const QRectF& other) { return other.intersects(box); })) {
        return false;
    }
    return lineWidth < 0.0 ||
           std::none_of(lines_.begin(), lines_.end(), [&box, lineWidth](const Line& line) {
               return Crosses(line.line, std::min(line.width, lineWidth), box);
           });
}

} // namespace phasorama
