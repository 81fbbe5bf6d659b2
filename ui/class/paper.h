// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet and the report on paper: pages drawn with QPainter onto a printer or a PDF, in
// the locale's language, number format and paper size, with the test's code on every page.
#pragma once

#include "phasorama/engine.h"

#include <QLocale>
#include <QPageSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class QIODevice;
class QPagedPaintDevice;

namespace phasorama {

// Letter where the locale's country uses it (the United States and Canada), A4 elsewhere.
QPageSize PaperSizeFor(const QLocale& locale);

// What of a worksheet is printed: the key apart is for the teacher.
enum class WorksheetParts : std::uint8_t { ExercisesAndKey, ExercisesOnly, KeyOnly };

// Packs blocks of the given heights onto pages, the first of which has room firstPage and
// every other page: each page takes, in order, every block still left that fits what remains.
// Gives the blocks' indices page by page.
std::vector<std::vector<std::size_t>> PackExercises(const std::vector<double>& heights,
                                                    double firstPage, double page);

// The first count exercises of the code, each with its heading, diagram, givens and an empty
// answer grid, then the answer key with every asked value and the phase relation. The
// diagrams are read from the data folder's circuits/; one that cannot be read raises
// ProgramError before anything is drawn.
void DrawWorksheet(QPagedPaintDevice& device, const ExerciseCode& code, int count,
                   const QLocale& locale, const QString& dataFolder,
                   WorksheetParts parts = WorksheetParts::ExercisesAndKey);

// DrawWorksheet into a PDF written to the device.
void WriteWorksheetPdf(QIODevice& output, const ExerciseCode& code, int count,
                       const QLocale& locale, const QString& dataFolder,
                       WorksheetParts parts = WorksheetParts::ExercisesAndKey);

// What a report of a test says besides its questions.
struct ReportHeader {
    // Who the report is of, and their class; either may be empty.
    QString student;
    QString group;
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

// A cell of a table for a spreadsheet: text a spreadsheet would take for a formula (a name
// "=HYPERLINK(...)", an entry "+A1") is kept as text by an apostrophe before it; a plain number
// such as "-0,5" is left as it is. CsvCellText takes the apostrophe off again.
QString CsvSafeCell(const QString& cell);
QString CsvCellText(const QString& field);

} // namespace phasorama
