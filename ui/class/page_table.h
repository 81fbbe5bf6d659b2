// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tables on paper: columns sized to the words they hold, rows wrapped or shortened, a heading
// that comes along onto every page the table runs onto.
#pragma once

#include "class/page_drawing.h"

#include <QFont>
#include <QList>
#include <QStringList>

#include <vector>

namespace phasorama {

// The columns of a table, sized to the words they hold: a column that may wrap gets at least
// the width of its longest word, one that may not gets the width of its longest cell, up to
// a cap beyond which its cells are shortened with an ellipsis.
struct Columns {
    std::vector<double> widths;
    std::vector<bool> wraps;
};

// The columns for the rows, the first of which is the heading in headingFont; wraps says of
// each column whether it may wrap.
Columns SizeColumns(const Pages& pages, const QList<QStringList>& rows, const QFont& font,
                    const QFont& headingFont, const std::vector<bool>& wraps);

// The first row is the table's heading: it stays with the row below it, and a table that runs
// onto the next page repeats it there, so every column keeps its name.
void Table(Pages& pages, const QList<QStringList>& rows, const Columns& columns,
           const QFont& heading, const QFont& body);

} // namespace phasorama
