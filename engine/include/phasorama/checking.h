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

// How far, relative to the value, a solution may lie from a point halfway between two
// 4-decimal values and still count as on it (see IsRightValue).
//
// A halfway value comes out of the solvers a few units in the last place away from halfway, on
// either side: 1.4 A / 160 V = 0.00875 is held as 0.0087499999999999991. Even the longest chain of
// the solvers, a few dozen roundings of at most 1.1e-16 each, stays below 5e-15; over 3 million
// generated exercises the halfway values were never more than 2.7e-16 off. A value that is not
// halfway lies, as a rule, far from it: of 45 million asked values, 5 came within 1e-13, and these
// differ from halfway only beyond the twelve digits a calculator shows, so the student sees them as
// halfway too.
inline constexpr double kHalfwayTolerance = 1e-13;

// Whether a number read from a box is a right answer for a solution value: the value rounded
// to 4 decimals or, when the value lies halfway between two 4-decimal neighbours up to the
// error of double arithmetic, either neighbour.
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
// chosen. A box's value is reached by any formula of the kind for that box, from inputs that
// are each the exact solution, the solution of the stated values as shown, or the student's
// own entry where that entry is right itself, each used as it is or rounded to 4 decimals; an
// angle may be converted with 180 / 3.14. An entry is right when it equals such a value at
// 4 decimals. The phase also counts as right when it is that of the circuit as shown.
// A wrong entry that follows by its box's formula from the student's wrong entries is carried
// forward rather than corrected. Corrections give the displayed solution.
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
