// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress kept over the weeks, in a real SQLite file in a temporary folder: a scripted week
// in the real window leaves a plot of its days and a table of their numbers; each check is in
// the file at once, even when the process is killed; a damaged file is reported once and kept
// aside; Test > Forget my progress asks first; and weak-spot practice says why a kind was drawn.
#include "main/tfkelvane.h"
#include "progress/progress_plot.h"
#include "progress/progress_store.h"
#include "progress/tfprogress.h"
#include "statistics/tfstatistics.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <set>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

constexpr const char* kChildOption = "--keep-checks-until-killed";

CheckedQuestion Question(CircuitKind kind, bool fullyRight) {
    CheckedQuestion question;
    question.kind = kind;
    question.fullyRight = fullyRight;
    question.asked[Quantity::Z] = question.asked[Quantity::I] = true;
    question.wrong[Quantity::I] = !fullyRight;
    return question;
}

int TestsKept(ProgressStore& store) {
    int tests = 0;
    for (const ProgressDay& day : store.Days()) {
        tests += day.tests;
    }
    return tests;
}

// Answers the next modal message box with the button given, and records its text.
QString AnswerNextBox(QMessageBox::StandardButton button, const std::function<void()>& action) {
    QString seen;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = box->text();
            box->done(button);
        }
    });
    answerer.start(5);
    action();
    answerer.stop();
    return seen;
}

// The child process of KeepsEveryFinishedTestWhenKilled: keeps one test after another and says
// so after each commit, until it is killed.
int KeepChecksUntilKilled(const QString& path) {
    ProgressStore store(path);
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0));
    for (int n = 1;; ++n) {
        if (!store.RecordCheck(std::nullopt, start, QStringLiteral("K7M2QL"),
                               Question(CircuitKind::SeriesRLC, n % 2 == 0))) {
            return 1;
        }
        std::printf("kept %d\n", n);
        std::fflush(stdout);
    }
}

} // namespace

class ProgressTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The user's own data folder stays out of reach whatever a test does.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init() {
        WindowFixture::init();
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void cleanup() {
        folder_.reset();
        WindowFixture::cleanup();
    }

    void aWeekOfTestsLeavesAPlotOfItsDays() {
        ProgressStore store(dbPath());
        TfKelvane window(std::uint32_t{4711});
        window.SetProgressStore(store);
        QDateTime now(QDate(2026, 1, 5), QTime(16, 0));
        window.SetClock([&now] { return now; });
        // Monday to Friday, four tests a day of three questions; the last of each test wrong.
        for (int day = 0; day < 5; ++day) {
            now = QDateTime(QDate(2026, 1, 5).addDays(day), QTime(16, 0));
            for (int test = 0; test < 4; ++test) {
                // The answered test before is given up: its checks are kept all the same.
                AnsweringUnsaved(QMessageBox::Discard,
                                 [&] { Item(window, "mTestNew")->trigger(); });
                for (int question = 0; question < 3; ++question) {
                    if (question < 2) {
                        EnterRightAnswers(window);
                    }
                    Press(window); // Check
                    Press(window); // Next
                }
            }
        }
        Item(window, "mTestProgress")->trigger();
        TfProgress* progress = window.progressWindow();
        QVERIFY(progress != nullptr && progress->isVisible());

        const std::vector<PlotPoint>& points = progress->plot().points();
        QCOMPARE(points.size(), std::size_t{5});
        std::set<int> columns;
        for (std::size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(points[i].day, QDate(2026, 1, 5).addDays(static_cast<qint64>(i)));
            QCOMPARE(points[i].success, 66.67);
            columns.insert(static_cast<int>(progress->plot().PointAt(points[i]).x()));
        }
        // Each day stands at its own place on the line.
        QCOMPARE(columns.size(), std::size_t{5});

        const QAbstractItemModel& table = *progress->table().model();
        QCOMPARE(table.rowCount(), 5);
        const auto cell = [&table](int row, int column) {
            return table.index(row, column).data().toString();
        };
        // Newest first: Friday, with its four tests, twelve questions and eight fully right.
        QCOMPARE(cell(0, 0), QLocale().toString(QDate(2026, 1, 9), QLocale::ShortFormat));
        QCOMPARE(cell(0, 1), QStringLiteral("4"));
        QCOMPARE(cell(0, 2), QStringLiteral("12"));
        QCOMPARE(cell(0, 3), QStringLiteral("8"));
        QCOMPARE(cell(0, 4), QStringLiteral("66.67%"));
        QCOMPARE(table.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Success"));
        QCOMPARE(TestsKept(store), 20);
    }

    void eachCheckIsKeptAtOnceAndANewTestGetsItsOwnRow() {
        ProgressStore store(dbPath());
        TfKelvane window(std::uint32_t{4711});
        window.SetProgressStore(store);
        // Nothing is written before the first check: a run that checks nothing leaves no file.
        QVERIFY(!QFile::exists(dbPath()));
        EnterRightAnswers(window);
        Press(window);
        {
            // Another reader sees the question while the window still runs.
            ProgressStore reader(dbPath());
            QCOMPARE(TestsKept(reader), 1);
            QCOMPARE(reader.Days().front().total, (KindTally{1, 1}));
        }
        Press(window);
        Press(window);
        ProgressStore reader(dbPath());
        QCOMPARE(TestsKept(reader), 1);
        QCOMPARE(reader.Days().front().total, (KindTally{2, 1}));
        AnsweringUnsaved(QMessageBox::Discard, [&] { Item(window, "mTestNew")->trigger(); });
        Press(window);
        QCOMPARE(TestsKept(reader), 2);
    }

    void keepsEveryFinishedTestWhenKilled() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildOption), dbPath()});
        QVERIFY(child.waitForStarted());
        int kept = 0;
        while (kept < 40 && child.waitForReadyRead(10000)) {
            while (child.canReadLine()) {
                kept = child.readLine().trimmed().mid(5).toInt();
            }
        }
        // Killed in the middle of its writing, without a chance to close the file.
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY(kept >= 40);

        ProgressStore store(dbPath());
        QVERIFY(TestsKept(store) >= kept);
        QCOMPARE(store.TakeProblem(), std::nullopt);
    }

    void aFileThatCannotBeReadIsReportedOnceKeptAsideAndStartedAnew() {
        struct Case {
            const char* what;
            QByteArray bytes;
        };
        QByteArray truncated;
        {
            const QString whole = folder_->filePath(QStringLiteral("whole.sqlite"));
            ProgressStore store(whole);
            for (int i = 0; i < 200; ++i) {
                store.RecordCheck(std::nullopt, QDateTime::currentDateTime(),
                                  QStringLiteral("4711"), Question(CircuitKind::ParallelRLC, true));
            }
            QFile file(whole);
            QVERIFY(file.open(QIODevice::ReadOnly));
            truncated = file.readAll();
            truncated.truncate(truncated.size() / 2);
        }
        const Case cases[] = {
            {"not a database", QByteArray("These are my notes, not a database.\n").repeated(50)},
            {"cut short", truncated},
        };
        for (const Case& c : cases) {
            const QString path = folder_->filePath(QString::fromLatin1(c.what) + ".sqlite");
            {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(c.bytes);
            }
            ProgressStore store(path);
            QVERIFY2(store
                         .RecordCheck(std::nullopt, QDateTime::currentDateTime(),
                                      QStringLiteral("4711"),
                                      Question(CircuitKind::ResistorInductor, true))
                         .has_value(),
                     c.what);
            const std::optional<QString> problem = store.TakeProblem();
            QVERIFY2(problem.has_value(), c.what);
            QCOMPARE(store.TakeProblem(), std::nullopt);
            // The old file lies beside the new one, as it was, and is named in the report.
            const QStringList aside =
                QDir(folder_->path()).entryList({QString::fromLatin1(c.what) + "-damaged-*"});
            QCOMPARE(aside.size(), 1);
            QVERIFY2(problem->contains(aside.front()), qPrintable(*problem));
            QFile kept(QDir(folder_->path()).filePath(aside.front()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), c.bytes);
            QCOMPARE(TestsKept(store), 1);

            // The next run finds a sound file and says nothing.
            ProgressStore next(path);
            QCOMPARE(TestsKept(next), 1);
            QCOMPARE(next.TakeProblem(), std::nullopt);
        }
    }

    void aFolderThatCannotHoldTheFileLeavesTheTestInMemory() {
        // A plain file where the folder should be.
        const QString blocker = folder_->filePath(QStringLiteral("blocked"));
        QFile(blocker).open(QIODevice::WriteOnly);
        ProgressStore store(blocker + QStringLiteral("/progress.sqlite"));
        QVERIFY(store
                    .RecordCheck(std::nullopt, QDateTime::currentDateTime(), QStringLiteral("4711"),
                                 Question(CircuitKind::SeriesRLC, true))
                    .has_value());
        QVERIFY(store.TakeProblem().has_value());
        QCOMPARE(TestsKept(store), 1);
    }

    // Another copy of the program writing the file holds it locked; SQLite waits for it a few
    // seconds and then gives up. The file is sound: it must stay where it is, and what the
    // student asked to forget must not be said forgotten.
    void aFileInUseElsewhereIsNeitherPutAsideNorForgotten() {
        ProgressStore store(dbPath());
        QVERIFY(store
                    .RecordCheck(std::nullopt, QDateTime::currentDateTime(), QStringLiteral("4711"),
                                 Question(CircuitKind::SeriesRLC, true))
                    .has_value());
        const QString locker = QStringLiteral("another-copy");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), locker);
            db.setDatabaseName(dbPath());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));

            QVERIFY(!store.Forget());
            QVERIFY(store.TakeProblem().has_value());

            ProgressStore second(dbPath());
            QVERIFY(second
                        .RecordCheck(std::nullopt, QDateTime::currentDateTime(),
                                     QStringLiteral("4711"), Question(CircuitKind::SeriesRLC, true))
                        .has_value());
            QVERIFY(second.TakeProblem().has_value());
            QVERIFY(QDir(folder_->path()).entryList({QStringLiteral("*-damaged-*")}).isEmpty());

            QVERIFY(QSqlQuery(db).exec(QStringLiteral("ROLLBACK")));
            db.close();
        }
        QSqlDatabase::removeDatabase(locker);
        ProgressStore after(dbPath());
        QCOMPARE(TestsKept(after), 1);
        QCOMPARE(after.TakeProblem(), std::nullopt);
    }

    void forgettingAsksFirst() {
        ProgressStore store(dbPath());
        TfKelvane window(std::uint32_t{4711});
        window.SetProgressStore(store);
        Press(window);
        QCOMPARE(TestsKept(store), 1);

        const QString asked =
            AnswerNextBox(QMessageBox::No, [&] { Item(window, "mTestForgetProgress")->trigger(); });
        QVERIFY(!asked.isEmpty());
        QCOMPARE(TestsKept(store), 1);

        AnswerNextBox(QMessageBox::Yes, [&] { Item(window, "mTestForgetProgress")->trigger(); });
        QCOMPARE(TestsKept(store), 0);
        // The test goes on, and its next check is kept anew.
        Press(window);
        Press(window);
        QCOMPARE(TestsKept(store), 1);
    }

    void withoutAStoreTheProgressItemsAreUnavailable() {
        TfKelvane window(std::uint32_t{4711});
        QVERIFY(!Item(window, "mTestProgress")->isEnabled());
        QVERIFY(!Item(window, "mTestForgetProgress")->isEnabled());
    }

    void weakSpotPracticeSaysWhyAKindWasDrawn() {
        ProgressStore store(dbPath());
        // A history in which parallel RLC goes wrong.
        for (int i = 0; i < 30; ++i) {
            store.RecordCheck(std::nullopt, QDateTime::currentDateTime(), QStringLiteral("4711"),
                              Question(CircuitKind::ParallelRLC, false));
        }
        TfKelvane window(std::uint32_t{4711});
        window.SetProgressStore(store);
        QVERIFY(!window.weakSpots());
        QVERIFY(!Item(window, "mOptionsWeakSpots")->isChecked());
        Item(window, "mTestStatistics")->trigger();
        TfStatistics* statistics = window.statisticsWindow();
        auto* reason = statistics->findChild<QLabel*>(QStringLiteral("laDrawReason"));
        QVERIFY(reason != nullptr);
        QVERIFY(reason->isHidden());

        Item(window, "mOptionsWeakSpots")->trigger();
        QVERIFY(Item(window, "mOptionsWeakSpots")->isChecked());
        Press(window); // Check
        Press(window); // Next: drawn by the weak spots
        QVERIFY(!reason->isHidden());
        QVERIFY2(reason->text().contains(QStringLiteral("weak spots")), qPrintable(reason->text()));

        // A test given by its code keeps the code's exercises: the same, one after another, as
        // the same code gives without the option.
        TfKelvane coded(window.session().code());
        coded.SetProgressStore(store);
        Item(coded, "mOptionsWeakSpots")->trigger();
        TfKelvane plain(window.session().code());
        for (int question = 0; question < 8; ++question) {
            QCOMPARE(coded.exercise().kind, plain.exercise().kind);
            QCOMPARE(coded.exercise().solution, plain.exercise().solution);
            QCOMPARE(coded.exercise().supplyText, plain.exercise().supplyText);
            for (TfKelvane* each : {&coded, &plain}) {
                Press(*each); // Check
                Press(*each); // Next
            }
            QVERIFY(!coded.session().drawReason());
        }
    }

private:
    QString dbPath() const { return folder_->filePath(QStringLiteral("progress.sqlite")); }

    std::unique_ptr<QTemporaryDir> folder_;
};

int main(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == kChildOption) {
        QCoreApplication application(argc, argv);
        return KeepChecksUntilKilled(QString::fromLocal8Bit(argv[2]));
    }
    QApplication application(argc, argv);
    ProgressTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "progress_test.moc"
