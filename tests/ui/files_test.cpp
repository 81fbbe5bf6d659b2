// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files the program reads: diagrams and evaluation pictures that cannot be loaded, and the
// help window with its two help files.
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "ui_test_support.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

QString DiagramName(CircuitKind kind) {
    return QString::fromStdString(DiagramFile(kind));
}

// Removes the diagrams of all kinds, because a test does not know beforehand which kind the next
// exercise will have.
void RemoveDiagrams(const DataFolder& data) {
    for (const CircuitKind kind : kAllKinds) {
        data.remove(DiagramName(kind));
    }
}

} // namespace

// The tests share a pattern: AnswerBoxes runs an action and returns the message boxes it brought
// up, so an empty result means that nothing was reported. The files are then restored or left
// missing, and the window must go on working.
class FilesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void missingDiagramAtStart();
    void missingDiagramOnNext();
    void missingEvaluationPicture_data();
    void missingEvaluationPicture();
    void helpWindowShowsBothFiles();
    void ownHelpWindowMadeOnFirstUse();
    void helpTextIsPlainUtf8();
    void unreadableHelpFile_data();
    void unreadableHelpFile();
    void helpWindowLooks();
    void longHelpLineWrapsAsOne();
};

void FilesTest::missingDiagramAtStart() {
    RemoveDiagrams(*data_);
    std::unique_ptr<TfKelvane> window;
    // The constructor itself reports the missing file, so the window has to be made inside the
    // call.
    const std::vector<SeenBox> boxes =
        AnswerBoxes([&] { window = std::make_unique<TfKelvane>(21); });
    QCOMPARE(boxes.size(), std::size_t{1});
    // The exercise exists although its picture failed, and its kind tells which file the box must
    // name.
    const CircuitKind kind = window->exercise().kind;
    QCOMPARE(boxes[0].text,
             QStringLiteral("Unable to load picture \"%1\"").arg(data_->path(DiagramName(kind))));
    // A path may hold characters such as & or <, which plain text shows as they are.
    QCOMPARE(boxes[0].format, Qt::PlainText);
    // Start-up goes on with the caption still "Start", so the next press generates.
    QCOMPARE(Caption(*window), QStringLiteral("Start"));

    data_->writeDiagrams();
    window->show();
    // QApplication::focusWidget is null while no window of the program is active, so the focus
    // check below needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // With the caption at "Start" this press generates and does not check: the caption turns to
    // "Check" and the question count stays 0.
    QVERIFY(AnswerBoxes([&] { Press(*window); }).empty());
    QCOMPARE(Caption(*window), QStringLiteral("Check"));
    // Still the first exercise of the run: the press leaves the focus where the click put it.
    QCOMPARE(QApplication::focusWidget(), StartButton(*window));
    QCOMPARE(window->score().questionCount, 0);
}

void FilesTest::missingDiagramOnNext() {
    TfKelvane window(22);
    Press(window); // Check
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    // Removed only now, so that the first exercise comes up normally and just the change to the
    // next one fails.
    RemoveDiagrams(*data_);

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    QCOMPARE(boxes.size(), std::size_t{1});
    // Read after the press, so this is the new exercise. The reference is not used beyond the next
    // press, which may replace what it refers to.
    const Exercise& exercise = window.exercise();
    QCOMPARE(boxes[0].text, QStringLiteral("Unable to load picture \"%1\"")
                                .arg(data_->path(DiagramName(exercise.kind))));
    // Heading, cleared and marked boxes and the solution are in place; no value is shown.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Title"))->text(),
             QString::fromStdString(Heading(exercise.kind)));
    // The earlier diagram must go as well, or it would stand under the heading of another kind.
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("imCircuit"))->pixmap().isNull());
    for (const Quantity q : kAllQuantities) {
        QLineEdit* const box = Box(window, q);
        QVERIFY(box->text().isEmpty());
        QCOMPARE(box->isEnabled(), KindHasQuantity(exercise.kind, q));
        // Given quantities are locked already, even though their boxes are still empty.
        QCOMPARE(box->isReadOnly(), exercise.given[q]);
        QVERIFY(HasPlainText(*box));
    }
    QVERIFY(exercise.solution[Quantity::Z] >= 1.0);
    // The next press therefore tries again and does not check an exercise whose diagram and values
    // were never shown.
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));

    data_->writeDiagrams();
    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    // Only the first press, a check, has counted; the failed "Next" and its repetition have not.
    QCOMPARE(window.score().questionCount, 1);
}

// The flag chooses both the picture to remove and the answers to type, so the missing file is the
// one this result calls for.
void FilesTest::missingEvaluationPicture_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("correct.png") << true;
    QTest::newRow("false.png") << false;
}

void FilesTest::missingEvaluationPicture() {
    QFETCH(bool, right);
    const QString picture = right ? QStringLiteral("correct.png") : QStringLiteral("false.png");
    data_->remove(picture);
    TfKelvane window(23);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // In the other row the boxes stay empty, which counts as a wrong answer.
    if (right) {
        EnterRightAnswers(window);
    }

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].text,
             QStringLiteral("Unable to load picture \"%1\"").arg(data_->path(picture)));
    // The check finished before the report: counted once, shown, and ready for "Next".
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
    QCOMPARE(ScoreBox(window, "edCorrect")->text(),
             right ? QStringLiteral("1") : QStringLiteral("0"));
    // After a single question the rate is 1 of 1, 100% on green, or 0 of 1, 0% on red.
    QCOMPARE(ScoreBox(window, "edSuccess")->text(),
             right ? QStringLiteral("100%") : QStringLiteral("0%"));
    QCOMPARE(ColourOf(*ScoreBox(window, "edSuccess"), QPalette::Base),
             right ? QColor(0, 255, 0) : QColor(255, 0, 0));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());
    QCOMPARE(Caption(window), QStringLiteral("Next"));
    QCOMPARE(window.focusWidget(), StartButton(window));

    // The evaluation picture is still missing, but going on to the next exercise reports nothing.
    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    QCOMPARE(window.score().questionCount, 1);
}

void FilesTest::helpWindowShowsBothFiles() {
    TfKelvane window(24);
    TfHelp help;
    window.SetHelpWindow(help);
    // Handing the window over does not show it; only a help command does.
    QVERIFY(help.isHidden());

    QVERIFY(AnswerBoxes([&] { Item(window, "mHelpElectronics")->trigger(); }).empty());
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), QStringLiteral("Phasorama - Electronics Help."));
    QCOMPARE(HelpText(help)->toPlainText(), QStringLiteral("Electronics help\n"));

    // The second command reuses the open window.
    QVERIFY(AnswerBoxes([&] { Item(window, "mHelpProgram")->trigger(); }).empty());
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), QStringLiteral("Phasorama - Program Help."));
    QCOMPARE(HelpText(help)->toPlainText(), QStringLiteral("Program help\n"));
    QCOMPARE(QApplication::topLevelWidgets().count(&help), 1);

    // Close hides it and keeps its text, which takes no typing; the file is read anew next
    // time.
    QTest::keyClicks(HelpText(help), QStringLiteral("typed"));
    QTest::mouseClick(help.findChild<QPushButton*>(QStringLiteral("btClose")), Qt::LeftButton);
    QVERIFY(help.isHidden());
    QCOMPARE(HelpText(help)->toPlainText(), QStringLiteral("Program help\n"));
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    // Changed while the window is hidden, so the new words can only come from reading the file
    // again.
    data_->writeText(QStringLiteral("help2.txt"), "Program help, revised\n");
    Item(window, "mHelpProgram")->trigger();
    QVERIFY(help.isVisible());
    QCOMPARE(HelpText(help)->toPlainText(), QStringLiteral("Program help, revised\n"));
    QCOMPARE(window.score().questionCount, 0);
}

namespace {

// topLevelWidgets lists hidden windows too, so a help window that was closed but still exists is
// found. The cast gives null for widgets of other classes.
std::vector<TfHelp*> HelpWindows() {
    std::vector<TfHelp*> found;
    for (QWidget* const widget : QApplication::topLevelWidgets()) {
        if (auto* const help = qobject_cast<TfHelp*>(widget)) {
            found.push_back(help);
        }
    }
    return found;
}

} // namespace

// As the program runs: no help window is handed over, so none exists until it is asked for,
// then one serves both commands and goes with the main window.
void FilesTest::ownHelpWindowMadeOnFirstUse() {
    {
        // The inner block ends the main window's life before the last check of the test.
        TfKelvane window(27);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(HelpWindows().empty());

        QVERIFY(AnswerBoxes([&] { Item(window, "mHelpProgram")->trigger(); }).empty());
        QCOMPARE(HelpWindows().size(), std::size_t{1});
        TfHelp* const help = HelpWindows().front();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Phasorama - Program Help."));
        QCOMPARE(HelpText(*help)->toPlainText(), QStringLiteral("Program help\n"));
        QVERIFY(AdvancesEvenly(HelpText(*help)->font()));

        help->findChild<QPushButton*>(QStringLiteral("btClose"))->click();
        QVERIFY(help->isHidden());
        QVERIFY(AnswerBoxes([&] { Item(window, "mHelpElectronics")->trigger(); }).empty());
        // Compares the pointer, not just the number, so a new window in place of the old one would
        // fail.
        QCOMPARE(HelpWindows(), std::vector<TfHelp*>{help});
        QVERIFY(help->isVisible());
        QCOMPARE(HelpText(*help)->toPlainText(), QStringLiteral("Electronics help\n"));
        QCOMPARE(window.score().questionCount, 0);
    }
    // No event loop runs between the end of the block and this line, so a help window merely
    // marked with deleteLater would still be listed.
    QVERIFY(HelpWindows().empty());
}

// In UTF-8 the bytes ce a9 are U+03A9 and c2 b5 are U+00B5. The literal is broken before the F
// because a hex escape takes in every hex digit that follows, and F is one.
void FilesTest::helpTextIsPlainUtf8() {
    TfKelvane window(25);
    TfHelp help;
    window.SetHelpWindow(help);
    // Markup stays text and multi-byte characters are decoded.
    data_->writeText(QStringLiteral("help1.txt"), "<b>Z</b> in \xce\xa9, C in \xc2\xb5"
                                                  "F\r\nnext line\n");
    Item(window, "mHelpElectronics")->trigger();
    // The carriage return is gone as well: "\r\n" in the file is one line break in the text.
    QCOMPARE(HelpText(help)->toPlainText(),
             QStringLiteral("<b>Z</b> in \u03a9, C in \u00b5F\nnext line\n"));
}

void FilesTest::unreadableHelpFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("alreadyOpen");
    QTest::newRow("help1.txt missing") << QStringLiteral("help1.txt") << false << false;
    QTest::newRow("help2.txt missing, window open") << QStringLiteral("help2.txt") << false << true;
    QTest::newRow("help2.txt is a folder") << QStringLiteral("help2.txt") << true << false;
}

void FilesTest::unreadableHelpFile() {
    QFETCH(QString, file);
    QFETCH(bool, folder);
    QFETCH(bool, alreadyOpen);
    TfKelvane window(26);
    TfHelp help;
    window.SetHelpWindow(help);
    // item reads the file under test; other reads the one that stays readable, so it can open the
    // window beforehand.
    const char* item = file == QStringLiteral("help1.txt") ? "mHelpElectronics" : "mHelpProgram";
    const char* other = file == QStringLiteral("help1.txt") ? "mHelpProgram" : "mHelpElectronics";
    if (alreadyOpen) {
        Item(window, other)->trigger();
    }
    // Taken after the window may have been opened, so it holds either the other help text or that
    // of a window not yet used.
    const QString before = HelpText(help)->toPlainText();
    data_->remove(file);
    if (folder) {
        // A relative name, so it lands in the working directory, which must be the data folder.
        // The file has to be removed first, as mkdir fails where the name is taken.
        QVERIFY(QDir().mkdir(file));
    }

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Item(window, item)->trigger(); });
    QCOMPARE(boxes.size(), std::size_t{1});
    // Named by its full path, and a folder for what it is.
    QCOMPARE(boxes[0].text, QStringLiteral("Unable to open file \"%1\"%2")
                                .arg(data_->path(file),
                                     folder ? QStringLiteral(": not a regular file") : QString()));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    // The caption has changed already; the text has not, and the window is shown only if it
    // was open before.
    QCOMPARE(help.windowTitle(), file == QStringLiteral("help1.txt")
                                     ? QStringLiteral("Phasorama - Electronics Help.")
                                     : QStringLiteral("Phasorama - Program Help."));
    QCOMPARE(HelpText(help)->toPlainText(), before);
    QCOMPARE(help.isVisible(), alreadyOpen);
    // The main window goes on as before.
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    // A complete right answer after the failure shows that exercise, boxes and score still work
    // together.
    EnterRightAnswers(window);
    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
    QCOMPARE(ScoreBox(window, "edCorrect")->text(), QStringLiteral("1"));
}

void FilesTest::helpWindowLooks() {
    const TfHelp help;
    const QPlainTextEdit* text = HelpText(help);
    // pixelSize is -1 for a font sized in points, so this also checks that the size is set in
    // pixels.
    QCOMPARE(text->font().pixelSize(), 15);
    QVERIFY(AdvancesEvenly(text->font()));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(help.size(), QSize(789, 505));
    QCOMPARE(help.pos(), QPoint(661, 236));
    // Only these hints are masked out and compared; other window flags may be set.
    QCOMPARE(help.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                   Qt::WindowMinMaxButtonsHint),
             Qt::WindowFlags());
    // With this attribute an open help window would keep the program running after the main window
    // is closed.
    QVERIFY(!help.testAttribute(Qt::WA_QuitOnClose));
}

namespace {

// The text of every line, as the box's layout wraps it.
QStringList WrappedLines(const QPlainTextEdit& box) {
    // One entry for each line as laid out, not for each paragraph: 200 characters without a space,
    // with room for 90 in a line, give three entries of 90, 90 and 20.
    QStringList lines;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        // The box lays out what it shows; asking for a paragraph's place lays it out too.
        box.document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout& layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            // textStart counts from the beginning of the block, so the piece is cut from the
            // block's own text.
            lines.append(
                block.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength()));
        }
    }
    return lines;
}

} // namespace

void FilesTest::longHelpLineWrapsAsOne() {
    // Long enough to be shown as several paragraphs, short enough for Qt to lay out whole.
    QString line;
    // Adds 36 characters a turn and stops after 389 turns at 14004. There is no space in it, so no
    // word boundary helps the wrapping.
    while (line.size() < 14000) {
        line += QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    }
    data_->writeText(QStringLiteral("help1.txt"), line.toLatin1() + "\nand a short one\n");
    TfKelvane window(27);
    TfHelp help;
    window.SetHelpWindow(help);
    Item(window, "mHelpElectronics")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QPlainTextEdit& shown = *HelpText(help);
    // Unsplit, the file would give three blocks: the long line, the short one and the empty one
    // after the last line break. A fourth shows that the long line was divided.
    QVERIFY(shown.blockCount() > 3);

    // The yardstick: the same text in a plain box that keeps the long line as one paragraph. Font,
    // size, wrap mode and scroll bar must equal those of the help window, since each affects the
    // width and so where lines break.
    QPlainTextEdit whole;
    whole.setFont(shown.font());
    whole.resize(shown.size());
    whole.setLineWrapMode(shown.lineWrapMode());
    whole.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    whole.setPlainText(line + QStringLiteral("\nand a short one\n"));
    whole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&whole));
    // The blocks differ but the visible lines may not, so each division has to fall at the end of
    // a wrapped line. With 90 characters to a line, a cut after 1000 would leave a line of 10 in
    // the middle.
    QCOMPARE(WrappedLines(shown), WrappedLines(whole));
}

QTEST_MAIN(FilesTest)
#include "files_test.moc"
