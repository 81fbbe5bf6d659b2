// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a check leaves for a screen reader, read the way one reads it: through the accessible
// interfaces of the real widgets. (Qt passes no events on without a screen reader's bridge,
// so the announcement itself is heard through AT-SPI by tools/read-accessibility.py.)
#include "tfkelvane.h"
#include "ui_test_support.h"
#include "window_texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <memory>
#include <vector>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Read(QObject* control, QAccessible::Text what) {
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(control);
    return accessible == nullptr ? QStringLiteral("<no interface>") : accessible->text(what);
}

QLabel* Evaluation(const TfKelvane& window) {
    return window.findChild<QLabel*>(QStringLiteral("imEval"));
}

// Every box carries its hint alone, as laid out, in the tool tip and the description.
void ExpectHintsAlone(const TfKelvane& window) {
    for (const Quantity q : kAllQuantities) {
        QCOMPARE(Box(window, q)->toolTip(), Text(kQuantityHints[q]));
        QCOMPARE(Read(Box(window, q), QAccessible::Description), Text(kQuantityDescriptions[q]));
    }
}

} // namespace

class AccessibilityTest : public WindowFixture {
    Q_OBJECT

private slots:
    void wrongCheckKeepsWhatWasTyped();
    void phaseListKeepsItsName();
};

void AccessibilityTest::wrongCheckKeepsWhatWasTyped() {
    TfKelvane window(3);
    const Exercise exercise = window.exercise();
    const std::vector<Quantity> asked = AskedQuantities(exercise);
    QVERIFY(asked.size() >= 3);
    const Quantity typedWrong = asked[0];
    const Quantity leftEmpty = asked[1];
    const Quantity typedRight = asked[2];
    QVERIFY(RightAnswer(window, typedWrong) != QStringLiteral("100"));
    Box(window, typedWrong)->setText(QStringLiteral("100"));
    Box(window, typedRight)->setText(RightAnswer(window, typedRight));
    ExpectHintsAlone(window);
    QCOMPARE(Read(Evaluation(window), QAccessible::Name), QStringLiteral("Evaluation"));

    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());

    // Neither entry matches a typical mistake; each box still names its formula.
    const auto expectNote = [&](Quantity q, const QString& note) {
        const Formula* formula = FormulaFor(exercise, q);
        QVERIFY(formula != nullptr);
        const QString added =
            QLatin1Char('\n') + note + QStringLiteral("\nFormula: ") + Text(formula->text);
        QCOMPARE(Box(window, q)->toolTip(), Text(kQuantityHints[q]) + added);
        QCOMPARE(Read(Box(window, q), QAccessible::Description),
                 Text(kQuantityDescriptions[q]) + added);
    };
    expectNote(typedWrong, QStringLiteral("You typed 100; the right value is %1")
                               .arg(RightAnswer(window, typedWrong)));
    expectNote(leftEmpty, QStringLiteral("You left this box empty; the right value is %1")
                              .arg(RightAnswer(window, leftEmpty)));
    for (const Quantity q : kAllQuantities) {
        if (q == typedRight || exercise.given[q] || !KindHasQuantity(exercise.kind, q)) {
            QCOMPARE(Box(window, q)->toolTip(), Text(kQuantityHints[q]));
        }
    }
    QCOMPARE(Read(Evaluation(window), QAccessible::Name), QStringLiteral("Wrong"));

    // The next exercise takes it all back, as it does the red colours.
    Press(window);
    ExpectHintsAlone(window);
    QCOMPARE(Read(Evaluation(window), QAccessible::Name), QStringLiteral("Evaluation"));

    EnterRightAnswers(window);
    Press(window);
    ExpectHintsAlone(window);
    QCOMPARE(Read(Evaluation(window), QAccessible::Name), QStringLiteral("Right"));
}

void AccessibilityTest::phaseListKeepsItsName() {
    TfKelvane window(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QComboBox* const phases = PhaseList(window);
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(phases);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    for (const int item : {0, 1, 2}) {
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("current/voltage"));
        QCOMPARE(accessible->text(QAccessible::Value), phases->itemText(item));
        QAccessibleTextInterface* const shown = accessible->textInterface();
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->text(0, shown->characterCount()), phases->itemText(item));
        phases->setFocus();
        QTest::keyClick(phases, Qt::Key_Down);
    }
    // The popup list is still one step below, for a reader that walks the items.
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), phases->view());
    QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
    QVERIFY(accessible->state().focused);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
