// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"
#include "app/start.h"
#include "class/class_files.h"
#include "class/class_texts.h"
#include "main/tfkelvane.h"
#include "progress/progress_store.h"
#include "support/data_folder.h"
#include "support/error_report.h"
#include "support/safe_file.h"
#include "support/settings.h"
#include "support/start_code.h"
#include "support/translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Writes the worksheet without opening a window and says where, with the code to reprint it.
int WriteWorksheet(const QApplication& application, const phasorama::StartOptions& options) {
    // Relative to where the program was started, not to its data folder.
    const QString output = QFileInfo(*options.worksheet).absoluteFilePath();
    const QStringList candidates =
        phasorama::DataFolderCandidates(QDir::currentPath(), QApplication::applicationDirPath());
    const std::optional<QString> dataFolder = phasorama::FindDataFolder(candidates);
    if (!dataFolder) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(phasorama::MissingDataMessage(candidates)));
        return EXIT_FAILURE;
    }
    const phasorama::ExerciseCode code = options.code.value_or(phasorama::StartCode());
    // "-" or /dev/stdout: the PDF is the output, so the code to reprint it goes to stderr.
    const bool toStandardOutput = phasorama::NamesStandardOutput(*options.worksheet);
    try {
        if (toStandardOutput) {
            phasorama::WriteWorksheetToStandardOutput(code, options.count, QLocale(), *dataFolder);
        } else {
            phasorama::WriteWorksheetFile(output, code, options.count, QLocale(), *dataFolder);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(application.applicationName()),
                     error.what());
        return EXIT_FAILURE;
    }
    if (toStandardOutput) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(phasorama::texts::CodeLine(code, true)));
    } else {
        std::printf("%s\n%s\n", qUtf8Printable(output),
                    qUtf8Printable(phasorama::texts::CodeLine(code, true)));
    }
    return EXIT_SUCCESS;
}

// Marks the reports again and writes the class summary, without a window; names on the error
// stream every report that was altered or could not be read.
int MarkReports(const QApplication& application, const phasorama::StartOptions& options) {
    const QString output = QFileInfo(*options.mark).absoluteFilePath();
    try {
        const phasorama::ClassMarking marking =
            phasorama::WriteMarkingFile(output, options.reports, QLocale());
        std::printf("%s\n", qUtf8Printable(output));
        for (const phasorama::MarkedReport& report : marking.reports) {
            if (!report.alterations.isEmpty()) {
                std::fprintf(stderr, "%s\n",
                             qUtf8Printable(QCoreApplication::translate("main", "%1: altered: %2")
                                                .arg(report.file, report.alterations.join(
                                                                      QStringLiteral("; ")))));
            }
        }
        for (const QString& broken : marking.broken) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(broken));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(application.applicationName()),
                     error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[]) {
    // What is answered without a window needs no display, and neither does the parsing of the
    // command line: for both the application runs offscreen, where Qt would otherwise abort.
    // Both are looked for before any application object exists, which then reads the command
    // line once.
    const bool withoutWindow = phasorama::AsksForNoWindow(argc, argv);
    const phasorama::MissingDisplay missing =
        withoutWindow ? phasorama::MissingDisplay::kNone : phasorama::LookForDisplay(argc, argv);
    const bool offscreen = withoutWindow || missing != phasorama::MissingDisplay::kNone;
    std::vector<char*> arguments = phasorama::ApplicationArguments(argc, argv, offscreen);
    // Before the platform can take it for itself.
    const std::optional<QString> name = phasorama::TakeNameOption(arguments);
    int argumentCount = static_cast<int>(arguments.size()) - 1;
    std::optional<phasorama::ApplicationStartGuard> starting(std::in_place, argc, argv, offscreen);
    QApplication application(argumentCount, arguments.data());
    starting.reset();
    // Ties the windows to the installed menu entry, so desktops show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.phasorama.Phasorama"));
    // Before any text is shown, so that every one is looked up in the user's language, the
    // summary of --help included.
    phasorama::InstallTranslations(application, QLocale());
    const phasorama::StartOptions options = phasorama::ReadCommandLine(application, name);
    if (options.mark) {
        return MarkReports(application, options);
    }
    if (options.worksheet) {
        return WriteWorksheet(application, options);
    }
    if (missing != phasorama::MissingDisplay::kNone) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                     qUtf8Printable(phasorama::MissingDisplayText(missing)));
        return EXIT_FAILURE;
    }
    // The student's progress over the weeks, opened at the first check; it outlives the window.
    phasorama::ProgressStore progress(phasorama::ProgressStore::DefaultPath());
    const std::unique_ptr<TfKelvane> fKelvane = phasorama::StartMainWindow(
        phasorama::DataFolderCandidates(QDir::currentPath(), QApplication::applicationDirPath()),
        options.code);
    fKelvane->SetProgressStore(progress);
    if (options.name && !options.name->isEmpty()) {
        fKelvane->SetStudent({*options.name, {}}, true);
    }
    fKelvane->UseSettingsFile(phasorama::SettingsPath(), options.resetSettings);
    fKelvane->show();
    QApplication::exec();
    return 0;
}
