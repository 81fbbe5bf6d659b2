// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every page on paper shares: the paper size of the locale, the PDF's set-up, the pages
// with their header line and current line, their fonts, and the working of an exercise.
#pragma once

#include "phasorama/engine.h"

#include <QFont>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPdfWriter;

namespace phasorama {

// Letter where the locale's country uses it (the United States and Canada), A4 elsewhere.
QPageSize PaperSizeFor(const QLocale& locale);

// The resolution, paper, margins, title and creator of every PDF the program writes.
void SetUpPdf(QPdfWriter& writer, const QLocale& locale, const QString& title);

// Where the next line goes on the pages of one document, and the header every page carries.
class Pages {
public:
    // Raises ProgramError when the device cannot be painted on.
    Pages(QPagedPaintDevice& device, std::function<QString(int)> header);

    double mm(double millimetres) const { return millimetres * mm_; }
    double width() const { return area_.width(); }
    double y() const { return y_; }
    // The height left on this page, and on a page of its own below its header.
    double room() const { return area_.bottom() - y_; }
    double pageRoom() const { return area_.bottom() - top_; }
    void Down(double millimetres) { y_ += mm(millimetres); }
    void DownBy(double pixels) { y_ += pixels; }
    QPainter& painter() { return painter_; }
    QPaintDevice* device() const;

    // A new page unless the height still fits on this one.
    void Ensure(double height);
    void NewPage();

    QFont Font(double points, bool bold = false) const;

    // The height the text takes when wrapped to the width.
    double HeightOf(const QString& text, const QFont& font, double width) const;

    // Draws the text wrapped at x within width from the current line; returns its height.
    double Draw(const QString& text, const QFont& font, double x, double width,
                Qt::Alignment alignment = Qt::AlignLeft);

    // One line of text across the page, moving the current line below it.
    void Line(const QString& text, const QFont& font);

private:
    void StartPage();

    QPagedPaintDevice& device_;
    QPainter painter_;
    std::function<QString(int)> header_;
    double mm_;
    QRectF area_;
    double top_ = 0;
    double y_ = 0;
    int page_ = 1;
};

// "Phasorama — worksheet — Code: … — page 2".
QString PageHeader(const QString& what, const ExerciseCode& code, bool holds, int page);

// The working line by line, below what it explains; the stated values and the phase relation
// stand there already.
void DrawWorking(Pages& pages, const Working& working, const NumberFormat& format);

} // namespace phasorama
