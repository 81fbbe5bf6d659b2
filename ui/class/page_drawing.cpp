// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/page_drawing.h"

#include "class/class_texts.h"
#include "support/error_report.h"
#include "working/working_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <utility>
#include <vector>

namespace phasorama {

// Picks paper and PDF settings and lays text down the pages of one document. Pages keeps a current
// line, y_, in device pixels: Draw paints at it without moving it, while Line makes room, draws
// and moves below. Callers that use Draw must therefore call Ensure first and Down or DownBy
// afterwards. Each new page runs through StartPage, which draws the header and puts the current
// line back to the top.
QPageSize PaperSizeFor(const QLocale& locale) {
    const QLocale::Territory territory = locale.territory();
    if (territory == QLocale::UnitedStates || territory == QLocale::Canada) {
        return {QPageSize::Letter};
    }
    return {QPageSize::A4};
}

void SetUpPdf(QPdfWriter& writer, const QLocale& locale, const QString& title) {
    writer.setResolution(300);
    writer.setPageSize(PaperSizeFor(locale));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Phasorama"));
}

// Pixels per millimetre come from the device's resolution: at 300 dots per inch, 300 / 25.4 is
// about 11.8. Positions start at 0, 0 and end at the device's width and height.
Pages::Pages(QPagedPaintDevice& device, std::function<QString(int)> header)
    : device_(device), painter_(&device), header_(std::move(header)),
      mm_(device.logicalDpiX() / 25.4), area_(0, 0, device.width(), device.height()) {
    // A printer that cannot be opened would otherwise take nothing and seem to print.
    if (!painter_.isActive()) {
        throw ProgramError(
            QCoreApplication::translate("Paper", "The pages cannot be printed or written.")
                .toStdString());
    }
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    StartPage();
}

QPaintDevice* Pages::device() const {
    return &device_;
}

void Pages::Ensure(double height) {
    // The second condition keeps a block taller than a page from turning pages in vain: on a fresh
    // page it is drawn where it is.
    if (y_ + height > area_.bottom() && y_ > top_) {
        NewPage();
    }
}

void Pages::NewPage() {
    device_.newPage();
    ++page_;
    StartPage();
}

QFont Pages::Font(double points, bool bold) const {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double Pages::HeightOf(const QString& text, const QFont& font, double width) const {
    const QFontMetricsF metrics(font, &device_);
    // The rectangle is made far taller than any page, so that the width alone decides where the
    // text wraps.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
        .height();
}

double Pages::Draw(const QString& text, const QFont& font, double x, double width,
                   Qt::Alignment alignment) {
    const double height = HeightOf(text, font, width);
    painter_.setFont(font);
    painter_.drawText(QRectF(x, y_, width, height),
                      static_cast<int>(Qt::TextWordWrap) | static_cast<int>(alignment.toInt()),
                      text);
    return height;
}

void Pages::Line(const QString& text, const QFont& font) {
    const double height = HeightOf(text, font, width());
    Ensure(height);
    Draw(text, font, 0, width());
    y_ += height;
}

void Pages::StartPage() {
    const QFont font = Font(8);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    // One letter gives the height of a single header line; the rule and the top of the text are
    // placed from it.
    const double height = HeightOf(QStringLiteral("X"), font, width());
    painter_.drawText(QRectF(0, 0, width(), height), Qt::AlignLeft, header_(page_));
    painter_.drawLine(QPointF(0, height + mm(1)), QPointF(width(), height + mm(1)));
    top_ = height + mm(5);
    y_ = top_;
}

QString PageHeader(const QString& what, const ExerciseCode& code, bool holds, int page) {
    return QCoreApplication::translate("Paper", "Phasorama \u2014 %1 \u2014 %2 \u2014 page %3")
        .arg(what, texts::CodeLine(code, holds))
        .arg(page);
}

void DrawWorking(Pages& pages, const Working& working, const NumberFormat& format) {
    const QFont small = pages.Font(8);
    const std::vector<WorkingLine> lines = WorkingLines(working, format);
    // Leaves out the first and the last line: of five, those at 1, 2 and 3 are drawn. Writing i +
    // 1 < size instead of i < size - 1 avoids wrapping round when there are no lines.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        pages.Line(lines[i].typeset, small);
    }
}

} // namespace phasorama
