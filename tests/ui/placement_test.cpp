// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the phasor, statistics and help windows open beside the real main window, on the
// screens the offscreen platform was started with (each run of this test has other screens),
// and as the same placement works out for a window manager's frames on every screen size.
#include "placement.h"
#include "tfhelp.h"
#include "tfkelvane.h"
#include "tfphasors.h"
#include "tfstatistics.h"
#include "ui_test_support.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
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
// thin borders. A low screen shrinks the extra window into the strip below the main window.
void PlacementTest::everyScreenSize_data() {
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<int>("titleBar");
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
            QTest::addRow("%s, title bar %d", name, titleBar) << screens << titleBar;
        }
    }
}

void PlacementTest::everyScreenSize() {
    QFETCH(QList<QRect>, screens);
    QFETCH(int, titleBar);
    const QSize decorations(2, titleBar + 2);
    const QSize mainFrame = QSize(1144, 428) + decorations;
    const QRect main(FirstPlaceOfMain(QPoint(130, 91), mainFrame, screens.front()), mainFrame);
    QVERIFY2(screens.front().contains(main), qPrintable(Where(main)));

    struct Extra {
        const char* name;
        QSize preferred;
        QSize minimum;
        int wideWidth;
    };
    const std::vector<Extra> extras = {
        {"phasors", QSize(560, 600), QSize(560, 200), 1100},
        {"statistics", QSize(460, 760), QSize(360, 190), 0},
        {"help", QSize(789, 505), QSize(400, 190), 0},
    };
    // Opened one after the other, each placed with the ones before it on screen.
    QList<QRect> open;
    for (const Extra& extra : extras) {
        const QSize minimum(
            extra.minimum.width(),
            std::max(extra.minimum.height(), kSmallestExtraFrameHeight - decorations.height()));
        const QRect frame = PlaceClear(main, extra.preferred + decorations, minimum + decorations,
                                       screens, extra.wideWidth + decorations.width(), open);
        const QString where = QStringLiteral("%1 at %2 beside %3")
                                  .arg(QLatin1String(extra.name), Where(frame), Where(main));
        QVERIFY2(!frame.intersects(main), qPrintable(where));
        QVERIFY2(OnOneScreen(frame, screens), qPrintable(where));
        QVERIFY2(frame.width() >= minimum.width() + decorations.width() &&
                     frame.height() >= minimum.height() + decorations.height(),
                 qPrintable(where));
        // A screen with room gives the window its whole laid-out size, clear of the others.
        if (screens.front().height() >= 1440) {
            QCOMPARE(frame.size(), extra.preferred + decorations);
        }
        const qint64 screenArea = qint64{screens.front().width()} * screens.front().height();
        if (screenArea >= qint64{1920} * 1080 || screens.size() > 1) {
            for (const QRect& other : open) {
                QVERIFY2(!frame.intersects(other),
                         qPrintable(where + QStringLiteral(" over ") + Where(other)));
            }
        }
        open.append(frame);
    }
}

void PlacementTest::extraWindowsLeaveTheMainWindowWhole() {
    TfHelp help;
    TfKelvane window(31);
    window.SetHelpWindow(help);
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
    };
    QList<QRect> frames;
    for (const auto& [name, open] : opens) {
        QWidget* const extra = open();
        QVERIFY(extra->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(extra));
        const QRect frame = extra->frameGeometry();
        const QString where = QStringLiteral("%1 at %2 beside %3")
                                  .arg(QLatin1String(name), Where(frame), Where(main));
        QVERIFY2(!frame.intersects(main), qPrintable(where));
        QVERIFY2(OnOneScreen(frame, Screens()), qPrintable(where));
        QVERIFY2(extra->width() >= extra->minimumWidth() &&
                     extra->height() >= extra->minimumHeight(),
                 qPrintable(where));
        frames.append(frame);
    }
    // All three open at once: on a screen with room, none covers another either.
    const QRect screen = window.screen()->availableGeometry();
    if (qint64{screen.width()} * screen.height() >= qint64{1920} * 1080 ||
        QGuiApplication::screens().size() > 1) {
        for (qsizetype i = 0; i < frames.size(); ++i) {
            for (qsizetype j = i + 1; j < frames.size(); ++j) {
                QVERIFY2(!frames[i].intersects(frames[j]),
                         qPrintable(Where(frames[i]) + QStringLiteral(" and ") + Where(frames[j])));
            }
        }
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
