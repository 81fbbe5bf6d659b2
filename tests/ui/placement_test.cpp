// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the phasor, statistics and help windows open beside the real main window, on the
// screens the offscreen platform was started with (each run of this test has other screens),
// and as the same placement works out for a window manager's frames on every screen size.
#include "extras/tfextras.h"
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "phasors/tfphasors.h"
#include "progress/progress_store.h"
#include "progress/tfprogress.h"
#include "statistics/tfstatistics.h"
#include "support/placement.h"
#include "ui_test_support.h"
#include "working/tfworking.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

QList<QRect> Screens() {
    QList<QRect> screens;
    for (const QScreen* const screen : QGuiApplication::screens()) {
        screens.append(screen->availableGeometry());
    }
    return screens;
}

QString Where(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

bool OnOneScreen(const QRect& frame, const QList<QRect>& screens) {
    return std::any_of(screens.begin(), screens.end(),
                       [&frame](const QRect& screen) { return screen.contains(frame); });
}

} // namespace

class PlacementTest : public WindowFixture {
    Q_OBJECT

private slots:
    void everyScreenSize_data();
    void everyScreenSize();
    void extraWindowsLeaveTheMainWindowWhole();
    void aWindowTheStudentPutStaysPut();
};

// The main window and the extra windows as a window manager frames them: a title bar and
// thin borders; with one, two and three extra windows open, in the order the student opens them.
void PlacementTest::everyScreenSize_data() {
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<int>("titleBar");
    QTest::addColumn<int>("count");
    const std::vector<std::pair<const char*, QList<QRect>>> setups = {
        {"1280x720", {QRect(0, 0, 1280, 720)}},
        {"1366x768", {QRect(0, 0, 1366, 768)}},
        {"1366x768 with a panel", {QRect(0, 27, 1366, 741)}},
        {"1600x1000", {QRect(0, 0, 1600, 1000)}},
        {"1920x1080", {QRect(0, 0, 1920, 1080)}},
        {"2560x1440", {QRect(0, 0, 2560, 1440)}},
        {"two side by side", {QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080)}},
        {"two, the smaller one right", {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)}},
    };
    for (const auto& [name, screens] : setups) {
        for (const int titleBar : {0, 28}) {
            for (const int count : {1, 2, 3}) {
                QTest::addRow("%s, title bar %d, %d open", name, titleBar, count)
                    << screens << titleBar << count;
            }
        }
    }
}

// Each window on one screen, clear of the main window and of every other, at its smallest
// size or more: side by side where the strips hold them so, else together in one tabbed one.
void PlacementTest::everyScreenSize() {
    QFETCH(QList<QRect>, screens);
    QFETCH(int, titleBar);
    QFETCH(int, count);
    const QSize decorations(2, titleBar + 2);
    const QSize mainFrame = QSize(1144, 428) + decorations;
    const QRect main(FirstPlaceOfMain(QPoint(130, 91), mainFrame, screens.front()), mainFrame);
    QVERIFY2(screens.front().contains(main), qPrintable(Where(main)));

    const std::vector<std::pair<const char*, ExtraSizes>> all = {
        {"phasors", {QSize(560, 600), QSize(560, 200), 1100}},
        {"statistics", {QSize(460, 760), QSize(360, 190), 0}},
        {"help", {QSize(789, 505), QSize(400, 190), 0}},
    };
    QList<ExtraSizes> extras;
    QSize largestMinimum;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        ExtraSizes framed = all[i].second;
        framed.minimum.setHeight(
            std::max(framed.minimum.height(), kSmallestExtraFrameHeight - decorations.height()));
        framed.preferred += decorations;
        framed.minimum += decorations;
        framed.wideWidth += decorations.width();
        largestMinimum = largestMinimum.expandedTo(framed.minimum);
        extras.append(framed);
    }
    constexpr int kTabBar = 30;
    const ExtraPlaces places = PlaceExtras(main, extras, screens, kTabBar);

    QList<QRect> frames = places.frames;
    if (places.shared) {
        const QString where = QStringLiteral("tabs at %1").arg(Where(*places.shared));
        QVERIFY2(places.shared->width() >= largestMinimum.width() &&
                     places.shared->height() >= largestMinimum.height(),
                 qPrintable(where));
        frames = {*places.shared};
    } else {
        QCOMPARE(frames.size(), count);
        for (qsizetype i = 0; i < count; ++i) {
            QVERIFY2(frames[i].width() >= extras[i].minimum.width() &&
                         frames[i].height() >= extras[i].minimum.height(),
                     qPrintable(QLatin1String(all[static_cast<std::size_t>(i)].first) +
                                QStringLiteral(" at ") + Where(frames[i])));
        }
    }
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const QString where = QStringLiteral("%1 beside %2").arg(Where(frames[i]), Where(main));
        QVERIFY2(!frames[i].intersects(main), qPrintable(where));
        QVERIFY2(OnOneScreen(frames[i], screens), qPrintable(where));
        for (qsizetype j = 0; j < i; ++j) {
            QVERIFY2(!frames[i].intersects(frames[j]),
                     qPrintable(where + QStringLiteral(" over ") + Where(frames[j])));
        }
    }
    // One window alone never needs tabs, and a screen with room gives each window its whole
    // laid-out size.
    if (count == 1) {
        QVERIFY(!places.shared);
    }
    if (screens.front().height() >= 1440) {
        QVERIFY(!places.shared);
        for (qsizetype i = 0; i < count; ++i) {
            QCOMPARE(frames[i].size(), extras[i].preferred);
        }
    }
}

void PlacementTest::extraWindowsLeaveTheMainWindowWhole() {
    TfHelp help;
    const QTemporaryDir folder;
    ProgressStore progress(folder.filePath(QStringLiteral("progress.sqlite")));
    TfKelvane window(31);
    window.SetHelpWindow(help);
    window.SetProgressStore(progress);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect main = window.frameGeometry();
    QVERIFY2(window.screen()->availableGeometry().contains(main), qPrintable(Where(main)));

    const std::vector<std::pair<const char*, std::function<QWidget*()>>> opens = {
        {"phasors",
         [&] {
             Item(window, "mOptionsPhasors")->trigger();
             return static_cast<QWidget*>(window.phasorWindow());
         }},
        {"statistics",
         [&] {
             Item(window, "mTestStatistics")->trigger();
             return static_cast<QWidget*>(window.statisticsWindow());
         }},
        {"help",
         [&] {
             Item(window, "mHelpProgram")->trigger();
             return static_cast<QWidget*>(&help);
         }},
        {"working",
         [&] {
             Item(window, "mTestShowWorking")->trigger();
             return static_cast<QWidget*>(window.workingWindow());
         }},
        {"progress",
         [&] {
             Item(window, "mTestProgress")->trigger();
             return static_cast<QWidget*>(window.progressWindow());
         }},
    };
    std::vector<QWidget*> extras;
    for (const auto& [name, open] : opens) {
        QWidget* const extra = open();
        extras.push_back(extra);
        QVERIFY(window.IsOpen(extra));
        // On its own, or as a tab of the one window that holds them all.
        QWidget* const shown = extra->window();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QVERIFY(extra->isVisible());
        const QRect frame = shown->frameGeometry();
        const QString where = QStringLiteral("%1 at %2 beside %3")
                                  .arg(QLatin1String(name), Where(frame), Where(main));
        QVERIFY2(!frame.intersects(main), qPrintable(where));
        QVERIFY2(OnOneScreen(frame, Screens()), qPrintable(where));
        QVERIFY2(extra->width() >= extra->minimumWidth() &&
                     extra->height() >= extra->minimumHeight(),
                 qPrintable(where));
    }
    // All five open at once: none covers another, on any screen.
    QList<QRect> frames;
    for (QWidget* const extra : extras) {
        QVERIFY(window.IsOpen(extra));
        if (!frames.contains(extra->window()->frameGeometry())) {
            frames.append(extra->window()->frameGeometry());
        }
    }
    for (qsizetype i = 0; i < frames.size(); ++i) {
        for (qsizetype j = i + 1; j < frames.size(); ++j) {
            QVERIFY2(!frames[i].intersects(frames[j]),
                     qPrintable(Where(frames[i]) + QStringLiteral(" and ") + Where(frames[j])));
        }
    }

    // Where they share a window, closing a tab closes that window alone, and closing the
    // shared window closes the rest; the menu's check mark follows, and the phasor window
    // opens on its own again afterwards.
    if (TfExtras* const tabs = window.tabbedWindow(); tabs != nullptr && tabs->isVisible()) {
        QCOMPARE(tabs->pages().size(), static_cast<qsizetype>(opens.size()));
        window.phasorWindow()->close();
        QTRY_VERIFY(!tabs->Holds(*window.phasorWindow()));
        QVERIFY(!window.IsOpen(window.phasorWindow()));
        QVERIFY(!Item(window, "mOptionsPhasors")->isChecked());
        QVERIFY(window.IsOpen(window.statisticsWindow()) && window.IsOpen(&help));
        tabs->close();
        QVERIFY(!tabs->isVisible());
        QVERIFY(!window.IsOpen(window.statisticsWindow()) && !window.IsOpen(&help));
        Item(window, "mOptionsPhasors")->trigger();
        QVERIFY(window.phasorWindow()->isWindow() && window.phasorWindow()->isVisible());
        QVERIFY(Item(window, "mOptionsPhasors")->isChecked());
    }
}

void PlacementTest::aWindowTheStudentPutStaysPut() {
    TfKelvane window(32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* const item = Item(window, "mOptionsPhasors");
    item->trigger();
    TfPhasors& phasors = *window.phasorWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&phasors));
    const QRect placed = phasors.geometry();

    // Closed and opened again where the student left it alone: the same place.
    item->trigger();
    QVERIFY(!phasors.isVisible());
    item->trigger();
    QCOMPARE(phasors.geometry(), placed);

    // Moved and made larger: kept through closing and opening, even over the main window.
    const QRect put(window.geometry().topLeft() + QPoint(40, 40), placed.size() + QSize(30, 20));
    phasors.setGeometry(put);
    QApplication::processEvents();
    item->trigger();
    item->trigger();
    QCOMPARE(phasors.geometry(), put);
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
