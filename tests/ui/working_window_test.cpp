// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test > Show working in the real window: nothing before the solution is shown; after a check
// every asked box is worked in selectable text with its formula and numbers, the slip marked
// and the box carried forward from it followed; a screen reader gets the working in words;
// under a German locale the numbers have decimal commas.
#include "main/tfkelvane.h"
#include "ui_test_support.h"
#include "working/tfworking.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

class WorkingWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void showsNothingBeforeTheSolution() {
        TfKelvane window(std::uint32_t{4711});
        Item(window, "mTestShowWorking")->trigger();
        TfWorking* working = window.workingWindow();
        QVERIFY(working != nullptr && working->isVisible());
        // No answer of the exercise on screen may be read there.
        for (const Quantity q : AskedQuantities(window.exercise())) {
            const QString caption = Label(window, q)->text();
            QVERIFY2(!working->text().contains(caption + QStringLiteral(" = ")),
                     qPrintable(working->text()));
        }
        Press(window);
        QVERIFY(working->text().contains(QStringLiteral("1. ")));
        // The next exercise takes the working away again.
        Press(window);
        QVERIFY(!working->text().contains(QStringLiteral("1. ")));
    }

    void marksTheSlipAndFollowsTheBoxCarriedFromIt() {
        const std::unique_ptr<TfKelvane> window = WindowWithCurrentCarriedToIR();
        EnterRightAnswers(*window);
        Box(*window, Quantity::I)->setText(QStringLiteral("9.8765"));
        Box(*window, Quantity::IR)->setText(QStringLiteral("9.8765"));
        const QString rightI = RightAnswer(*window, Quantity::I);
        Press(*window);
        Item(*window, "mTestShowWorking")->trigger();
        const TfWorking& working = *window->workingWindow();
        const QString text = working.text();

        QVERIFY2(text.contains(QStringLiteral(" = %1 A").arg(rightI)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Your entry 9.8765 is wrong")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("From your I: IR = 9.8765 A")), qPrintable(text));
        for (const Quantity q : AskedQuantities(window->exercise())) {
            const QString line = Label(*window, q)->text() + QStringLiteral(" = ");
            QVERIFY2(text.contains(QStringLiteral(". ") + line), qPrintable(line));
        }
        const QPlainTextEdit& box = working.textBox();
        QVERIFY(box.isReadOnly());
        QVERIFY(box.textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QVERIFY(box.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }

    void aPastedEntryIsShortenedAsTheErrorBoxShowsIt() {
        const std::unique_ptr<TfKelvane> window = WindowWithCurrentCarriedToIR();
        EnterRightAnswers(*window);
        // A valid number, and wrong: a paste of 100,000 characters.
        const QString pasted =
            QStringLiteral("0.") + QString(99997, QLatin1Char('0')) + QLatin1Char('1');
        Box(*window, Quantity::I)->setText(pasted);
        Press(*window);
        Item(*window, "mTestShowWorking")->trigger();
        const TfWorking& working = *window->workingWindow();
        for (const QString& text : {working.text(), working.spokenText()}) {
            QVERIFY2(text.contains(QStringLiteral("Your entry 0.000")), qPrintable(text.left(400)));
            QVERIFY2(!text.contains(pasted.left(1000)), "the paste is shown whole");
            QVERIFY2(text.size() < 10000, qPrintable(QString::number(text.size())));
        }
    }

    void aScreenReaderGetsTheFormulasInWords() {
        // An RL circuit works Z = √(R² + XL²).
        std::unique_ptr<TfKelvane> window;
        for (std::uint32_t seed = 1; seed < 400; ++seed) {
            window = std::make_unique<TfKelvane>(seed);
            const Exercise& e = window->exercise();
            if (e.kind == CircuitKind::ResistorInductor && IsAsked(e, Quantity::Z) &&
                !e.given[Quantity::I] && e.given[Quantity::L]) {
                break;
            }
        }
        QCOMPARE(window->exercise().kind, CircuitKind::ResistorInductor);
        Press(*window);
        Item(*window, "mTestShowWorking")->trigger();
        const TfWorking& working = *window->workingWindow();
        QVERIFY2(working.text().contains(QStringLiteral("\u221A(R\u00B2 + XL\u00B2)")),
                 qPrintable(working.text()));
        const QString spoken = working.spokenText();
        QVERIFY2(spoken.contains(QStringLiteral("the square root of (R squared plus XL squared)")),
                 qPrintable(spoken));
        QVERIFY2(spoken.contains(QStringLiteral("ohms")), qPrintable(spoken));
        // Read as one text, the steps must not run into each other.
        for (const QString& line : spoken.split(QLatin1Char('\n'))) {
            QVERIFY2(line.endsWith(QLatin1Char('.')), qPrintable(line));
        }
        for (const QString& sign : {QStringLiteral("\u221A"), QStringLiteral("\u00B2"),
                                    QStringLiteral("\u00B7"), QStringLiteral("\u03B8")}) {
            QVERIFY2(!spoken.contains(sign), qPrintable(spoken));
        }
    }

    void writesTheNumbersWithTheLocalesSeparator() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TfKelvane window(std::uint32_t{4711});
        Item(window, "mOptionsView")->trigger();
        Press(window);
        Item(window, "mTestShowWorking")->trigger();
        const QString text = window.workingWindow()->text();
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("[0-9],[0-9]"))),
                 qPrintable(text));
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[0-9]\\.[0-9]"))),
                 qPrintable(text));
        // In view mode each new exercise comes with its working.
        Press(window);
        QVERIFY(window.session().solutionShown());
        QVERIFY(window.workingWindow()->text().contains(QStringLiteral("1. ")));
        QVERIFY(window.workingWindow()->text() != text);
    }
};

QTEST_MAIN(WorkingWindowTest)
#include "working_window_test.moc"
