// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/class_files.h"

#include "class/class_summary.h"
#include "class/page_drawing.h"
#include "class/report_csv.h"
#include "class/report_pdf.h"
#include "class/tfstudent.h"
#include "class/worksheet.h"
#include "support/error_report.h"
#include "support/file_reading.h"
#include "support/safe_file.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include <exception>
#include <optional>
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

ReportHeader HeaderOf(const TestSession& session, const QDateTime& when, const QLocale& locale,
                      const Student& student) {
    return {student.name,   student.group,       WhenText(when, locale),
            session.code(), session.codeHolds(), session.score()};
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

namespace {

QString PrintTitle(bool key) {
    return key ? QCoreApplication::translate("ClassFiles", "Print answer key")
               : QCoreApplication::translate("ClassFiles", "Print worksheet");
}

std::optional<int> AskExerciseCount(QWidget* parent, bool key) {
    bool chosen = false;
    const int count = QInputDialog::getInt(
        parent, PrintTitle(key),
        key ? QCoreApplication::translate("ClassFiles", "Exercises in the key:")
            : QCoreApplication::translate("ClassFiles", "Exercises on the worksheet:"),
        kWorksheetExercises, 1, kMostWorksheetExercises, 1, &chosen);
    return chosen ? std::optional<int>(count) : std::nullopt;
}

void SetUpPrinter(QPrinter& printer, const ExerciseCode& code, bool key) {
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
}

// Into a file the printer would write as it draws, waiting on a named pipe and leaving a cut
// file on a full disk. The pages go into memory, laid out as the dialog set them, and the file
// is written whole.
void PrintIntoFile(QWidget* parent, const QPrinter& printer, const ExerciseCode& code, int count,
                   const QString& dataFolder, WorksheetParts parts) {
    const QString file = printer.outputFileName();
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
                     DrawWorksheet(writer, code, count, locale, dataFolder, parts);
                 }
                 WriteFileWhole(file, pdf, CannotWrite);
             });
}

} // namespace

void PrintWorksheet(QWidget* parent, const ExerciseCode& code, const QString& dataFolder,
                    WorksheetParts parts) {
    const bool key = parts == WorksheetParts::KeyOnly;
    const std::optional<int> count = AskExerciseCount(parent, key);
    if (!count) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, code, key);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(PrintTitle(key));
    LookAtTheFileBeforePrinting(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        DrawWorksheet(printer, code, count.value(), QLocale(), dataFolder, parts);
        return;
    }
    PrintIntoFile(parent, printer, code, count.value(), dataFolder, parts);
}

ClassMarking WriteMarkingFile(const QString& path, const QStringList& reports,
                              const QLocale& locale) {
    // Refused before the reports are read, which takes a while for a class.
    RefuseUnwritableTarget(path, CannotWrite);
    ClassMarking marking = MarkReports(reports);
    if (IsCsvPath(path)) {
        WriteFileWhole(path, MarkingCsv(marking, locale), CannotWrite);
        return marking;
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    WriteMarkingPdf(buffer, marking, locale);
    WriteFileWhole(path, pdf, CannotWrite);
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

QString FileNamePart(const QString& text) {
    QString part;
    const QString simplified = text.simplified();
    for (const QChar c : simplified) {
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
        return std::nullopt;
    }
    QString path = dialog.selectedFiles().constFirst();
    // A name typed with neither suffix gets the one of the filter chosen.
    if (!IsCsvPath(path) && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path +=
            dialog.selectedNameFilter() == csv ? QStringLiteral(".csv") : QStringLiteral(".pdf");
    }
    SaveReportAs(parent, path, session, now, student);
    return path;
}

void SaveReportAs(QWidget* parent, const QString& path, const TestSession& session,
                  const QDateTime& when, const Student& student) {
    const QLocale locale;
    RunAside(parent, QCoreApplication::translate("ClassFiles", "Saving the report\u2026"),
             [&] { WriteReportFile(path, session, when, locale, student); });
}

} // namespace phasorama
