// Checking the student's entries against an exercise's solution.
#pragma once

#include "phasorama/kinds.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"

#include <optional>
#include <string>

namespace phasorama {

// The text of every quantity box as the student left it; only the asked ones are read.
using Entries = PerQuantity<std::string>;

struct CheckOutcome {
    // The right value's text for each wrong entry; nothing where the entry stands.
    PerQuantity<std::optional<std::string>> corrections{};
    bool phaseRight = true;
    bool allRight = true;
};

// Whether q's box is asked in this exercise: part of the circuit and not stated.
bool IsAsked(const Exercise& exercise, Quantity q);

// Compares every entry with the solution rounded to 4 decimals, and the phase chosen.
// Every entry is converted before anything is decided, so a text that is not a number raises
// InvalidFloat for the first such box in Quantity order and nothing else has happened.
CheckOutcome CheckAnswers(const Exercise& exercise, const Entries& entries, PhaseRelation chosen,
                          const NumberFormat& format);

} // namespace phasorama
