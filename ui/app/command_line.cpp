// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "class/class_texts.h"
#include "phasorama_version.h"
#include "support/translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {

namespace {

// Plain characters rather than QStrings, so that nothing is built before main.
constexpr QLatin1String kCode("code");
constexpr QLatin1String kWorksheet("worksheet");
constexpr QLatin1String kCount("count");
constexpr QLatin1String kMark("mark");
constexpr QLatin1String kName("name");
constexpr QLatin1String kResetSettings("reset-settings");

// The program's options, in the order --help lists them. The texts are translated in the
// context "main" when the parser is described.
struct OptionRow {
    std::string_view name;
    const char* description;
    // Null or empty for an option without a value.
    const char* valueName;
    // Answered without opening the window, and so without a display.
    bool withoutWindow;
};

bool TakesValue(const OptionRow& row) {
    return row.valueName != nullptr && *row.valueName != '\0';
}

// Every option of the program is a row here, and only here: --help lists them from it, the
// parser reads them, and one answered without a window (withoutWindow) is known from it
// before the application is made. A name a platform takes out of the arguments for itself
// never reaches the parser there: the X11 platform takes -name and -display with their values
// (--name too), so the window would start as if the option had not been given.
constexpr std::array kOptionRows = {
    OptionRow{"code",
              QT_TRANSLATE_NOOP("main",
                                "Start with the test of this code, six characters or a number: "
                                "everyone with the same code gets the same exercises."),
              QT_TRANSLATE_NOOP("main", "code"), false},
    OptionRow{"worksheet",
              QT_TRANSLATE_NOOP("main",
                                "Write a worksheet of the test, with its answer key, to this PDF "
                                "file (to the standard output for -) and exit, without opening a "
                                "window."),
              QT_TRANSLATE_NOOP("main", "file"), true},
    OptionRow{
        "count",
        QT_TRANSLATE_NOOP("main", "The number of exercises on the worksheet, 10 unless given."),
        QT_TRANSLATE_NOOP("main", "number"), false},
    OptionRow{"mark",
              QT_TRANSLATE_NOOP("main",
                                "Mark the students' CSV reports given after the options again "
                                "and write the class summary to this PDF or CSV file, naming "
                                "every altered report; then exit."),
              QT_TRANSLATE_NOOP("main", "file"), true},
    OptionRow{"name",
              QT_TRANSLATE_NOOP("main", "The student's name, put on every report of this run."),
              QT_TRANSLATE_NOOP("main", "name"), false},
    OptionRow{
        "reset-settings",
        QT_TRANSLATE_NOOP("main", "Forget the remembered settings and start as on the first day."),
        "", false},
};

// The sentences that say why the window cannot open.
const char* const kNoX11Display =
    QT_TRANSLATE_NOOP("main", "There is no display to open the window on: DISPLAY is not set.");
const char* const kNoDisplayAtAll =
    QT_TRANSLATE_NOOP("main", "There is no display to open the window on: neither DISPLAY nor "
                              "WAYLAND_DISPLAY is set.");
const char* const kDisplayNotOpened =
    QT_TRANSLATE_NOOP("main", "The display %1 cannot be opened to show the window.");

// The names of QCommandLineParser's own --help, --help-all and --version.
constexpr std::array<std::string_view, 6> kAnsweredWithoutWindow = {"h",        "help", "?",
                                                                    "help-all", "v",    "version"};

// The value of one of Qt's own options, given as -NAME VALUE or --NAME VALUE, if any.
std::optional<std::string_view> QtOptionValue(std::span<char*> arguments, std::string_view name) {
    for (std::size_t at = 1; at + 1 < arguments.size(); ++at) {
        std::string_view text(arguments[at]);
        if (!text.starts_with('-')) {
            continue;
        }
        text.remove_prefix(text.starts_with("--") ? 2 : 1);
        if (text == name) {
            return std::string_view(arguments[at + 1]);
        }
    }
    return std::nullopt;
}

QString Local(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), std::ssize(text));
}

// The platform the application will be made on, as -platform or QT_QPA_PLATFORM name it: the
// first of a list of platforms to try, without its options ("xcb;offscreen",
// "offscreen:configfile=..."). Empty where Qt chooses itself.
QString ChosenPlatform(std::span<char*> arguments) {
    const std::optional<std::string_view> given = QtOptionValue(arguments, "platform");
    const QString platform = given ? Local(*given) : qEnvironmentVariable("QT_QPA_PLATFORM");
    return platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
}

// Whether a failure to make the application on this platform is its display's: for X11 and
// for the platform Qt chooses itself, which on this system is X11 or Wayland. Another platform
// (one misspelt, or not installed) fails for reasons of its own, which Qt tells.
bool FailsForItsDisplay(const QString& platform) {
    return platform.isEmpty() || platform == QLatin1String("xcb");
}

[[noreturn]] void Refuse(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(message));
    std::exit(EXIT_FAILURE);
}

} // namespace

bool AsksForNoWindow(int argc, char* argv[]) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        std::string_view word(arguments[at]);
        // As the parser reads them: "--" ends the options, and one dash or two start one.
        if (word == "--") {
            return false;
        }
        if (!word.starts_with('-') || word == "-") {
            continue;
        }
        word.remove_prefix(word.starts_with("--") ? 2 : 1);
        const std::size_t equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        if (std::find(kAnsweredWithoutWindow.begin(), kAnsweredWithoutWindow.end(), name) !=
            kAnsweredWithoutWindow.end()) {
            return true;
        }
        const auto* const row = std::find_if(kOptionRows.begin(), kOptionRows.end(),
                                             [name](const OptionRow& r) { return r.name == name; });
        if (row == kOptionRows.end()) {
            continue;
        }
        if (row->withoutWindow) {
            return true;
        }
        // The value that follows is no option of its own.
        if (TakesValue(*row) && equals == std::string_view::npos) {
            ++at;
        }
    }
    return false;
}

std::optional<QString> TakeNameOption(std::vector<char*>& arguments) {
    std::optional<QString> name;
    // The last element is the null pointer that ends the arguments.
    std::size_t at = 1;
    while (at + 1 < arguments.size()) {
        std::string_view word(arguments[at]);
        if (word == "--") {
            break;
        }
        if (!word.starts_with('-') || word == "-") {
            ++at;
            continue;
        }
        word.remove_prefix(word.starts_with("--") ? 2 : 1);
        const std::size_t equals = word.find('=');
        const std::string_view option = word.substr(0, equals);
        if (option == std::string_view("name")) {
            if (equals != std::string_view::npos) {
                name = Local(word.substr(equals + 1));
                arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at));
                continue;
            }
            if (at + 2 < arguments.size()) {
                name = Local(arguments[at + 1]);
                arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at),
                                arguments.begin() + static_cast<std::ptrdiff_t>(at + 2));
                continue;
            }
            break;
        }
        const auto* const row =
            std::find_if(kOptionRows.begin(), kOptionRows.end(),
                         [option](const OptionRow& r) { return r.name == option; });
        // The value that follows is no option of its own.
        if (row != kOptionRows.end() && TakesValue(*row) && equals == std::string_view::npos) {
            ++at;
        }
        ++at;
    }
    return name;
}

MissingDisplay LookForDisplay(int argc, char* argv[]) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    const QString first = ChosenPlatform(arguments);
    if (QtOptionValue(arguments, "display")) {
        return MissingDisplay::kNone;
    }
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (first.isEmpty() && !x11 && !wayland) {
        return MissingDisplay::kAny;
    }
    if (first == QLatin1String("xcb") && !x11) {
        return MissingDisplay::kX11;
    }
    return MissingDisplay::kNone;
}

std::vector<char*> ApplicationArguments(int argc, char* argv[], bool offscreen) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    std::vector<char*> made(arguments.begin(), arguments.end());
    if (offscreen) {
        static char offscreenName[] = "offscreen";
        qputenv("QT_QPA_PLATFORM", offscreenName);
        static char platformOption[] = "-platform";
        for (std::size_t at = 1; at + 1 < made.size(); ++at) {
            const std::string_view text(made[at]);
            if (text == "-platform" || text == "--platform") {
                made[at + 1] = offscreenName;
            }
            // The X11 display named is of no use offscreen, where nothing would take the option
            // out and the parser would refuse it: it becomes one more -platform offscreen,
            // which keeps the count of arguments.
            if (text == "-display" || text == "--display") {
                made[at] = platformOption;
                made[at + 1] = offscreenName;
            }
        }
    }
    made.push_back(nullptr);
    return made;
}

namespace {

// What the guard holds, for the message handler, which is a plain function.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
struct GuardState {
    std::mutex lock;
    QtMessageHandler previous = nullptr;
    // Whether a fatal message from Qt is its own to tell, with its abort: on the offscreen
    // platform, which needs no display, and on one that does not fail for its display.
    bool qtsOwnFailure = false;
    // The messages held are told only if Qt fails: on the offscreen platform they are remarks
    // on a platform and session the run does not use.
    bool tellOnlyOnFailure = false;
    // For the window: the sentence said when the display cannot be opened.
    QByteArray failure;
    std::vector<HeldMessage> held;
};
GuardState& Guard() {
    static GuardState state;
    return state;
}

// Hands the held messages to the handler before the guard's, and empties the list.
void TellHeld(GuardState& guard) {
    std::vector<HeldMessage> held;
    {
        const std::scoped_lock taken(guard.lock);
        held.swap(guard.held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        guard.previous(message.type, context, message.text);
    }
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    GuardState& guard = Guard();
    if (type == QtFatalMsg && guard.qtsOwnFailure) {
        // Not a display's fault: Qt's own words, and its abort.
        TellHeld(guard);
        guard.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // Nothing of the program has started yet: the process ends here, without the abort.
        std::fputs(guard.failure.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const std::scoped_lock held(guard.lock);
    guard.held.push_back(
        HeldMessage{type, context.category != nullptr ? context.category : "default", text});
}

QByteArray DisplayFailureText(std::span<char*> arguments) {
    const std::optional<std::string_view> given = QtOptionValue(arguments, "display");
    QString display = given ? Local(*given) : qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    }
    const QLocale locale;
    const QString sentence =
        display.isEmpty() ? TranslateBeforeStart(locale, "main", kNoDisplayAtAll)
                          : TranslateBeforeStart(locale, "main", kDisplayNotOpened).arg(display);
    return QStringLiteral("phasorama: %1\n").arg(sentence).toLocal8Bit();
}

} // namespace

ApplicationStartGuard::ApplicationStartGuard(int argc, char* argv[], bool offscreen) {
    GuardState& guard = Guard();
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    guard.tellOnlyOnFailure = offscreen;
    guard.qtsOwnFailure = offscreen || !FailsForItsDisplay(ChosenPlatform(arguments));
    if (!guard.qtsOwnFailure) {
        guard.failure = DisplayFailureText(arguments);
    }
    guard.previous = qInstallMessageHandler(HoldOrFail);
}

ApplicationStartGuard::~ApplicationStartGuard() {
    GuardState& guard = Guard();
    qInstallMessageHandler(guard.previous);
    if (guard.tellOnlyOnFailure) {
        const std::scoped_lock taken(guard.lock);
        guard.held.clear();
    } else {
        TellHeld(guard);
    }
}

QString MissingDisplayText(MissingDisplay missing) {
    return QCoreApplication::translate("main", missing == MissingDisplay::kX11 ? kNoX11Display
                                                                               : kNoDisplayAtAll);
}

namespace {

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Exercise generator for alternating-current circuits"));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const OptionRow& row : kOptionRows) {
        const QString name = QString::fromLatin1(row.name.data(), std::ssize(row.name));
        const QString description = QCoreApplication::translate("main", row.description);
        parser.addOption(!TakesValue(row) ? QCommandLineOption(name, description)
                                          : QCommandLineOption(name, description,
                                                               QCoreApplication::translate(
                                                                   "main", row.valueName)));
    }
    // -worksheet as --worksheet, as the program has always read it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// The options once the parser has read them, with the name taken out before; refuses what
// makes no sense.
// --mark and the reports it marks are the only arguments besides the options.
void ReadMarking(const QCommandLineParser& parser, StartOptions& options) {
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
}

void ReadWorksheet(const QCommandLineParser& parser, StartOptions& options) {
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
}

StartOptions OptionsOf(const QCommandLineParser& parser, const std::optional<QString>& takenName) {
    StartOptions options;
    ReadMarking(parser, options);
    options.resetSettings = parser.isSet(kResetSettings);
    if (parser.isSet(kName)) {
        options.name = parser.value(kName).simplified();
    } else if (takenName) {
        options.name = takenName->simplified();
    }
    if (parser.isSet(kCode)) {
        const QString typed = parser.value(kCode);
        const CodeReading reading = ReadCode(typed.toStdString());
        if (!reading.code) {
            Refuse(texts::CodeProblemText(reading, typed));
        }
        options.code = reading.code;
    }
    ReadWorksheet(parser, options);
    return options;
}

} // namespace

StartOptions ReadCommandLine(const QCoreApplication& application,
                             const std::optional<QString>& takenName) {
    QCoreApplication::setApplicationName(QStringLiteral("phasorama"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(application);
    return OptionsOf(parser, takenName);
}

} // namespace phasorama
