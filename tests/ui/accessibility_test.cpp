// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a check and a new exercise leave for a screen reader, read the way one reads it: through
// the accessible interfaces of the real widgets, and through the events Qt would hand its bridge
// to AT-SPI, caught here in its place. (What Orca itself speaks is heard through AT-SPI by
// tools/hear-with-orca.sh.)
#include "accessibility.h"
#include "qstring_of.h"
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

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSet>

#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

QString Read(QObject* control, QAccessible::Text what) {
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(control);
    return accessible == nullptr ? QStringLiteral("<no interface>") : accessible->text(what);
}

// What a screen reader's bridge hears of a control: each change of its enabled or read-only
// state, of its text, its showing and its focus. Qt sends the bridge an event for each (there is
// no bridge offscreen, so the changes themselves are caught here, while one lives).
struct Heard {
    QEvent::Type type; // QEvent::None for a change of text
    QObject* object;
};

class ChangeRecorder : public QObject {
public:
    explicit ChangeRecorder(const TfKelvane& window) {
        QApplication::instance()->installEventFilter(this);
        for (QLineEdit* const box : window.findChildren<QLineEdit*>()) {
            connect(box, &QLineEdit::textChanged, this, [this, box] {
                events_.push_back({QEvent::None, box});
            });
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ReadOnlyChange:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
            if (watched->isWidgetType()) {
                events_.push_back({event->type(), watched});
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

    std::vector<Heard> Take() { return std::exchange(events_, {}); }

private:
    std::vector<Heard> events_;
};

qsizetype PositionOf(const std::vector<Heard>& events, QEvent::Type type, QObject* object) {
    for (std::size_t at = 0; at < events.size(); ++at) {
        if (events[at].type == type && events[at].object == object) {
            return static_cast<qsizetype>(at);
        }
    }
    return -1;
}

// What a screen reader can learn of a box and its caption without the focus.
struct BoxState {
    bool boxEnabled;
    bool labelEnabled;
    QString text;
    bool readOnly;
    QString description;
    friend bool operator==(const BoxState&, const BoxState&) = default;
};

PerQuantity<BoxState> StateOf(const TfKelvane& window) {
    PerQuantity<BoxState> state;
    for (const Quantity q : kAllQuantities) {
        state[q] = {Box(window, q)->isEnabled(), Label(window, q)->isEnabled(),
                    Box(window, q)->text(), Box(window, q)->isReadOnly(),
                    Box(window, q)->accessibleDescription()};
    }
    return state;
}

void ShowAndActivate(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QString Notification(const TfKelvane& window) {
    QAccessibleInterface* const accessible =
        QAccessible::queryAccessibleInterface(const_cast<Announcement*>(&window.announcement()));
    if (accessible == nullptr || accessible->role() != QAccessible::Notification) {
        return QStringLiteral("<not a notification>");
    }
    return accessible->text(QAccessible::Name);
}

// "VS = 230 volts, f = 50 hertz" for the givens of the exercise on screen.
QString GivensOf(const TfKelvane& window) {
    QStringList givens;
    for (const Quantity q : kAllQuantities) {
        if (window.exercise().given[q]) {
            givens << QStringLiteral("%1 = %2 %3")
                          .arg(QStringOf(kQuantityCaptions[q]), Box(window, q)->text(),
                               QStringOf(kQuantityDescriptions[q])
                                   .section(QLatin1Char('('), -1)
                                   .chopped(1));
        }
    }
    return givens.join(QStringLiteral(", "));
}

QString ExerciseHeard(const TfKelvane& window) {
    return QStringLiteral("Phasorama: %1 circuit. Given: %2.")
        .arg(QStringOf(KindInfoOf(window.exercise().kind).name), GivensOf(window));
}

QLabel* Evaluation(const TfKelvane& window) {
    return window.findChild<QLabel*>(QStringLiteral("imEval"));
}

// Every box carries its hint alone, as laid out, in the tool tip and the description.
void ExpectHintsAlone(const TfKelvane& window) {
    for (const Quantity q : kAllQuantities) {
        QCOMPARE(Box(window, q)->toolTip(), QStringOf(kQuantityHints[q]));
        QCOMPARE(Read(Box(window, q), QAccessible::Description),
                 QStringOf(kQuantityDescriptions[q]));
    }
}

} // namespace

class AccessibilityTest : public WindowFixture {
    Q_OBJECT

private slots:
    void wrongCheckKeepsWhatWasTyped();
    void phaseListKeepsItsName();
    void nextTouchesOnlyWhatChanges();
    void verdictIsHeardBeforeTheFocusMoves_data();
    void verdictIsHeardBeforeTheFocusMoves();
    void verdictCountsTheBoxesCarriedForward();
    void newExerciseIsHeardBeforeItsFirstBox();
    void repeatKeySaysItAllAgain();
    void boxIsReadWhole_data();
    void boxIsReadWhole();
    void checkableMenuItemsShowTheirState();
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
            QLatin1Char('\n') + note + QStringLiteral("\nFormula: ") + QStringOf(formula->text);
        QCOMPARE(Box(window, q)->toolTip(), QStringOf(kQuantityHints[q]) + added);
        QCOMPARE(Read(Box(window, q), QAccessible::Description),
                 QStringOf(kQuantityDescriptions[q]) + added);
    };
    expectNote(typedWrong, QStringLiteral("You typed 100; the right value is %1")
                               .arg(RightAnswer(window, typedWrong)));
    expectNote(leftEmpty, QStringLiteral("You left this box empty; the right value is %1")
                              .arg(RightAnswer(window, leftEmpty)));
    for (const Quantity q : kAllQuantities) {
        if (q == typedRight || exercise.given[q] || !KindHasQuantity(exercise.kind, q)) {
            QCOMPARE(Box(window, q)->toolTip(), QStringOf(kQuantityHints[q]));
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
    // Each arrow key's item is said: a closed list has nothing else a screen reader could read.
    QCOMPARE(window.announcement().said(), phases->itemText(2));
    QTest::keyClick(phases, Qt::Key_Up);
    QCOMPARE(window.announcement().said(), phases->itemText(1));
    // Set by the program, it is not said: the check says what it did.
    phases->setCurrentIndex(0);
    QCOMPARE(window.announcement().said(), phases->itemText(1));
    // The popup list is still one step below, for a reader that walks the items.
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), phases->view());
    QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
    QVERIFY(accessible->state().focused);
}

void AccessibilityTest::nextTouchesOnlyWhatChanges() {
    TfKelvane window(3);
    ShowAndActivate(window);
    ChangeRecorder recorder(window);
    QSet<CircuitKind> kinds;
    for (int round = 0; round < 12; ++round) {
        Box(window, AskedQuantities(window.exercise()).front())->setText(QStringLiteral("1"));
        Press(window); // Check, wrong
        const PerQuantity<BoxState> before = StateOf(window);
        recorder.Take();
        Press(window); // Next
        const std::vector<Heard> events = recorder.Take();
        const PerQuantity<BoxState> after = StateOf(window);
        kinds.insert(window.exercise().kind);
        std::map<std::pair<QObject*, QEvent::Type>, int> changes;
        QSet<QObject*> touched;
        for (const Heard& event : events) {
            ++changes[{event.object, event.type}];
            touched.insert(event.object);
        }
        // A control is changed at most once: one that stays enabled is not disabled and
        // enabled again, and a value that stays is not cleared and written again.
        for (const auto& [change, count] : changes) {
            QVERIFY2(count == 1, qPrintable(change.first->objectName()));
        }
        int changed = 0;
        for (const Quantity q : kAllQuantities) {
            QLineEdit* const box = Box(window, q);
            const bool boxChanged = before[q].boxEnabled != after[q].boxEnabled ||
                                    before[q].text != after[q].text ||
                                    before[q].readOnly != after[q].readOnly;
            changed += (boxChanged ? 1 : 0) + (before[q].labelEnabled != after[q].labelEnabled);
            if (!boxChanged) {
                QVERIFY2(!changes.contains({box, QEvent::None}) &&
                             !changes.contains({box, QEvent::EnabledChange}) &&
                             !changes.contains({box, QEvent::ReadOnlyChange}),
                         QuantityName(q).data());
            }
            QCOMPARE(touched.contains(Label(window, q)),
                     before[q].labelEnabled != after[q].labelEnabled);
        }
        qInfo("Next %d: %lld controls touched, %d boxes and captions changed", round,
              touched.size(), changed);
    }
    QVERIFY(kinds.size() >= 4);
}

void AccessibilityTest::verdictIsHeardBeforeTheFocusMoves_data() {
    QTest::addColumn<bool>("boxesRight");
    QTest::addColumn<bool>("phaseRight");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");
    QTest::newRow("all right") << true << true
                               << "Right. Every box and the phase relation are right."
                               << "Questions: 1, correct: 1, success: 100%.";
    QTest::newRow("phase wrong") << true << false
                                 << "Wrong. No box corrected. The phase relation is wrong."
                                 << "Questions: 1, correct: 0, success: 0%.";
    QTest::newRow("boxes wrong") << false << true
                                 << "Wrong. Boxes corrected: %1. The phase relation is right."
                                 << "Questions: 1, correct: 0, success: 0%.";
}

void AccessibilityTest::verdictIsHeardBeforeTheFocusMoves() {
    QFETCH(bool, boxesRight);
    QFETCH(bool, phaseRight);
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    TfKelvane window(3);
    ShowAndActivate(window);
    const std::vector<Quantity> asked = AskedQuantities(window.exercise());
    EnterRightAnswers(window);
    if (!boxesRight) {
        // One typed wrong, the rest left empty: all of them are corrected.
        for (const Quantity q : asked) {
            Box(window, q)->clear();
        }
        Box(window, asked.front())->setText(QStringLiteral("-1"));
        verdict = verdict.arg(asked.size());
    }
    if (!phaseRight) {
        PhaseList(window)->setCurrentIndex((static_cast<int>(window.exercise().phase) + 1) % 3);
    }
    // Return in the first box, as a student at the keyboard checks.
    Box(window, asked.front())->setFocus();
    ChangeRecorder recorder(window);
    QTest::keyClick(Box(window, asked.front()), Qt::Key_Return);
    const std::vector<Heard> events = recorder.Take();
    QCOMPARE(Notification(window), verdict + QLatin1Char(' ') + score);
    QVERIFY(window.announcement().isVisible());
    const qsizetype shown =
        PositionOf(events, QEvent::Show, const_cast<Announcement*>(&window.announcement()));
    const qsizetype focus = PositionOf(events, QEvent::FocusIn, StartButton(window));
    QVERIFY(shown >= 0);
    QVERIFY(focus > shown);
}

// A wrong I and IR typed as that same current: I is corrected, IR is carried forward from it,
// and the verdict says both, so that a student who cannot see the blue box knows to read it.
void AccessibilityTest::verdictCountsTheBoxesCarriedForward() {
    const std::unique_ptr<TfKelvane> window = WindowWithCurrentCarriedToIR();
    QVERIFY(IsAsked(window->exercise(), Quantity::IR));
    ShowAndActivate(*window);
    EnterRightAnswers(*window);
    PhaseList(*window)->setCurrentIndex(static_cast<int>(window->exercise().phase));
    Box(*window, Quantity::I)->setText(QStringLiteral("9.8765"));
    Box(*window, Quantity::IR)->setText(QStringLiteral("9.8765"));
    Press(*window);
    QCOMPARE(Notification(*window),
             QStringLiteral("Wrong. Boxes corrected: 1. Carried forward from a slip: 1. The phase "
                            "relation is right. Questions: 1, correct: 0, success: 0%."));
}

void AccessibilityTest::newExerciseIsHeardBeforeItsFirstBox() {
    TfKelvane window(5);
    // The exercise drawn while the window was built is said once the window is active.
    ShowAndActivate(window);
    QCOMPARE(Notification(window), ExerciseHeard(window));
    for (int round = 0; round < 4; ++round) {
        Press(window); // Check
        ChangeRecorder recorder(window);
        Press(window); // Next
        const std::vector<Heard> events = recorder.Take();
        QCOMPARE(Notification(window), ExerciseHeard(window));
        const qsizetype shown =
            PositionOf(events, QEvent::Show, const_cast<Announcement*>(&window.announcement()));
        const qsizetype focus = PositionOf(events, QEvent::FocusIn,
                                           Box(window, AskedQuantities(window.exercise()).front()));
        QVERIFY(shown >= 0);
        QVERIFY(focus > shown);
    }
}

void AccessibilityTest::repeatKeySaysItAllAgain() {
    TfKelvane window(5);
    ShowAndActivate(window);
    QAction* const repeat = Item(window, "mTestRepeat");
    QCOMPARE(repeat->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(repeat->text(), QStringLiteral("&Repeat exercise"));
    ChangeRecorder recorder(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(Notification(window),
             ExerciseHeard(window) + QStringLiteral(" No question answered yet."));
    // The same words once more are spoken once more: the notification is shown anew.
    recorder.Take();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(PositionOf(recorder.Take(), QEvent::Show,
                       const_cast<Announcement*>(&window.announcement())) >= 0);

    EnterRightAnswers(window);
    Press(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(Notification(window),
             ExerciseHeard(window) +
                 QStringLiteral(" Right. Every box and the phase relation are right. Questions: "
                                "1, correct: 1, success: 100%."));
    // A new exercise has no verdict yet; the score stays.
    Press(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(Notification(window),
             ExerciseHeard(window) + QStringLiteral(" Questions: 1, correct: 1, success: 100%."));
}

void AccessibilityTest::boxIsReadWhole_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("three digits") << QStringLiteral("157");
    QTest::newRow("negative decimal") << QStringLiteral("-79.3844");
    QTest::newRow("one character") << QStringLiteral("7");
    QTest::newRow("empty") << QString();
}

void AccessibilityTest::boxIsReadWhole() {
    QFETCH(QString, value);
    TfKelvane window(3);
    ShowAndActivate(window);
    const Quantity q = AskedQuantities(window.exercise()).front();
    QLineEdit* const box = Box(window, q);
    box->setText(value);
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringOf(kQuantityCaptions[q]));
    QCOMPARE(accessible->text(QAccessible::Value), value);
    QVERIFY(accessible->state().editable);
    QVERIFY(!accessible->state().readOnly);
    QVERIFY(accessible->state().focused);
    QAccessibleTextInterface* const text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), value.size());
    QCOMPARE(text->text(0, text->characterCount()), value);
    // Every offset, the one after the end included, lies in one run over the whole text.
    for (int offset = 0; offset <= value.size(); ++offset) {
        int start = -2;
        int end = -2;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, static_cast<int>(value.size()));
    }
    QCOMPARE(text->cursorPosition(), box->cursorPosition());
    QAccessibleEditableTextInterface* const editable = accessible->editableTextInterface();
    QVERIFY(editable != nullptr);
    editable->replaceText(0, text->characterCount(), QStringLiteral("42"));
    QCOMPARE(box->text(), QStringLiteral("42"));

    // A given box is read, not written.
    for (const Quantity given : kAllQuantities) {
        if (window.exercise().given[given]) {
            QLineEdit* const givenBox = Box(window, given);
            QAccessibleInterface* const shown = QAccessible::queryAccessibleInterface(givenBox);
            QVERIFY(shown != nullptr);
            QVERIFY(shown->state().readOnly);
            QVERIFY(!shown->state().editable);
            QAccessibleTextInterface* const shownText = shown->textInterface();
            QAccessibleEditableTextInterface* const shownEditable = shown->editableTextInterface();
            QVERIFY(shownText != nullptr && shownEditable != nullptr);
            const QString givenValue = givenBox->text();
            QCOMPARE(shownText->text(0, shownText->characterCount()), givenValue);
            shownEditable->replaceText(0, 1, QStringLiteral("9"));
            QCOMPARE(givenBox->text(), givenValue);
        }
    }
}

void AccessibilityTest::checkableMenuItemsShowTheirState() {
    TfKelvane window(3);
    ShowAndActivate(window);
    std::vector<QAction*> checkable = {Item(window, "mOptionsView"),
                                       Item(window, "mOptionsPhasors")};
    for (const CircuitKind kind : kAllKinds) {
        checkable.push_back(KindItem(window, kind));
    }
    const auto expectState = [](QAction* item) {
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(item);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::CheckBox);
        QVERIFY(accessible->state().checkable);
        QCOMPARE(static_cast<bool>(accessible->state().checked), item->isChecked());
        QCOMPARE(accessible->text(QAccessible::Name), item->text().remove(QLatin1Char('&')));
        // Its menu counts it among its children, at its place; a screen reader drops an item
        // whose menu does not.
        QAccessibleInterface* const menu = accessible->parent();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        const int index = menu->indexOfChild(accessible);
        QVERIFY(index >= 0);
        QCOMPARE(menu->child(index), accessible);
        QVERIFY(accessible->actionInterface() != nullptr);
    };
    for (QAction* const item : checkable) {
        QVERIFY(item->isCheckable());
        expectState(item);
    }
    // The state follows the choice, made through the reader's own action too.
    QAction* const view = Item(window, "mOptionsView");
    QVERIFY(!view->isChecked());
    QAccessible::queryAccessibleInterface(view)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    QVERIFY(view->isChecked());
    expectState(view);
    QAction* const rl = KindItem(window, CircuitKind::ResistorInductor);
    rl->trigger();
    QVERIFY(!rl->isChecked());
    expectState(rl);
    // A command stays a plain menu item.
    QAccessibleInterface* const command =
        QAccessible::queryAccessibleInterface(Item(window, "mTestNew"));
    QVERIFY(command == nullptr || command->role() == QAccessible::MenuItem);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
