// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_files.h"

#include "error_report.h"
#include "file_reading.h"
#include "paper.h"
#include "safe_file.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include <exception>
#include <thread>

namespace phasorama {

namespace {

QString CannotWrite(const QString& fullPath) {
    return QCoreApplication::translate("ClassFiles", "The file %1 cannot be written").arg(fullPath);
}

// Runs work on a thread of its own, so that a long report or worksheet never holds the window:
// it keeps painting, and after a moment shows what it is doing. The student's input waits
// until the work is done, so the test it reads cannot change under it. Whatever the work
// throws is raised here.
template <typename Work> void RunAside(QWidget* parent, const QString& what, Work&& work) {
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QProgressDialog progress(what, QString(), 0, 0, parent);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setCancelButton(nullptr);
    progress.reset();
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, &progress, [&progress] {
        progress.setRange(0, 0);
        progress.show();
    });
    later.start(300);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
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

// Qt's print dialog tries the file it is to print into by opening it before it closes, and
// opening a named pipe waits for as long as nothing reads it. Its Print button first has the
// name looked at without opening it: what is not a regular file is refused in the error box
// and the dialog stays open for another name; anything else goes on to the dialog's own
// checks, which ask before a file is replaced.
void LookAtTheFileBeforePrinting(QPrintDialog& dialog) {
    auto* const buttons = dialog.findChild<QDialogButtonBox*>();
    auto* const fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (buttons == nullptr || fileName == nullptr) {
        return;
    }
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        // The name counts only while printing goes into a file.
        if (fileName->isEnabled() && !fileName->text().isEmpty()) {
            try {
                RefuseUnwritableTarget(fileName->text(), CannotWrite);
            } catch (const ProgramError& error) {
                ReportError(&dialog, QString::fromUtf8(error.what()));
                return;
            }
        }
        // Without the dialog's checks the file is still looked at once the dialog is closed.
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) {
            dialog.accept();
        }
    });
}

} // namespace

QByteArray WorksheetPdf(const ExerciseCode& code, int count, const QLocale& locale,
                        const QString& dataFolder) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    WriteWorksheetPdf(buffer, code, count, locale, dataFolder);
    return pdf;
}

void WriteWorksheetFile(const QString& path, const ExerciseCode& code, int count,
                        const QLocale& locale, const QString& dataFolder) {
    // Refused before the pages are made, which takes a while.
    RefuseUnwritableTarget(path, CannotWrite);
    WriteFileWhole(path, WorksheetPdf(code, count, locale, dataFolder), CannotWrite);
}

void WriteWorksheetToStandardOutput(const ExerciseCode& code, int count, const QLocale& locale,
                                    const QString& dataFolder) {
    WriteStandardOutput(WorksheetPdf(code, count, locale, dataFolder));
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
    LookAtTheFileBeforePrinting(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString file = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || file.isEmpty()) {
        DrawWorksheet(printer, code, kWorksheetExercises, QLocale(), dataFolder);
        return;
    }
    // Into a file the printer would write as it draws, waiting on a named pipe and leaving a
    // cut file on a full disk. The pages go into memory, laid out as the dialog set them, and
    // the file is written whole.
    RefuseUnwritableTarget(file, CannotWrite);
    const QLocale locale;
    const int resolution = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QString title = printer.docName();
    RunAside(parent, QCoreApplication::translate("ClassFiles", "Printing the worksheet\u2026"),
             [&] {
                 QByteArray pdf;
                 QBuffer buffer(&pdf);
                 buffer.open(QIODevice::WriteOnly);
                 {
                     QPdfWriter writer(&buffer);
                     writer.setResolution(resolution);
                     writer.setPageLayout(layout);
                     writer.setTitle(title);
                     writer.setCreator(QStringLiteral("Phasorama"));
                     DrawWorksheet(writer, code, kWorksheetExercises, locale, dataFolder);
                 }
                 WriteFileWhole(file, pdf, CannotWrite);
             });
}

bool IsCsvPath(const QString& path) {
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

void WriteReportFile(const QString& path, const TestSession& session, const QDateTime& when,
                     const QLocale& locale) {
    const ReportHeader header = HeaderOf(session, when, locale);
    RefuseUnwritableTarget(path, CannotWrite);
    if (IsCsvPath(path)) {
        WriteFileWhole(path, ReportCsv(session, header, locale), CannotWrite);
        return;
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    WriteReportPdf(buffer, session, header, locale);
    WriteFileWhole(path, pdf, CannotWrite);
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
    SaveReportAs(parent, path, session, now);
    return path;
}

void SaveReportAs(QWidget* parent, const QString& path, const TestSession& session,
                  const QDateTime& when) {
    const QLocale locale;
    RunAside(parent, QCoreApplication::translate("ClassFiles", "Saving the report\u2026"),
             [&] { WriteReportFile(path, session, when, locale); });
}

} // namespace phasorama
