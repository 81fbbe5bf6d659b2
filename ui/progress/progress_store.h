// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The student's progress over the weeks: every checked test with its date, code, questions,
// fully right answers and its counts per kind and per quantity, in a small SQLite file in the
// user's data folder. Each check is written in one transaction, so that a crash loses at most
// the answer being checked. A file that cannot be read is kept aside under a new name and a new
// one started; the program never fails to start because of it.
#pragma once

#include "phasorama/engine.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QString>

#include <optional>
#include <vector>

class QSqlQuery;

namespace phasorama {

struct ProgressDay {
    QDate day;
    int tests = 0;
    KindTally total;
    PerKind<KindTally> kinds{};
};

class ProgressStore {
public:
    // The file is opened at its first use, so that a run that checks nothing never touches it.
    explicit ProgressStore(QString path);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // progress.sqlite in the user's data folder (QStandardPaths::AppDataLocation).
    static QString DefaultPath();

    const QString& path() const { return path_; }

    // What went wrong with the file since it was last asked, said once: a damaged file kept
    // aside, a file that could not be made, a check that could not be written.
    std::optional<QString> TakeProblem();

    // Counts one checked question of a test in one transaction; the test's row is made at its
    // first question. Gives the test's row, to be passed with its next questions, or nothing
    // where the question could not be written.
    std::optional<qint64> RecordCheck(std::optional<qint64> test, const QDateTime& started,
                                      const QString& code, const CheckedQuestion& question);

    // Each day with a checked test, oldest first, by the tests' local start dates.
    std::vector<ProgressDay> Days();
    // The boxes asked and wrong per kind over every test kept.
    KindHistory History();
    // Every test kept is forgotten; false where the file could not be changed, which is noted
    // as a problem.
    bool Forget();

private:
    bool Ready();
    bool Open(const QString& file);
    bool Prepared();
    bool PreparedBy(QSqlQuery& query);
    void KeepAsideAndStartAnew(const QString& why);
    void Note(const QString& problem);

    QString path_;
    QString connection_;
    bool tried_ = false;
    bool ready_ = false;
    bool writeFailureNoted_ = false;
    std::optional<QString> problem_;
    // Why the tables could not be made ready, where they could not.
    QSqlError lastError_;
};

} // namespace phasorama
