// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet and the report on paper: pages drawn with QPainter onto a printer or a PDF, in
// the locale's language, number format and paper size, with the test's code on every page.
#pragma once

#include "phasorama/engine.h"

#include <QLocale>
#include <QPageSize>
#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace phasorama {

// Letter where the locale's country uses it (the United States and Canada), A4 elsewhere.
QPageSize PaperSizeFor(const QLocale& locale);

// The first count exercises of the code, each with its heading, diagram, givens and an empty
// answer grid, then the answer key with every asked value and the phase relation. The
// diagrams are read from the data folder's circuits/; one that cannot be read raises
// ProgramError before anything is drawn.
void DrawWorksheet(QPagedPaintDevice& device, const ExerciseCode& code, int count,
                   const QLocale& locale, const QString& dataFolder);

// DrawWorksheet into a PDF written to the device.
void WriteWorksheetPdf(QIODevice& output, const ExerciseCode& code, int count,
                       const QLocale& locale, const QString& dataFolder);

// What a report of a test says besides its questions.
struct ReportHeader {
    QString dateTime;
    ExerciseCode code;
    bool codeHolds = true;
    Score score;
};

// The report of the test so far as a PDF: its date and time, code, every checked question with
// the student's entries and their verdicts, the score and the statistics.
void WriteReportPdf(QIODevice& output, const TestSession& session, const ReportHeader& header,
                    const QLocale& locale);

// The same as a table for a spreadsheet, in UTF-8: a comma between fields, or a semicolon where
// the locale writes a decimal comma.
QByteArray ReportCsv(const TestSession& session, const ReportHeader& header, const QLocale& locale);

} // namespace phasorama
