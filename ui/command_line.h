// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: --help and --version, the code of the test to start with, and
// a worksheet to write instead of opening the window.
#pragma once

#include "class_files.h"

#include "phasorama/exercise_code.h"

#include <QString>
#include <QStringList>

#include <optional>

class QApplication;

namespace phasorama {

struct StartOptions {
    std::optional<ExerciseCode> code;
    // The PDF file to write the worksheet to.
    std::optional<QString> worksheet;
    int count = 10;
    // The summary file to write, and the reports to mark for it.
    std::optional<QString> mark;
    QStringList reports;
    // The student's name for every report of the run.
    std::optional<QString> name;
    // Start as on the first day, forgetting what was remembered.
    bool resetSettings = false;
};

// Reads the command line before any window library is started. --help and --version print
// and end the program with 0; an unknown option, a stray argument, a code that is none or a
// count out of range print why and end it with 1. The window library's own options (-style,
// -platform, ...) are let through for QApplication.
StartOptions ReadCommandLine(int argc, char* argv[]);

// The worksheet needs no display: where no platform is chosen, neither in the environment nor
// by -platform, the offscreen one is taken.
void ChooseOffscreenPlatform(int argc, char* argv[]);

// Once QApplication has taken its options out: --help-all, which lists them as well, is
// answered here.
void CheckCommandLineAgain(const QApplication& application);

} // namespace phasorama
