// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window by keyboard: Escape closes it as Close does, its text can be selected and
// copied but not changed, and it opens beside the main window rather than over the grid.
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "support/accessibility.h"
#include "support/placement.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

// Every test gets a new main window and help window from init, so focus, position and text left
// behind by one cannot reach the next. Qt Test runs init and cleanup around each data row too, and
// takes those rows from the slot with the same name plus _data.
class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The default locale is process-wide. It is set before the windows are built, so that
        // nothing they format follows the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        data_ = std::make_unique<DataFolder>();
        window_ = std::make_unique<TfKelvane>(41);
        help_ = std::make_unique<TfHelp>();
        // The main window gets a reference while the fixture keeps the ownership, so both have to
        // live as long as a test sends keys.
        window_->SetHelpWindow(*help_);
    }
    void cleanup() {
        // The reverse of the order in init, written out because the fixture object itself lives on
        // through all the tests.
        help_.reset();
        window_.reset();
        data_.reset();
    }

    void escapeClosesLikeClose_data();
    void escapeClosesLikeClose();
    void repeatKeyWorksFromIt();
    void textIsSelectedAndCopiedButNotChanged();
    void placeBeside_data();
    void placeBeside();
    void opensBesideOnceAndThenStays();

private:
    void OpenProgramHelp() {
        // Goes through the menu item, as a student does, and then waits: a key sent before the
        // window is active would find the focus elsewhere.
        Item(*window_, "mHelpProgram")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(help_.get()));
    }

    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<TfKelvane> window_;
    std::unique_ptr<TfHelp> help_;
};

void HelpWindowTest::escapeClosesLikeClose_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the text") << "HelpText";
    QTest::newRow("on Close") << "btClose";
}

void HelpWindowTest::escapeClosesLikeClose() {
    QFETCH(QString, focus);
    OpenProgramHelp();
    help_->findChild<QWidget*>(focus)->setFocus();
    // The key goes to the focused child, not to the window, so it has to work from inside the text
    // as well as from the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(help_->isHidden());
    // Closing hides the window without destroying it, so its text can still be read here.
    QCOMPARE(HelpText(*help_)->toPlainText(), QStringLiteral("Program help\n"));
    // Opened again, it is the same window with the text read anew, and the focus on the text
    // wherever it was left.
    OpenProgramHelp();
    QVERIFY(help_->isVisible());
    QCOMPARE(help_->focusWidget(), HelpText(*help_));
}

// F2 speaks the exercise wherever the student reads, the help window too.
void HelpWindowTest::repeatKeyWorksFromIt() {
    OpenProgramHelp();
    QTest::keyClick(HelpText(*help_), Qt::Key_F2);
    // Compared by its beginning alone, which holds whatever circuit the exercise has; a failure
    // prints the whole announcement.
    QVERIFY2(window_->announcement().said().startsWith(QStringLiteral("Phasorama: ")),
             qPrintable(window_->announcement().said()));
}

void HelpWindowTest::textIsSelectedAndCopiedButNotChanged() {
    OpenProgramHelp();
    QPlainTextEdit* const text = HelpText(*help_);
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("typed"));
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->toPlainText(), QStringLiteral("Program help\n"));

    // The keyboard moves through the text and selects a word, which copies.
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    // Selecting by word can take the blank after it along, so "Program " must pass as "Program".
    QCOMPARE(text->textCursor().selectedText().trimmed(), QStringLiteral("Program"));
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().trimmed(), QStringLiteral("Program"));
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    // Selecting all copies the final line break too, hence no trimming here.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Program help\n"));

    // Tab still leaves the text for the button.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), help_->findChild<QPushButton*>("btClose"));
}

void HelpWindowTest::placeBeside_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("place");
    // Given as x, y, width and height: this window ends at x 130 + 1150 = 1280 and y 91 + 460 =
    // 551, the edges from which several expected places start.
    const QRect main(130, 91, 1150, 460);
    const QSize help(795, 540);
    QTest::newRow("right of it on a wide screen")
        << main << help << QRect(0, 0, 2560, 1400) << QRect(1280, 91, 795, 540);
    // The anchor ends at 2050, past the screen's 1920, while 900 pixels are free on its left: 900
    // - 795 = 105.
    QTest::newRow("left of it when the right is short")
        << QRect(900, 91, 1150, 460) << help << QRect(0, 0, 1920, 1040) << QRect(105, 91, 795, 540);
    // 1125 + 795 is exactly 1920, so touching the screen's edge still counts as fitting.
    QTest::newRow("exactly fitting on the right")
        << QRect(0, 91, 1125, 460) << help << QRect(0, 0, 1920, 1040) << QRect(1125, 91, 795, 540);
    QTest::newRow("below it on a tall screen")
        << main << help << QRect(0, 0, 1400, 1200) << QRect(130, 551, 795, 540);
    QTest::newRow("above it when it stands low")
        << QRect(130, 650, 1150, 460) << help << QRect(0, 0, 1400, 1200)
        << QRect(130, 110, 795, 540);
    // At the anchor's top the frame would end at 700 + 540 = 1240; it is lifted to 1000 - 540 =
    // 460.
    QTest::newRow("beside and lifted to stay on screen")
        << QRect(0, 700, 1150, 300) << help << QRect(0, 0, 2560, 1000)
        << QRect(1150, 460, 795, 540);
    QTest::newRow("below a panel at the top")
        << QRect(130, 0, 1150, 460) << help << QRect(0, 32, 2560, 1408)
        << QRect(1280, 32, 795, 540);
    QTest::newRow("on a second screen") << QRect(2050, 91, 1150, 460) << help
                                        << QRect(1920, 0, 2560, 1440) << QRect(3200, 91, 795, 540);
    // Below the anchor 900 - 551 = 349 pixels remain, so the height shrinks from 540 to 349 and
    // the width stays.
    QTest::newRow("nowhere whole: shrunk into the room below")
        << main << help << QRect(0, 0, 1400, 900) << QRect(130, 551, 795, 349);
    QTest::newRow("larger than the screen, shrunk below")
        << main << QSize(900, 1200) << QRect(0, 0, 1400, 900) << QRect(130, 551, 900, 349);
    QTest::newRow("only above has room")
        << QRect(0, 300, 1400, 560) << help << QRect(0, 0, 1400, 900) << QRect(0, 0, 795, 300);
    // With 200 pixels above and 140 below, the frame keeps a height of 230 at the bottom edge, 900
    // - 230 = 670, and covers part of the anchor.
    QTest::newRow("no room at all: the screen's bottom")
        << QRect(0, 200, 1400, 560) << help << QRect(0, 0, 1400, 900) << QRect(0, 670, 795, 230);
}

void HelpWindowTest::placeBeside() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, place);
    QCOMPARE(PlaceClear(anchor, frame, QSize(400, kSmallestExtraFrameHeight), {available}), place);
}

void HelpWindowTest::opensBesideOnceAndThenStays() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    OpenProgramHelp();
    const QRect placed = help_->frameGeometry();
    // Frames are compared, so an overlap of title bars or borders counts as well.
    QVERIFY(!placed.intersects(window_->frameGeometry()));

    // Where the student moved the open window, the next command leaves it; closed and opened
    // again, it comes back where the student had it, at the student's size.
    help_->move(placed.topLeft() + QPoint(20, 30));
    Item(*window_, "mHelpElectronics")->trigger();
    QCOMPARE(help_->pos(), placed.topLeft() + QPoint(20, 30));
    help_->resize(help_->size() - QSize(10, 20));
    const QRect moved = help_->geometry();
    help_->close();
    Item(*window_, "mHelpProgram")->trigger();
    QVERIFY(help_->isVisible());
    QCOMPARE(help_->geometry(), moved);
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
