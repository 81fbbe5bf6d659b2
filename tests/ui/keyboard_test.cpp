// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window by keyboard alone: Tab, the arrow keys and Return through whole exercises,
// Alt chords that open menus and never type, and the menus' standard keys.
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// The first exercise of this seed is a resistor-capacitor circuit whose current leads, so the
// phase list must be worked too.
constexpr std::uint32_t kLeadingOrLaggingSeed = 9;

// The key helpers send to QApplication::focusWidget(), which is null while no window of the
// program is active, so tests that use them call this first. A failing QVERIFY leaves this helper
// alone; the calling test runs on.
void ShowAndActivate(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Sends a key to whatever has the keyboard focus, as a student's keyboard does.
void KeyIntoFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Looked up anew for every key, so that a series of calls follows the focus wherever the keys
    // move it.
    QWidget* const focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key, modifiers);
}

// Looks up the focus once and sends the whole text there, so the text should hold no character
// that moves the focus.
void TypeIntoFocus(const QString& text) {
    QWidget* const focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClicks(focus, text);
}

// Turns the place names of the data rows into widgets. "box" is the first box asked in the current
// exercise, so after a new draw the same name can mean another widget. A name that is neither
// "box" nor "phase list" gives the button.
QWidget* Place(const TfKelvane& window, const QString& place) {
    if (place == QStringLiteral("box")) {
        return Box(window, FirstAskedQuantity(window.exercise()));
    }
    if (place == QStringLiteral("phase list")) {
        return PhaseList(window);
    }
    return StartButton(window);
}

} // namespace

// Each test builds its window as a local with a seed of its own choice, since the seed decides the
// exercise. The window is therefore gone before cleanup releases the data folder.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        data_ = std::make_unique<DataFolder>();
    }
    void cleanup() {
        // A popup takes the keyboard while it is open, so one left over would swallow the keys of
        // the next test.
        if (QWidget* const popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        data_.reset();
    }

    void wholeExercisesByKeysAlone();
    void returnPressesTheButtonOnce_data();
    void returnPressesTheButtonOnce();
    void heldReturnPressesOnce();
    void errorBoxLeavesTheFocusInTheBadBox_data();
    void errorBoxLeavesTheFocusInTheBadBox();
    void altChordsNeverType_data();
    void altChordsNeverType();
    void menuCaptionsAndKeys_data();
    void menuCaptionsAndKeys();
    void standardKeysFromABox_data();
    void standardKeysFromABox();

private:
    std::unique_ptr<DataFolder> data_;
};

void KeyboardTest::wholeExercisesByKeysAlone() {
    TfKelvane window(kLeadingOrLaggingSeed);
    ShowAndActivate(window);
    // Guards the choice of the seed: should it come to draw an in-phase exercise, the test stops
    // here instead of passing without a phase shift to choose.
    QVERIFY(window.exercise().phase != PhaseRelation::InPhase);
    for (int round = 1; round <= 4; ++round) {
        // A copy: the presses at the end of the round draw the next exercise.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const Exercise exercise = window.exercise();
        for (const Quantity q : AskedQuantities(exercise)) {
            // Checked before typing, so each pass also proves that Tab went on to the next asked
            // box and skipped the given ones between.
            QCOMPARE(QApplication::focusWidget(), Box(window, q));
            TypeIntoFocus(RightAnswer(window, q));
            KeyIntoFocus(Qt::Key_Tab);
        }
        // Down to the last item and back up to the right one: both arrows choose.
        QCOMPARE(QApplication::focusWidget(), PhaseList(window));
        KeyIntoFocus(Qt::Key_Down);
        KeyIntoFocus(Qt::Key_Down);
        // The list starts at index 0 and has three items, so two presses reach the last one, index
        // 2.
        QCOMPARE(PhaseList(window)->currentIndex(), 2);
        // The phase's number is also its index in the list. For a phase of 1 the loop presses Up
        // once, for 2 not at all.
        for (int item = 2; item > static_cast<int>(exercise.phase); --item) {
            KeyIntoFocus(Qt::Key_Up);
        }
        QCOMPARE(PhaseList(window)->currentIndex(), static_cast<int>(exercise.phase));

        // Return in the list checks; Return on the button, where the focus went, goes on.
        QVERIFY(AnswerBoxes([] { KeyIntoFocus(Qt::Key_Return); }).empty());
        // Rounds count from 1, so after the third check both numbers must be 3: one question for
        // each check and none for going on.
        QCOMPARE(window.score().questionCount, round);
        QCOMPARE(window.score().correctCount, round);
        QCOMPARE(Caption(window), QStringLiteral("Next"));
        QCOMPARE(QApplication::focusWidget(), StartButton(window));
        KeyIntoFocus(Qt::Key_Return);
        QCOMPARE(Caption(window), QStringLiteral("Check"));
    }
    // Read after the last "Next", which leaves the score row standing.
    QCOMPARE(ScoreBox(window, "edSuccess")->text(), QStringLiteral("100%"));
}

void KeyboardTest::returnPressesTheButtonOnce_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("key");
    // Qt Test wants the streamed value to have exactly the column's type, hence the int{...} and
    // the explicit Qt::KeyboardModifiers in the rows.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Three places with three keys each make nine rows. Qt reports Return and Enter as different
    // key codes, and the keypad adds a modifier of its own, so a handler that compares just one of
    // these would fail some rows.
    for (const char* place : {"box", "phase list", "button"}) {
        QTest::addRow("Return in the %s", place)
            << QString::fromLatin1(place) << int{Qt::Key_Return}
            << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::addRow("Enter in the %s", place) << QString::fromLatin1(place) << int{Qt::Key_Enter}
                                                << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::addRow("keypad Enter in the %s", place)
            << QString::fromLatin1(place) << int{Qt::Key_Enter}
            << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void KeyboardTest::returnPressesTheButtonOnce() {
    QFETCH(QString, place);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TfKelvane window(32);
    ShowAndActivate(window);
    Place(window, place)->setFocus();

    // A second press would generate the next exercise and leave "Check" again.
    QVERIFY(AnswerBoxes([&] { KeyIntoFocus(static_cast<Qt::Key>(key), modifiers); }).empty());
    // The boxes were left empty, which still counts as an answered question.
    QCOMPARE(window.score().questionCount, 1);
    QCOMPARE(Caption(window), QStringLiteral("Next"));

    // Under "Next" the same key generates once, from the same place.
    const PerQuantity<double> checked = window.exercise().solution;
    // The check has moved the focus to the button, so it is set back to the place under test.
    // Place is asked again because it reads the window's state.
    Place(window, place)->setFocus();
    KeyIntoFocus(static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    QVERIFY(window.exercise().solution != checked);
    // Generating adds nothing to the count; it still shows the one check.
    QCOMPARE(window.score().questionCount, 1);
}

void KeyboardTest::heldReturnPressesOnce() {
    TfKelvane window(33);
    ShowAndActivate(window);
    QWidget* const box = Box(window, FirstAskedQuantity(window.exercise()));
    box->setFocus();
    // A press without a release, so that the key counts as held down until keyRelease below.
    QTest::keyPress(box, Qt::Key_Return);
    QCOMPARE(window.score().questionCount, 1);
    // The key's repeats arrive wherever the focus moved, here the button.
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks the event as an automatic repeat, which is what tells a held key
        // from a new press. The event is built by hand to carry that flag.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        true);
        QApplication::sendEvent(QApplication::focusWidget(), &again);
    }
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    // Were the three repeats taken as presses, they would go on to a new exercise, check it and go
    // on again, ending at "Check" with two questions.
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    QCOMPARE(window.score().questionCount, 1);
}

void KeyboardTest::errorBoxLeavesTheFocusInTheBadBox_data() {
    QTest::addColumn<QString>("pressedFrom");
    for (const char* place : {"box", "phase list", "button"}) {
        QTest::newRow(place) << QString::fromLatin1(place);
    }
}

void KeyboardTest::errorBoxLeavesTheFocusInTheBadBox() {
    QFETCH(QString, pressedFrom);
    TfKelvane window(kLeadingOrLaggingSeed);
    ShowAndActivate(window);
    const std::vector<Quantity> asked = AskedQuantities(window.exercise());
    // asked[1] is used below and must differ from the first asked box, which is where the "box"
    // row presses from.
    QVERIFY(asked.size() >= 2);
    // The bad entry stands in a box after the first one, away from where the press comes from.
    QLineEdit* const bad = Box(window, asked[1]);
    bad->setText(QStringLiteral("12x"));
    Place(window, pressedFrom)->setFocus();

    // Exactly one message box: the press is refused for the bad entry, whichever widget it came
    // from.
    QCOMPARE(AnswerBoxes([&] { KeyIntoFocus(Qt::Key_Return); }).size(), std::size_t{1});
    // The window gives the focus back to its focus widget when it is active again.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.focusWidget(), bad);
    // The focus returns through window events, so the comparison is repeated until it holds or the
    // time runs out.
    QTRY_COMPARE(QApplication::focusWidget(), bad);
    QCOMPARE(bad->selectedText(), QStringLiteral("12x"));
    // What the student types next replaces the bad entry.
    TypeIntoFocus(QStringLiteral("7"));
    QCOMPARE(bad->text(), QStringLiteral("7"));
}

void KeyboardTest::altChordsNeverType_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+T in a box") << "box" << int{Qt::Key_T} << "mTest";
    QTest::newRow("Alt+C in a box") << "box" << int{Qt::Key_C} << "mCircuits";
    QTest::newRow("Alt+O in a box") << "box" << int{Qt::Key_O} << "mOptions";
    QTest::newRow("Alt+H in a box") << "box" << int{Qt::Key_H} << "mHelp";
    // No menu on the bar has Z or 5 as its letter, so nothing may open, and the character must not
    // land in the box either.
    QTest::newRow("Alt+Z in a box") << "box" << int{Qt::Key_Z} << "";
    QTest::newRow("Alt+5 in a box") << "box" << int{Qt::Key_5} << "";
    // A letter alone picks the list's item that starts with it; with Alt it must not.
    QTest::newRow("Alt+L in the phase list") << "phase list" << int{Qt::Key_L} << "";
    QTest::newRow("Alt+T in the phase list") << "phase list" << int{Qt::Key_T} << "mTest";
}

void KeyboardTest::altChordsNeverType() {
    QFETCH(QString, place);
    QFETCH(int, key);
    QFETCH(QString, menu);
    TfKelvane window(34);
    ShowAndActivate(window);
    QLineEdit* const box = Box(window, FirstAskedQuantity(window.exercise()));
    // A known entry: a character typed into it or over it would show as a difference from "50".
    box->setText(QStringLiteral("50"));
    Place(window, place)->setFocus();

    KeyIntoFocus(static_cast<Qt::Key>(key), Qt::AltModifier);
    QCOMPARE(box->text(), QStringLiteral("50"));
    // Box and list are both checked in every row, whichever of them had the focus, because a chord
    // could change either one.
    QCOMPARE(PhaseList(window)->currentIndex(), 0);
    QWidget* const popup = QApplication::activePopupWidget();
    if (menu.isEmpty()) {
        QCOMPARE(popup, nullptr);
    } else {
        QVERIFY(popup != nullptr);
        QCOMPARE(popup->objectName(), menu);
        // Closes the menu while its window still exists; the window is a local and goes at the end
        // of the test.
        QTest::keyClick(popup, Qt::Key_Escape);
    }
}

// The ampersand marks the letter after it as the mnemonic, so "&New" answers to N. The first
// column is the object name by which the test finds the item or the menu.
void KeyboardTest::menuCaptionsAndKeys_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("mTestNew") << "mTestNew"
                              << "&New"
                              << "Ctrl+N";
    QTest::newRow("mTestExit") << "mTestExit"
                               << "E&xit"
                               << "Ctrl+Q";
    QTest::newRow("mCircuitsR") << "mCircuitsR"
                                << "&R circuits"
                                << "";
    QTest::newRow("mCircuitsL") << "mCircuitsL"
                                << "&L circuits"
                                << "";
    QTest::newRow("mCircuitsC") << "mCircuitsC"
                                << "&C circuits"
                                << "";
    QTest::newRow("mCircuitsRL") << "mCircuitsRL"
                                 << "RL c&ircuits"
                                 << "";
    QTest::newRow("mCircuitsRC") << "mCircuitsRC"
                                 << "RC circ&uits"
                                 << "";
    QTest::newRow("mCircuitsRLC1") << "mCircuitsRLC1"
                                   << "&Series RLC"
                                   << "";
    QTest::newRow("mCircuitsRLC2") << "mCircuitsRLC2"
                                   << "&Parallel RLC"
                                   << "";
    QTest::newRow("mOptionsView") << "mOptionsView"
                                  << "&View results"
                                  << "Ctrl+R";
    QTest::newRow("mHelpElectronics") << "mHelpElectronics"
                                      << "&Electronics help"
                                      << "";
    QTest::newRow("mHelpProgram") << "mHelpProgram"
                                  << "&Program help"
                                  << "F1";
    QTest::newRow("mHelpAbout") << "mHelpAbout"
                                << "&About"
                                << "";
    QTest::newRow("mTest") << "mTest"
                           << "&Test"
                           << "";
    QTest::newRow("mCircuits") << "mCircuits"
                               << "&Circuits"
                               << "";
    QTest::newRow("mOptions") << "mOptions"
                              << "&Options"
                              << "";
    QTest::newRow("mHelp") << "mHelp"
                           << "&Help"
                           << "";
}

void KeyboardTest::menuCaptionsAndKeys() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, key);
    const TfKelvane window(35);
    auto* action = window.findChild<QAction*>(item);
    if (action == nullptr) {
        // Names such as mTest belong to a QMenu, not to an action. A menu's caption and mnemonic
        // live in its menuAction, so the checks below work for both sorts.
        action = window.findChild<QMenu*>(item)->menuAction();
    }
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(key));
    // Within a menu, the mnemonics must not clash.
    const QList<QObject*> owners = action->associatedObjects();
    // The owners are the widgets the action was added to, so its neighbours are found without a
    // list of menus here.
    for (QObject* const owner : owners) {
        const auto* const menu = qobject_cast<QWidget*>(owner);
        // An action can also be tied to objects that are no widgets, and those have no actions()
        // to compare with.
        if (menu == nullptr) {
            continue;
        }
        for (const QAction* other : menu->actions()) {
            if (other != action) {
                // mnemonic() turns "&New" into Alt+N, so two equal sequences would mean two
                // entries fighting over one letter.
                QVERIFY2(QKeySequence::mnemonic(other->text()) !=
                             QKeySequence::mnemonic(action->text()),
                         qPrintable(other->text()));
            }
        }
    }
}

void KeyboardTest::standardKeysFromABox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("F1 opens the program help")
        << int{Qt::Key_F1} << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Ctrl+R switches view mode on")
        << int{Qt::Key_R} << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+N starts a new test")
        << int{Qt::Key_N} << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Q ends the program")
        << int{Qt::Key_Q} << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void KeyboardTest::standardKeysFromABox() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TfKelvane window(36);
    TfHelp help;
    window.SetHelpWindow(help);
    ShowAndActivate(window);
    KeyIntoFocus(Qt::Key_Return); // a counted question, for Ctrl+N to take back
    // The first Return checked the empty exercise, this one goes on to the next, which puts the
    // focus into its first asked box.
    KeyIntoFocus(Qt::Key_Return);
    QLineEdit* const box = Box(window, FirstAskedQuantity(window.exercise()));
    QCOMPARE(QApplication::focusWidget(), box);
    // A mark on the current exercise: it must still stand there after each key except Ctrl+N,
    // which draws a new one.
    box->setText(QStringLiteral("7"));

    // The counted question is dropped on purpose.
    AnsweringUnsaved(QMessageBox::Discard,
                     [&] { KeyIntoFocus(static_cast<Qt::Key>(key), modifiers); });
    // Each key needs its own proof that it acted; the check after the switch then shows that it
    // did not type into the box or clear it.
    switch (key) {
    case Qt::Key_F1:
        QVERIFY(help.isVisible());
        // The electronics help can open in the same window, so being visible is not enough; the
        // title tells which text is shown.
        QCOMPARE(help.windowTitle(), QStringLiteral("Phasorama - Program Help."));
        break;
    case Qt::Key_R:
        QVERIFY(Item(window, "mOptionsView")->isChecked());
        QCOMPARE(Caption(window), QStringLiteral("View"));
        break;
    case Qt::Key_N:
        QCOMPARE(window.score().questionCount, 0);
        QVERIFY(ScoreBox(window, "edQuestions")->text().isEmpty());
        return; // the new exercise has emptied the box
    case Qt::Key_Q:
        // The window is closed but still exists as a local, so its box can be read below.
        QVERIFY(!window.isVisible());
        break;
    }
    QCOMPARE(box->text(), QStringLiteral("7"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
