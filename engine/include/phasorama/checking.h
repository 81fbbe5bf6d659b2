// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Compares every entry with the solution rounded to 4 decimals, and the phase chosen. An entry
// or phase also counts as right when it is that of the circuit solved from the shown values:
// a student can only work from what the window shows. Corrections give the exact solution.
// Every entry is converted before anything is decided, so a text that is not a number raises
// InvalidFloat for the first such box in Quantity order and nothing else has happened.
CheckOutcome CheckAnswers(const Exercise& exercise, const Entries& entries, PhaseRelation chosen,
                          const NumberFormat& format);

} // namespace phasorama
