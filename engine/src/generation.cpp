// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/generation.h"

#include "phasorama/checking.h"
#include "phasorama/formulas.h"
#include "phasorama/numbers.h"
#include "phasorama/solvers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace phasorama {

namespace {

using Q = Quantity;

// The value a component brings, drawn in the order resistor, inductor, capacitor.
struct ComponentDraw {
    Component component;
    Quantity value;
    double (*draw)(RandomSource&);
};
// Row order is draw order, so swapping rows hands the same random numbers to different components.
// DrawComponents skips rows outside its set without using up a draw.
constexpr std::array<ComponentDraw, kComponentCount> kComponentDraws = {{
    {Component::Resistor, Q::R, RandomResistance},
    {Component::Inductor, Q::L, RandomInductance},
    {Component::Capacitor, Q::C, RandomCapacitance},
}};

// Takes a draw of 0 to 3. Both 2 and 3 land in the default, so two of the four outcomes give an
// RMS supply, and one each a current or a sine.
SupplyVariant VariantFromDraw(int draw) {
    switch (draw) {
    case 0:
        return SupplyVariant::Current;
    case 1:
        return SupplyVariant::Sine;
    default:
        return SupplyVariant::RmsVoltage;
    }
}

// Works in place on the caller's exercise through references, so the random source, the exercise
// and the format must outlive it. One object serves repeated attempts, as Run starts with a reset.
class Attempt {
public:
    Attempt(RandomSource& random, Exercise& exercise, const NumberFormat& format)
        : random_(random), exercise_(exercise), format_(format) {}

    // One attempt from the reset to the range test; true when it passes.
    bool Run() {
        Reset();
        DrawFrequency();
        const bool leaveOneOut = DrawSupply();
        DrawComponents(leaveOneOut);
        KindInfoOf(exercise_.kind).solve(exercise_.values, exercise_.phase);
        CompleteSolution(exercise_.values, exercise_.kind);
        return WithinRanges(exercise_.values);
    }

private:
    // Marks a value as stated. Values written straight into exercise_.values, such as F = 1 / T,
    // stay unmarked.
    void Give(Quantity q, double value) {
        exercise_.values[q] = value;
        exercise_.given[q] = true;
    }

    void Reset() {
        for (const Quantity q : kAllQuantities) {
            // F and T may keep their old values, since both branches of DrawFrequency overwrite
            // them.
            if (q != Q::F && q != Q::T) {
                exercise_.values[q] = 0.0;
            }
        }
        exercise_.given = {};
        exercise_.solution = {};
    }

    void DrawFrequency() {
        auto& v = exercise_.values;
        if (exercise_.supply == SupplyVariant::Sine) {
            // ω must be a whole number for the sine expression, and F whole as well.
            do {
                // With a factor of 6.28, f = 50 gives ω = 314 and F = 50, which is kept. f = 51
                // gives 320.28, rounded to 320, so F = 50.96 and the loop draws again.
                const double f = RandomFrequency(random_);
                omega_ = RoundHalfEven(kTwoPi * f);
                v[Q::F] = omega_ / kTwoPi;
                v[Q::T] = 1.0 / v[Q::F];
            } while (v[Q::F] != std::trunc(v[Q::F]));
            return;
        }
        // One outcome in four states the period, the others the frequency. The unstated one is
        // derived: T = 0.02 gives F = 50.
        if (random_.Random(4) == 0) {
            const double period = RandomPeriod(random_);
            Give(Q::T, period);
            v[Q::F] = 1.0 / period;
        } else {
            const double frequency = RandomFrequency(random_);
            Give(Q::F, frequency);
            v[Q::T] = 1.0 / frequency;
        }
    }

    // Returns whether both supply voltage and current are stated.
    bool DrawSupply() {
        auto& v = exercise_.values;
        if (exercise_.supply == SupplyVariant::Current) {
            Give(Q::I, RandomCurrent(random_));
            // The empty text makes SupplyTextForView take VS from the displayed solution.
            exercise_.supplyText.clear();
            return false;
        }
        Give(Q::VS, RandomSupplyVoltage(random_));
        if (exercise_.supply == SupplyVariant::Sine) {
            v[Q::V] = kRmsFactor * v[Q::VS];
            exercise_.supplyText = FormatResult(v[Q::VS], format_) + "\u00B7sin(" +
                                   FormatResult(omega_, format_) + "t)";
        } else {
            v[Q::V] = v[Q::VS];
            exercise_.supplyText = FormatResult(v[Q::VS], format_);
        }
        if (random_.Random(2) == 0) {
            Give(Q::I, RandomCurrent(random_));
            return true;
        }
        return false;
    }

    void DrawComponents(bool leaveOneOut) {
        const KindInfo& kind = KindInfoOf(exercise_.kind);
        // A copy, so that switching a component off below leaves the kind's own set intact.
        ComponentSet components = kind.components;
        if (leaveOneOut) {
            if (kind.leftOutWithVoltageAndCurrent) {
                components[*kind.leftOutWithVoltageAndCurrent] = false;
            } else {
                Component taken{};
                // Draws again until it hits a component of this kind, so the set must not be empty
                // or the loop would not end.
                do {
                    taken =
                        static_cast<Component>(random_.Random(static_cast<int>(kComponentCount)));
                } while (!components[taken]);
                components[taken] = false;
            }
        }
        for (const ComponentDraw& draw : kComponentDraws) {
            if (components[draw.component]) {
                Give(draw.value, draw.draw(random_));
            }
        }
    }

    RandomSource& random_;
    Exercise& exercise_;
    const NumberFormat& format_;
    double omega_ = 0.0;
};

} // namespace

bool WithinRanges(const PerQuantity<double>& values) {
    // Written so that a value that is not a number fails every bound.
    const double V = values[Q::V];
    const double I = values[Q::I];
    const double Z = values[Q::Z];
    return V >= 10.0 && V <= 300.0 && I >= 0.1 && I <= 4.0 && Z >= 1.0 && Z <= 10000.0;
}

// Needs exercise.solution filled in beforehand. Works the exercise with values cut to calculator
// digits at the steps, and fails on the first asked box whose typed answer would not be accepted.
bool WorkableOnACalculator(const Exercise& exercise) {
    const PerQuantity<double>& exact = exercise.solution;
    const std::optional<SolvedCircuit> shown = SolveFromShownGivens(exercise);
    const PerQuantity<double> worked = WorkStepByStep(exercise, ToCalculatorDigits);
    for (const Quantity q : kAllQuantities) {
        if (!IsAsked(exercise, q)) {
            continue;
        }
        // An angle of 0° is an answer; a conductance of 0 S is not.
        if (q != Q::P && RoundResult(exact[q]) == 0.0) {
            return false;
        }
        const double typed = CalculatorAnswer(worked[q]);
        // Either reference will do: the exact solution or the one solved from the givens as shown.
        // If the latter does not exist, the exact one decides alone.
        if (!IsRightValue(typed, exact[q]) && !(shown && IsRightValue(typed, shown->values[q]))) {
            return false;
        }
    }
    return true;
}

GenerationFailed::GenerationFailed(CircuitKind kind, std::optional<Quantity> unreached)
    : std::runtime_error(
          "no " + std::string(KindName(kind)) + " exercise passed in " +
          std::to_string(kMaxAttempts) + " attempts" +
          (unreached ? ": no formula reaches the box " + std::string(QuantityName(*unreached))
                     : std::string())),
      kind_(kind), unreached_(unreached) {}

// An empty result means a formula reaches each asked box, so the attempts failed for another
// reason, such as the ranges.
std::optional<Quantity> FirstUnreachedBox(const Exercise& exercise) {
    const PerQuantity<int> steps = StepsFromGivens(exercise);
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q) && steps[q] == kUnreached) {
            return q;
        }
    }
    return std::nullopt;
}

GeneratedExercise GenerateExercise(RandomSource& random, const KindSet& kindEnabled,
                                   const NumberFormat& format,
                                   std::span<const CircuitKind> drawnAmong) {
    // Guards the draw below, which repeats until it finds an enabled kind and would otherwise run
    // forever. An empty drawnAmong throws here too.
    if (std::none_of(drawnAmong.begin(), drawnAmong.end(),
                     [&kindEnabled](CircuitKind kind) { return kindEnabled[kind]; })) {
        throw std::invalid_argument("no circuit kind is enabled");
    }
    GeneratedExercise result;
    Exercise& exercise = result.exercise;
    do {
        exercise.kind = drawnAmong[static_cast<std::size_t>(
            random.Random(static_cast<int>(drawnAmong.size())))];
    } while (!kindEnabled[exercise.kind]);
    // Kind and supply variant are drawn once and stay fixed; further attempts change only the
    // values.
    exercise.supply = VariantFromDraw(random.Random(4));

    Attempt attempt(random, exercise, format);
    bool accepted = false;
    while (!accepted) {
        if (result.attempts == kMaxAttempts) {
            // If the last attempt failed the range test, its solution is still blank from the
            // reset, so it is filled before the search for an unreached box.
            exercise.solution = exercise.values;
            throw GenerationFailed(exercise.kind, FirstUnreachedBox(exercise));
        }
        ++result.attempts;
        accepted = attempt.Run();
        if (accepted) {
            // Must precede the calculator test, which compares against the solution.
            exercise.solution = exercise.values;
            accepted = WorkableOnACalculator(exercise);
            // Counts only exercises that passed the ranges and then failed on the calculator;
            // attempts counts both sorts of failure.
            result.unworkable += accepted ? 0 : 1;
        }
    }

    result.diagramPath = DiagramPath(exercise.kind);
    return result;
}

GeneratedExercise GenerateExercise(RandomSource& random, const KindSet& kindEnabled,
                                   const NumberFormat& format) {
    return GenerateExercise(random, kindEnabled, format, kAllKinds);
}

Quantity FirstAskedQuantity(const Exercise& exercise) {
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            return q;
        }
    }
    // Fallback for an exercise that asks nothing.
    return Q::Z;
}

std::string SupplyTextForView(const Exercise& exercise, const NumberFormat& format) {
    if (!exercise.supplyText.empty()) {
        return exercise.supplyText;
    }
    // The supply voltage of the solution the other boxes show, not the exact one: with a
    // period stated, the two differ in the last decimals.
    return FormatResult(DisplayedSolution(exercise)[Q::VS], format);
}

} // namespace phasorama
