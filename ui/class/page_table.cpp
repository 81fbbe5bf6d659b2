// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/page_table.h"

#include <QFontMetricsF>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace phasorama {

namespace {

// Sizes the columns of a table to their contents and draws it over as many pages as it needs.
// SizeColumns measures all cells and shares out the page width; Table then wraps or shortens each
// row to those widths, checks that it fits and draws it with a rule below. Both must be given the
// same fonts, or the widths do not suit the text. The first row is the heading and is repeated on
// each new page.
constexpr double kCellGap = 2; // millimetres between columns

double LongestWord(const QFontMetricsF& metrics, const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    double longest = 0;
    for (const QString& word : text.split(blanks)) {
        longest = std::max(longest, metrics.horizontalAdvance(word));
    }
    return longest;
}

// What each column's cells ask for: the width of its longest cell, and of its longest word.
struct CellWidths {
    std::vector<double> natural;
    std::vector<double> least;
};

// The first row is measured in the heading's font, the others in the body's. Cells beyond the
// column count are ignored, and short rows are allowed. The gap and one spare pixel are added, so
// a cell does not wrap or shorten in a column of exactly its own width.
CellWidths WidthsOfCells(const Pages& pages, const QList<QStringList>& rows, const QFont& font,
                         const QFont& headingFont, std::size_t count) {
    const QFontMetricsF metrics(font, pages.device());
    const QFontMetricsF headingMetrics(headingFont, pages.device());
    CellWidths widths{std::vector<double>(count, 0), std::vector<double>(count, 0)};
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QFontMetricsF& m = r == 0 ? headingMetrics : metrics;
        for (std::size_t c = 0; c < count && std::cmp_less(c, rows[r].size()); ++c) {
            const QString& cell = rows[r][static_cast<qsizetype>(c)];
            widths.natural[c] =
                std::max(widths.natural[c], m.horizontalAdvance(cell) + pages.mm(kCellGap) + 1);
            widths.least[c] =
                std::max(widths.least[c], LongestWord(m, cell) + pages.mm(kCellGap) + 1);
        }
    }
    return widths;
}

// One row of a table as it is drawn: each cell wrapped in its column or shortened with an
// ellipsis, and the height the tallest takes.
struct ShownRow {
    QStringList cells;
    double height = 0;
};

ShownRow Shown(const Pages& pages, const QStringList& cells, const Columns& columns,
               const QFont& font) {
    const QFontMetricsF metrics(font, pages.device());
    ShownRow row;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const auto c = static_cast<std::size_t>(i);
        // Takes off the gap that WidthsOfCells added. The use of at() means that a row with more
        // cells than columns throws.
        const double w = columns.widths.at(c) - pages.mm(kCellGap);
        const QString cell =
            columns.wraps.at(c) ? cells[i] : metrics.elidedText(cells[i], Qt::ElideRight, w);
        row.cells << cell;
        row.height = std::max(row.height, pages.HeightOf(cell, font, w));
    }
    return row;
}

// The height a row takes with the rule under it.
double RowSpace(const Pages& pages, const ShownRow& row) {
    // Must equal what DrawRow moves down, 0.5 mm before the rule and 1 mm after it, or the page
    // breaks in Table come at the wrong place.
    return row.height + pages.mm(1.5);
}

// Draws the row at the current line, with a rule under it.
void DrawRow(Pages& pages, const ShownRow& row, const Columns& columns, const QFont& font) {
    double x = 0;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        const double w = columns.widths.at(static_cast<std::size_t>(i));
        // Draw leaves the current line where it is, so all cells of the row start at the same
        // height; the row moves down once, by its tallest cell.
        pages.Draw(row.cells[i], font, x, w - pages.mm(kCellGap));
        x += w;
    }
    pages.DownBy(row.height + pages.mm(0.5));
    pages.painter().setPen(QPen(Qt::black, pages.mm(0.15)));
    pages.painter().drawLine(QPointF(0, pages.y()), QPointF(pages.width(), pages.y()));
    pages.painter().setPen(Qt::black);
    pages.Down(1);
}

} // namespace

Columns SizeColumns(const Pages& pages, const QList<QStringList>& rows, const QFont& font,
                    const QFont& headingFont, const std::vector<bool>& wraps) {
    const std::size_t count = wraps.size();
    const CellWidths cells = WidthsOfCells(pages, rows, font, headingFont, count);
    const std::vector<double>& natural = cells.natural;
    const double width = pages.width();
    const double cap = width * 0.3;
    Columns columns{std::vector<double>(count, 0), wraps};
    double fixed = 0;
    double wrapNatural = 0;
    for (std::size_t c = 0; c < count; ++c) {
        if (!wraps[c]) {
            // A column that does not wrap gets its natural width, but at most 30 % of the page,
            // and Shown shortens what is longer.
            columns.widths[c] = std::min(natural[c], cap);
            fixed += columns.widths[c];
        } else {
            wrapNatural += natural[c];
        }
    }
    const double rest = std::max(0.0, width - fixed);
    double given = 0;
    for (std::size_t c = 0; c < count; ++c) {
        if (wraps[c]) {
            // The wrapping columns share the rest in proportion to their natural widths. With 70
            // left and naturals of 120 and 20, they get 60 and 10.
            const double share = wrapNatural > 0 ? rest * natural[c] / wrapNatural : 0;
            // A column takes no more than its natural width, yet stays wide enough for its longest
            // word, which could not be wrapped.
            columns.widths[c] = std::max({cells.least[c], std::min(share, natural[c]), 0.0});
            given += columns.widths[c];
        }
    }
    // What is left over widens the last column, so the rule under a row spans the page.
    const double total = fixed + given;
    if (total < width && count > 0) {
        columns.widths[count - 1] += width - total;
    }
    return columns;
}

void Table(Pages& pages, const QList<QStringList>& rows, const Columns& columns,
           const QFont& heading, const QFont& body) {
    if (rows.isEmpty()) {
        return;
    }
    const ShownRow head = Shown(pages, rows.constFirst(), columns, heading);
    if (rows.size() == 1) {
        pages.Ensure(RowSpace(pages, head));
        DrawRow(pages, head, columns, heading);
        return;
    }
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const ShownRow row = Shown(pages, rows[r], columns, body);
        if (r == 1) {
            // Room is made for heading and first row together, so a heading does not stand alone
            // at the foot of a page.
            pages.Ensure(RowSpace(pages, head) + RowSpace(pages, row));
            DrawRow(pages, head, columns, heading);
        } else if (RowSpace(pages, row) > pages.room()) {
            pages.NewPage();
            DrawRow(pages, head, columns, heading);
        }
        DrawRow(pages, row, columns, body);
    }
}

} // namespace phasorama
