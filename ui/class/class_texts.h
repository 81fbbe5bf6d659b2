// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of what a class uses beside the window: the test's code, the worksheet on paper and
// the report of a test, each through Qt's translation.
#pragma once

#include "phasorama/exercise_code.h"
#include "phasorama/model.h"
#include "phasorama/report.h"

#include <QString>

namespace phasorama::texts {

// Why a typed code is refused, and what to type instead; quotes at most the first
// kQuotedCharacters of what was typed.
QString CodeProblemText(const CodeReading& reading, const QString& typed);

// "Code: K7M2QL", with a note when the circuits were changed after the test began.
QString CodeLine(const ExerciseCode& code, bool holds);

// The main window's caption for a test that was started with a code.
QString TitleWithCode(const QString& title, const ExerciseCode& code);

// The circuit of an exercise as the worksheet and the report name it: "pure inductor circuit".
QString CircuitHeading(CircuitKind kind);

// What became of a box, as the report writes it: "right", "carried forward", ...
QString VerdictName(BoxVerdict verdict);
QString RightOrWrongName(bool right);

// The mistake a box of the report names, or nothing.
QString MistakeCell(const ReportBox& box);

} // namespace phasorama::texts
