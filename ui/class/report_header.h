// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a report of a test says besides its questions, on paper and in a table alike.
#pragma once

#include "phasorama/engine.h"

#include <QString>

namespace phasorama {

struct ReportHeader {
    // Who the report is of, and their class; either may be empty.
    QString student;
    QString group;
    QString dateTime;
    ExerciseCode code;
    bool codeHolds = true;
    Score score;
};

} // namespace phasorama
