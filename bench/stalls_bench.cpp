// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest the window thread can be held by a file the program takes or writes: a help text
// at its size bound in the shapes that cost the most to show (nothing but line breaks, one
// line, short lines, the most lines shown one paragraph each, accented letters, right-to-left
// lines), shown as the Help menu shows it and painted; and the report of a long test whose
// every entry is 100,000 characters long, as PDF and CSV. The counter window_ms is the longest
// the window thread was held in any one run: it must stay under 100 ms, the longest a window
// may stand still without the student noticing.
#include "class/class_files.h"
#include "help/tfhelp.h"

#include "phasorama/engine.h"

#include "qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

using namespace phasorama;

constexpr qsizetype kHelpBound = TfHelp::kLargestHelpText;
// As many questions as a long lesson holds, each box typed with a paste of this length.
constexpr int kQuestions = 293;
constexpr std::size_t kEntryLength = 100000;

// A help text of the shape, as large as is taken.
QByteArray HelpOf(int shape) {
    const auto filled = [](const QByteArray& line) {
        return line.repeated(kHelpBound / line.size());
    };
    switch (shape) {
    case 0:
        return {kHelpBound, '\n'};
    case 1:
        return {kHelpBound, 'x'};
    case 2:
        return filled("Z = sqrt(R^2 + (XL - XC)^2)\n");
    case 3:
        // As many lines as are still shown one paragraph each, as long as fills the bound.
        return filled(QByteArray(kHelpBound / 5000, 'x') + '\n');
    case 4:
        // One line of letters, each with a combining accent, which the shaping joins.
        return filled("e\xcc\x81");
    default:
        // Right-to-left lines in a joined script.
        return filled("\xd8\xa7\xd9\x84\xd9\x85\xd9\x82\xd8\xa7\xd9\x88\xd9\x85\xd8\xa9 "
                      "\xd9\x88\xd8\xa7\xd9\x84\xd9\x85\xd9\x81\xd8\xa7\xd8\xb9\xd9\x84\xd8\xa9\n");
    }
}

void HelpText(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("help.txt"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(HelpOf(static_cast<int>(state.range(0))));
    }
    TfHelp help;
    help.resize(789, 505);
    help.show();
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer held;
        held.start();
        help.LoadText(path);
        // The paint of the text's first screen is part of what the student waits for.
        help.repaint();
        QApplication::processEvents();
        longest = std::max(longest, static_cast<double>(held.nsecsElapsed()) / 1e6);
    }
    // The whole load is on the window thread: its longest run is the longest stall.
    state.counters["window_ms"] = longest;
}

// A test of kQuestions questions, each box answered with a run of digits of the length.
TestSession LongTest(std::size_t length) {
    const NumberFormat format{".", ","};
    TestSession made(20261225);
    for (int question = 0; question < kQuestions; ++question) {
        made.DrawExercise(format);
        made.ExerciseShown(format);
        Entries entries;
        for (const Quantity q : kAllQuantities) {
            if (IsAsked(made.exercise(), q)) {
                entries[q] = "0." + std::string(length - 3, '0') + "1";
            }
        }
        made.Check(entries, PhaseRelation::InPhase, format);
    }
    return made;
}

// The report saved as the menu saves it, once the path is chosen. Besides the whole time, the
// counter "window" gives the longest the window thread went without turning its event loop,
// as a timer firing every millisecond sees it.
void Report(benchmark::State& state, const QString& name) {
    const TestSession session = LongTest(static_cast<std::size_t>(state.range(0)));
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QWidget window;
    window.show();
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        ticks.start(1);
        SaveReportAs(&window, path, session, QDateTime::currentDateTime());
        ticks.stop();
    }
    state.counters["window_ms"] = longest;
}

void PdfReport(benchmark::State& state) {
    Report(state, QStringLiteral("report.pdf"));
}

void CsvReport(benchmark::State& state) {
    Report(state, QStringLiteral("report.csv"));
}

} // namespace

int main(int argc, char* argv[]) {
    return RunWindowBenchmarks(argc, argv, [] {
        // 0: nothing but line breaks, 1: one line, 2: short lines, 3: the most lines that are not
        // joined, 4: one line of accented letters, 5: right-to-left lines; each as large as is
        // taken.
        benchmark::RegisterBenchmark("Stalls/HelpText", HelpText)
            ->ArgName("shape")
            ->DenseRange(0, 5)
            ->Unit(benchmark::kMillisecond);
        // Each box of 293 questions typed with entries of 6 characters, or of kEntryLength.
        using Report = void (*)(benchmark::State&);
        const std::array<std::pair<const char*, Report>, 2> reports = {
            {{"Stalls/Report293/Pdf", PdfReport}, {"Stalls/Report293/Csv", CsvReport}}};
        for (const auto& [name, report] : reports) {
            benchmark::RegisterBenchmark(name, report)
                ->ArgName("entry")
                ->Arg(6)
                ->Arg(kEntryLength)
                ->Unit(benchmark::kMillisecond);
        }
    });
}
