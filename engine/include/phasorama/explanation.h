// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each box tells the student after a check, beyond its colour: why a corrected box holds
// its new value, and why a wrong entry that follows from an earlier slip is kept.
#pragma once

#include "phasorama/checking.h"
#include "phasorama/formulas.h"
#include "phasorama/mistakes.h"
#include "phasorama/model.h"

#include <optional>
#include <string>
#include <variant>

namespace phasorama {

struct CorrectedBox {
    // The entry as the student typed it, and the right value the box shows instead.
    std::string entry;
    std::string rightValue;
    // The typical mistake the entry matches; none for an entry that matches none, or is empty.
    const Mistake* mistake = nullptr;
    // The formula the box is found by; none where the kind has no formula for it.
    const Formula* formula = nullptr;
    // Where the exact solution differs at 4 decimals from the right value, which follows from
    // the stated values as shown, the exact solution's text.
    std::optional<std::string> exactValue;
};

struct CarriedBox {
    // The entry as the student typed it, which the box keeps.
    std::string entry;
    CarriedForward carried;
};

// Nothing for a box that is right or not asked.
using BoxExplanation = std::variant<std::monostate, CorrectedBox, CarriedBox>;

PerQuantity<BoxExplanation> ExplainCheck(const Exercise& exercise, const CheckedEntries& checked,
                                         const CheckOutcome& outcome);

} // namespace phasorama
