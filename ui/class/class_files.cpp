// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_files.h"

#include "error_report.h"
#include "file_reading.h"
#include "paper.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

ReportHeader HeaderOf(const TestSession& session, const QDateTime& when, const QLocale& locale) {
    return {WhenText(when, locale), session.code(), session.codeHolds(), session.score()};
}

} // namespace

void WriteWorksheetFile(const QString& path, const ExerciseCode& code, int count,
                        const QLocale& locale, const QString& dataFolder) {
    WriteWhole(path,
               [&](QSaveFile& file) { WriteWorksheetPdf(file, code, count, locale, dataFolder); });
}

void PrintWorksheet(QWidget* parent, const ExerciseCode& code, const QString& dataFolder) {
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
            QStringLiteral("/phasorama-%1-worksheet.pdf")
                .arg(QString::fromStdString(CodeText(code))));
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ClassFiles", "Print worksheet"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    DrawWorksheet(printer, code, kWorksheetExercises, QLocale(), dataFolder);
}

bool IsCsvPath(const QString& path) {
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

void WriteReportFile(const QString& path, const TestSession& session, const QDateTime& when,
                     const QLocale& locale) {
    const ReportHeader header = HeaderOf(session, when, locale);
    if (IsCsvPath(path)) {
        const QByteArray bytes = ReportCsv(session, header, locale);
        WriteWhole(path, [&bytes](QSaveFile& file) { file.write(bytes); });
        return;
    }
    WriteWhole(path, [&](QSaveFile& file) { WriteReportPdf(file, session, header, locale); });
}

QString DefaultReportPath(const ExerciseCode& code, const QDateTime& when) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Where the desktop made no Documents folder, the dialog would open wherever it was last.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(QStringLiteral("phasorama-%1-%2.pdf")
                                     .arg(QString::fromStdString(CodeText(code)),
                                          when.toString(QStringLiteral("yyyyMMdd-HHmm"))));
}

QString SaveReport(QWidget* parent, const TestSession& session) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString pdf = QCoreApplication::translate("ClassFiles", "PDF document (*.pdf)");
    const QString csv = QCoreApplication::translate("ClassFiles", "Spreadsheet table (*.csv)");
    QFileDialog dialog(parent, QCoreApplication::translate("ClassFiles", "Save report"),
                       DefaultReportPath(session.code(), now));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({pdf, csv});
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &csv](const QString& filter) {
            dialog.setDefaultSuffix(filter == csv ? QStringLiteral("csv") : QStringLiteral("pdf"));
        });
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // A closed list tells a screen reader nothing of the item the arrow keys chose; a change of
    // the focused control's name it does pass on.
    if (auto* const types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        const auto name = [types] {
            types->setAccessibleName(QCoreApplication::translate("ClassFiles", "File type: %1")
                                         .arg(types->currentText()));
        };
        name();
        QObject::connect(types, &QComboBox::currentIndexChanged, types, name);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().constFirst();
    // A name typed with neither suffix gets the one of the filter chosen.
    if (!IsCsvPath(path) && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path +=
            dialog.selectedNameFilter() == csv ? QStringLiteral(".csv") : QStringLiteral(".pdf");
    }
    WriteReportFile(path, session, now, QLocale());
    return path;
}

} // namespace phasorama
