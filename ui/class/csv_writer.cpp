// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/csv_writer.h"

#include <QRegularExpression>

namespace phasorama {

namespace {

// Text a spreadsheet would read as a formula: it starts with one of the signs that begin one
// and is no plain number, or it is such a text with the apostrophe that guards it already.
bool TakenForFormula(QStringView cell) {
    // A loop, not a call per apostrophe: the cell may come from a file of any length.
    while (cell.startsWith(QLatin1Char('\''))) {
        cell = cell.mid(1);
    }
    if (cell.isEmpty() || !QStringLiteral("=+-@\t\r").contains(cell.front())) {
        return false;
    }
    static const QRegularExpression plainNumber(
        QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)*([eE][+-]?[0-9]+)?$"));
    return !plainNumber.match(cell).hasMatch();
}

} // namespace

CsvWriter::CsvWriter(const QLocale& locale)
    : separator_(locale.decimalPoint() == QStringLiteral(",") ? QChar(';') : QChar(',')) {}

void CsvWriter::Row(const QStringList& cells) {
    QStringList fields;
    for (const QString& cell : cells) {
        fields << Field(cell);
    }
    text_ += fields.join(separator_) + QStringLiteral("\r\n");
}

QString CsvWriter::Field(QString cell) const {
    cell = CsvSafeCell(cell);
    if (cell.contains(separator_) || cell.contains(QLatin1Char('"')) ||
        cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r')) ||
        cell.trimmed() != cell) {
        cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

QString CsvSafeCell(const QString& cell) {
    return TakenForFormula(cell) ? QLatin1Char('\'') + cell : cell;
}

QString CsvCellText(const QString& field) {
    return field.startsWith(QLatin1Char('\'')) && TakenForFormula(QStringView(field).mid(1))
               ? field.mid(1)
               : field;
}

} // namespace phasorama
