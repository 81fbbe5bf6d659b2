// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a corrected box explains: for every row of the mistake table, a real exercise in which
// the mistake can be made, its wrong value typed into the real window and checked; the box's
// tool tip and accessible description then name the mistake and the box's formula.
#include "main/tfkelvane.h"
#include "support/looks.h"
#include "support/qstring_of.h"
#include "ui_test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>
#include <optional>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

struct Slip {
    Quantity quantity = Quantity::V;
    QString typed;
};

// The box of this exercise in which the mistake gives a value that is named as this mistake.
std::optional<Slip> SlipFor(const Exercise& exercise, const Mistake& mistake) {
    if (!Contains(mistake.kinds, exercise.kind) || !Holds(mistake.when, exercise)) {
        return std::nullopt;
    }
    const FormulaInputs inputs = FormulaInputsOf(exercise);
    for (const Quantity q : kAllQuantities) {
        if (!Contains(mistake.quantities, q) || !IsAsked(exercise, q)) {
            continue;
        }
        const std::string typed = FormatResult(mistake.wrongValue(inputs, q), NumberFormatOf());
        const std::optional<double> value = ParseEntry(typed, NumberFormatOf());
        if (value && NameMistake(exercise, q, *value) == &mistake) {
            return Slip{q, QString::fromStdString(typed)};
        }
    }
    return std::nullopt;
}

QString Description(QLineEdit* box) {
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(box);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Description);
}

} // namespace

class ExplanationTest : public WindowFixture {
    Q_OBJECT

private slots:
    void everyMistakeIsNamedWithTheFormula_data();
    void everyMistakeIsNamedWithTheFormula();
    void entryCarriedForwardKeepsItsOwnLook_data();
    void entryCarriedForwardKeepsItsOwnLook();
};

void ExplanationTest::everyMistakeIsNamedWithTheFormula_data() {
    QTest::addColumn<int>("row");
    int row = 0;
    for (const Mistake& mistake : MistakeTable()) {
        QTest::addRow("%d %s", row, std::string(mistake.id).c_str()) << row;
        ++row;
    }
}

void ExplanationTest::everyMistakeIsNamedWithTheFormula() {
    QFETCH(int, row);
    const Mistake& mistake = MistakeTable()[static_cast<std::size_t>(row)];
    TfKelvane window(static_cast<std::uint32_t>(500 + row));
    for (const CircuitKind kind : kAllKinds) {
        if (!Contains(mistake.kinds, kind)) {
            KindItem(window, kind)->trigger();
        }
    }
    std::optional<Slip> slip;
    for (int exercise = 0; exercise < 500 && !slip; ++exercise) {
        Press(window); // Check, boxes empty
        Press(window); // Next, among the mistake's kinds
        slip = SlipFor(window.exercise(), mistake);
    }
    QVERIFY2(slip, "no exercise in 500 lets this mistake be made");
    const Exercise exercise = window.exercise();
    EnterRightAnswers(window);
    QLineEdit* const box = Box(window, slip->quantity);
    box->setText(slip->typed);
    Press(window);

    const Formula* const formula = FormulaFor(exercise, slip->quantity);
    QVERIFY(formula != nullptr);
    const QString sentence = QStringOf(mistake.sentence);
    const QString formulaLine = QStringLiteral("Formula: ") + QStringOf(formula->text);
    // A rounded period adds the exact value in a line of its own after the formula.
    const QString tail = QLatin1Char('\n') + sentence + QLatin1Char('\n') + formulaLine;
    const QString exactLine =
        QStringLiteral("\nFrom the unrounded stated values the exact value is ");
    QVERIFY2(box->toolTip().endsWith(tail) ||
                 (box->toolTip().contains(tail + exactLine) &&
                  !box->toolTip().section(tail + exactLine, 1).contains(QLatin1Char('\n'))),
             qPrintable(box->toolTip()));
    QVERIFY(box->toolTip().contains(QStringLiteral("You typed ") + slip->typed));
    // The description adds the same lines to the hint with its unit as a word, written for
    // the ear.
    const QString description = Description(box);
    QCOMPARE(description.count(QLatin1Char('\n')), box->toolTip().count(QLatin1Char('\n')));
    QCOMPARE(description.section(QLatin1Char('\n'), 0, 1),
             QStringOf(kQuantityDescriptions[slip->quantity]) + QLatin1Char('\n') +
                 box->toolTip().section(QLatin1Char('\n'), 1, 1));
    QCOMPARE(UnreadableAloud(description), QString());
    // The boxes typed right say nothing of a mistake.
    for (const Quantity q : AskedQuantities(exercise)) {
        if (q != slip->quantity) {
            QVERIFY2(!Box(window, q)->toolTip().contains(sentence),
                     qPrintable(Box(window, q)->toolTip()));
        }
    }
    qInfo().noquote() << QStringLiteral("%1 | %2 | %3 typed %4 | %5")
                             .arg(QStringOf(mistake.id),
                                  KindItem(window, exercise.kind)->iconText(),
                                  QStringOf(QuantityName(slip->quantity)), slip->typed, sentence);
}

void ExplanationTest::entryCarriedForwardKeepsItsOwnLook_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// A wrong I, and IR typed as that same current: IR = I follows rightly from the slip. I gets
// the red correction, IR keeps its entry in a look of its own that reads on the base, with a
// note naming the slip, and the question counts as wrong with I wrong and IR apart.
void ExplanationTest::entryCarriedForwardKeepsItsOwnLook() {
    QFETCH(bool, dark);
    const QString previousStyle = QApplication::style()->name();
    const QPalette previousPalette = QApplication::palette();
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    {
        const std::unique_ptr<TfKelvane> window = WindowWithCurrentCarriedToIR();
        QVERIFY(IsAsked(window->exercise(), Quantity::IR));
        window->show();
        EnterRightAnswers(*window);
        const QString rightIR = RightAnswer(*window, Quantity::IR);
        const QString rightI = RightAnswer(*window, Quantity::I);
        Box(*window, Quantity::I)->setText(QStringLiteral("9.8765"));
        Box(*window, Quantity::IR)->setText(QStringLiteral("9.8765"));
        PerQuantity<QColor> before;
        for (const Quantity q : kAllQuantities) {
            before[q] = ColourOf(*Box(*window, q), QPalette::Text);
        }
        Press(*window);

        QLineEdit* const slip = Box(*window, Quantity::I);
        QLineEdit* const carried = Box(*window, Quantity::IR);
        QCOMPARE(slip->text(), rightI);
        QCOMPARE(carried->text(), QStringLiteral("9.8765"));
        const QColor red = ColourOf(*slip, QPalette::Text);
        const QColor blue = ColourOf(*carried, QPalette::Text);
        QVERIFY(red != blue);
        QVERIFY2(blue.blue() > blue.red() && red.red() > red.blue(),
                 qPrintable(blue.name() + QLatin1Char(' ') + red.name()));
        QVERIFY2(ContrastRatio(blue, ColourOf(*carried, QPalette::Base)) >= kReadableContrast,
                 qPrintable(blue.name()));
        const QString note =
            QStringLiteral("Carried forward from your I = 9.8765: 9.8765 follows rightly from "
                           "it; with the right I it is %1.")
                .arg(rightIR);
        QVERIFY2(carried->toolTip().endsWith(QLatin1Char('\n') + note),
                 qPrintable(carried->toolTip()));
        QCOMPARE(Description(carried).section(QLatin1Char('\n'), -1), note);
        // The boxes worked rightly keep their looks.
        for (const Quantity q : AskedQuantities(window->exercise())) {
            if (q != Quantity::I && q != Quantity::IR) {
                QVERIFY2(ColourOf(*Box(*window, q), QPalette::Text) == before[q],
                         qPrintable(Box(*window, q)->objectName()));
            }
        }

        QCOMPARE(window->score().questionCount, 1);
        QCOMPARE(window->score().correctCount, 0);
        const TestStatistics& statistics = window->session().statistics();
        QCOMPARE(statistics.OfQuantity(Quantity::I).wrong, 1);
        QCOMPARE(statistics.OfQuantity(Quantity::IR).wrong, 0);
        QCOMPARE(statistics.OfQuantity(Quantity::IR).carriedForward, 1);
    }
    QApplication::setPalette(previousPalette);
    QApplication::setStyle(previousStyle);
}

QTEST_MAIN(ExplanationTest)
#include "explanation_test.moc"
