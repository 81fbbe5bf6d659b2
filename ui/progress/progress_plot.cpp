// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress_plot.h"

#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <limits>
#include <utility>

namespace phasorama {

// Draws success in percent against the day as a line chart. SetPoints stores the points and asks
// for a repaint; paintEvent then draws grid, dates, line and dots, placing line and dots through
// PointAt. The points must come in day order, since the first and last are taken as the ends of
// the time axis.
ProgressPlot::ProgressPlot(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background first, so paintEvent has to fill the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProgressPlot::SetPoints(std::vector<PlotPoint> points) {
    points_ = std::move(points);
    update();
}

QSize ProgressPlot::sizeHint() const {
    return {480, 300};
}

QSize ProgressPlot::minimumSizeHint() const {
    return {240, 160};
}

QRectF ProgressPlot::PlotArea() const {
    const QFontMetricsF metrics(font());
    // Room for "100 %" at the left and a date below.
    const qreal left = metrics.horizontalAdvance(QStringLiteral("100 %")) + 10.0;
    const qreal bottom = metrics.height() + 10.0;
    // Half a text height is kept free at the top because the "100 %" label is centred on the
    // uppermost grid line and would otherwise be cut.
    return {left, metrics.height() / 2.0 + 4.0, width() - left - 12.0,
            height() - bottom - metrics.height() / 2.0 - 4.0};
}

QPointF ProgressPlot::PointAt(const PlotPoint& point) const {
    const QRectF area = PlotArea();
    // The centre serves a single point, and also several points that all fall on one day, where
    // the span is 0 and cannot be divided by.
    double x = area.center().x();
    if (points_.size() > 1) {
        const qint64 span = points_.front().day.daysTo(points_.back().day);
        if (span > 0) {
            x = area.left() + area.width() *
                                  static_cast<double>(points_.front().day.daysTo(point.day)) /
                                  static_cast<double>(span);
        }
    }
    // Screen y grows downwards, so success is subtracted from the bottom: with the bottom at 210
    // and a height of 200, 75 percent lies at 60. Values outside 0 to 100 are held at the edge.
    const double y = area.bottom() - area.height() * std::clamp(point.success, 0.0, 100.0) / 100.0;
    return {x, y};
}

void ProgressPlot::PaintGrid(QPainter& painter, const QRectF& area) const {
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.25);
    for (const int percent : {0, 50, 100}) {
        const qreal y = area.bottom() - area.height() * percent / 100.0;
        painter.setPen(QPen(grid, 1.0));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(text);
        const QRectF label(0.0, y - 10.0, area.left() - 6.0, 20.0);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 %").arg(percent));
    }
}

void ProgressPlot::PaintDays(QPainter& painter, const QRectF& area) const {
    const QLocale locale;
    painter.setPen(palette().color(QPalette::Text));
    const QRectF dates(area.left(), area.bottom() + 4.0, area.width(), height() - area.bottom());
    painter.drawText(dates, Qt::AlignLeft | Qt::AlignTop,
                     locale.toString(points_.front().day, QLocale::ShortFormat));
    if (points_.size() > 1) {
        painter.drawText(dates, Qt::AlignRight | Qt::AlignTop,
                         locale.toString(points_.back().day, QLocale::ShortFormat));
    }
}

QPolygonF ProgressPlot::LineVertices() const {
    // Years of days share the pixels: one vertex per pixel column, at the mean of its days, so
    // that the line costs the same whatever the span.
    QPolygonF vertices;
    double columnSum = 0.0;
    int columnDays = 0;
    int column = std::numeric_limits<int>::min();
    // Points at x 10.2, 10.7 and 11.4 fall into columns 10, 10 and 11 and give two vertices, the
    // first at the mean height of its two days. This relies on the day order, which keeps a
    // column's points together.
    for (const PlotPoint& point : points_) {
        const QPointF at = PointAt(point);
        const int x = static_cast<int>(at.x());
        // The count is 0 only before the first point, when there is no column to close yet.
        if (x != column && columnDays > 0) {
            vertices << QPointF(column, columnSum / columnDays);
            columnSum = 0.0;
            columnDays = 0;
        }
        column = x;
        columnSum += at.y();
        ++columnDays;
    }
    // The loop closes a column only when the next begins, so the last is added here. There must be
    // at least one point, or this divides zero by zero.
    vertices << QPointF(column, columnSum / columnDays);
    // Each vertex stands for at least one day, so equal counts mean that no column was shared.
    if (vertices.size() == static_cast<qsizetype>(points_.size())) {
        // Every day stands apart: drawn at its own place, not at its column.
        vertices.clear();
        for (const PlotPoint& point : points_) {
            vertices << PointAt(point);
        }
    }
    return vertices;
}

void ProgressPlot::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = PlotArea();
    PaintGrid(painter, area);
    // The return matters as well as the message: the dates and the line below both need at least
    // one point.
    if (points_.empty()) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("No test checked yet."));
        return;
    }
    PaintDays(painter, area);
    const QColor line = palette().color(QPalette::Highlight);
    painter.setPen(QPen(line, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(LineVertices());
    // A dot for each day while they stand apart; years of days make the line alone.
    if (area.width() / static_cast<double>(points_.size()) >= 6.0) {
        painter.setBrush(line);
        for (const PlotPoint& point : points_) {
            painter.drawEllipse(PointAt(point), 3.0, 3.0);
        }
    }
}

} // namespace phasorama
