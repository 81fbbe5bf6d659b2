// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working of an exercise as text: typeset as the help writes formulas (√, ², ·, θ) for the
// eye and the printed page, and in words for a screen reader, in the user's language and number
// format.
#pragma once

#include "phasorama/engine.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace phasorama {

struct WorkingLine {
    QString typeset;
    QString spoken;
};

// A step as one line: "XL = 6.28 · f · L = 6.28 · 50 · 0.3 = 94.2 Ω".
WorkingLine StepLine(const WorkingStep& step, const NumberFormat& format);

// What the check made of the step's box, where it was a slip or carried forward; else empty.
WorkingLine StepMarkLine(const WorkingStep& step, const NumberFormat& format);

// The whole working: the stated values, each step numbered with its mark, and the phase
// relation.
std::vector<WorkingLine> WorkingLines(const Working& working, const NumberFormat& format);

// A typeset formula read out: "√(R² + XL²)" as "the square root of (R squared plus XL squared)".
QString FormulaInWords(const QString& typeset);

} // namespace phasorama
