// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test > Statistics after a scripted test in the real window: the counts per kind and per
// quantity follow what was checked, refreshed while the window is open, and Test > New
// starts them again.
#include "main/tfkelvane.h"
#include "statistics/tfstatistics.h"
#include "ui_test_support.h"
#include "window_texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// One table row, columns 1 to 3. What second means depends on the table: right questions for a
// kind, but wrong entries for a quantity, so one right answer is {1, 1} among the kinds and {1, 0}
// among the quantities.
struct Counts {
    int first = 0;
    int second = 0;
    // Boxes carried forward from a slip; only the table of quantities has the column.
    int third = 0;
    // Compares all three fields, so an unexpected count of carried entries fails a comparison as
    // well.
    friend bool operator==(const Counts&, const Counts&) = default;
};

// The table's rows by the text of their first cell.
std::map<QString, Counts> Rows(const TfKelvane& window, const char* table) {
    // A check refreshes the statistics once the main window has been repainted.
    QCoreApplication::processEvents();
    const auto* const widget =
        window.statisticsWindow()->findChild<QTableWidget*>(QLatin1String(table));
    std::map<QString, Counts> rows;
    for (int row = 0; row < widget->rowCount(); ++row) {
        const auto count = [&](int column) {
            return column < widget->columnCount() ? widget->item(row, column)->text().toInt() : 0;
        };
        rows[widget->item(row, 0)->text()] = {count(1), count(2), count(3)};
    }
    return rows;
}

// Rebuilds the row name to match the cell character for character, since it serves as the lookup
// key in the map from Rows().
QString QuantityRow(const TfKelvane& window, Quantity q) {
    const std::string_view hint = kQuantityHints[q];
    return Label(window, q)->text() + QStringLiteral(" \u2014 ") +
           QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size()));
}

void EnterWrongAnswers(TfKelvane& window) {
    // Each box a different wrong value, so that none follows from another (IL = I would).
    for (const Quantity q : AskedQuantities(window.exercise())) {
        // The step of 0.13 keeps the entries apart: enum value 0 gets -7.77 and enum value 3 gets
        // -8.16.
        Box(window, q)->setText(QString::number(-7.77 - 0.13 * static_cast<int>(q)));
    }
    // Moves one entry on and wraps round, so phase 2 selects index 0; the chosen index never
    // equals the right one.
    PhaseList(window)->setCurrentIndex((static_cast<int>(window.exercise().phase) + 1) % 3);
}

// The tally a test keeps by itself, to hold against the tables. A default-constructed one stands
// for a test with nothing checked yet.
struct Expected {
    PerKind<Counts> kinds;
    PerQuantity<Counts> quantities;
    int questions = 0;
    int right = 0;
};

// A failing QCOMPARE returns from this helper only, so the calling test function runs on although
// it is marked as failed. A missing row makes at() throw instead.
void ExpectTables(const TfKelvane& window, const Expected& expected) {
    const std::map<QString, Counts> kinds = Rows(window, "Kinds");
    // Each kind must have a row even at zero questions, unlike the quantities below.
    for (const CircuitKind kind : kAllKinds) {
        QCOMPARE(kinds.at(KindItem(window, kind)->iconText()), expected.kinds[kind]);
    }
    QCOMPARE(kinds.at(QStringLiteral("All circuits")),
             (Counts{expected.questions, expected.right}));

    const std::map<QString, Counts> quantities = Rows(window, "Quantities");
    std::size_t listed = 0;
    for (const Quantity q : kAllQuantities) {
        // A quantity gets a row only once it has been asked. The rows expected are counted here,
        // so that the size comparison at the end also catches surplus ones; with an empty tally
        // the table must be empty.
        if (expected.quantities[q].first > 0) {
            QCOMPARE(quantities.at(QuantityRow(window, q)), expected.quantities[q]);
            ++listed;
        }
    }
    if (expected.questions > 0) {
        // The phase is asked in every question, and these tests get it right or wrong together
        // with the boxes, so its wrong count follows from the totals: 10 questions with 4 right
        // give {10, 6}.
        QCOMPARE(quantities.at(QStringLiteral("Phase relation")),
                 (Counts{expected.questions, expected.questions - expected.right}));
        ++listed;
    }
    QCOMPARE(quantities.size(), listed);
}

} // namespace

class StatisticsWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void countsAScriptedTest();
    void closesByKeyAndButtonAndCatchesUpWhenOpened();
    void aCheckChangesOnlyTheCounts();
    void countsTheSlipAsWrongAndWhatFollowsApart();
    void everyTextStandsWholeAndEveryRowInView();
    void isReadByKeyCellByCellWithItsHeadings();
};

void StatisticsWindowTest::countsAScriptedTest() {
    TfKelvane window(2026);
    QCOMPARE(window.statisticsWindow(), nullptr);
    // Opening it is no modal box in the cycle.
    QVERIFY(AnswerBoxes([&] { Item(window, "mTestStatistics")->trigger(); }).empty());
    QVERIFY(window.statisticsWindow()->isVisible());
    Expected expected;
    ExpectTables(window, expected);

    for (int exercise = 0; exercise < 10; ++exercise) {
        const Exercise shown = window.exercise();
        const bool right = exercise % 3 == 0;
        if (right) {
            EnterRightAnswers(window);
        } else {
            EnterWrongAnswers(window);
        }
        Press(window); // Check
        ++expected.questions;
        expected.right += right ? 1 : 0;
        ++expected.kinds[shown.kind].first;
        expected.kinds[shown.kind].second += right ? 1 : 0;
        for (const Quantity q : AskedQuantities(shown)) {
            ++expected.quantities[q].first;
            expected.quantities[q].second += right ? 0 : 1;
        }
        if (exercise == 4) {
            ExpectTables(window, expected); // refreshed while the test goes on
        }
        Press(window); // Next
    }
    ExpectTables(window, expected);

    // A solution shown in view mode is not counted.
    Item(window, "mOptionsView")->trigger();
    Press(window);
    Press(window);
    Item(window, "mOptionsView")->trigger();
    ExpectTables(window, expected);

    AnsweringUnsaved(QMessageBox::Discard, [&] { Item(window, "mTestNew")->trigger(); });
    ExpectTables(window, Expected{});
}

void StatisticsWindowTest::closesByKeyAndButtonAndCatchesUpWhenOpened() {
    TfKelvane window(2027);
    window.show();
    QAction* const item = Item(window, "mTestStatistics");
    item->trigger();
    // The reference is used across every closing below, which requires that closing hides the
    // window and does not destroy it.
    TfStatistics& statistics = *window.statisticsWindow();
    auto* const close = statistics.findChild<QPushButton*>(QStringLiteral("btClose"));
    QVERIFY(close != nullptr && close->isVisible());
    QCOMPARE(close->text(), QStringLiteral("Close"));

    // The second entry is the platform's own standard key for closing, so its actual keys vary by
    // system.
    const std::vector<QKeySequence> closing = {QKeySequence(Qt::Key_Escape),
                                               QKeySequence(QKeySequence::Close)};
    for (const QKeySequence& keys : closing) {
        item->trigger();
        statistics.activateWindow();
        // Activation is asynchronous, and key shortcuts reach only an active window, hence the
        // wait before the keys are sent.
        QVERIFY(QTest::qWaitForWindowActive(&statistics));
        QTest::keySequence(&statistics, keys);
        QVERIFY2(!statistics.isVisible(), qPrintable(keys.toString()));
    }
    item->trigger();
    close->click();
    QVERIFY(!statistics.isVisible());

    // Checked while it was closed: opened again, it shows the question.
    const Exercise shown = window.exercise();
    EnterRightAnswers(window);
    Press(window);
    item->trigger();
    Expected expected;
    expected.questions = 1;
    expected.right = 1;
    expected.kinds[shown.kind] = {1, 1};
    for (const Quantity q : AskedQuantities(shown)) {
        expected.quantities[q] = {1, 0};
    }
    ExpectTables(window, expected);
}

void StatisticsWindowTest::aCheckChangesOnlyTheCounts() {
    TfKelvane window(2028);
    Item(window, "mTestStatistics")->trigger();
    auto* const kinds = window.statisticsWindow()->findChild<QTableWidget*>("Kinds");
    auto* const quantities = window.statisticsWindow()->findChild<QTableWidget*>("Quantities");
    // One question must be counted first, as the table of quantities has no rows before that and
    // item(0, 1) would be null.
    EnterRightAnswers(window);
    Press(window);
    Press(window);
    // The item pointers are kept only to compare addresses: a table rebuilt on each check would
    // hold other items, even with the same text.
    const QTableWidgetItem* const firstKind = kinds->item(0, 1);
    const QTableWidgetItem* const firstQuantity = quantities->item(0, 1);
    const int kindsWidth = kinds->horizontalHeader()->sectionSize(1);
    const int quantitiesWidth = quantities->horizontalHeader()->sectionSize(2);
    for (int i = 0; i < 3; ++i) {
        EnterWrongAnswers(window);
        Press(window);
        Press(window);
    }
    // The same items, the counts written into them, and columns that keep their width.
    QCOMPARE(kinds->item(0, 1), firstKind);
    QCOMPARE(quantities->item(0, 1), firstQuantity);
    QCOMPARE(kinds->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    QCOMPARE(kinds->horizontalHeader()->sectionSize(1), kindsWidth);
    QCOMPARE(quantities->horizontalHeader()->sectionSize(2), quantitiesWidth);
    // Five digits and the heading fit their column.
    for (QTableWidget* const table : {kinds, quantities}) {
        for (const int column : {1, 2}) {
            // The heading is measured with the header's own font metrics, since its font may
            // differ from that of the cells.
            const int room = table->horizontalHeader()->sectionSize(column);
            QVERIFY(table->fontMetrics().horizontalAdvance(QStringLiteral("99999")) < room);
            QVERIFY(table->horizontalHeader()->fontMetrics().horizontalAdvance(
                        table->horizontalHeaderItem(column)->text()) < room);
        }
    }
}

// A wrong I and IR typed as that same current: I counts as wrong, IR as carried forward.
void StatisticsWindowTest::countsTheSlipAsWrongAndWhatFollowsApart() {
    const std::unique_ptr<TfKelvane> window = WindowWithCurrentCarriedToIR();
    // The helper returns the last window it tried when no seed fits, so the condition is confirmed
    // before the test relies on it.
    QVERIFY(IsAsked(window->exercise(), Quantity::IR));
    Item(*window, "mTestStatistics")->trigger();
    // Everything is right first, so the two entries overwritten next are the only deviations and Z
    // must stay at {1, 0, 0}.
    EnterRightAnswers(*window);
    Box(*window, Quantity::I)->setText(QStringLiteral("9.8765"));
    Box(*window, Quantity::IR)->setText(QStringLiteral("9.8765"));
    Press(*window);
    const std::map<QString, Counts> quantities = Rows(*window, "Quantities");
    QCOMPARE(quantities.at(QuantityRow(*window, Quantity::I)), (Counts{1, 1, 0}));
    // Asked once, not wrong, carried once: an entry that follows from the slip is kept out of the
    // wrong count.
    QCOMPARE(quantities.at(QuantityRow(*window, Quantity::IR)), (Counts{1, 0, 1}));
    QCOMPARE(quantities.at(QuantityRow(*window, Quantity::Z)), (Counts{1, 0, 0}));
}

// With every quantity asked: no cell's text is cut and no row lies outside its table at the
// size the window opens with, and no text is cut at its minimum size. The translated window
// test holds the German to the same.
void StatisticsWindowTest::everyTextStandsWholeAndEveryRowInView() {
    QCOMPARE(StatisticsTextNotWhole(), QString());
}

// Opened by key, the window takes the focus; Tab goes from table to table to the button, and
// each cell is read with its row and its column.
void StatisticsWindowTest::isReadByKeyCellByCellWithItsHeadings() {
    TfKelvane window(2030);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Exercise shown = window.exercise();
    EnterRightAnswers(window);
    Press(window);
    // Chosen in the open menu by key, as a student at the keyboard does.
    auto* const menu = window.findChild<QMenu*>(QStringLiteral("mTest"));
    QVERIFY(menu != nullptr);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(menu, &down);
    Item(window, "mTestStatistics")->trigger();
    TfStatistics& statistics = *window.statisticsWindow();
    auto* const kinds = statistics.findChild<QTableWidget*>(QStringLiteral("Kinds"));
    auto* const quantities = statistics.findChild<QTableWidget*>(QStringLiteral("Quantities"));
    auto* const close = statistics.findChild<QPushButton*>(QStringLiteral("btClose"));
    // The window's own focus: the offscreen platform keeps the main window active.
    QCOMPARE(statistics.focusWidget(), kinds);
    QTest::keyClick(kinds, Qt::Key_Tab);
    QCOMPARE(statistics.focusWidget(), quantities);
    QTest::keyClick(quantities, Qt::Key_Tab);
    QCOMPARE(statistics.focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Tab);
    QCOMPARE(statistics.focusWidget(), kinds);

    // Down to the kind of the checked exercise, then right to its fully right answers.
    const int row = static_cast<int>(std::find(kAllKinds.begin(), kAllKinds.end(), shown.kind) -
                                     kAllKinds.begin());
    kinds->setCurrentCell(0, 0);
    for (int i = 0; i < row; ++i) {
        QTest::keyClick(kinds, Qt::Key_Down);
    }
    QTest::keyClick(kinds, Qt::Key_Right);
    QTest::keyClick(kinds, Qt::Key_Right);
    QCOMPARE(kinds->currentColumn(), 2);
    QAccessibleInterface* const table = QAccessible::queryAccessibleInterface(kinds);
    QAccessibleTableInterface* const cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QAccessibleInterface* const cell = cells->cellAt(row, 2);
    QCOMPARE(cell->text(QAccessible::Name),
             KindItem(window, shown.kind)->iconText() + QStringLiteral(", Fully right, 1"));
    // A quantity's unit is a word, never a symbol a reader spells.
    for (int q = 0; q < quantities->rowCount(); ++q) {
        const QString name = cells == nullptr ? QString()
                                              : QAccessible::queryAccessibleInterface(quantities)
                                                    ->tableInterface()
                                                    ->cellAt(q, 1)
                                                    ->text(QAccessible::Name);
        QVERIFY2(!name.contains(QChar(0x03a9)) && name.contains(QStringLiteral(", Asked, 1")),
                 qPrintable(name));
    }
}

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
