// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Marking students' CSV reports again on the teacher's machine. A report's code gives its
// exercises, so its entries are checked once more by the program's own rules, whatever the
// report says of them; a report whose stated verdicts or score differ from that marking has
// been altered. Reports written in any language the program speaks are read.
#pragma once

#include "phasorama/engine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace phasorama {

struct QuantityTally {
    int asked = 0;
    int right = 0;
};

// One student's report as marked again.
struct MarkedReport {
    QString file;
    QString name;
    QString group;
    QString code;
    Score score;
    PerKind<KindTally> kinds{};
    PerQuantity<QuantityTally> quantities{};
    // How often each named mistake was made.
    std::map<QString, int> mistakes;
    // What the report states that the marking does not bear out; empty for an unaltered one.
    QStringList alterations;
};

// Marks one report; a file that is no report of the program, or whose exercises its code does
// not give, raises ProgramError saying why.
MarkedReport MarkReport(const QByteArray& csv, const QString& file);

struct ClassMarking {
    std::vector<MarkedReport> reports;
    // The files that could not be marked, each with why.
    QStringList broken;
};

// Reads and marks every file; a broken or unreadable one is named and skipped.
ClassMarking MarkReports(const QStringList& files);

} // namespace phasorama
