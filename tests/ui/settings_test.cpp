// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program remembers between runs, run for real: a window changed, closed and built
// again over a settings file in a temporary folder (never the user's), the first day without
// one, files that cannot be used, and starting clean.
#include "class/class_files.h"
#include "main/tfkelvane.h"
#include "statistics/tfstatistics.h"
#include "support/settings.h"
#include "ui_test_support.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// Returns void because QVERIFY leaves a function with a plain return. The wait matters as window
// activation arrives through the event loop some time after show().
void ShowAndActivate(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class SettingsTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Runs before the first test, so that every standard path looked up later, the one in
    // cleanupTestCase() included, lies in the test-mode location and not among the user's files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The file dialog keeps the folders it visited in Qt's settings, in test mode in a folder
    // of the tests' own; they are dropped at the end.
    void cleanupTestCase() {
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/QtProject.conf"));
    }
    void settingsSurviveARestart();
    void theFirstDayIsAsDescribed();
    void aFileThatCannotBeUsedIsReportedOnceAndReplaced_data();
    void aFileThatCannotBeUsedIsReportedOnceAndReplaced();
    void startingClean();
    void markingRemembersWhereTheReportsWere();

private:
    // One path for all the tests: they share folder_, so each begins by removing what an earlier
    // one may have left there.
    QString SettingsFile() const { return folder_.filePath(QStringLiteral("phasorama.conf")); }
    // Deleted with its contents when the test object is destroyed.
    QTemporaryDir folder_;
};

// Two windows in turn over one file: the first is changed and closed, the second must show the
// same state although nothing but the file passes between them.
void SettingsTest::settingsSurviveARestart() {
    QFile::remove(SettingsFile());
    // Declared outside the block, because it is compared after the first window is gone.
    QRect statisticsPlace;
    {
        TfKelvane window(3);
        window.UseSettingsFile(SettingsFile());
        ShowAndActivate(window);
        // Kinds start out checked, so triggering these two items switches them off; the option
        // items below start unchecked and are switched on.
        KindItem(window, CircuitKind::PureResistor)->trigger();
        KindItem(window, CircuitKind::ParallelRLC)->trigger();
        Item(window, "mOptionsView")->trigger();
        Item(window, "mOptionsWeakSpots")->trigger();
        Item(window, "mTestStatistics")->trigger();
        // Moved by the student to a place on the screen.
        const QRect screen = window.statisticsWindow()->screen()->availableGeometry();
        window.statisticsWindow()->setGeometry(screen.left() + 31, screen.top() + 47, 300, 240);
        // Read back instead of keeping the requested rectangle, since the window system may place
        // or size the window differently.
        statisticsPlace = window.statisticsWindow()->geometry();
        window.SetStudent({QStringLiteral("Jana Nowak"), QStringLiteral("E2b")}, false);
        window.SetReportFolder(QDir::tempPath());
        // Closing must ask and report nothing. The block then ends, so the first window is
        // destroyed before the second reads the file.
        QVERIFY(AnswerBoxes([&] { window.close(); }).empty());
    }
    TfKelvane again(4);
    again.UseSettingsFile(SettingsFile());
    QVERIFY(!KindItem(again, CircuitKind::PureResistor)->isChecked());
    QVERIFY(!KindItem(again, CircuitKind::ParallelRLC)->isChecked());
    QVERIFY(KindItem(again, CircuitKind::SeriesRLC)->isChecked());
    // The menu's check mark and the session's own set are separate, so both are looked at.
    QVERIFY(!again.session().enabledKinds()[CircuitKind::PureResistor]);
    QVERIFY(Item(again, "mOptionsView")->isChecked());
    QVERIFY(Item(again, "mOptionsWeakSpots")->isChecked());
    // The exercise on screen is drawn for them: of a kind chosen, its solution shown.
    QVERIFY(again.exercise().kind != CircuitKind::PureResistor);
    QVERIFY(again.exercise().kind != CircuitKind::ParallelRLC);
    QCOMPARE(Caption(again), QStringLiteral("Next"));
    // The null check comes first and guards the call after it; the geometry below relies on it
    // too.
    QVERIFY(again.statisticsWindow() != nullptr && again.statisticsWindow()->isVisible());
    QCOMPARE(again.statisticsWindow()->geometry(), statisticsPlace);
    QCOMPARE(again.student().name, QStringLiteral("Jana Nowak"));
    QCOMPARE(again.student().group, QStringLiteral("E2b"));
    QCOMPARE(again.reportFolder(), QDir::tempPath());
}

void SettingsTest::theFirstDayIsAsDescribed() {
    QFile::remove(SettingsFile());
    // Never given a settings file. Built with the same number as the window under test, it shows
    // which exercise that window had before UseSettingsFile(): equal solutions mean that a missing
    // file does not cause a new one to be drawn.
    TfKelvane reference(5);
    TfKelvane window(5);
    QVERIFY(AnswerBoxes([&] { window.UseSettingsFile(SettingsFile()); }).empty());
    QCOMPARE(window.exercise().solution, reference.exercise().solution);
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    for (const CircuitKind kind : kAllKinds) {
        QVERIFY(KindItem(window, kind)->isChecked());
    }
    QVERIFY(!Item(window, "mOptionsView")->isChecked());
    QVERIFY(!Item(window, "mOptionsWeakSpots")->isChecked());
    QVERIFY(window.statisticsWindow() == nullptr);
    // Nothing is written before there is something to remember.
    QVERIFY(!QFile::exists(SettingsFile()));
}

// Each row gives the file's contents and whether a folder takes the file's place; in that last
// case the contents are not used.
void SettingsTest::aFileThatCannotBeUsedIsReportedOnceAndReplaced_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder");
    QTest::newRow("no circuit the program knows")
        << QByteArray("[circuits]\nenabled=R, banana\n") << false;
    QTest::newRow("view mode neither true nor false")
        << QByteArray("[options]\nviewResults=maybe\n") << false;
    QTest::newRow("weak-spot practice neither true nor false")
        << QByteArray("[options]\nweakSpots=2\n") << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void SettingsTest::aFileThatCannotBeUsedIsReportedOnceAndReplaced() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    // The row before may have left a file or a folder. Each of these two calls removes one sort
    // and fails harmlessly on the other, so their results are not checked.
    QFile::remove(SettingsFile());
    QDir(folder_.path()).rmdir(QStringLiteral("phasorama.conf"));
    if (folder) {
        QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("phasorama.conf")));
    } else {
        // Local to this branch, so that its destructor flushes and closes the file before the
        // window reads it.
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    TfKelvane window(6);
    const std::vector<SeenBox> boxes = AnswerBoxes([&] { window.UseSettingsFile(SettingsFile()); });
    // Checked before boxes[0] is touched; the braces give the size the exact type QCOMPARE needs.
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY2(boxes[0].text.contains(QStringLiteral("phasorama.conf")), qPrintable(boxes[0].text));
    // A bad list is dropped as a whole: with "R, banana" every kind is enabled, not just those
    // that could be read.
    QCOMPARE(window.CurrentSettings().kinds, kAllKindsEnabled);
    QVERIFY(!Item(window, "mOptionsView")->isChecked());
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    if (!folder) {
        // Replaced by the first day's settings: the next start says nothing.
        const SettingsReading again = ReadSettings(SettingsFile());
        QVERIFY(!again.problem);
        QVERIFY(again.settings == RememberedSettings{});
    }
    // The later tests clear the path with QFile::remove() alone, which cannot remove a folder.
    // After a file row this does nothing.
    QDir(folder_.path()).rmdir(QStringLiteral("phasorama.conf"));
}

void SettingsTest::startingClean() {
    QFile::remove(SettingsFile());
    // Three settings of different types, each unlike its default, so that a reset of each can be
    // seen.
    RememberedSettings changed;
    changed.kinds[CircuitKind::PureInductor] = false;
    changed.viewMode = true;
    changed.studentName = QStringLiteral("Jana Nowak");
    QVERIFY(WriteSettings(SettingsFile(), changed));
    // Proves that the file holds the changed values; without that, the checks for defaults below
    // could pass on a file that was never read.
    QVERIFY(ReadSettings(SettingsFile()).settings == changed);

    // As --reset-settings starts.
    TfKelvane fresh(7);
    fresh.UseSettingsFile(SettingsFile(), true);
    QVERIFY(KindItem(fresh, CircuitKind::PureInductor)->isChecked());
    QVERIFY(!Item(fresh, "mOptionsView")->isChecked());
    QVERIFY(fresh.student().name.isEmpty());

    // The menu item, in a running window.
    QVERIFY(WriteSettings(SettingsFile(), changed));
    TfKelvane window(7);
    window.UseSettingsFile(SettingsFile());
    // The changed settings must have been loaded first, or the reset would have nothing to undo.
    QVERIFY(Item(window, "mOptionsView")->isChecked());
    Item(window, "mOptionsResetSettings")->trigger();
    QVERIFY(KindItem(window, CircuitKind::PureInductor)->isChecked());
    QVERIFY(!Item(window, "mOptionsView")->isChecked());
    QVERIFY(window.student().name.isEmpty());
    // The file is back to the defaults as soon as the item is triggered, with the window still
    // open.
    QVERIFY(ReadSettings(SettingsFile()).settings == RememberedSettings{});
}

// Test > Mark reports, answered as a teacher does: the reports taken from a folder of their own,
// the summary written beside them; the next run's Mark reports opens in that folder.
void SettingsTest::markingRemembersWhereTheReportsWere() {
    QFile::remove(SettingsFile());
    const QString handIn = folder_.filePath(QStringLiteral("hand-in"));
    QVERIFY(QDir().mkpath(handIn));
    // Each report comes from a window of its own with the right answers entered and checked; the
    // file name serves as the student's name too.
    for (const char* name : {"jana.csv", "piotr.csv"}) {
        TfKelvane student(8);
        EnterRightAnswers(student);
        Press(student);
        WriteReportFile(QDir(handIn).filePath(QString::fromLatin1(name)), student.session(),
                        QDateTime::currentDateTime(), QLocale(), {QString::fromLatin1(name), {}});
    }
    const QString summary = QDir(handIn).filePath(QStringLiteral("summary.csv"));

    QString openedIn;
    QStringList told;
    bool chooseReports = true;
    // A modal dialog keeps trigger() from returning until it is closed, so the answers must come
    // from a timer firing inside the dialog's event loop. The variables captured by reference are
    // declared before it and so outlive it.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (auto* const dialog = qobject_cast<QFileDialog*>(modal)) {
            if (dialog->acceptMode() == QFileDialog::AcceptOpen) {
                // Noted before setDirectory() below, which would otherwise make the answer hand-in
                // whatever folder the dialog opened in.
                openedIn = dialog->directory().absolutePath();
                if (!chooseReports) {
                    // Queued, so the dialog closes from the event loop after this handler has
                    // returned.
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                    return;
                }
                dialog->setDirectory(handIn);
                // Several names are given as the dialog's name field takes them, each in quotes;
                // they are looked up in the folder set just before.
                dialog->selectFile(QStringLiteral("\"jana.csv\" \"piotr.csv\""));
            } else {
                dialog->selectFile(summary);
            }
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto* const box = qobject_cast<QMessageBox*>(modal)) {
            told << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answerer.start(5);
    {
        TfKelvane teacher(9);
        teacher.UseSettingsFile(SettingsFile());
        Item(teacher, "mTestMarkReports")->trigger();
    }
    // Exactly one message in the whole run, counting the two reports written above.
    QCOMPARE(told, QStringList{QStringLiteral("Reports marked: 2.")});
    QVERIFY(QFile::exists(summary));

    // The second run only needs to see where the dialog opens, so it is cancelled there and no
    // summary is asked for.
    chooseReports = false;
    TfKelvane again(10);
    again.UseSettingsFile(SettingsFile());
    // Reports are saved elsewhere; marking opens where it was last done all the same.
    again.SetReportFolder(folder_.path());
    Item(again, "mTestMarkReports")->trigger();
    answerer.stop();
    QCOMPARE(openedIn, QDir(handIn).absolutePath());
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
