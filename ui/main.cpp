// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data_folder.h"
#include "phasorama_version.h"
#include "start.h"
#include "tfkelvane.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

// The program's only options are Qt's standard --help and --version; the window library's own
// (-style, -platform, ...) are taken out by QApplication before the rest is read.
void DescribeCommandLine(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName(QStringLiteral("phasorama"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(phasorama::kVersion));
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Exercise generator for alternating-current circuits"));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version only print, so they are answered before QApplication, which ends the
// program where no display can be reached (over ssh, in a package build). --help-all, which
// lists the window library's options as well, is left to QApplication.
void AnswerWithoutDisplay(int argc, char* argv[]) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    const bool printsOnly = std::any_of(arguments.begin() + 1, arguments.end(), [](char* argument) {
        const std::string_view text(argument);
        return text == "-h" || text == "--help" || text == "-?" || text == "-v" ||
               text == "--version";
    });
    if (!printsOnly) {
        return;
    }
    QCoreApplication terminal(argc, argv);
    // The summary in the language the windows would speak, Qt's lines of it as well.
    phasorama::InstallTranslations(terminal, QLocale());
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // An option unknown here may be one of QApplication's, so it is no error yet.
    static_cast<void>(parser.parse(QCoreApplication::arguments()));
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp();
    }
}

// Ends the program with Qt's message for an unknown option, and for any other word as well.
void ReadCommandLine(const QApplication& application) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                     qUtf8Printable(QCoreApplication::translate("main", "Unexpected argument '%1'.")
                                        .arg(parser.positionalArguments().constFirst())));
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    AnswerWithoutDisplay(argc, argv);
    QApplication application(argc, argv);
    // Before the command line is read and before any window exists, so that the refusal of an
    // argument and every text is in the user's language.
    phasorama::InstallTranslations(application, QLocale());
    ReadCommandLine(application);
    // Ties the windows to the installed menu entry, so desktops show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.phasorama.Phasorama"));
    const std::unique_ptr<TfKelvane> fKelvane = phasorama::StartMainWindow(
        phasorama::DataFolderCandidates(QDir::currentPath(), QApplication::applicationDirPath()));
    fKelvane->show();
    QApplication::exec();
    return 0;
}
