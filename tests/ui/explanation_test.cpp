// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a corrected box explains: for every row of the mistake table, a real exercise in which
// the mistake can be made, its wrong value typed into the real window and checked; the box's
// tool tip and accessible description then name the mistake and the box's formula.
#include "tfkelvane.h"
#include "ui_test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <memory>
#include <optional>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    const QString sentence = Text(mistake.sentence);
    const QString formulaLine = QStringLiteral("Formula: ") + Text(formula->text);
    QVERIFY2(
        box->toolTip().endsWith(QLatin1Char('\n') + sentence + QLatin1Char('\n') + formulaLine),
        qPrintable(box->toolTip()));
    QVERIFY(box->toolTip().contains(QStringLiteral("You typed ") + slip->typed));
    // The description adds the same lines to the hint with its unit as a word.
    QCOMPARE(Description(box), Text(kQuantityDescriptions[slip->quantity]) +
                                   box->toolTip().mid(Text(kQuantityHints[slip->quantity]).size()));
    // The boxes typed right say nothing of a mistake.
    for (const Quantity q : AskedQuantities(exercise)) {
        if (q != slip->quantity) {
            QVERIFY2(!Box(window, q)->toolTip().contains(sentence),
                     qPrintable(Box(window, q)->toolTip()));
        }
    }
    qInfo().noquote() << QStringLiteral("%1 | %2 | %3 typed %4 | %5")
                             .arg(Text(mistake.id), KindItem(window, exercise.kind)->iconText(),
                                  Text(QuantityName(slip->quantity)), slip->typed, sentence);
}

QTEST_MAIN(ExplanationTest)
#include "explanation_test.moc"
