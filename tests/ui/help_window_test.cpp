// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window by keyboard: Escape closes it as Close does, its text can be selected and
// copied but not changed, and it opens beside the main window rather than over the grid.
#include "placement.h"
#include "tfhelp.h"
#include "tfkelvane.h"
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

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        data_ = std::make_unique<DataFolder>();
        window_ = std::make_unique<TfKelvane>(41);
        help_ = std::make_unique<TfHelp>();
        window_->SetHelpWindow(*help_);
    }
    void cleanup() {
        help_.reset();
        window_.reset();
        data_.reset();
    }

    void escapeClosesLikeClose_data();
    void escapeClosesLikeClose();
    void textIsSelectedAndCopiedButNotChanged();
    void placeBeside_data();
    void placeBeside();
    void opensBesideOnceAndThenStays();

private:
    void OpenProgramHelp() {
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(help_->isHidden());
    QCOMPARE(HelpText(*help_)->toPlainText(), QStringLiteral("Program help\n"));
    // Opened again, it is the same window with the text read anew.
    OpenProgramHelp();
    QVERIFY(help_->isVisible());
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
    QCOMPARE(text->textCursor().selectedText().trimmed(), QStringLiteral("Program"));
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().trimmed(), QStringLiteral("Program"));
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Program help\n"));

    // Tab still leaves the text for the button.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), help_->findChild<QPushButton*>("btClose"));
}

void HelpWindowTest::placeBeside_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QRect main(130, 91, 1150, 460);
    const QSize help(795, 540);
    QTest::newRow("right of it on a wide screen")
        << main << help << QRect(0, 0, 2560, 1400) << QPoint(1280, 91);
    QTest::newRow("left of it when the right is short")
        << QRect(900, 91, 1150, 460) << help << QRect(0, 0, 1920, 1040) << QPoint(105, 91);
    QTest::newRow("exactly fitting on the right")
        << QRect(0, 91, 1125, 460) << help << QRect(0, 0, 1920, 1040) << QPoint(1125, 91);
    QTest::newRow("below it on a tall screen")
        << main << help << QRect(0, 0, 1400, 1200) << QPoint(130, 551);
    QTest::newRow("above it when it stands low")
        << QRect(130, 650, 1150, 460) << help << QRect(0, 0, 1400, 1200) << QPoint(130, 110);
    QTest::newRow("beside and lifted to stay on screen")
        << QRect(0, 700, 1150, 300) << help << QRect(0, 0, 2560, 1000) << QPoint(1150, 460);
    QTest::newRow("below a panel at the top")
        << QRect(130, 0, 1150, 460) << help << QRect(0, 32, 2560, 1408) << QPoint(1280, 32);
    QTest::newRow("on a second screen")
        << QRect(2050, 91, 1150, 460) << help << QRect(1920, 0, 2560, 1440) << QPoint(3200, 91);
    QTest::newRow("nowhere free: the left edge, off the grid")
        << main << help << QRect(0, 0, 1400, 900) << QPoint(0, 91);
    QTest::newRow("larger than the screen")
        << main << QSize(900, 1200) << QRect(0, 0, 1400, 900) << QPoint(0, 0);
}

void HelpWindowTest::placeBeside() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceBeside(anchor, frame, available), place);
}

void HelpWindowTest::opensBesideOnceAndThenStays() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QPoint beside =
        PlaceBeside(window_->frameGeometry(),
                    help_->size() + (window_->frameGeometry().size() - window_->size()),
                    window_->screen()->availableGeometry());
    QVERIFY(beside != help_->pos()); // the laid-out place would cover the grid here
    OpenProgramHelp();
    QCOMPARE(help_->pos(), beside);

    // Where the student moved the open window, the next command leaves it.
    help_->move(beside + QPoint(20, 30));
    Item(*window_, "mHelpElectronics")->trigger();
    QCOMPARE(help_->pos(), beside + QPoint(20, 30));
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
