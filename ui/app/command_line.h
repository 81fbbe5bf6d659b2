// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: --help and --version, the code of the test to start with, a
// worksheet to write or reports to mark instead of opening the window, the student's name and a
// clean start.
#pragma once

#include "class/class_files.h"

#include "phasorama/exercise_code.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QCoreApplication;

namespace phasorama {

struct StartOptions {
    std::optional<ExerciseCode> code;
    // The PDF file to write the worksheet to.
    std::optional<QString> worksheet;
    int count = kWorksheetExercises;
    // The summary file to write, and the reports to mark for it.
    std::optional<QString> mark;
    QStringList reports;
    // The student's name for every report of the run.
    std::optional<QString> name;
    // Start as on the first day, forgetting what was remembered.
    bool resetSettings = false;
};

// Looks through the arguments, before any application object exists, for an option that is
// answered without a window: --help, --help-all, --version and those of the table of options
// that say so (--worksheet, --mark).
bool AsksForNoWindow(int argc, char* argv[]);

// What the platform the window would open on lacks: nothing, or its display where none is set
// (DISPLAY, WAYLAND_DISPLAY, -display). Only the X11 platform and the one Qt chooses itself are
// judged so; any other is left to Qt. Looked at before any application object exists.
enum class MissingDisplay { kNone, kX11, kAny };
MissingDisplay LookForDisplay(int argc, char* argv[]);

// The arguments to make the application with, ending in a null pointer as argv does. For one
// that opens no window they put it on the offscreen platform, which needs no display, whatever
// QT_QPA_PLATFORM or -platform say, and leave out the X11 display -display names.
std::vector<char*> ApplicationArguments(int argc, char* argv[], bool offscreen);

// Takes the student's name (--name NAME, --name=NAME, -name NAME) out of the arguments the
// application is to be made with, which end in a null pointer, and gives the last one taken.
// The X11 platform takes -name and --name with their values for itself, as the class of its
// windows, so that the parser would never see them there; taken out first, the name reaches the
// program on every platform. The words are read as the parser reads them: "--" ends the
// options, and the value of another option is no option of its own. A --name without a value
// is left for the parser to refuse.
std::optional<QString> TakeNameOption(std::vector<char*>& arguments);

// The sentence that names the missing display, in the interface language.
QString MissingDisplayText(MissingDisplay missing);

// Held while the application is made. For the window, where a display is set: when the
// platform cannot open it (no server answers, the socket is gone), Qt ends the program through
// qFatal, telling to reinstall it; instead the sentence that names the display is said, in the
// interface language, and the program ends with 1. So only on X11 and on the platform Qt
// chooses itself: a platform named otherwise (misspelt, not installed) fails for reasons of
// its own, and Qt's own account of them is told. The messages Qt gives meanwhile are held
// back and told once the application stands. For an application on the offscreen platform,
// which shows nothing, they are told only if Qt fails all the same: the remarks of a platform
// and session the run does not use (a missing XDG_RUNTIME_DIR, say) are not the user's concern.
class ApplicationStartGuard {
public:
    ApplicationStartGuard(int argc, char* argv[], bool offscreen);
    ~ApplicationStartGuard();
    ApplicationStartGuard(const ApplicationStartGuard&) = delete;
    ApplicationStartGuard& operator=(const ApplicationStartGuard&) = delete;
    ApplicationStartGuard(ApplicationStartGuard&&) = delete;
    ApplicationStartGuard& operator=(ApplicationStartGuard&&) = delete;
};

// Reads the command line once the application has taken its own options out (-style,
// -platform, ...). --help, --help-all and --version print and end the program with 0; an
// unknown option, a stray argument, a code that is none or a count out of range print why and
// end it with 1.
// A name taken out by TakeNameOption is the student's as if the parser had read it.
StartOptions ReadCommandLine(const QCoreApplication& application,
                             const std::optional<QString>& takenName = std::nullopt);

} // namespace phasorama
