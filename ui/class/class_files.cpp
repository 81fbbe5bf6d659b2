// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_files.h"

#include "error_report.h"
#include "file_reading.h"
#include "paper.h"
#include "tfstudent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace phasorama {

namespace {

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
    throw ProgramError(
        QCoreApplication::translate("ClassFiles", "The file %1 cannot be written: %2")
            .arg(FullPath(path), reason)
            .toStdString());
}

// Runs write on a QSaveFile for the path and puts the file in place only when all went well.
template <typename Write> void WriteWhole(const QString& path, Write&& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        CannotWrite(path, file.errorString());
    }
    write(file);
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        CannotWrite(path, reason);
    }
    if (!file.commit()) {
        CannotWrite(path, file.errorString());
    }
}

// The locale's short form, but with the whole year: a report may be read years later.
QString WhenText(const QDateTime& when, const QLocale& locale) {
    QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return locale.toString(when, format);
}

ReportHeader HeaderOf(const TestSession& session, const QDateTime& when, const QLocale& locale,
                      const Student& student) {
    return {student.name,   student.group,       WhenText(when, locale),
            session.code(), session.codeHolds(), session.score()};
}

} // namespace

void WriteWorksheetFile(const QString& path, const ExerciseCode& code, int count,
                        const QLocale& locale, const QString& dataFolder) {
    WriteWhole(path,
               [&](QSaveFile& file) { WriteWorksheetPdf(file, code, count, locale, dataFolder); });
}

void PrintWorksheet(QWidget* parent, const ExerciseCode& code, const QString& dataFolder,
                    WorksheetParts parts) {
    bool chosen = false;
    const bool key = parts == WorksheetParts::KeyOnly;
    const int count = QInputDialog::getInt(
        parent,
        key ? QCoreApplication::translate("ClassFiles", "Print answer key")
            : QCoreApplication::translate("ClassFiles", "Print worksheet"),
        key ? QCoreApplication::translate("ClassFiles", "Exercises in the key:")
            : QCoreApplication::translate("ClassFiles", "Exercises on the worksheet:"),
        kWorksheetExercises, 1, kMostWorksheetExercises, 1, &chosen);
    if (!chosen) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(PaperSizeFor(QLocale()));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QCoreApplication::translate("ClassFiles", "Phasorama worksheet %1")
                           .arg(QString::fromStdString(CodeText(code))));
    // With no printer the dialog can only print to a file: it then goes beside the reports,
    // named by the code, unless the user names another. (A name set with printers present would
    // make the file the dialog's first choice.)
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFileName(
            QFileInfo(DefaultReportPath(code, QDateTime::currentDateTime())).absolutePath() +
            QLatin1Char('/') +
            (key ? QCoreApplication::translate("ClassFiles", "phasorama-%1-answer-key.pdf")
                 : QCoreApplication::translate("ClassFiles", "phasorama-%1-worksheet.pdf"))
                .arg(QString::fromStdString(CodeText(code))));
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(key ? QCoreApplication::translate("ClassFiles", "Print answer key")
                              : QCoreApplication::translate("ClassFiles", "Print worksheet"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    DrawWorksheet(printer, code, count, QLocale(), dataFolder, parts);
}

ClassMarking WriteMarkingFile(const QString& path, const QStringList& reports,
                              const QLocale& locale) {
    ClassMarking marking = MarkReports(reports);
    if (IsCsvPath(path)) {
        const QByteArray bytes = MarkingCsv(marking, locale);
        WriteWhole(path, [&bytes](QSaveFile& file) { file.write(bytes); });
    } else {
        WriteWhole(path, [&](QSaveFile& file) { WriteMarkingPdf(file, marking, locale); });
    }
    return marking;
}

namespace {

QString MarkingOutcome(const ClassMarking& marking) {
    QStringList altered;
    for (const MarkedReport& report : marking.reports) {
        if (!report.alterations.isEmpty()) {
            const QString file = QFileInfo(report.file).fileName();
            altered << (report.name.isEmpty() ? file
                                              : QStringLiteral("%1 (%2)").arg(report.name, file));
        }
    }
    QString text = QCoreApplication::translate("ClassFiles", "Reports marked: %1.")
                       .arg(marking.reports.size());
    if (!altered.isEmpty()) {
        text += QLatin1Char('\n') + QCoreApplication::translate("ClassFiles", "Altered: %1")
                                        .arg(altered.join(QStringLiteral(", ")));
    }
    if (!marking.broken.isEmpty()) {
        text += QLatin1Char('\n') + QCoreApplication::translate("ClassFiles", "Not marked: %1")
                                        .arg(marking.broken.join(QLatin1Char('\n')));
    }
    return text;
}

} // namespace

std::optional<QString> MarkReportsInteractively(QWidget* parent, const QString& folder) {
    const QStringList reports = QFileDialog::getOpenFileNames(
        parent, QCoreApplication::translate("ClassFiles", "Mark reports"), folder,
        QCoreApplication::translate("ClassFiles", "Spreadsheet table (*.csv)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (reports.isEmpty()) {
        return std::nullopt;
    }
    const QString chosenFolder = QFileInfo(reports.constFirst()).absolutePath();
    const QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("ClassFiles", "Save class summary"),
        chosenFolder + QLatin1Char('/') +
            QCoreApplication::translate("ClassFiles", "class-summary.pdf"),
        QCoreApplication::translate("ClassFiles", "PDF document (*.pdf)") + QStringLiteral(";;") +
            QCoreApplication::translate("ClassFiles", "Spreadsheet table (*.csv)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) {
        return chosenFolder;
    }
    const ClassMarking marking = WriteMarkingFile(path, reports, QLocale());
    QMessageBox::information(parent, QCoreApplication::translate("ClassFiles", "Mark reports"),
                             MarkingOutcome(marking));
    return chosenFolder;
}

bool IsCsvPath(const QString& path) {
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

void WriteReportFile(const QString& path, const TestSession& session, const QDateTime& when,
                     const QLocale& locale, const Student& student) {
    const ReportHeader header = HeaderOf(session, when, locale, student);
    if (IsCsvPath(path)) {
        const QByteArray bytes = ReportCsv(session, header, locale);
        WriteWhole(path, [&bytes](QSaveFile& file) { file.write(bytes); });
        return;
    }
    WriteWhole(path, [&](QSaveFile& file) { WriteReportPdf(file, session, header, locale); });
}

QString FileNamePart(const QString& text) {
    QString part;
    for (const QChar c : text.simplified()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ||
            c == QLatin1Char('.')) {
            part += c;
        } else if (c.isSpace()) {
            part += QLatin1Char('-');
        }
    }
    // A leading dot would hide the file, a leading hyphen read as an option.
    while (part.startsWith(QLatin1Char('.')) || part.startsWith(QLatin1Char('-'))) {
        part.remove(0, 1);
    }
    return part.left(60);
}

QString DefaultReportPath(const ExerciseCode& code, const QDateTime& when, const QString& name,
                          const QString& folder) {
    QString where = folder;
    if (where.isEmpty() || !QFileInfo(where).isDir()) {
        where = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    // Where the desktop made no Documents folder, the dialog would open wherever it was last.
    if (where.isEmpty() || !QFileInfo(where).isDir()) {
        where = QDir::homePath();
    }
    const QString who = FileNamePart(name);
    return QDir(where).filePath(QStringLiteral("%1-%2-%3.pdf")
                                    .arg(who.isEmpty() ? QStringLiteral("phasorama") : who,
                                         QString::fromStdString(CodeText(code)),
                                         when.toString(QStringLiteral("yyyyMMdd-HHmm"))));
}

std::optional<QString> SaveReport(QWidget* parent, const TestSession& session, Student& student,
                                  bool askWhose, const QString& folder) {
    if (askWhose || student.name.isEmpty()) {
        TfStudent whose(student.name, student.group, parent);
        if (whose.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        student = {whose.name(), whose.group()};
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString pdf = QCoreApplication::translate("ClassFiles", "PDF document (*.pdf)");
    const QString csv = QCoreApplication::translate("ClassFiles", "Spreadsheet table (*.csv)");
    QFileDialog dialog(parent, QCoreApplication::translate("ClassFiles", "Save report"),
                       DefaultReportPath(session.code(), now, student.name, folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({pdf, csv});
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &csv](const QString& filter) {
            dialog.setDefaultSuffix(filter == csv ? QStringLiteral("csv") : QStringLiteral("pdf"));
        });
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    QString path = dialog.selectedFiles().constFirst();
    // A name typed with neither suffix gets the one of the filter chosen.
    if (!IsCsvPath(path) && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path +=
            dialog.selectedNameFilter() == csv ? QStringLiteral(".csv") : QStringLiteral(".pdf");
    }
    WriteReportFile(path, session, now, QLocale(), student);
    return path;
}

} // namespace phasorama
