// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing a new exercise: kind, supply, stated values, solution and range test.
#pragma once

#include "phasorama/data_files.h"
#include "phasorama/kinds.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"
#include "phasorama/random.h"

#include <optional>
#include <span>
#include <stdexcept>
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

// How many attempts one exercise may take. Far more than any kind needs (a few dozen at the
// most): an exercise that still fails is one that cannot pass, such as a kind with a box that no
// formula reaches, and the program says so rather than drawing for ever.
inline constexpr int kMaxAttempts = 20000;

// Raised when no attempt of kMaxAttempts passed: names the kind, and the first box of the last
// attempt that no formula reaches from the stated values, where there is one.
class GenerationFailed : public std::runtime_error {
public:
    GenerationFailed(CircuitKind kind, std::optional<Quantity> unreached);
    CircuitKind kind() const { return kind_; }
    const std::optional<Quantity>& unreached() const { return unreached_; }

private:
    CircuitKind kind_;
    std::optional<Quantity> unreached_;
};

// Draws a kind among the enabled ones of drawnAmong, whose order the draw follows, and attempts
// until one passes the range test and can be worked on a calculator; kind and supply are drawn
// once, so that their shares stay as drawn. Raises std::invalid_argument when none of them is
// enabled, since no kind could be drawn, and GenerationFailed after kMaxAttempts attempts.
// The supply text is written in the given format.
GeneratedExercise GenerateExercise(RandomSource& random, const KindSet& kindEnabled,
                                   const NumberFormat& format,
                                   std::span<const CircuitKind> drawnAmong);

// The same, drawn among every kind of the table.
GeneratedExercise GenerateExercise(RandomSource& random, const KindSet& kindEnabled,
                                   const NumberFormat& format);

// The first box of the exercise that is asked and that no formula reaches from what it states.
std::optional<Quantity> FirstUnreachedBox(const Exercise& exercise);

// The first quantity in order whose box is part of the circuit and not stated: where the
// student starts typing. Z qualifies for every kind, so there always is one.
Quantity FirstAskedQuantity(const Exercise& exercise);

// What the supply box shows with the whole solution on view: the stated supply, or the
// supply voltage of the displayed solution where only the current was stated.
std::string SupplyTextForView(const Exercise& exercise, const NumberFormat& format);

} // namespace phasorama
