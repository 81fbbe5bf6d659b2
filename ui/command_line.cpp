// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "class_texts.h"
#include "translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {

namespace {

// Turns the program's arguments into StartOptions and settles whether a window, and so a display,
// is needed. AsksForNoWindow, LookForDisplay and ApplicationArguments work on the raw argv and
// need no application object. ApplicationStartGuard then puts Qt's messages aside while it lives,
// through one state shared with the message handler, and turns a fatal one into a plain sentence
// when a window was wanted. ReadCommandLine needs the application: it builds the parser from the
// same option table that AsksForNoWindow reads, and ends the process on values that make no sense.
const QString kCode = QStringLiteral("code");
const QString kWorksheet = QStringLiteral("worksheet");
const QString kCount = QStringLiteral("count");
const QString kMark = QStringLiteral("mark");
const QString kName = QStringLiteral("name");
const QString kResetSettings = QStringLiteral("reset-settings");

// The program's options, in the order --help lists them. The texts are translated in the
// context "main" when the parser is described.
struct OptionRow {
    std::string_view name;
    const char* description;
    // Empty for an option without a value.
    const char* valueName;
    // Answered without opening the window, and so without a display.
    bool withoutWindow;
};

// DescribeOptions builds the parser from these rows and AsksForNoWindow reads them directly, so a
// new option belongs here, under the very name OptionsOf asks for. count is not marked as
// windowless: it is refused without worksheet, which is.
constexpr std::array kOptionRows = {
    OptionRow{"code",
              QT_TRANSLATE_NOOP("main",
                                "Start with the test of this code, six characters or a number: "
                                "everyone with the same code gets the same exercises."),
              QT_TRANSLATE_NOOP("main", "code"), false},
    OptionRow{"worksheet",
              QT_TRANSLATE_NOOP("main",
                                "Write a worksheet of the test, with its answer key, to this PDF "
                                "file and exit, without opening a window."),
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
    // Stops one short of the end, since an option without a word after it has no value. The first
    // match counts.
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

// Ends the process with the message on stderr. Callers count on it not returning: what follows a
// check, such as the use of reading.code, runs only when the check was passed.
[[noreturn]] void Refuse(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(message));
    std::exit(EXIT_FAILURE);
}

} // namespace

// Values are kept apart from options: in "--name --mark" the second word is the name, so the
// answer is no, while "--worksheet=a.pdf" is cut at the equals sign and gives yes. Words that
// match no option are passed over and left to the parser.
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
        if (*row->valueName != '\0' && equals == std::string_view::npos) {
            // Only when the value is a word of its own; after "--code=7" the next word is looked
            // at as usual. A step past the last word just ends the loop.
            ++at;
        }
    }
    return false;
}

// Goes by the options and the environment alone, without trying to open anything. With neither
// variable set and no platform named the answer is kAny; xcb with only WAYLAND_DISPLAY set gives
// kX11; offscreen gives kNone. A platform option goes before QT_QPA_PLATFORM, and a display option
// settles the matter, since it names the display itself.
MissingDisplay LookForDisplay(int argc, char* argv[]) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    const std::optional<std::string_view> given = QtOptionValue(arguments, "platform");
    const QString platform = given ? Local(*given) : qEnvironmentVariable("QT_QPA_PLATFORM");
    // The first of a list of platforms to try, without its options ("xcb;offscreen",
    // "offscreen:configfile=...").
    const QString first = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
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

// The result holds pointers to the strings of argv, not copies, so both must outlive the
// application made with them. The null added at the end is no argument: the count stays argc.
std::vector<char*> ApplicationArguments(int argc, char* argv[], bool offscreen) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    std::vector<char*> made(arguments.begin(), arguments.end());
    if (offscreen) {
        // Static, because the pointer lives on in the returned list, and writable, because the
        // list holds char*. Both the variable and the option are overridden, as Qt lets -platform
        // win over QT_QPA_PLATFORM.
        static char offscreenName[] = "offscreen";
        qputenv("QT_QPA_PLATFORM", offscreenName);
        for (std::size_t at = 1; at + 1 < made.size(); ++at) {
            const std::string_view text(made[at]);
            if (text == "-platform" || text == "--platform") {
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
// One for the process, shared by ApplicationStartGuard and HoldOrFail, so only one guard may live
// at a time. lock covers held; the other fields are set by the guard's constructor.
struct GuardState {
    std::mutex lock;
    QtMessageHandler previous = nullptr;
    bool offscreen = false;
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
    // The list is taken out under the lock but told without it: a handler that logs something
    // itself could otherwise wait for a lock its own thread holds. File, line and function are not
    // kept, so the context has only the category.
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

// Ordinary messages are put by until the guard goes. When a window was wanted, a fatal one is
// taken as the display failing to open and answered with the sentence ready in failure; the
// messages held so far are then dropped.
void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    GuardState& guard = Guard();
    if (type == QtFatalMsg && guard.offscreen) {
        // Not a display's fault: Qt's own words, and its abort.
        TellHeld(guard);
        guard.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // Nothing of the program has started yet: the process ends here, without the abort.
        std::fputs(guard.failure.constData(), stderr);
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers and need not flush streams, hence the flush
        // by hand before it.
        std::_Exit(EXIT_FAILURE);
    }
    const std::scoped_lock held(guard.lock);
    guard.held.push_back(
        HeldMessage{type, context.category != nullptr ? context.category : "default", text});
}

// Made ahead of time by the guard's constructor, so that the handler has only bytes to write. It
// names the display option's value, else DISPLAY, else WAYLAND_DISPLAY: with DISPLAY=:5 and no
// option, the sentence speaks of ":5".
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
    guard.offscreen = offscreen;
    if (!offscreen) {
        guard.failure = DisplayFailureText(std::span(argv, static_cast<std::size_t>(argc)));
    }
    // failure has to be ready before the handler goes in, as a fatal message may come at any time
    // after that.
    guard.previous = qInstallMessageHandler(HoldOrFail);
}

ApplicationStartGuard::~ApplicationStartGuard() {
    GuardState& guard = Guard();
    // The old handler goes back first, so that later messages reach it directly and are not added
    // to a list already emptied. A run with a window then gets its held messages in the order they
    // came, while an offscreen run drops them.
    qInstallMessageHandler(guard.previous);
    if (guard.offscreen) {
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
        // An option made without a value name takes no value, so the empty string in the table
        // makes reset-settings a plain switch.
        parser.addOption(*row.valueName == '\0' ? QCommandLineOption(name, description)
                                                : QCommandLineOption(name, description,
                                                                     QCoreApplication::translate(
                                                                         "main", row.valueName)));
    }
    // -worksheet as --worksheet, as the program has always read it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// The options once the parser has read them; refuses what makes no sense.
StartOptions OptionsOf(const QCommandLineParser& parser) {
    // The first problem found ends the run. Words that are no options are allowed only along with
    // --mark, where they are the reports.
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
        // This looks at what the block above has stored, so --worksheet must be read before
        // --count.
        if (!options.worksheet) {
            Refuse(QCoreApplication::translate(
                "main", "--count is the number of exercises of a --worksheet."));
        }
        bool number = false;
        const int count = parser.value(kCount).toInt(&number);
        // toInt reports failure for words, fractions and numbers too large for an int, so the
        // range test is left with whole numbers: 0 is refused, 1 and the upper limit are taken.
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

} // namespace

StartOptions ReadCommandLine(const QCoreApplication& application) {
    // The name is set first because --version prints it and Refuse starts its line with it.
    // process() ends the program itself on --help, --version and an option it does not know, so
    // OptionsOf sees only what the parser could read.
    QCoreApplication::setApplicationName(QStringLiteral("phasorama"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PHASORAMA_VERSION));
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(application);
    return OptionsOf(parser);
}

} // namespace phasorama
