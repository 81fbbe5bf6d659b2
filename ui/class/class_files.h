// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet and the report as files and on the printer. Every failure raises ProgramError
// with a message in the user's language; a file is replaced only once it is whole.
#pragma once

#include "class/marking.h"
#include "class/worksheet.h"

#include "phasorama/engine.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class QWidget;

namespace phasorama {

inline constexpr int kWorksheetExercises = 10;

// Writes the worksheet PDF to the path.
void WriteWorksheetFile(const QString& path, const ExerciseCode& code, int count,
                        const QLocale& locale, const QString& dataFolder);

// The most exercises a worksheet takes.
inline constexpr int kMostWorksheetExercises = 500;

// Writes the worksheet PDF to the program's standard output, which must not be a terminal.
void WriteWorksheetToStandardOutput(const ExerciseCode& code, int count, const QLocale& locale,
                                    const QString& dataFolder);

// Asks how many exercises, then for a printer in Qt's print dialog, a PDF file among them, and
// prints the worksheet of the code there, or only its key. Cancelling either prints nothing. A
// file is written only once its pages are whole, and only where it is a regular file or a new
// one.
void PrintWorksheet(QWidget* parent, const ExerciseCode& code, const QString& dataFolder,
                    WorksheetParts parts = WorksheetParts::ExercisesAndKey);

// Whether a path names a spreadsheet file rather than a PDF.
bool IsCsvPath(const QString& path);

// Marks the reports again and writes the class summary: CSV for a path ending in .csv, else
// PDF. Gives the marking.
ClassMarking WriteMarkingFile(const QString& path, const QStringList& reports,
                              const QLocale& locale);

// Asks for the reports to mark, starting in the folder, and where to write the summary, then
// writes it; says in a message box what was marked, naming the altered and the broken reports.
// Gives the folder the reports were taken from, if any were chosen.
std::optional<QString> MarkReportsInteractively(QWidget* parent, const QString& folder);

// Whose a report is.
struct Student {
    QString name;
    QString group;
};

// Writes the report of the test so far: CSV for a path ending in .csv, else PDF.
void WriteReportFile(const QString& path, const TestSession& session, const QDateTime& when,
                     const QLocale& locale, const Student& student = {});

// The name as part of a file name: what a file system or a shell would take otherwise is left
// out, and blanks become hyphens.
QString FileNamePart(const QString& text);

// The file the save dialog offers first: in the folder (the user's Documents folder, or the
// home folder where there is none, when it is empty or gone), named by the student, the code
// and the time.
QString DefaultReportPath(const ExerciseCode& code, const QDateTime& when, const QString& name = {},
                          const QString& folder = {});

// Asks whose the report is when the student is not yet known for this test (offering what is
// remembered), then where to save it, offering PDF and CSV in the folder, and writes it
// there. Gives the path written, nothing when cancelled.
std::optional<QString> SaveReport(QWidget* parent, const TestSession& session, Student& student,
                                  bool askWhose, const QString& folder = {});

// Writes the report to the path as Save report does once the path is chosen: made and written
// on a thread of its own while the window keeps painting and takes no input.
void SaveReportAs(QWidget* parent, const QString& path, const TestSession& session,
                  const QDateTime& when, const Student& student = {});

} // namespace phasorama
