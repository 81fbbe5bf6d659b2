// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the main window into a state worth looking at, for screenshots under Xvfb; not a test.
//
//   show_window [dark] [score | wide | wrong | series | parallel | statistics | slip | givens |
//                extras | working | progress]
//
// dark: the Fusion style with the dark palette of the contrast test. score: three checks, one
// right (33.33 %). wide: view mode until a box holds a nine-character value. wrong: one check
// with every entry wrong. series, parallel: a series or parallel RLC exercise checked with the
// total added as plain numbers and one component off, and the phasor diagram open. statistics:
// ten exercises, every third one right, and Test > Statistics open. slip: an RL exercise with
// f typed in place of ω for XL and every later box worked rightly from that XL, checked.
// givens: the phasor diagram open before the first check. extras: a series RLC exercise
// checked wrong with the phasor diagram, the statistics and the program help open, each placed
// as the program places it. working: the slip exercise with Test > Show working open. progress:
// four weeks of tests, weaker on parallel RLC, kept in a temporary file, with weak-spot practice
// on, Test > Progress and Test > Statistics open.
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "phasorama/formulas.h"
#include "progress/progress_store.h"
#include "support/translations.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

bool HasNineCharacterValue(const TfKelvane& window) {
    for (const Quantity q : kAllQuantities) {
        if (q != Quantity::VS && Box(window, q)->text().size() == 9) {
            return true;
        }
    }
    return false;
}

void EnterWrongAnswers(TfKelvane& window) {
    for (const Quantity q : AskedQuantities(window.exercise())) {
        Box(window, q)->setText(QStringLiteral("1"));
    }
    PhaseList(window)->setCurrentIndex((static_cast<int>(window.exercise().phase) + 1) % 3);
}

// Right answers but for the typical slip of adding the total as plain numbers and one part
// read a third too large.
void EnterAddedTotal(TfKelvane& window) {
    EnterRightAnswers(window);
    const Exercise& exercise = window.exercise();
    const bool parallel = exercise.kind == CircuitKind::ParallelRLC;
    const PerQuantity<double>& s = exercise.solution;
    const Quantity total = parallel ? Quantity::I : Quantity::V;
    const double added = parallel ? s[Quantity::IR] + s[Quantity::IL] + s[Quantity::IC]
                                  : s[Quantity::VR] + s[Quantity::VL] + s[Quantity::VC];
    const Quantity part = parallel ? Quantity::IC : Quantity::VL;
    const NumberFormat format = NumberFormatOf();
    if (!exercise.given[total]) {
        Box(window, total)->setText(QString::fromStdString(FormatResult(added, format)));
    }
    if (!exercise.given[part]) {
        Box(window, part)->setText(QString::fromStdString(FormatResult(s[part] * 1.3, format)));
    }
}

// Works the exercise box by box, rounding each step to 4 decimals, with XL taken as f · L.
void EnterSlipInReactance(TfKelvane& window) {
    const Exercise& e = window.exercise();
    FormulaInputs work = FormulaInputsOf(e);
    const PerQuantity<int> steps = StepsFromGivens(e);
    for (const Quantity q : kAllQuantities) {
        work.values[q] = e.given[q] ? AsShown(e.solution[q]) : 0.0;
    }
    for (int step = 1; step < 30; ++step) {
        for (const Quantity q : kAllQuantities) {
            if (steps[q] == step) {
                const double value = q == Quantity::XL
                                         ? work.values[Quantity::F] * work.values[Quantity::L]
                                         : FormulaFor(e, q)->evaluate(work);
                work.values[q] = RoundResult(value);
            }
        }
    }
    for (const Quantity q : AskedQuantities(e)) {
        Box(window, q)->setText(
            QString::fromStdString(FormatResult(work.values[q], NumberFormatOf())));
    }
    PhaseList(window)->setCurrentIndex(static_cast<int>(e.phase));
}

void OnlyKind(TfKelvane& window, CircuitKind wanted) {
    for (const CircuitKind kind : kAllKinds) {
        if (kind != wanted) {
            KindItem(window, kind)->trigger();
        }
    }
    StartButton(window)->click(); // checks the first exercise, drawn among all kinds
    StartButton(window)->click(); // Next: one of the wanted kind
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // As the program does, so that LANG=de_DE.UTF-8 shows the German window.
    phasorama::InstallTranslations(application, QLocale());
    const QStringList words = QApplication::arguments().mid(1);
    if (words.contains(QStringLiteral("dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    TfKelvane window(7);
    const QTemporaryDir progressFolder;
    ProgressStore progress(progressFolder.filePath(QStringLiteral("progress.sqlite")));
    TfHelp help;
    window.SetHelpWindow(help);
    // Shown first, as the student sees it before opening any other window, so that the others
    // are placed beside its real frame.
    window.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
    // A window manager frames the window a moment after it is mapped.
    QTest::qWait(700);
    if (words.contains(QStringLiteral("score"))) {
        EnterRightAnswers(window);
        for (int press = 0; press < 5; ++press) {
            StartButton(window)->click();
        }
    } else if (words.contains(QStringLiteral("wide"))) {
        Item(window, "mOptionsView")->trigger();
        do {
            StartButton(window)->click();
        } while (!HasNineCharacterValue(window));
    } else if (words.contains(QStringLiteral("wrong"))) {
        EnterWrongAnswers(window);
        StartButton(window)->click();
    } else if (words.contains(QStringLiteral("series")) ||
               words.contains(QStringLiteral("parallel"))) {
        OnlyKind(window, words.contains(QStringLiteral("series")) ? CircuitKind::SeriesRLC
                                                                  : CircuitKind::ParallelRLC);
        EnterAddedTotal(window);
        StartButton(window)->click();
        Item(window, "mOptionsPhasors")->trigger();
    } else if (words.contains(QStringLiteral("slip")) ||
               words.contains(QStringLiteral("working"))) {
        OnlyKind(window, CircuitKind::ResistorInductor);
        while (!window.exercise().given[Quantity::L]) {
            StartButton(window)->click();
            StartButton(window)->click();
        }
        EnterSlipInReactance(window);
        StartButton(window)->click();
        if (words.contains(QStringLiteral("working"))) {
            Item(window, "mTestShowWorking")->trigger();
        }
    } else if (words.contains(QStringLiteral("statistics"))) {
        for (int exercise = 0; exercise < 10; ++exercise) {
            if (exercise % 3 == 0) {
                EnterRightAnswers(window);
            } else {
                EnterWrongAnswers(window);
            }
            StartButton(window)->click(); // Check
            StartButton(window)->click(); // Next
        }
        Item(window, "mTestStatistics")->trigger();
    } else if (words.contains(QStringLiteral("progress"))) {
        window.SetProgressStore(progress);
        QDateTime now;
        window.SetClock([&now] { return now; });
        for (int day = 0; day < 28; ++day) {
            now = QDateTime(QDate::currentDate().addDays(day - 28), QTime(16, 0));
            AnsweringUnsaved(QMessageBox::Discard, [&] { Item(window, "mTestNew")->trigger(); });
            for (int question = 0; question < 4; ++question) {
                // Better as the weeks go by, but parallel RLC stays weak.
                if (window.exercise().kind != CircuitKind::ParallelRLC &&
                    (question + day) % 5 != 0 && (day > 10 || question % 2 == 0)) {
                    EnterRightAnswers(window);
                } else {
                    EnterWrongAnswers(window);
                }
                StartButton(window)->click(); // Check
                StartButton(window)->click(); // Next
            }
        }
        Item(window, "mOptionsWeakSpots")->trigger();
        StartButton(window)->click(); // Check
        StartButton(window)->click(); // Next, drawn by the weak spots
        Item(window, "mTestStatistics")->trigger();
        Item(window, "mTestProgress")->trigger();
    } else if (words.contains(QStringLiteral("givens"))) {
        Item(window, "mOptionsPhasors")->trigger();
    } else if (words.contains(QStringLiteral("extras"))) {
        OnlyKind(window, CircuitKind::SeriesRLC);
        EnterWrongAnswers(window);
        StartButton(window)->click();
        Item(window, "mOptionsPhasors")->trigger();
        Item(window, "mTestStatistics")->trigger();
        Item(window, "mHelpProgram")->trigger();
    }
    return QApplication::exec();
}
