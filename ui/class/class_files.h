// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet and the report as files and on the printer. Every failure raises ProgramError
// with a message in the user's language; a file is replaced only once it is whole.
#pragma once

#include "phasorama/engine.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

class QWidget;

namespace phasorama {

inline constexpr int kWorksheetExercises = 10;

// Writes the worksheet PDF to the path.
void WriteWorksheetFile(const QString& path, const ExerciseCode& code, int count,
                        const QLocale& locale, const QString& dataFolder);

// Writes the worksheet PDF to the program's standard output, which must not be a terminal.
void WriteWorksheetToStandardOutput(const ExerciseCode& code, int count, const QLocale& locale,
                                    const QString& dataFolder);

// Asks for a printer in Qt's print dialog, a PDF file among them, and prints the worksheet of
// the code there. Cancelling prints nothing. A file is written only once its pages are whole,
// and only where it is a regular file or a new one.
void PrintWorksheet(QWidget* parent, const ExerciseCode& code, const QString& dataFolder);

// Whether a path names a spreadsheet file rather than a PDF.
bool IsCsvPath(const QString& path);

// Writes the report of the test so far: CSV for a path ending in .csv, else PDF.
void WriteReportFile(const QString& path, const TestSession& session, const QDateTime& when,
                     const QLocale& locale);

// The file the save dialog offers first: in the user's Documents folder (the home folder where
// there is none), named by the code and the time.
QString DefaultReportPath(const ExerciseCode& code, const QDateTime& when);

// Asks where to save the report, offering PDF and CSV, and writes it there. Returns the file
// written; empty when the student cancelled.
QString SaveReport(QWidget* parent, const TestSession& session);

// Writes the report to the path as Save report does once the path is chosen: made and written
// on a thread of its own while the window keeps painting and takes no input.
void SaveReportAs(QWidget* parent, const QString& path, const TestSession& session,
                  const QDateTime& when);

} // namespace phasorama
