// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole working of an exercise as a tutor writes it on the board: the stated values, then
// each asked box in an order in which it follows from values already found, with its formula,
// the formula with the numbers put in and the result at 4 decimals. After a check, the working
// marks the box where the student slipped and follows the student's own values into the boxes
// carried forward from that slip.
#pragma once

#include "phasorama/checking.h"
#include "phasorama/formulas.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {

// What the check made of the student's entry in a step's box.
enum class StepMark : std::uint8_t {
    Unchecked,      // no check yet, or the solution was only viewed
    Right,          // the entry stands
    Slip,           // the entry is wrong: the slip is here
    CarriedForward, // wrong only because it follows rightly from an earlier slip
};

struct WorkingGiven {
    Quantity quantity = Quantity::Z;
    // The value as the window shows it, without its unit.
    std::string value;
};

struct WorkingStep {
    Quantity quantity = Quantity::Z;
    const Formula* formula = nullptr;
    // The values the formula reads: those found before this step, as the working writes them.
    FormulaInputs inputs;
    // The formula with the numbers put in, its right side only ("6.28 · 50 · 0.3"); empty
    // where the formula reads no value, as θ = 0° does.
    std::string withNumbers;
    double value = 0.0;
    // The result at 4 decimals, without its unit.
    std::string result;
    // Where the numbers as written, each at 4 decimals, give another result at 4 decimals than
    // the values carried in full: that result, which the check takes as right as well.
    std::optional<std::string> fromWrittenNumbers;

    StepMark mark = StepMark::Unchecked;
    // The entry as the student typed it, for a slip or a box carried forward.
    std::string entry;
    // For a box carried forward: the box it follows from, and the formula's right side with the
    // student's values put in.
    Quantity carriedFrom = Quantity::Z;
    std::string followedWithNumbers;
};

struct Working {
    std::vector<WorkingGiven> givens;
    // For a supply stated as a sine, its angular frequency ω as stated; else empty.
    std::string omega;
    std::vector<WorkingStep> steps;
    PhaseRelation phase = PhaseRelation::InPhase;
};

// The working of the exercise from its stated values as the window shows them. With the check's
// entries and outcome, each step is marked with what the check made of the student's entry.
Working WorkingOf(const Exercise& exercise, const NumberFormat& format,
                  const CheckedEntries* checked = nullptr, const CheckOutcome* outcome = nullptr);

// The right side of a formula's text with the values put in for the captions of the boxes it
// reads (and for ω), each written at 4 decimals, and every decimal number of the text written
// with the format's separator. The text may be a translation of the table's, as long as it
// keeps the captions.
std::string PutInNumbers(std::string_view formulaText, const FormulaInputs& inputs,
                         QuantityMask reads, const NumberFormat& format);

// The right side of a formula's text, after its " = ".
std::string_view RightSide(std::string_view formulaText);

} // namespace phasorama
