// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "class_texts.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace phasorama {

namespace {

const QString kCode = QStringLiteral("code");
const QString kWorksheet = QStringLiteral("worksheet");
const QString kCount = QStringLiteral("count");
const QString kMark = QStringLiteral("mark");
const QString kName = QStringLiteral("name");
const QString kResetSettings = QStringLiteral("reset-settings");

// The options QGuiApplication and QApplication take out of the command line themselves, with a
// value and without; they must pass the first reading, which comes before QApplication.
constexpr std::array kQtOptionsWithValue = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "qwindowscreen", "session",
    "display",       "geometry",
    "title",         "icon",
    "visual",        "ncols",
    "cmap",          "im",
    "inputstyle",    "style",
    "stylesheet",
};
constexpr std::array kQtFlags = {"reverse", "nograb",      "dograb",
                                 "sync",    "widgetcount", "testability"};

void Describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName(QStringLiteral("phasorama"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PHASORAMA_VERSION));
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Exercise generator for alternating-current circuits"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kCode,
        QCoreApplication::translate(
            "main",
            "Start with the test of this code, six characters or a number: everyone with the "
            "same code gets the same exercises."),
        QCoreApplication::translate("main", "code")));
    parser.addOption(QCommandLineOption(
        kWorksheet,
        QCoreApplication::translate(
            "main",
            "Write a worksheet of the test, with its answer key, to this PDF file and exit, "
            "without opening a window."),
        QCoreApplication::translate("main", "file")));
    parser.addOption(QCommandLineOption(
        kCount,
        QCoreApplication::translate("main",
                                    "The number of exercises on the worksheet, 10 unless given."),
        QCoreApplication::translate("main", "number")));
    parser.addOption(QCommandLineOption(
        kMark,
        QCoreApplication::translate(
            "main",
            "Mark the students' CSV reports given after the options again and write the class "
            "summary to this PDF or CSV file, naming every altered report; then exit."),
        QCoreApplication::translate("main", "file")));
    parser.addOption(QCommandLineOption(
        kName,
        QCoreApplication::translate("main", "The student's name, put on every report of this run."),
        QCoreApplication::translate("main", "name")));
    parser.addOption(QCommandLineOption(
        kResetSettings,
        QCoreApplication::translate(
            "main", "Forget the remembered settings and start as on the first day.")));
}

[[noreturn]] void Refuse(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(message));
    std::exit(EXIT_FAILURE);
}

} // namespace

StartOptions ReadCommandLine(int argc, char* argv[]) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    QStringList words;
    for (char* const argument : arguments) {
        words << QString::fromLocal8Bit(argument);
    }
    // A plain QCoreApplication needs no display; it carries the catalogue, so that the summary,
    // Qt's lines of it and every refusal are in the language the windows would speak.
    QCoreApplication terminal(argc, argv);
    InstallTranslations(terminal, QLocale());
    QCommandLineParser parser;
    Describe(parser);
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // As QApplication reads its own: -style fusion is one option with its value.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(words)) {
        Refuse(parser.errorText());
    }
    // Lists the window library's options too, so it is left to QApplication.
    if (parser.isSet(QStringLiteral("help-all"))) {
        return {};
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        QCommandLineParser printing;
        Describe(printing);
        static_cast<void>(printing.parse(QCoreApplication::arguments()));
        if (parser.isSet(QStringLiteral("version"))) {
            printing.showVersion();
        }
        printing.showHelp();
    }
    StartOptions options;
    if (parser.isSet(kMark)) {
        options.mark = parser.value(kMark);
        options.reports = parser.positionalArguments();
        if (options.mark->isEmpty()) {
            Refuse(QCoreApplication::translate(
                "main", "--mark needs the name of the summary file to write."));
        }
        if (options.reports.isEmpty()) {
            Refuse(QCoreApplication::translate("main", "--mark needs the reports to mark."));
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        Refuse(QCoreApplication::translate("main", "Unexpected argument '%1'.")
                   .arg(parser.positionalArguments().constFirst()));
    }
    options.resetSettings = parser.isSet(kResetSettings);
    if (parser.isSet(kName)) {
        options.name = parser.value(kName).simplified();
    }
    if (parser.isSet(kCode)) {
        const QString typed = parser.value(kCode);
        const CodeReading reading = ReadCode(typed.toStdString());
        if (!reading.code) {
            Refuse(texts::CodeProblemText(reading.problem, typed));
        }
        options.code = reading.code;
    }
    if (parser.isSet(kWorksheet)) {
        options.worksheet = parser.value(kWorksheet);
        if (options.worksheet->isEmpty()) {
            Refuse(QCoreApplication::translate(
                "main", "--worksheet needs the name of the PDF file to write."));
        }
    }
    if (parser.isSet(kCount)) {
        if (!options.worksheet) {
            Refuse(QCoreApplication::translate(
                "main", "--count is the number of exercises of a --worksheet."));
        }
        bool number = false;
        const int count = parser.value(kCount).toInt(&number);
        if (!number || count < 1 || count > kMostWorksheetExercises) {
            Refuse(QCoreApplication::translate("main",
                                               "--count takes a number from 1 to %1, not '%2'.")
                       .arg(kMostWorksheetExercises)
                       .arg(parser.value(kCount)));
        }
        options.count = count;
    }
    return options;
}

void ChooseOffscreenPlatform(int argc, char* argv[]) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    for (char* const argument : arguments) {
        const std::string_view text(argument);
        if (text == "-platform" || text == "--platform" || text.starts_with("-platform=") ||
            text.starts_with("--platform=")) {
            return;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

void CheckCommandLineAgain(const QApplication& application) {
    QCommandLineParser parser;
    Describe(parser);
    parser.process(application);
}

} // namespace phasorama
