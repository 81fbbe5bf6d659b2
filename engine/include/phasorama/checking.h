// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checking the student's entries against an exercise's solution.
#pragma once

#include "phasorama/kinds.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"

#include <optional>
#include <string>
#include <utility>

namespace phasorama {

// The text of every quantity box as the student left it; only the asked ones are read.
using Entries = PerQuantity<std::string>;

// The numbers the asked boxes hold; an empty box, and every box not asked, holds none.
using EntryNumbers = PerQuantity<std::optional<double>>;

// A wrong entry that follows rightly, by its box's formula, from wrong entries of the boxes
// it is computed from: the slip happened there, and this box keeps what the student typed.
struct CarriedForward {
    // The wrong box it follows from, and that box's entry as the student typed it.
    Quantity from = Quantity::VS;
    std::string fromEntry;
    // The box's value from right inputs.
    std::string rightValue;
};

struct CheckOutcome {
    // The right value's text for each wrong entry; nothing where the entry stands or is
    // carried forward.
    PerQuantity<std::optional<std::string>> corrections{};
    PerQuantity<std::optional<CarriedForward>> carried{};
    // For a corrected box, the exact solution's text where it differs from the correction at
    // 4 decimals: the correction follows from the stated values as shown, a rounded period
    // among them, and the exact value from the values the exercise was drawn with.
    PerQuantity<std::optional<std::string>> exactValues{};
    bool phaseRight = true;
    bool allRight = true;
};

// An asked box whose entry is not a number: the entry, and the box that holds it.
class InvalidEntry : public InvalidFloat {
public:
    InvalidEntry(Quantity box, std::string text) : InvalidFloat(std::move(text)), box_(box) {}
    Quantity box() const noexcept { return box_; }

private:
    Quantity box_;
};

// Reads every asked box. A text that is not a number raises InvalidEntry for the first such
// box in Quantity order.
EntryNumbers ReadEntries(const Exercise& exercise, const Entries& entries,
                         const NumberFormat& format);

// What a check was handed, each entry read once, for what is shown after it.
struct CheckedEntries {
    Entries entries;
    EntryNumbers numbers;
    // Whether the check corrected a box or carried one forward.
    bool anyCorrected = false;
};

// Whether a number read from a box is a right answer for a solution value: the value rounded
// to 4 decimals or, when a calculator's 10-digit display shows the value halfway between two
// 4-decimal neighbours, either neighbour.
bool IsRightValue(double entry, double solution);

struct SolvedCircuit {
    PerQuantity<double> values{};
    PhaseRelation phase = PhaseRelation::InPhase;
};

// The exercise solved again from its stated values as the window shows them, each read back
// from its 4-decimal text (a period shown as 0.0167 gives a frequency of 1 / 0.0167), with the
// supply stated as the exercise states it. Nothing when those values fit no circuit.
std::optional<SolvedCircuit> SolveFromShownGivens(const Exercise& exercise);

// The solution the student is shown in corrections, in View results and in the phasor
// diagram: that of the stated values as the window shows them, where they fit a circuit, else
// the exact one.
PerQuantity<double> DisplayedSolution(const Exercise& exercise);

// Compares every entry with the values a careful student can reach for its box and the phase
// chosen. An entry is right when its 4-decimal rounding is that of the solution, exact or of the
// stated values as shown, or that of a value some formula of the kind for the box gives (one
// that does not lean on the box itself) from inputs each of which is, in one reading of the
// stated values, that reading's value or the student's own entry, as typed, in a box that is
// right itself. Only a typed entry brings its rounding along. An angle may be converted to
// degrees with the exact factor, 180 / 3.14, 57.3 or 57.2958. The phase also counts as right
// when it is that of the circuit as shown, and "in phase" wherever an angle of 0 would be right.
// A wrong entry that follows by its box's formula from the student's wrong entries, as typed or
// as any value they round from, is carried forward rather than corrected. Corrections give the
// displayed solution.
// Every entry is converted before anything is decided, so a text that is not a number raises
// InvalidFloat for the first such box in Quantity order and nothing else has happened.
CheckOutcome CheckAnswers(const Exercise& exercise, const Entries& entries, PhaseRelation chosen,
                          const NumberFormat& format);
// The same with the entries already read by ReadEntries; the texts name the boxes a wrong entry
// is carried forward from.
CheckOutcome CheckAnswers(const Exercise& exercise, const Entries& entries,
                          const EntryNumbers& numbers, PhaseRelation chosen,
                          const NumberFormat& format);

} // namespace phasorama
