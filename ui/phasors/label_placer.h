// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The placing of the phasor drawing's texts: each beside its point, off the texts placed before
// it and off the phasors' lines, and inside its area, so that no value hides another or is
// crossed by an arrow at any size of the window.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace phasorama {

class LabelPlacer {
public:
    LabelPlacer(QPainter& painter, const QRectF& area) : painter_(painter), area_(area) {}

    // A place no label may take, such as a caption drawn before.
    void Reserve(const QRectF& box) { taken_.push_back(box); }

    // A line drawn as wide as the pen, which no label may cross.
    void AvoidLine(const QLineF& line, double width);

    // Draws the text on the side the direction points to; where that is taken, at the nearest
    // free place, off the lines too where the drawing has room for that. Returns the box it
    // took.
    QRectF Place(QPointF at, QPointF direction, const QString& text, const QColor& colour);

    const std::vector<QRectF>& taken() const { return taken_; }

    // Whether the line, drawn as wide as given, crosses the box.
    static bool Crosses(const QLineF& line, double width, const QRectF& box);

private:
    struct Line {
        QLineF line;
        double width = 0.0;
    };

    static QPointF Wanted(QPointF at, QPointF direction, QSizeF size);
    // offLines: also off every line to avoid.
    std::optional<QRectF> FreeNear(QPointF wanted, QSizeF size, double lineWidth) const;
    std::optional<QRectF> FreeAnywhere(QPointF wanted, QSizeF size, double lineWidth) const;
    QRectF Clamped(QRectF box) const;
    bool IsFree(const QRectF& box, double lineWidth) const;

    QPainter& painter_;
    QRectF area_;
    std::vector<QRectF> taken_;
    std::vector<Line> lines_;
};

} // namespace phasorama
