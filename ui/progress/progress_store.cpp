// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress_store.h"

#include "support/qstring_of.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace phasorama {

namespace {

// Written to the file's user_version as the last step of PreparedBy. A file with a higher number
// is refused there. Raising it alone changes no existing table, since CREATE TABLE IF NOT EXISTS
// leaves a table that is there as it is.
constexpr int kSchemaVersion = 1;

// Kinds and quantities are kept by their names, which stay as the program grows; a name the
// program no longer knows is passed over.
std::optional<CircuitKind> KindNamed(const QString& name) {
    // The same KindPictureName that CountKind writes with is compared here, so a kind whose
    // picture name changes is no longer found in rows already kept.
    for (const CircuitKind kind : kAllKinds) {
        if (QStringOf(KindPictureName(kind)) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// Qt keeps its connections in one register for the whole program, and adding a name twice replaces
// the first. The counter gives each store its own name: progress-0, then progress-1. It is atomic
// so that two threads never draw the same number.
QString UniqueConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("progress-%1").arg(next++);
}

// The name a damaged file is kept under, beside it: progress-damaged-20260105-181500.sqlite,
// with a number added where that is taken.
QString AsideName(const QString& path) {
    // The complete base name runs up to the last dot, so a.b.sqlite keeps a.b in front of
    // "-damaged" and sqlite at its end.
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = info.dir().filePath(
        QStringLiteral("%1-damaged-%2.%3").arg(info.completeBaseName(), stamp, info.suffix()));
    // QFile::rename does not overwrite, so a taken name would make the move fail. A second file
    // put aside within the same second becomes progress-damaged-20260105-181500-2.sqlite, the next
    // one -3.
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = info.dir().filePath(QStringLiteral("%1-damaged-%2-%3.%4")
                                       .arg(info.completeBaseName(), stamp)
                                       .arg(n)
                                       .arg(info.suffix()));
    }
    return name;
}

// SQLite's SQLITE_BUSY and SQLITE_LOCKED: the file is being written by another connection,
// which says nothing about whether it is sound.
bool InUseElsewhere(const QSqlError& error) {
    // Qt gives the driver's code as text. An error that was never set has an empty code and so
    // does not count as in use.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

bool Exec(QSqlQuery& query, const QString& statement) {
    return query.exec(statement);
}

} // namespace

ProgressStore::ProgressStore(QString path)
    : path_(std::move(path)), connection_(UniqueConnectionName()) {}

ProgressStore::~ProgressStore() {
    // A store that was never used has no connection to take down. The false keeps database() from
    // opening the file just to close it.
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        // Qt wants no QSqlDatabase or query alive on a connection when it is removed; the
        // temporary handle of the line before is gone by now.
        QSqlDatabase::removeDatabase(connection_);
    }
}

QString ProgressStore::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("progress.sqlite"));
}

std::optional<QString> ProgressStore::TakeProblem() {
    // Makes the first attempt at the file if nothing has yet, so that a problem in opening it is
    // reported even before anything is read or written.
    Ready();
    // Taking the text empties problem_, which lets Note keep the next one.
    return std::exchange(problem_, std::nullopt);
}

void ProgressStore::Note(const QString& problem) {
    // One report at a time is enough: the first says what the student needs to know.
    if (!problem_) {
        problem_ = problem;
    }
}

bool ProgressStore::Open(const QString& file) {
    // The store uses one connection name throughout, also when it turns from the file to a new one
    // or to memory, so the earlier connection has to go first.
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(file);
    // SQLite reads little or nothing of the file on opening it, so a damaged one may well open.
    // Only the statements in Prepared show whether it can be used, which is why the two are called
    // as a pair.
    return db.open();
}

// The tables in place and the file whole; false for a file that is not a database of ours.
bool ProgressStore::Prepared() {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    const bool prepared = PreparedBy(query);
    // Copied out because the query ends with this function. It stays invalid where a check failed
    // without an SQL error, as when quick_check answers with something other than "ok"; Ready
    // allows for that.
    lastError_ = prepared ? QSqlError() : query.lastError();
    return prepared;
}

bool ProgressStore::PreparedBy(QSqlQuery& query) {
    // A sound database answers with the single row "ok", a damaged one with rows naming the
    // damage, so the first row is enough. On a file that is no database the statement itself
    // fails.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next() ||
        query.value(0).toString() != QLatin1String("ok")) {
        return false;
    }
    // A new file has version 0, so 0 and 1 pass here and 2 is refused before any table is touched.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next() ||
        query.value(0).toInt() > kSchemaVersion) {
        return false;
    }
    // SQLite sets foreign keys per connection, so they are asked for at every opening, not only
    // when the tables are made. The chain stops at its first failure and leaves that error in the
    // query for Prepared. The version comes last, so it is written only once the tables and the
    // index are there.
    return Exec(query, QStringLiteral("PRAGMA foreign_keys = ON")) &&
           Exec(query,
                QStringLiteral("CREATE TABLE IF NOT EXISTS tests ("
                               "id INTEGER PRIMARY KEY, started TEXT NOT NULL, "
                               "day TEXT NOT NULL, code TEXT NOT NULL, "
                               "questions INTEGER NOT NULL, fully_right INTEGER NOT NULL)")) &&
           Exec(query,
                QStringLiteral("CREATE TABLE IF NOT EXISTS kind_counts ("
                               "test INTEGER NOT NULL REFERENCES tests(id) ON DELETE CASCADE, "
                               "kind TEXT NOT NULL, questions INTEGER NOT NULL, "
                               "fully_right INTEGER NOT NULL, boxes_asked INTEGER NOT NULL, "
                               "boxes_wrong INTEGER NOT NULL, PRIMARY KEY (test, kind))")) &&
           Exec(query,
                QStringLiteral("CREATE TABLE IF NOT EXISTS quantity_counts ("
                               "test INTEGER NOT NULL REFERENCES tests(id) ON DELETE CASCADE, "
                               "quantity TEXT NOT NULL, asked INTEGER NOT NULL, "
                               "wrong INTEGER NOT NULL, carried_forward INTEGER NOT NULL, "
                               "PRIMARY KEY (test, quantity))")) &&
           Exec(query, QStringLiteral("CREATE INDEX IF NOT EXISTS tests_by_day ON tests(day)")) &&
           Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

void ProgressStore::KeepAsideAndStartAnew(const QString& why) {
    // Closed before the move, since Windows does not rename a file that is held open.
    QSqlDatabase::database(connection_, false).close();
    const QString aside = AsideName(path_);
    if (QFile::rename(path_, aside)) {
        // SQLite's journal belongs to the file it was written for.
        QFile::rename(path_ + QStringLiteral("-journal"), aside + QStringLiteral("-journal"));
        // All three texts go in by one call of arg, which fills the places in a single pass; a
        // path that itself holds "%2" is left as it is.
        Note(QCoreApplication::translate(
                 "Progress",
                 "Your progress could not be read from %1 (%2). The file was kept as %3, and a "
                 "new record of your progress was started.")
                 .arg(QDir::toNativeSeparators(path_), why, QDir::toNativeSeparators(aside)));
        // Nothing is at path_ any more, so this opening makes an empty file and Prepared fills in
        // its tables.
        if (Open(path_) && Prepared()) {
            ready_ = true;
            return;
        }
    }
    // Neither the file nor a new one in its place: this run's progress is kept in memory.
    Note(QCoreApplication::translate(
             "Progress",
             "Your progress cannot be kept in %1 (%2). The tests of this run are counted until "
             "the program is closed.")
             .arg(QDir::toNativeSeparators(path_), why));
    // A database in memory lasts as long as its connection. With ready_ set, the other methods
    // work on it as they would on the file.
    ready_ = Open(QStringLiteral(":memory:")) && Prepared();
}

bool ProgressStore::Ready() {
    // The outcome of the first attempt holds for the life of the store, good or bad. The methods
    // that read or write the tables call this first.
    if (tried_) {
        return ready_;
    }
    // Set before the attempt, so that each way out below counts as tried and a file that fails is
    // not tried again at every question.
    tried_ = true;
    // Memory is no way out here, as it needs the same driver; ready_ stays false.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        Note(QCoreApplication::translate(
            "Progress", "Your progress cannot be kept: Qt's SQLite driver is not installed."));
        return false;
    }
    // SQLite makes a missing file but not a missing folder. If the folder cannot be made, the
    // opening below fails and is handled there.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (Open(path_) && Prepared()) {
        ready_ = true;
        return true;
    }
    // lastError_ is set only by Prepared, which does not run when Open fails; the reason then lies
    // with the connection.
    const QSqlError error =
        lastError_.isValid() ? lastError_ : QSqlDatabase::database(connection_, false).lastError();
    const QString why = error.text();
    // A file another program holds, another copy of this one most likely, is sound and stays
    // where it is; only a file that is there and cannot be read is kept aside.
    if (QFileInfo::exists(path_) && !InUseElsewhere(error)) {
        // Damage found by quick_check comes as an answer and not as an error, so there may be no
        // text to show.
        KeepAsideAndStartAnew(
            why.isEmpty() ? QCoreApplication::translate("Progress", "the file is damaged") : why);
    } else {
        // Reached with a file that is in use, or with none at path_ because it could not be made.
        // In both cases there is nothing to move aside.
        Note(QCoreApplication::translate(
                 "Progress",
                 "Your progress cannot be kept in %1 (%2). The tests of this run are counted "
                 "until the program is closed.")
                 .arg(QDir::toNativeSeparators(path_), why));
        ready_ = Open(QStringLiteral(":memory:")) && Prepared();
    }
    return ready_;
}

namespace {

// The test's own row: counted on where it has one, made where this is its first question.
bool CountTest(QSqlQuery& query, std::optional<qint64>& test, const QDateTime& started,
               const QString& code, int right) {
    // With a row already there, a fully right answer takes 3 questions and 2 right to 4 and 3; any
    // other answer takes them to 4 and 2.
    if (test) {
        query.prepare(QStringLiteral("UPDATE tests SET questions = questions + 1, "
                                     "fully_right = fully_right + ? WHERE id = ?"));
        query.addBindValue(right);
        query.addBindValue(*test);
        // An UPDATE that finds no row still succeeds in SQL. The count of rows catches an id whose
        // row is gone, for instance after Forget, so that no counts are added for it.
        return query.exec() && query.numRowsAffected() == 1;
    }
    // The day is kept apart from the full start time so that Days can group by it and the index
    // can serve it. Its ISO form, as 2026-01-05, sorts as text in the order of the calendar.
    query.prepare(QStringLiteral("INSERT INTO tests (started, day, code, questions, "
                                 "fully_right) VALUES (?, ?, ?, 1, ?)"));
    query.addBindValue(started.toString(Qt::ISODate));
    query.addBindValue(started.date().toString(Qt::ISODate));
    query.addBindValue(code);
    query.addBindValue(right);
    if (!query.exec()) {
        return false;
    }
    // Hands the new row's id back through the reference; RecordCheck needs it for the two counts
    // that follow.
    test = query.lastInsertId().toLongLong();
    return true;
}

// Sums up the question's boxes first and then adds them in one statement. With three quantities
// asked, one of them wrong, and the phase right, it adds 4 boxes asked and 1 wrong.
bool CountKind(QSqlQuery& query, qint64 test, const CheckedQuestion& question, int right) {
    int boxesAsked = 1; // the phase list
    int boxesWrong = question.phaseWrong ? 1 : 0;
    for (const Quantity q : kAllQuantities) {
        boxesAsked += question.asked[q] ? 1 : 0;
        boxesWrong += question.wrong[q] ? 1 : 0;
    }
    // The first question of a kind in a test makes the row; later ones meet the key (test, kind)
    // and are added to it, "excluded" being the row that was to be inserted. No columns are named,
    // so the values must keep the order of the CREATE TABLE in PreparedBy.
    query.prepare(QStringLiteral(
        "INSERT INTO kind_counts VALUES (?, ?, 1, ?, ?, ?) ON CONFLICT (test, kind) DO UPDATE "
        "SET questions = questions + 1, fully_right = fully_right + excluded.fully_right, "
        "boxes_asked = boxes_asked + excluded.boxes_asked, "
        "boxes_wrong = boxes_wrong + excluded.boxes_wrong"));
    query.addBindValue(test);
    query.addBindValue(QStringOf(KindPictureName(question.kind)));
    query.addBindValue(right);
    query.addBindValue(boxesAsked);
    query.addBindValue(boxesWrong);
    return query.exec();
}

bool CountQuantities(QSqlQuery& query, qint64 test, const CheckedQuestion& question) {
    // Prepared once and run for each quantity asked. After each exec, addBindValue starts again at
    // the first place, so all four values are bound anew every time.
    query.prepare(QStringLiteral(
        "INSERT INTO quantity_counts VALUES (?, ?, 1, ?, ?) ON CONFLICT (test, quantity) DO "
        "UPDATE SET asked = asked + 1, wrong = wrong + excluded.wrong, "
        "carried_forward = carried_forward + excluded.carried_forward"));
    for (const Quantity q : kAllQuantities) {
        // A quantity that was not asked gets no row, rather than a row of zeros.
        if (!question.asked[q]) {
            continue;
        }
        query.addBindValue(test);
        query.addBindValue(QStringOf(QuantityName(q)));
        query.addBindValue(question.wrong[q] ? 1 : 0);
        query.addBindValue(question.carriedForward[q] ? 1 : 0);
        if (!query.exec()) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<qint64> ProgressStore::RecordCheck(std::optional<qint64> test,
                                                 const QDateTime& started, const QString& code,
                                                 const CheckedQuestion& question) {
    if (!Ready()) {
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // The test, kind and quantity counts are written together or not at all, so their sums cannot
    // drift apart when one write fails.
    if (!db.transaction()) {
        return std::nullopt;
    }
    QSqlQuery query(db);
    const int right = question.fullyRight ? 1 : 0;
    // The order matters: CountTest fills in test for a first question, and only after it has
    // succeeded is *test read.
    const bool ok = CountTest(query, test, started, code, right) &&
                    CountKind(query, *test, question, right) &&
                    CountQuantities(query, *test, question);
    // The id is given out only after the commit, so a caller never holds the id of a row that was
    // rolled back.
    if (ok && db.commit()) {
        return test;
    }
    // Read before the rollback, which may replace the connection's error with its own.
    const QString why =
        query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
    db.rollback();
    // Kept apart from problem_, which TakeProblem empties: on a full disk every further question
    // would otherwise bring the same message again.
    if (!writeFailureNoted_) {
        writeFailureNoted_ = true;
        Note(QCoreApplication::translate("Progress", "Your progress could not be saved in %1 (%2).")
                 .arg(QDir::toNativeSeparators(path_), why));
    }
    return std::nullopt;
}

std::vector<ProgressDay> ProgressStore::Days() {
    std::vector<ProgressDay> days;
    if (!Ready()) {
        return days;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // Rows are read once from first to last, so Qt need not keep those already passed. It has to
    // be set before exec.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT day, COUNT(*), SUM(questions), SUM(fully_right) "
                                   "FROM tests GROUP BY day ORDER BY day"))) {
        return days;
    }
    while (query.next()) {
        ProgressDay day;
        day.day = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        day.tests = query.value(1).toInt();
        // Two tests of 5 and 3 questions started on one day give 2 tests and 8 questions.
        day.total = {query.value(2).toInt(), query.value(3).toInt()};
        days.push_back(day);
    }
    if (!query.exec(QStringLiteral("SELECT t.day, k.kind, SUM(k.questions), SUM(k.fully_right) "
                                   "FROM kind_counts k JOIN tests t ON t.id = k.test "
                                   "GROUP BY t.day, k.kind ORDER BY t.day"))) {
        // The days found so far are still given, with their totals but without counts per kind.
        return days;
    }
    // Taken only now that the list is complete, as push_back may move its elements and leave an
    // earlier iterator dangling.
    auto day = days.begin();
    while (query.next()) {
        const QDate date = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        // Both queries are sorted by day, so one pass joins them and the iterator never goes back.
        // With days 5 and 7 and rows 5, 5, 7, it stays for the first two rows and moves on once
        // for the third.
        while (day != days.end() && day->day < date) {
            ++day;
        }
        const std::optional<CircuitKind> kind = KindNamed(query.value(1).toString());
        // A kind the program does not know is left out of the day's kinds, yet its questions
        // remain in the total, which comes from the tests table.
        if (day != days.end() && day->day == date && kind) {
            day->kinds[*kind] = {query.value(2).toInt(), query.value(3).toInt()};
        }
    }
    return days;
}

KindHistory ProgressStore::History() {
    // Starts at zero for every kind, and a kind without rows stays so; the same zeros are given
    // where the store or the query fails.
    KindHistory history{};
    if (!Ready()) {
        return history;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT kind, SUM(boxes_asked), SUM(boxes_wrong) FROM "
                                  "kind_counts GROUP BY kind"))) {
        while (query.next()) {
            if (const std::optional<CircuitKind> kind = KindNamed(query.value(0).toString())) {
                history[*kind] = {query.value(1).toInt(), query.value(2).toInt()};
            }
        }
    }
    return history;
}

bool ProgressStore::Forget() {
    if (!Ready()) {
        // Why the file cannot be used was said when it was first tried; the student asked to
        // forget, so it is said that nothing was.
        Note(QCoreApplication::translate("Progress", "Your progress could not be forgotten in %1.")
                 .arg(QDir::toNativeSeparators(path_)));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    // One transaction, so a failure midway leaves every count in place. The counts go before the
    // tests they refer to, so no step leaves a count without its test.
    const bool ok = db.transaction() && query.exec(QStringLiteral("DELETE FROM quantity_counts")) &&
                    query.exec(QStringLiteral("DELETE FROM kind_counts")) &&
                    query.exec(QStringLiteral("DELETE FROM tests")) && db.commit();
    if (!ok) {
        // As in RecordCheck, the reason is taken before the rollback can replace it.
        const QString why =
            query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.rollback();
        // The progress is still there; the student must not believe it gone.
        Note(QCoreApplication::translate("Progress",
                                         "Your progress could not be forgotten in %1 (%2). It is "
                                         "kept as it was.")
                 .arg(QDir::toNativeSeparators(path_), why));
        return false;
    }
    // What was forgotten must not stay readable in the file's free pages.
    query.exec(QStringLiteral("VACUUM"));
    return true;
}

} // namespace phasorama
