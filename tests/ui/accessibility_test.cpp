// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a check and a new exercise leave for a screen reader, read the way one reads it: through
// the accessible interfaces of the real widgets, and through the events Qt would hand its bridge
// to AT-SPI, caught here in its place. (What Orca itself speaks is heard through AT-SPI by
// tools/hear-with-orca.sh.)
#include "main/tfkelvane.h"
#include "phasors/tfphasors.h"
#include "support/accessibility.h"
#include "support/qstring_of.h"
#include "support/texts.h"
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
#include <QRegularExpression>
#include <QTest>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSet>

#include <algorithm>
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

// A caption as a speech synthesizer must get it: the letters of "XL" apart, θ as a word.
QString Spelled(Quantity q) {
    const QString caption = QStringOf(kQuantityCaptions[q]);
    if (q == Quantity::P) {
        return QStringLiteral("theta");
    }
    QStringList letters;
    for (const QChar letter : caption) {
        letters << QString(letter);
    }
    return letters.join(QLatin1Char(' '));
}

// "V S = 230 volts, f = 50 hertz" for the givens of the exercise on screen, the sine of the
// supply in words.
QString GivensOf(const TfKelvane& window) {
    QStringList givens;
    for (const Quantity q : kAllQuantities) {
        if (window.exercise().given[q]) {
            QString value = Box(window, q)->text();
            static const QRegularExpression sine(QStringLiteral("\u00b7sin\\((.+)t\\)"));
            value.replace(sine, QStringLiteral(" times sine of \\1 t"));
            givens << QStringLiteral("%1 = %2 %3")
                          .arg(Spelled(q), value,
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

// What the program passes on to a screen reader, recorded where Qt's bridge would get it: the
// handler in place before the program's first window, which the program's own handlers pass
// every event on to.
struct Told {
    QAccessible::Event type;
    QObject* object;
};
std::vector<Told>* told = nullptr;

void RecordTold(QAccessibleEvent* event) {
    if (told != nullptr) {
        told->push_back({event->type(), event->object()});
    }
}

class AccessibilityTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::installUpdateHandler(&RecordTold); }
    void tabOntoABoxReadsItsValueOnce();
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
    void everyBoxAndItsLabelAreSpelledForSpeech();
    void textsForTheEyeAreSpokenInWords_data();
    void textsForTheEyeAreSpokenInWords();
    void checkableMenuItemsShowTheirState();
    void nextCorrectedKeyGoesRoundTheCorrectedBoxes();
    void phaseListSaysItsChoiceWasMarkedWrong();
    void viewResultsIsHeardWithItsState();
    void phasorDiagramIsDescribedInWords();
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
        // The description says the same for the ear.
        const QString description = Read(Box(window, q), QAccessible::Description);
        QVERIFY2(description.startsWith(QStringOf(kQuantityDescriptions[q]) + QLatin1Char('\n') +
                                        note + QStringLiteral("\nFormula: ")),
                 qPrintable(description));
        QCOMPARE(UnreadableAloud(description), QString());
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
                                 << "Wrong. No box corrected. Phase relation: you chose %2, it %3."
                                 << "Questions: 1, correct: 0, success: 0%.";
    QTest::newRow("boxes wrong") << false << true
                                 << "Wrong. Corrected: %1. The phase relation is right."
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
        QStringList names;
        for (const Quantity q : asked) {
            names << Spelled(q);
        }
        verdict = verdict.arg(names.join(QStringLiteral(", ")));
    }
    if (!phaseRight) {
        const PhaseRelation right = window.exercise().phase;
        const auto chosen = static_cast<PhaseRelation>((static_cast<int>(right) + 1) % 3);
        PhaseList(window)->setCurrentIndex(static_cast<int>(chosen));
        verdict = verdict.arg(QStringOf(PhaseItem(chosen)), QStringOf(PhaseItem(right)));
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
             QStringLiteral("Wrong. Corrected: I. Carried forward from your I: I R. The phase "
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
    QCOMPARE(repeat->text(), QStringLiteral("Read exercise &aloud"));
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
    QCOMPARE(accessible->text(QAccessible::Name), Spelled(q));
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
    // Each item has one action with its key once, as the menu shows it, or no key at all.
    for (QAction* const item : window.findChildren<QAction*>()) {
        // A disabled item offers a screen reader no action to take.
        if (item->isSeparator() || item->menu() != nullptr || item->associatedObjects().isEmpty() ||
            !item->isEnabled()) {
            continue;
        }
        QAccessibleActionInterface* const actions =
            QAccessible::queryAccessibleInterface(item)->actionInterface();
        QVERIFY2(actions != nullptr, qPrintable(item->objectName()));
        const QStringList names = actions->actionNames();
        QVERIFY2(names.size() == 1, qPrintable(item->objectName()));
        const QStringList keys = actions->keyBindingsForAction(names.front());
        QCOMPARE(keys, item->shortcut().isEmpty()
                           ? QStringList{}
                           : QStringList{item->shortcut().toString(QKeySequence::NativeText)});
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(Item(window, "mOptionsView"))
                 ->actionInterface()
                 ->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
             QStringList{QStringLiteral("Ctrl+R")});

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

// A screen reader names a box by the label its relations point to, before the box's own name:
// both are spelled, for every quantity of every kind.
void AccessibilityTest::everyBoxAndItsLabelAreSpelledForSpeech() {
    TfKelvane window(3);
    ShowAndActivate(window);
    for (const Quantity q : kAllQuantities) {
        QAccessibleInterface* const box = QAccessible::queryAccessibleInterface(Box(window, q));
        QCOMPARE(box->text(QAccessible::Name), Spelled(q));
        const auto labels = box->relations(QAccessible::Label);
        QVERIFY2(!labels.isEmpty(), qPrintable(Spelled(q)));
        for (const auto& [label, relation] : labels) {
            QCOMPARE(label->text(QAccessible::Name), Spelled(q));
        }
    }
}

void AccessibilityTest::textsForTheEyeAreSpokenInWords_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("supply") << QStringLiteral("VS = 140\u00b7sin(628t)")
                            << QStringLiteral("V S = 140 times sine of 628 t");
    QTest::newRow("root of squares")
        << QStringLiteral("R = \u221a(Z\u00b2 - XL\u00b2)")
        << QStringLiteral("R = square root of (Z squared minus X L squared)");
    QTest::newRow("product and quotient") << QStringLiteral("L = XL / (6.28 \u00b7 f)")
                                          << QStringLiteral("L = X L divided by (6.28 times f)");
    QTest::newRow("microfarads") << QStringLiteral(
                                        "XC = 1 / (6.28 \u00b7 f \u00b7 C \u00b7 10\u207b\u2076)")
                                 << QStringLiteral(
                                        "X C = 1 divided by (6.28 times f times C times 10 "
                                        "to the power of minus 6)");
    QTest::newRow("microfarads from farads")
        << QStringLiteral("C = 10\u2076 / (6.28 \u00b7 f \u00b7 XC)")
        << QStringLiteral("C = 10 to the power of 6 divided by (6.28 times f times X C)");
    QTest::newRow("theta and ohms") << QStringLiteral("\u03b8 = 45\u00b0, Z = 20 \u03a9")
                                    << QStringLiteral("theta = 45\u00b0, Z = 20 ohms");
    QTest::newRow("names inside words stay")
        << QStringLiteral("ILLUSTRATION of IC, VCs") << QStringLiteral("ILLUSTRATION of I C, VCs");
}

// What the eye reads in a formula, a supply or a note, the ear gets in words: a synthesizer
// says "square" for "√", "middle dot" for "·" and "IR" as a word.
void AccessibilityTest::textsForTheEyeAreSpokenInWords() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(texts::SpokenText(shown), spoken);
    QCOMPARE(UnreadableAloud(texts::SpokenText(shown)), QString());
}

// F3 goes from corrected box to corrected box in the window's order and round again; the
// boxes carried forward and the right ones are passed by.
void AccessibilityTest::nextCorrectedKeyGoesRoundTheCorrectedBoxes() {
    TfKelvane window(3);
    ShowAndActivate(window);
    QAction* const next = Item(window, "mTestNextCorrected");
    QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_F3));
    next->trigger();
    QCOMPARE(Notification(window), QStringLiteral("No corrected box."));
    const std::vector<Quantity> asked = AskedQuantities(window.exercise());
    QVERIFY(asked.size() >= 3);
    EnterRightAnswers(window);
    PhaseList(window)->setCurrentIndex(static_cast<int>(window.exercise().phase));
    const std::vector<Quantity> wrong = {asked[0], asked[2]};
    for (const Quantity q : wrong) {
        Box(window, q)->clear();
    }
    Press(window);
    for (int round = 0; round < 2; ++round) {
        for (const Quantity q : wrong) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
            QCOMPARE(QApplication::focusWidget(), Box(window, q));
        }
    }
    Press(window); // Next: nothing corrected on the new exercise
    next->trigger();
    QCOMPARE(Notification(window), QStringLiteral("No corrected box."));
}

// The red frame is what the eye sees; the list's description says it to the ear, until the
// next exercise.
void AccessibilityTest::phaseListSaysItsChoiceWasMarkedWrong() {
    TfKelvane window(3);
    ShowAndActivate(window);
    const QString laidOut = Read(PhaseList(window), QAccessible::Description);
    EnterRightAnswers(window);
    const PhaseRelation right = window.exercise().phase;
    const auto chosen = static_cast<PhaseRelation>((static_cast<int>(right) + 1) % 3);
    PhaseList(window)->setCurrentIndex(static_cast<int>(chosen));
    Press(window);
    QCOMPARE(Read(PhaseList(window), QAccessible::Description),
             QStringLiteral("Marked wrong: you chose %1, the current %2.")
                 .arg(QStringOf(PhaseItem(chosen)), QStringOf(PhaseItem(right))));
    Press(window);
    QCOMPARE(Read(PhaseList(window), QAccessible::Description), laidOut);
}

// Switching view results says its state and what the button now does; a View fills in the
// exercise and says that it is not counted; the repeat key tells the mode.
void AccessibilityTest::viewResultsIsHeardWithItsState() {
    TfKelvane window(3);
    ShowAndActivate(window);
    QAction* const view = Item(window, "mOptionsView");
    view->trigger();
    QCOMPARE(Notification(window), QStringLiteral("View results: on. The button now reads View."));
    Press(window);
    QCOMPARE(Notification(window), QStringLiteral("Solution shown; this exercise is not counted. "
                                                  "No question answered yet."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY2(Notification(window).contains(QStringLiteral(" View results is on. ")),
             qPrintable(Notification(window)));
    view->trigger();
    QCOMPARE(Notification(window), QStringLiteral("View results: off. The button now reads Next."));
    // Any other check mark says its new state as well.
    Item(window, "mCircuitsRL")->trigger();
    QCOMPARE(Notification(window), QStringLiteral("RL circuits: off."));
}

// The diagram takes the focus and is described: before a check only the givens, and why; after
// a wrong check the right set and the student's, each phasor with its value and angle.
void AccessibilityTest::phasorDiagramIsDescribedInWords() {
    TfKelvane window(3);
    ShowAndActivate(window);
    Item(window, "mOptionsPhasors")->trigger();
    TfPhasors& phasors = *window.phasorWindow();
    auto* const canvas = phasors.findChild<QWidget*>(QStringLiteral("Canvas"));
    QVERIFY(canvas->focusPolicy() & Qt::TabFocus);
    const QString before = Read(canvas, QAccessible::Description);
    QVERIFY2(before.startsWith(QStringLiteral("Given values only: ")) &&
                 before.endsWith(QStringLiteral("The rest is drawn once the solution is shown.")),
             qPrintable(before));
    EnterRightAnswers(window);
    const Quantity slip = AskedQuantities(window.exercise()).front();
    Box(window, slip)->setText(QStringLiteral("1"));
    Press(window);
    const QString after = Read(canvas, QAccessible::Description);
    QVERIFY2(after.startsWith(QStringLiteral("Right values: ")), qPrintable(after));
    QVERIFY2(after.contains(QStringLiteral(" degrees, the current ")), qPrintable(after));
    QCOMPARE(UnreadableAloud(after), QString());
    const QString theta = QStringOf(PhaseItem(window.exercise().phase));
    QVERIFY2(after.contains(QStringLiteral("the current ") + theta), qPrintable(after));
    // Tab reaches the diagram and both buttons.
    for (const char* const name : {"Canvas", "btSaveAsPng", "btClose"}) {
        QVERIFY2(phasors.findChild<QWidget*>(QLatin1String(name))->focusPolicy() & Qt::TabFocus,
                 name);
    }
}

// Tab onto a filled box selects its text before Qt tells of the focus, and the box left drops
// its selection; a screen reader read the value as the selection and again with the box, after
// "Text unselected.". Only the focus is told, and a selection the student makes in the box
// afterwards still is. The offscreen platform has no bridge, without which Qt drops every
// event before any handler; so the events go to the program's handler in the order Qt sends
// them on Tab.
void AccessibilityTest::tabOntoABoxReadsItsValueOnce() {
    TfKelvane window(3);
    ShowAndActivate(window);
    const std::vector<Quantity> asked = AskedQuantities(window.exercise());
    QLineEdit* const left = Box(window, asked[0]);
    QLineEdit* const reached = Box(window, asked[1]);
    reached->setText(QStringLiteral("157"));
    left->setFocus();
    QAccessibleEvent leftFocused(left, QAccessible::Focus);
    PassOnButTheSelectionBeforeFocus(&leftFocused);
    reached->setFocus();
    QVERIFY(reached->hasFocus());

    std::vector<Told> events;
    told = &events;
    QAccessibleTextSelectionEvent unselected(left, -1, -1);
    PassOnButTheSelectionBeforeFocus(&unselected);
    QAccessibleTextSelectionEvent selectedOnFocus(reached, 0, 3);
    PassOnButTheSelectionBeforeFocus(&selectedOnFocus);
    QAccessibleEvent focus(reached, QAccessible::Focus);
    PassOnButTheSelectionBeforeFocus(&focus);
    QAccessibleTextSelectionEvent selectedByStudent(reached, 0, 2);
    PassOnButTheSelectionBeforeFocus(&selectedByStudent);
    told = nullptr;

    QCOMPARE(events.size(), std::size_t{2});
    QCOMPARE(events[0].type, QAccessible::Focus);
    QCOMPARE(events[0].object, reached);
    QCOMPARE(events[1].type, QAccessible::TextSelectionChanged);
    QCOMPARE(events[1].object, reached);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
