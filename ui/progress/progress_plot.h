// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Success per day as a line over the calendar, drawn with QPainter in the palette's colours; the
// same numbers stand in the table beside it for a screen reader.
#pragma once

#include <QDate>
#include <QWidget>

#include <vector>

namespace phasorama {

struct PlotPoint {
    QDate day;
    // 0 to 100.
    double success = 0.0;
};

class ProgressPlot : public QWidget {
    Q_OBJECT

public:
    explicit ProgressPlot(QWidget* parent = nullptr);

    void SetPoints(std::vector<PlotPoint> points);
    const std::vector<PlotPoint>& points() const { return points_; }

    // Where a day's point is drawn, in the widget's pixels.
    QPointF PointAt(const PlotPoint& point) const;
    // The rectangle the line is drawn in, inside the axes.
    QRectF PlotArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PlotPoint> points_;
};

} // namespace phasorama
