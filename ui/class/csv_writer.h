// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tables for a spreadsheet, in UTF-8: a comma between fields, or a semicolon where the locale
// writes a decimal comma; a field is quoted where it holds the separator, a quote, a line break
// or blanks at its ends.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace phasorama {

class CsvWriter {
public:
    explicit CsvWriter(const QLocale& locale);

    void Row(const QStringList& cells);
    QByteArray bytes() const { return text_.toUtf8(); }

private:
    QString Field(QString cell) const;

    QChar separator_;
    QString text_;
};

// A cell of a table for a spreadsheet: text a spreadsheet would take for a formula (a name
// "=HYPERLINK(...)", an entry "+A1") is kept as text by an apostrophe before it; a plain number
// such as "-0,5" is left as it is. CsvCellText takes the apostrophe off again.
QString CsvSafeCell(const QString& cell);
QString CsvCellText(const QString& field);

} // namespace phasorama
