// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The typical mistakes of AC calculations, and which of them a wrong entry shows.
#pragma once

#include "phasorama/formulas.h"
#include "phasorama/model.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace phasorama {

struct Mistake {
    // Stable name of the mistake, for logs and tests: "voltages-added".
    std::string_view id;
    QuantityMask quantities;
    KindMask kinds;
    Situation when;
    // What the student gets for the box by making this mistake, from the solution.
    double (*wrongValue)(const FormulaInputs& inputs, Quantity q);
    // Names the mistake and gives the right formula in one sentence; translatable.
    std::string_view sentence;
};

// How close an entry must come to a mistake's value to be taken for it, relative; an entry that
// is the value rounded to 4 decimals counts as well.
inline constexpr double kMistakeTolerance = 0.005;

std::span<const Mistake> MistakeTable();

// The mistake whose value the entry for q matches, the closest when several do, or nothing.
// An entry within the tolerance of the right value is a slip of rounding, not a mistake, and a
// mistake whose value lies that close to the right one tells nothing; neither is named.
const Mistake* NameMistake(const Exercise& exercise, Quantity q, double entry);

} // namespace phasorama
