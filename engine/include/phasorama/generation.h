// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing a new exercise: kind, supply, stated values, solution and range test.
#pragma once

#include "phasorama/data_files.h"
#include "phasorama/kinds.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"
#include "phasorama/random.h"

#include <string>

namespace phasorama {

struct GeneratedExercise {
    Exercise exercise;
    // Relative to the working directory, with "/" as separator.
    std::string diagramPath;
    // How many attempts were drawn until one passed the range test.
    int attempts = 0;
    // How many of them passed the range test but could not be worked on a calculator.
    int unworkable = 0;
};

// Whether V, I and Z lie within the ranges an exercise must keep.
bool WithinRanges(const PerQuantity<double>& values);

// Whether a student can work the exercise to its 4-decimal answers: no asked value but the angle
// rounds to 0, and one who works box by box on a calculator of 10 significant digits, from the
// stated values as shown, and writes each answer down from the display with a half rounded up
// (CalculatorAnswer), comes to the 4-decimal answer of every asked box, exact or from what was
// shown. Reads the exercise's solution.
bool WorkableOnACalculator(const Exercise& exercise);

// Draws a kind among the enabled ones and attempts until one passes the range test and can be
// worked on a calculator; kind and supply are drawn once, so that their shares stay as drawn.
// Raises std::invalid_argument when no kind is enabled, since no kind could be drawn.
// The supply text is written in the given format.
GeneratedExercise GenerateExercise(RandomSource& random, const KindSet& kindEnabled,
                                   const NumberFormat& format);

// The first quantity in order whose box is part of the circuit and not stated: where the
// student starts typing. Z qualifies for every kind, so there always is one.
Quantity FirstAskedQuantity(const Exercise& exercise);

// What the supply box shows with the whole solution on view: the stated supply, or the
// solution's supply voltage where only the current was stated.
std::string SupplyTextForView(const Exercise& exercise, const NumberFormat& format);

} // namespace phasorama
