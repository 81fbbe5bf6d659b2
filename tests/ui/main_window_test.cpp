// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window with real widgets: the layout against the engine's tables, the test cycle
// typed through the keyboard, corrections, view mode, the Circuits and Test menus.
#include "main/tfkelvane.h"
#include "support/looks.h"
#include "support/placement.h"
#include "support/qstring_of.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QTranslator>

#include <algorithm>
#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// Keys sent through the focus need an active window: without one QApplication::focusWidget() is
// null and the helpers below fail at their QVERIFY.
void ShowAndActivate(TfKelvane& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Types into whatever has the keyboard focus, as a student does.
void TypeIntoFocus(const QString& text) {
    QWidget* const focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClicks(focus, text);
}

// Sends a plain key without modifiers. The focus is read at each call, so a Tab and the key after
// it reach different widgets.
void KeyIntoFocus(Qt::Key key) {
    QWidget* const focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key);
}

// Wraps every text it is asked for in guillemets, so that a text shown without going through
// the translation stands out, and so does a caption the window would compare against English.
class MarkingTranslator : public QTranslator {
public:
    // Shared with the tests, which build their expected texts by the same rule: "Next" becomes
    // «Next».
    static QString Marked(const QString& text) {
        return QStringLiteral("\u00AB") + text + QStringLiteral("\u00BB");
    }
    // Context, disambiguation and count are ignored, so whichever class asks gets its text back
    // marked, and placeholders such as %1 pass through for the caller to fill.
    QString translate(const char* /*context*/, const char* sourceText,
                      const char* /*disambiguation*/, int /*n*/) const override {
        return Marked(QString::fromUtf8(sourceText));
    }
    // QTranslator calls itself empty until it has loaded messages, and installTranslator turns an
    // empty one away. This one makes its texts on request, so it has to say that it has some.
    bool isEmpty() const override { return false; }
};

// The tests tell pictures apart by their width, and 0 means that none is shown. It works because
// the test pictures differ in width: a circuit's is 40 plus the number of its kind.
int PictureSize(const QLabel& box) {
    return box.pixmap().isNull() ? 0 : box.pixmap().width();
}

} // namespace

// Every test builds its window as a local from a fixed seed, so it meets the same exercises on
// each run. Tests that send keys show and activate the window first; several others drive the
// button and the menus without showing it and read the widgets' state directly.
class MainWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void layoutMatchesTheQuantityTables();
    void stateAtStart();
    void keyboardCycleWithRightAnswers();
    void wrongAndEmptyAnswersAreCorrectedInRed();
    void nextTakesBackTheMarksOfACheck();
    void entryThatIsNotANumber_data();
    void entryThatIsNotANumber();
    void errorNamesTheFirstBoxThatIsNotANumber();
    void viewModeSwitchedOnWhileACheckWaits();
    void viewModeSwitchedOnAndOffBeforeAPress();
    void viewModeGeneratesTheWholeSolution();
    void circuitItemsDecideTheKinds();
    void allKindsUncheckedRefusesEveryPress();
    void testNewStartsAFreshTest();
    void commaLocale();
    void everyShownTextIsTranslated();
    void aboutBox();
    void readAloudShowsWhatItSays();
    void exitClosesTheWindow();
};

void MainWindowTest::layoutMatchesTheQuantityTables() {
    TfKelvane window(1);
    window.show();
    // The geometry read below is settled once the shown window has been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QFontInfo names the face that was really found on this machine, while font() would repeat
    // the one asked for.
    const QString face = QFontInfo(Box(window, Quantity::VS)->font()).family();
    const bool arialMetrics = face == QStringLiteral("Arial") ||
                              face == QStringLiteral("Liberation Sans") ||
                              face == QStringLiteral("Arimo");
    // A machine without such a face gets a warning, not a failure, because a single check below
    // depends on the letters' widths. The others run regardless.
    if (!arialMetrics) {
        qWarning("The boxes use %s; labels may reach into their boxes.", qPrintable(face));
    }
    for (const Quantity q : kAllQuantities) {
        QLineEdit* const box = Box(window, q);
        QLabel* const label = Label(window, q);
        // Both are looked up in the window and used right below, so a missing widget is reported
        // here with the quantity's name instead of crashing the test.
        QVERIFY2(box != nullptr && label != nullptr, QuantityName(q).data());
        QCOMPARE(label->text(), QStringOf(kQuantityCaptions[q]));
        // The buddy ties the caption to its box, which gives the box its name for a screen reader.
        QCOMPARE(label->buddy(), box);
        QCOMPARE(box->toolTip(), QStringOf(kQuantityHints[q]));
        QCOMPARE(box->accessibleDescription(), QStringOf(kQuantityDescriptions[q]));
        // alignment() holds the vertical part too; the mask leaves the horizontal one to compare.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(box->font().pixelSize(), 17);
        QCOMPARE(label->font().pixelSize(), 17);
        // A label sized to its caption must not reach into its box. The layout is drawn for
        // Arial's metrics, so this only holds where that face or a metric twin is installed.
        if (arialMetrics) {
            // right() is the label's last own pixel, x + width - 1. A label at 10 with a width of
            // 50 ends at 59, so a box starting at 60 passes and one starting at 59 fails.
            QVERIFY2(label->geometry().right() < box->geometry().left(), QuantityName(q).data());
        }
    }
    for (const CircuitKind kind : kAllKinds) {
        QAction* const item = KindItem(window, kind);
        // Without a text of its own, iconText() is the caption with the ampersand taken out, so
        // "&R circuits" is compared as "R circuits".
        QCOMPARE(item->iconText(), QStringOf(kKindMenuCaptions[kind]));
    }
    QComboBox* const phases = PhaseList(window);
    QCOMPARE(phases->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(phases->itemText(i), QStringOf(testing::kPhaseItems[static_cast<std::size_t>(i)]));
    }
    QVERIFY(!phases->isEditable());
    QCOMPARE(phases->accessibleName(), QStringLiteral("current/voltage"));
    QCOMPARE(phases->focusPolicy(), Qt::StrongFocus);
    for (const char* name : {"edQuestions", "edCorrect", "edSuccess"}) {
        QVERIFY(ScoreBox(window, name)->isReadOnly());
        // The score boxes can be clicked, for instance to copy from them, but Tab must pass them
        // by: the order checked below leads from the phase list straight to the button.
        QCOMPARE(ScoreBox(window, name)->focusPolicy(), Qt::ClickFocus);
    }
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label12"))->buddy(),
             ScoreBox(window, "edQuestions"));

    const auto* title = window.findChild<QLabel*>(QStringLiteral("Title"));
    QCOMPARE(title->font().pixelSize(), 25);
    QVERIFY(title->font().bold());
    QCOMPARE(title->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window.centralWidget()->geometry().size(), QSize(1144, 403));
    // At its usual place where the screen has room for it, else moved into the screen.
    QCOMPARE(window.pos(),
             FirstPlaceOfMain(QPoint(130, 91), window.size() + QSize(0, kTitleBarAllowance),
                              window.screen()->availableGeometry()));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window.windowTitle(), QStringLiteral("Electronics: Phasorama"));
    QVERIFY(!StartButton(window)->autoDefault());

    // The Tab key runs through the quantity boxes in Quantity order, the phase list and then
    // the button.
    QWidget* expected = Box(window, Quantity::VS);
    // Each pass starts on the box of q and ends on the next stop, so after the last quantity the
    // pointer stands on whatever follows the boxes.
    for (const Quantity q : kAllQuantities) {
        QCOMPARE(expected, Box(window, q));
        // The focus chain also holds widgets that take no focus, such as labels. The loop steps at
        // least once, to leave the current box, and then passes those by. Given boxes are not
        // skipped, because they still accept a click.
        do {
            expected = expected->nextInFocusChain();
        } while (expected->focusPolicy() == Qt::NoFocus);
    }
    QCOMPARE(expected, phases);
    QCOMPARE(expected->nextInFocusChain(), StartButton(window));
}

void MainWindowTest::stateAtStart() {
    const TfKelvane window(2);
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    for (const char* name : {"edQuestions", "edCorrect", "edSuccess"}) {
        QVERIFY(ScoreBox(window, name)->text().isEmpty());
    }
    QVERIFY(HasOwnColour(*ScoreBox(window, "edSuccess"), QPalette::Base));
    for (const CircuitKind kind : kAllKinds) {
        QVERIFY(KindItem(window, kind)->isChecked());
    }
    QVERIFY(!Item(window, "mOptionsView")->isChecked());
    QCOMPARE(window.score().questionCount, 0);

    const Exercise& exercise = window.exercise();
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Title"))->text(),
             QString::fromStdString(Heading(exercise.kind)));
    // The number of the kind is added to 40, so kind number 3 needs a picture 43 pixels wide.
    QCOMPARE(PictureSize(*window.findChild<QLabel*>(QStringLiteral("imCircuit"))),
             40 + static_cast<int>(exercise.kind));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());
    // isHidden() tells whether the widget itself was hidden, so it means something although this
    // window is not shown; isVisible() would be false for every widget here.
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("shP"))->isHidden());
    for (const Quantity q : kAllQuantities) {
        QLineEdit* const box = Box(window, q);
        // A quantity that does not belong to the circuit keeps its place in the window and is
        // greyed out together with its label.
        const bool inCircuit = KindHasQuantity(exercise.kind, q);
        QCOMPARE(box->isEnabled(), inCircuit);
        QCOMPARE(Label(window, q)->isEnabled(), inCircuit);
        QCOMPARE(box->isReadOnly(), exercise.given[q]);
        // A given value can be clicked and copied but is no stop for Tab. A box outside the
        // circuit keeps its policy and is passed because Qt skips disabled widgets, so Tab leads
        // from one asked box to the next.
        QCOMPARE(box->focusPolicy(), exercise.given[q] ? Qt::ClickFocus : Qt::StrongFocus);
        if (exercise.given[q]) {
            // The fixed tint marks a box whose value the exercise states; boxes to fill keep their
            // ordinary colour.
            QCOMPARE(ColourOf(*box, QPalette::Base), QColor(255, 251, 240));
            QVERIFY(!box->text().isEmpty());
        } else {
            QVERIFY(HasOwnColour(*box, QPalette::Base));
            QVERIFY(box->text().isEmpty());
        }
    }
    // The first exercise is made while the window is built and moves no focus.
    QCOMPARE(window.focusWidget(), nullptr);
}

void MainWindowTest::keyboardCycleWithRightAnswers() {
    TfKelvane window(3);
    ShowAndActivate(window);
    // The second round runs on an exercise drawn by the button, so it also shows that the first
    // check left nothing behind that disturbs the next one.
    for (int round = 0; round < 2; ++round) {
        // A copy: the presses at the end of the round draw the next exercise.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const Exercise exercise = window.exercise();
        const std::vector<Quantity> asked = AskedQuantities(exercise);
        // The cursor stands in the first box to fill, and Tab walks the asked boxes in order.
        for (const Quantity q : asked) {
            QCOMPARE(QApplication::focusWidget(), Box(window, q));
            TypeIntoFocus(RightAnswer(window, q));
            KeyIntoFocus(Qt::Key_Tab);
        }
        // Then the phase list, whose item the arrow keys choose, and the button.
        QCOMPARE(QApplication::focusWidget(), PhaseList(window));
        // The list starts at index 0 and the phase's number is its index, so a phase of 2 takes
        // two presses of Down.
        for (int item = 0; item < static_cast<int>(exercise.phase); ++item) {
            KeyIntoFocus(Qt::Key_Down);
        }
        KeyIntoFocus(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), StartButton(window));
        // Space presses the focused button, here the caption "Check". AnswerBoxes returns the
        // message boxes that came up meanwhile, and right answers must raise none.
        const std::vector<SeenBox> boxes = AnswerBoxes([] { KeyIntoFocus(Qt::Key_Space); });
        QVERIFY(boxes.empty());

        const QString count = QString::number(round + 1);
        QCOMPARE(ScoreBox(window, "edQuestions")->text(), count);
        QCOMPARE(ScoreBox(window, "edCorrect")->text(), count);
        QCOMPARE(ScoreBox(window, "edSuccess")->text(), QStringLiteral("100%"));
        QCOMPARE(ColourOf(*ScoreBox(window, "edSuccess"), QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(PictureSize(*window.findChild<QLabel*>(QStringLiteral("imEval"))), kCorrectSize);
        for (const Quantity q : asked) {
            // A right answer stays as it was typed and gets no colour.
            QCOMPARE(Box(window, q)->text(), RightAnswer(window, q));
            QVERIFY(HasOwnColour(*Box(window, q), QPalette::Text));
        }
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("shP"))->isHidden());
        QCOMPARE(Caption(window), QStringLiteral("Next"));
        // The focus has to stay on the button for the next Space to reach it.
        QCOMPARE(QApplication::focusWidget(), StartButton(window));

        KeyIntoFocus(Qt::Key_Space);
        QCOMPARE(Caption(window), QStringLiteral("Check"));
        QCOMPARE(QApplication::focusWidget(), Box(window, FirstAskedQuantity(window.exercise())));
    }
    // Two rounds had four presses of the button, of which the two checks alone count.
    QCOMPARE(window.score().questionCount, 2);
    QCOMPARE(window.score().correctCount, 2);
}

void MainWindowTest::wrongAndEmptyAnswersAreCorrectedInRed() {
    TfKelvane window(4);
    const Exercise exercise = window.exercise();
    const std::vector<Quantity> asked = AskedQuantities(exercise);
    // Three cases need three boxes: one right, one wrong and at least one empty.
    QVERIFY(asked.size() >= 3);
    // The first box holds the right value with trailing zeros, the second a wrong value, the
    // rest nothing; the phase is wrong too.
    const QString padded = RightAnswer(window, asked[0]).contains(QLatin1Char('.'))
                               ? RightAnswer(window, asked[0]) + QStringLiteral("00")
                               : RightAnswer(window, asked[0]) + QStringLiteral(".000");
    // An answer of 12.5 is entered as 12.500. A whole one such as 12 first needs a point, 12.000,
    // since zeros alone would make it 1200.
    Box(window, asked[0])->setText(padded);
    Box(window, asked[1])->setText(QStringLiteral("123456"));
    // One step round the three items stays in range and differs from the right one whatever it is:
    // 0 gives 1, 1 gives 2 and 2 gives 0.
    const int wrongPhase = (static_cast<int>(exercise.phase) + 1) % 3;
    PhaseList(window)->setCurrentIndex(wrongPhase);
    // Kept from before the press, to prove that correcting does not touch what the exercise
    // states.
    QMap<Quantity, QString> givenTexts;
    for (const Quantity q : kGivableQuantities) {
        if (exercise.given[q]) {
            givenTexts[q] = Box(window, q)->text();
        }
    }

    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());

    // Answers are compared by value, so the extra zeros are right and the text is not rewritten to
    // the usual form.
    QCOMPARE(Box(window, asked[0])->text(), padded);
    QVERIFY(HasOwnColour(*Box(window, asked[0]), QPalette::Text));
    // Starts at 1 because the first box was right. The wrong entry and the empty boxes are treated
    // alike: both get the right text in red.
    for (std::size_t i = 1; i < asked.size(); ++i) {
        QLineEdit* const box = Box(window, asked[i]);
        QCOMPARE(box->text(), RightAnswer(window, asked[i]));
        // Red, as deep as it reads on the box.
        const QColor red = ColourOf(*box, QPalette::Text);
        // Bounded instead of fixed, because the red may be darkened until it reaches the contrast
        // checked next. At least 230 with no green or blue still reads as plain red.
        QVERIFY(red.red() >= 230 && red.green() == 0 && red.blue() == 0);
        QVERIFY(ContrastRatio(red, ColourOf(*box, QPalette::Base)) >= kReadableContrast);
        QVERIFY(HasOwnColour(*box, QPalette::Base));
    }
    for (auto it = givenTexts.cbegin(); it != givenTexts.cend(); ++it) {
        QCOMPARE(Box(window, it.key())->text(), it.value());
        QVERIFY(HasPlainText(*Box(window, it.key())));
    }
    for (const Quantity q : kComponentQuantities) {
        // Quantities that the circuit lacks have nothing to correct and must not be filled in
        // along with the others.
        if (!KindHasQuantity(exercise.kind, q)) {
            QVERIFY(Box(window, q)->text().isEmpty());
        }
    }
    QCOMPARE(PhaseList(window)->currentIndex(), static_cast<int>(exercise.phase));
    // Hidden at the start and after right answers, it comes up in this check, where the phase was
    // wrong.
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("shP"))->isHidden());
    QCOMPARE(PictureSize(*window.findChild<QLabel*>(QStringLiteral("imEval"))), kFalseSize);
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
    QCOMPARE(ScoreBox(window, "edCorrect")->text(), QStringLiteral("0"));
    QCOMPARE(ScoreBox(window, "edSuccess")->text(), QStringLiteral("0%"));
    // No right answer out of one question gives 0% on red.
    QCOMPARE(ColourOf(*ScoreBox(window, "edSuccess"), QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(Caption(window), QStringLiteral("Next"));
}

void MainWindowTest::nextTakesBackTheMarksOfACheck() {
    TfKelvane window(5);
    Press(window); // everything empty: every asked box comes back in red
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    // A right answer after a wrong one: the success box turns from red to yellow.
    Press(window);
    EnterRightAnswers(window);
    Press(window);
    // One wrong and one right question make 1 of 2.
    QCOMPARE(ScoreBox(window, "edSuccess")->text(), QStringLiteral("50%"));
    QCOMPARE(ColourOf(*ScoreBox(window, "edSuccess"), QPalette::Base), QColor(255, 255, 0));

    // Many rounds in a row, so that exercises with different circuits and different given values
    // follow one another. Each round ends in a wrong check, which leaves marks for the next one to
    // clear.
    for (int round = 0; round < 30; ++round) {
        Press(window); // Next
        const Exercise& exercise = window.exercise();
        for (const Quantity q : kAllQuantities) {
            QLineEdit* const box = Box(window, q);
            QVERIFY(HasPlainText(*box));
            QCOMPARE(box->isEnabled(), KindHasQuantity(exercise.kind, q));
            QCOMPARE(Label(window, q)->isEnabled(), KindHasQuantity(exercise.kind, q));
            // Only what this exercise states has the given look, whatever the one before had.
            QCOMPARE(box->isReadOnly(), exercise.given[q]);
            // The two looks exclude each other: a box has its ordinary colour exactly when its
            // value is not given.
            QCOMPARE(HasOwnColour(*box, QPalette::Base), !exercise.given[q]);
            QCOMPARE(box->text().isEmpty(), !exercise.given[q]);
        }
        QCOMPARE(PhaseList(window)->currentIndex(), 0);
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("shP"))->isHidden());
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());
        // The score row stays until the next completed check.
        QCOMPARE(ScoreBox(window, "edQuestions")->text(), QString::number(2 + round));
        // A real number but not the answer, so the press counts as a wrong check instead of being
        // refused. Each round adds one question this way: the count reads 2 in round 0 and 3 in
        // round 1.
        Box(window, AskedQuantities(exercise).front())->setText(QStringLiteral("-1"));
        PhaseList(window)->setCurrentIndex((static_cast<int>(exercise.phase) + 1) % 3);
        Press(window); // Check, wrong
    }
}

void MainWindowTest::entryThatIsNotANumber_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("letters") << QStringLiteral("abc");
    // Blanks are not the same as an empty box: the empty one counts as a wrong answer, while
    // blanks are refused.
    QTest::newRow("blanks only") << QStringLiteral("   ");
    // In this test's locale the comma groups thousands, so "1,5" must not be read as one and a
    // half.
    QTest::newRow("group separator") << QStringLiteral("1,5");
    // Goes with the check of the box's format below: shown as rich text, the entry would appear as
    // a bold 2 and no longer as what was typed.
    QTest::newRow("markup stays text") << QStringLiteral("<b>2</b>");
}

void MainWindowTest::entryThatIsNotANumber() {
    QFETCH(QString, entry);
    TfKelvane window(6);
    // With everything right at first, just the two entries changed below need mending at the end.
    EnterRightAnswers(window);
    const std::vector<Quantity> asked = AskedQuantities(window.exercise());
    // A wrong entry ahead of the faulty one must not be corrected either.
    Box(window, asked.front())->setText(QStringLiteral("-1"));
    // The last asked box, so the others have been read by the time this one is refused. A check
    // that marked boxes while reading would already have changed some.
    const Quantity faulty = asked.back();
    Box(window, faulty)->setText(entry);

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    QCOMPARE(boxes.size(), std::size_t{1});
    // The box is named by its caption and what it asks, for a student who cannot see it; the
    // entry is isolated from the message's direction. A comma, which this locale does not take,
    // brings a second line that names the point.
    const QString hint = QStringOf(kQuantityHints[faulty]);
    // The hint is quoted without its closing bracket, from the last " (" on; were there none,
    // lastIndexOf gives -1 and left(-1) keeps the whole hint. The three values go into a single
    // arg call, so a percent sign in an entry is not taken for a placeholder.
    const QString firstLine =
        QStringLiteral("In the box %1 (%2): \"\u2068%3\u2069\" is an invalid float")
            .arg(QStringOf(kQuantityCaptions[faulty]),
                 hint.left(hint.lastIndexOf(QStringLiteral(" ("))), entry);
    QCOMPARE(boxes[0].text,
             entry.contains(QLatin1Char(','))
                 ? firstLine + QStringLiteral("\nWrite decimals with \".\" here, as in 12.5.")
                 : firstLine);
    QCOMPARE(boxes[0].format, Qt::PlainText);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);

    // A refused press leaves no trace: nothing is counted, coloured or corrected, not even the
    // wrong -1 in the first box, and the button still says "Check".
    QCOMPARE(window.score().questionCount, 0);
    QVERIFY(ScoreBox(window, "edQuestions")->text().isEmpty());
    QCOMPARE(Box(window, asked.front())->text(), QStringLiteral("-1"));
    QCOMPARE(Box(window, faulty)->text(), entry);
    for (const Quantity q : asked) {
        QVERIFY(HasOwnColour(*Box(window, q), QPalette::Text));
    }
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());
    QCOMPARE(Caption(window), QStringLiteral("Check"));

    // Mended, the same press counts exactly one question.
    Box(window, asked.front())->setText(RightAnswer(window, asked.front()));
    Box(window, faulty)->setText(RightAnswer(window, faulty));
    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
    QCOMPARE(ScoreBox(window, "edCorrect")->text(), QStringLiteral("1"));
    QCOMPARE(Caption(window), QStringLiteral("Next"));
}

void MainWindowTest::errorNamesTheFirstBoxThatIsNotANumber() {
    TfKelvane window(6);
    const std::vector<Quantity> asked = AskedQuantities(window.exercise());
    // Three boxes are filled below, two with the same bad text and one ahead of them.
    QVERIFY(asked.size() >= 3);
    // The same bad text in two boxes, another ahead of both: the box is the first one refused,
    // not the first that holds the same text.
    Box(window, asked[0])->setText(QStringLiteral("1e"));
    Box(window, asked[1])->setText(QStringLiteral("x"));
    Box(window, asked[2])->setText(QStringLiteral("x"));
    const std::vector<SeenBox> first = AnswerBoxes([&] { Press(window); });
    QCOMPARE(first.size(), std::size_t{1});
    QVERIFY2(first[0].text.startsWith(
                 QStringLiteral("In the box %1 (").arg(QStringOf(kQuantityCaptions[asked[0]]))),
             qPrintable(first[0].text));
    // An empty box is an unanswered one, not a bad entry, so the refusal moves on to the second
    // box.
    Box(window, asked[0])->clear();
    const std::vector<SeenBox> second = AnswerBoxes([&] { Press(window); });
    QCOMPARE(second.size(), std::size_t{1});
    QVERIFY2(second[0].text.startsWith(
                 QStringLiteral("In the box %1 (").arg(QStringOf(kQuantityCaptions[asked[1]]))),
             qPrintable(second[0].text));
}

void MainWindowTest::viewModeSwitchedOnWhileACheckWaits() {
    TfKelvane window(7);
    Press(window); // a wrong check fills the score row
    Press(window); // Next
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    const std::vector<Quantity> asked = AskedQuantities(window.exercise());
    Box(window, asked.front())->setText(QStringLiteral("42"));

    Item(window, "mOptionsView")->trigger();
    QVERIFY(Item(window, "mOptionsView")->isChecked());
    // Switched on while a check waits, view mode changes the caption at once, before any press.
    QCOMPARE(Caption(window), QStringLiteral("View"));
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
    // The two boxes are blanked on screen only in part of the row: the number of questions stays,
    // and the score itself is kept, as the 50% at the end shows.
    QVERIFY(ScoreBox(window, "edCorrect")->text().isEmpty());
    QVERIFY(ScoreBox(window, "edSuccess")->text().isEmpty());
    QVERIFY(HasOwnColour(*ScoreBox(window, "edSuccess"), QPalette::Base));

    Press(window); // View: the whole solution, nothing counted
    const Exercise& exercise = window.exercise();
    // In view mode the supply voltage has a text of its own, made by SupplyTextForView, so it is
    // compared apart from the other quantities.
    QCOMPARE(Box(window, Quantity::VS)->text(),
             QString::fromStdString(SupplyTextForView(exercise, NumberFormatOf())));
    QVERIFY(!Box(window, Quantity::VS)->text().isEmpty());
    for (const Quantity q : kAllQuantities) {
        if (q != Quantity::VS && KindHasQuantity(exercise.kind, q)) {
            QCOMPARE(Box(window, q)->text(), RightAnswer(window, q));
        } else if (q != Quantity::VS) {
            QVERIFY(Box(window, q)->text().isEmpty());
        }
        // The solution is shown, not corrected, so no box may be red.
        QVERIFY(HasPlainText(*Box(window, q)));
    }
    QCOMPARE(PhaseList(window)->currentIndex(), static_cast<int>(exercise.phase));
    // Still the one question from the wrong check at the start; viewing adds none.
    QCOMPARE(window.score().questionCount, 1);
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    QCOMPARE(window.focusWidget(), StartButton(window));

    // Switched off in "Next", the caption stays; the next check counts over the whole test.
    Item(window, "mOptionsView")->trigger();
    QVERIFY(!Item(window, "mOptionsView")->isChecked());
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    Press(window);
    EnterRightAnswers(window);
    Press(window);
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("2"));
    QCOMPARE(ScoreBox(window, "edCorrect")->text(), QStringLiteral("1"));
    // The wrong check before view mode and the right one after it make 1 of 2. The viewed exercise
    // is in neither number.
    QCOMPARE(ScoreBox(window, "edSuccess")->text(), QStringLiteral("50%"));
}

void MainWindowTest::viewModeSwitchedOnAndOffBeforeAPress() {
    TfKelvane window(8);
    const Exercise before = window.exercise();
    Item(window, "mOptionsView")->trigger();
    QCOMPARE(Caption(window), QStringLiteral("View"));
    Item(window, "mOptionsView")->trigger();
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    // "Next" generates: the waiting exercise is dropped without being counted.
    Press(window);
    // The waiting exercise was already under "Check", so this is a new one, as the comparison of
    // the solutions confirms.
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    QCOMPARE(window.score().questionCount, 0);
    QVERIFY(window.exercise().solution != before.solution);
}

void MainWindowTest::viewModeGeneratesTheWholeSolution() {
    TfKelvane window(9);
    Press(window); // Check
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    Item(window, "mOptionsView")->trigger();
    // After a check, view mode leaves the caption alone. It becomes "View" when an unanswered
    // exercise is waiting.
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    for (int round = 0; round < 12; ++round) {
        // In view mode one press draws an exercise and shows its solution, so the button stays at
        // "Next" and keeps the focus, ready for the next press.
        Press(window);
        const Exercise& exercise = window.exercise();
        QCOMPARE(Caption(window), QStringLiteral("Next"));
        QCOMPARE(window.focusWidget(), StartButton(window));
        QCOMPARE(PhaseList(window)->currentIndex(), static_cast<int>(exercise.phase));
        QCOMPARE(Box(window, Quantity::VS)->text(),
                 QString::fromStdString(SupplyTextForView(exercise, NumberFormatOf())));
        for (const Quantity q : kAllQuantities) {
            if (q == Quantity::VS) {
                continue;
            }
            QCOMPARE(Box(window, q)->text(),
                     KindHasQuantity(exercise.kind, q) ? RightAnswer(window, q) : QString());
        }
        // The single question is the check at the beginning; the viewed exercises add nothing.
        QCOMPARE(window.score().questionCount, 1);
    }
    Item(window, "mOptionsView")->trigger();
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    Press(window);
    // With view mode off again, the same press draws an exercise for the student to answer.
    QCOMPARE(Caption(window), QStringLiteral("Check"));
}

void MainWindowTest::circuitItemsDecideTheKinds() {
    TfKelvane window(10);
    // A copy, to compare with after the menu items have been switched.
    const PerQuantity<double> solution = window.exercise().solution;
    QAction* const rl = Item(window, "mCircuitsRL");
    // Off and on again proves that the item toggles both ways, and leaves this kind checked for
    // the draws below.
    rl->trigger();
    QVERIFY(!rl->isChecked());
    rl->trigger();
    QVERIFY(rl->isChecked());

    // Six unchecked: only the seventh is drawn, with its heading and its diagram.
    for (const CircuitKind kind : kAllKinds) {
        if (kind != CircuitKind::ResistorInductor) {
            KindItem(window, kind)->trigger();
            QVERIFY(!KindItem(window, kind)->isChecked());
        }
    }
    QVERIFY(window.exercise().solution == solution); // the toggles leave the exercise alone
    // Repeated, so that a kind drawn although its item is unchecked gets many chances to show up.
    for (int round = 0; round < 15; ++round) {
        Press(window);
        // The press before it was a check and left "Next", so this second one draws. Each round
        // therefore ends with a new exercise to look at.
        if (Caption(window) == QStringLiteral("Next")) {
            Press(window);
        }
        QCOMPARE(window.exercise().kind, CircuitKind::ResistorInductor);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Title"))->text(),
                 QStringLiteral("Phasorama: resistor-inductor circuit."));
        QCOMPARE(PictureSize(*window.findChild<QLabel*>(QStringLiteral("imCircuit"))),
                 40 + static_cast<int>(CircuitKind::ResistorInductor));
    }
}

void MainWindowTest::allKindsUncheckedRefusesEveryPress() {
    TfKelvane window(11);
    for (const CircuitKind kind : kAllKinds) {
        // All items start checked, so one trigger unchecks each.
        KindItem(window, kind)->trigger();
    }
    const Exercise exercise = window.exercise();
    // A mark in the waiting exercise that has to survive every refusal.
    Box(window, AskedQuantities(exercise).front())->setText(QStringLiteral("7"));

    // The same message has to come up under every caption of the button, so the checks are shared.
    // It asks for exactly one box, which also rules out a further question before or after the
    // refusal.
    const auto expectRefusal = [&](const std::function<void()>& action) {
        const std::vector<SeenBox> boxes = AnswerBoxes(action);
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].title, QStringLiteral("Invalid settings"));
        QCOMPARE(boxes[0].text, QStringLiteral("No circuit type selected!"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    };

    expectRefusal([&] { Press(window); }); // "Check"
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    // The circuits are looked at before the answers, so a refused check counts no question.
    QCOMPARE(window.score().questionCount, 0);
    QCOMPARE(Box(window, AskedQuantities(exercise).front())->text(), QStringLiteral("7"));

    // Switching view mode on and off walks the caption from "Check" to "View" and on to "Next", so
    // the refusal can be tried under each.
    Item(window, "mOptionsView")->trigger();
    expectRefusal([&] { Press(window); }); // "View"
    QCOMPARE(Caption(window), QStringLiteral("View"));
    Item(window, "mOptionsView")->trigger();
    expectRefusal([&] { Press(window); }); // "Next"
    QCOMPARE(Caption(window), QStringLiteral("Next"));

    // Test > New still resets the score; its own press is refused under "Start".
    expectRefusal([&] { Item(window, "mTestNew")->trigger(); });
    QCOMPARE(Caption(window), QStringLiteral("Start"));
    // The reset comes before the refused press: the score row is emptied, while the old exercise
    // and the 7 in its box remain.
    for (const char* name : {"edQuestions", "edCorrect", "edSuccess"}) {
        QVERIFY(ScoreBox(window, name)->text().isEmpty());
    }
    QVERIFY(window.exercise().solution == exercise.solution);
    QCOMPARE(Box(window, AskedQuantities(exercise).front())->text(), QStringLiteral("7"));
    // View mode leaves "Start" alone either way.
    Item(window, "mOptionsView")->trigger();
    QCOMPARE(Caption(window), QStringLiteral("Start"));
    Item(window, "mOptionsView")->trigger();
    QCOMPARE(Caption(window), QStringLiteral("Start"));

    // One checked kind is enough to go on. The press under "Start" draws an exercise of that kind
    // and moves to "Check".
    Item(window, "mCircuitsC")->trigger();
    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    QCOMPARE(window.exercise().kind, CircuitKind::PureCapacitor);
}

void MainWindowTest::testNewStartsAFreshTest() {
    TfKelvane window(12);
    EnterRightAnswers(window);
    Press(window);
    QCOMPARE(ScoreBox(window, "edSuccess")->text(), QStringLiteral("100%"));
    // A copy, so that it still holds the answered exercise after New has drawn another.
    const Exercise checked = window.exercise();

    // The answered question is in no report: New asks first, and Cancel keeps the test.
    QCOMPARE(
        AnsweringUnsaved(QMessageBox::Cancel, [&] { Item(window, "mTestNew")->trigger(); }).size(),
        1);
    // Cancel must come before anything is reset: both the count and the exercise are as they were.
    QCOMPARE(window.score().questionCount, 1);
    QCOMPARE(window.exercise().solution, checked.solution);
    QCOMPARE(
        AnsweringUnsaved(QMessageBox::Discard, [&] { Item(window, "mTestNew")->trigger(); }).size(),
        1);
    // Discard lets New run to its end: it clears the score, the success colour and the verdict
    // picture, and draws an exercise.
    QCOMPARE(window.score().questionCount, 0);
    QCOMPARE(window.score().correctCount, 0);
    for (const char* name : {"edQuestions", "edCorrect", "edSuccess"}) {
        QVERIFY(ScoreBox(window, name)->text().isEmpty());
    }
    QVERIFY(HasOwnColour(*ScoreBox(window, "edSuccess"), QPalette::Base));
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    QVERIFY(window.exercise().solution != checked.solution);
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());

    Press(window);
    // Counting begins at 1 again, so no question of the dropped test has been carried over.
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
}

void MainWindowTest::commaLocale() {
    // Set before the window is built, because the first exercise writes its given values at that
    // point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TfKelvane window(13);
    // Keeps the test from passing without proof: if all given values were whole numbers, the
    // search for points would succeed although no comma had ever been written.
    bool sawDecimal = false;
    // Two right answers and one wrong make 66,67 %; the given values come with commas too.
    for (int round = 0; round < 3; ++round) {
        const Exercise& exercise = window.exercise();
        for (const Quantity q : kAllQuantities) {
            if (exercise.given[q] && q != Quantity::VS) {
                QVERIFY(!Box(window, q)->text().contains(QLatin1Char('.')));
                sawDecimal = sawDecimal || Box(window, q)->text().contains(QLatin1Char(','));
            }
        }
        EnterRightAnswers(window);
        for (const Quantity q : AskedQuantities(exercise)) {
            QVERIFY(!Box(window, q)->text().contains(QLatin1Char('.')));
        }
        if (round == 2) {
            // All boxes are right in the last round, so the phase alone has to make the question
            // wrong.
            PhaseList(window)->setCurrentIndex((static_cast<int>(exercise.phase) + 1) % 3);
        }
        QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
        // Moves on after each check, so that the loop ends with a fresh exercise under "Check" for
        // the refused entry below.
        Press(window);
    }
    QVERIFY(sawDecimal);
    QCOMPARE(ScoreBox(window, "edSuccess")->text(), QStringLiteral("66,67%"));
    // Two of three is green already, where one of two was yellow.
    QCOMPARE(ColourOf(*ScoreBox(window, "edSuccess"), QPalette::Base), QColor(0, 255, 0));

    // A point is not this locale's decimal separator.
    const Quantity first = AskedQuantities(window.exercise()).front();
    Box(window, first)->setText(QStringLiteral("1.5"));
    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY2(boxes[0].text.endsWith(QStringLiteral(": \"\u20681.5\u2069\" is an invalid float\n"
                                                   "Write decimals with \",\" here, as in 12,5.")),
             qPrintable(boxes[0].text));
    // The refused entry is not a fourth question.
    QCOMPARE(window.score().questionCount, 3);
}

void MainWindowTest::everyShownTextIsTranslated() {
    MarkingTranslator translator;
    // Installed before the window exists, so that the texts set while it is built pass through the
    // translator too.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto marked = [](std::string_view text) {
        return MarkingTranslator::Marked(QStringOf(text));
    };
    TfKelvane window(16);

    // Whatever the layout holds, and the heading the first exercise wrote.
    const auto isMarked = [](const QString& text) {
        // An empty text needs no translation and passes; a text with content must carry both
        // marks, so one put together from a translated and a plain part is caught at its open end.
        return text.isEmpty() || (text.startsWith(QChar(0x00AB)) && text.endsWith(QChar(0x00BB)));
    };
    QVERIFY2(isMarked(window.windowTitle()), qPrintable(window.windowTitle()));
    // findChildren goes down through all levels, so a label added to the layout later is checked
    // without a change here.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        QVERIFY2(isMarked(label->text()), qPrintable(label->objectName()));
    }
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        QVERIFY2(isMarked(box->toolTip()), qPrintable(box->objectName()));
    }
    for (const QAction* item : window.findChildren<QAction*>()) {
        QVERIFY2(isMarked(item->text()), qPrintable(item->objectName()));
    }
    for (int i = 0; i < PhaseList(window)->count(); ++i) {
        QCOMPARE(PhaseList(window)->itemText(i),
                 marked(testing::kPhaseItems[static_cast<std::size_t>(i)]));
    }
    const CircuitKind kind = window.exercise().kind;
    // The sentence and the circuit's name are looked up separately, so the marks nest, as in
    // «Phasorama: «resistor-inductor» circuit.»
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Title"))->text(),
             marked("Phasorama: %1 circuit.").arg(marked(KindName(kind))));

    // The cycle follows its step, not the caption's words: a translated "Next" generates and
    // does not count the same question again.
    QCOMPARE(Caption(window), marked(StepCaption(Step::Check)));
    EnterRightAnswers(window);
    Press(window);
    QCOMPARE(Caption(window), marked(StepCaption(Step::Next)));
    Press(window);
    QCOMPARE(Caption(window), marked(StepCaption(Step::Check)));
    QCOMPARE(window.score().questionCount, 1);
    Item(window, "mOptionsView")->trigger();
    // Switching view mode also has to go by the step: a comparison with the English caption would
    // miss the marked "Check" and leave it standing.
    QCOMPARE(Caption(window), marked(StepCaption(Step::View)));
    Press(window);
    QCOMPARE(Caption(window), marked(StepCaption(Step::Next)));
    QCOMPARE(window.score().questionCount, 1);

    for (const CircuitKind each : kAllKinds) {
        // Unchecks every kind, to bring up the message about the missing circuit type and see its
        // title and text marked.
        KindItem(window, each)->trigger();
    }
    std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].title, marked("Invalid settings"));
    QCOMPARE(boxes[0].text, marked("No circuit type selected!"));
    boxes = AnswerBoxes([&] { Item(window, "mHelpAbout")->trigger(); });
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY(isMarked(boxes[0].title) && isMarked(boxes[0].text));

    // Taken out again so that the texts of later tests are not marked; the translator is a local
    // and ends with this test.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

void MainWindowTest::aboutBox() {
    TfKelvane window(14);
    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Item(window, "mHelpAbout")->trigger(); });
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].title, QStringLiteral("About \"Kelvane\""));
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The text is taken apart at the line breaks, and the count of two rules out a further line.
    const QStringList lines = boxes[0].text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Phasorama: Electronics exercice generator."));
    // The two macros expand to string literals, which the compiler joins with the words around
    // them, so the box has to show the version and month this test was built with.
    QCOMPARE(lines[1], QStringLiteral("Version " PHASORAMA_PROJECT_VERSION
                                      " of " PHASORAMA_RELEASE_MONTH_YEAR));
    QCOMPARE(Caption(window), QStringLiteral("Check"));
}

// F2 shows the heading, the givens, the verdict and the score below the heading, as it says
// them, so that a student who sees the screen learns what the key is for.
void MainWindowTest::readAloudShowsWhatItSays() {
    TfKelvane window(16);
    ShowAndActivate(window);
    const QString heading = window.findChild<QLabel*>(QStringLiteral("Title"))->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    // The tool tip comes up through the event loop, so the test waits for it instead of looking
    // once.
    QTRY_VERIFY(QToolTip::isVisible());
    // The heading is searched for in its escaped form, as the tool tip's text is HTML.
    QVERIFY2(QToolTip::text().contains(heading.toHtmlEscaped()), qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains(QStringLiteral("No question answered yet.")));
    // Finds the first quantity the exercise states; its value must appear in the tool tip exactly
    // as its box shows it.
    const Quantity given = *std::find_if(kGivableQuantities.begin(), kGivableQuantities.end(),
                                         [&](Quantity q) { return window.exercise().given[q]; });
    QVERIFY(QToolTip::text().contains(Box(window, given)->text()));
    // Hidden before the second half; otherwise the wait there would be met by this old tool tip,
    // with the text from before the check.
    QToolTip::hideText();

    EnterRightAnswers(window);
    Press(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("Right.")));
    QVERIFY(QToolTip::text().contains(QStringLiteral("Questions: 1, correct: 1")));
    QToolTip::hideText();
}

void MainWindowTest::exitClosesTheWindow() {
    TfKelvane window(15);
    ShowAndActivate(window);
    // Nothing has been answered yet, so Exit must close the window without any question.
    QVERIFY(AnswerBoxes([&] { Item(window, "mTestExit")->trigger(); }).empty());
    QVERIFY(!window.isVisible());

    // With an answered question in no report, Exit and closing ask first; Cancel stays.
    TfKelvane answered(15);
    ShowAndActivate(answered);
    EnterRightAnswers(answered);
    Press(answered);
    QCOMPARE(AnsweringUnsaved(QMessageBox::Cancel, [&] { Item(answered, "mTestExit")->trigger(); })
                 .size(),
             1);
    QVERIFY(answered.isVisible());
    // Here the window is closed directly, without the menu item, so the question has to come from
    // closing itself and not from Exit alone.
    QCOMPARE(AnsweringUnsaved(QMessageBox::Discard, [&] { answered.close(); }).size(), 1);
    QVERIFY(!answered.isVisible());
}

// Supplies main() with an application object for the widgets. The moc output is included after it
// because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
