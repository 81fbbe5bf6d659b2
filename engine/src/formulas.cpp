// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/formulas.h"

#include "phasorama/numbers.h"
#include "phasorama/solvers.h"
#include "phasorama/translatable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace phasorama {

namespace {

using Q = Quantity;
using In = FormulaInputs;

using namespace kind_masks;
// Every kind in which one current flows through every component, and every kind in which each
// branch has the whole voltage.
constexpr KindMask kOneCurrent = KindsShaped(Shape::Single) | KindsShaped(Shape::Series);
constexpr KindMask kBranches = KindsShaped(Shape::Parallel);

double Sq(double x) {
    return x * x;
}

// std::atan returns radians between -π/2 and π/2, so the angles of the arctan rows lie between -90
// and 90. A ratio of 1 gives 45.
double Degrees(double radians) {
    return radians * kDegreesPerRadian;
}

// Each computation follows the engine's own order of operations, so that the formula and the
// solution agree to the last digit wherever the solution was found the same way.
constexpr std::array kFormulas =
    {
        Formula{Q::VS, kEveryKind, Situation::SupplyAsCurrent, Uses(Q::V),
                PHASORAMA_TRANSLATABLE("Formula", "VS = V"),
                [](const In& in) { return in.values[Q::V]; }},
        Formula{Q::F, kEveryKind, Situation::SupplyAsSine, Uses(),
                PHASORAMA_TRANSLATABLE("Formula", "f = \u03C9 / 6.28"),
                [](const In& in) { return in.omega / kTwoPi; }},
        Formula{Q::F, kEveryKind, Situation::PeriodGiven, Uses(Q::T),
                PHASORAMA_TRANSLATABLE("Formula", "f = 1 / T"),
                [](const In& in) { return 1.0 / in.values[Q::T]; }},
        Formula{Q::T, kEveryKind, Situation::Always, Uses(Q::F),
                PHASORAMA_TRANSLATABLE("Formula", "T = 1 / f"),
                [](const In& in) { return 1.0 / in.values[Q::F]; }},

        Formula{Q::R, kR, Situation::Always, Uses(Q::Z), PHASORAMA_TRANSLATABLE("Formula", "R = Z"),
                [](const In& in) { return in.values[Q::Z]; }},
        Formula{Q::R, kRL, Situation::Always, Uses(Q::Z, Q::XL),
                PHASORAMA_TRANSLATABLE("Formula", "R = \u221A(Z\u00B2 - XL\u00B2)"),
                [](const In& in) { return std::sqrt(Sq(in.values[Q::Z]) - Sq(in.values[Q::XL])); }},
        Formula{Q::R, kRC, Situation::Always, Uses(Q::Z, Q::XC),
                PHASORAMA_TRANSLATABLE("Formula", "R = \u221A(Z\u00B2 - XC\u00B2)"),
                [](const In& in) { return std::sqrt(Sq(in.values[Q::Z]) - Sq(in.values[Q::XC])); }},
        Formula{Q::R, kSeries, Situation::Always, Uses(Q::Z, Q::XL, Q::XC),
                PHASORAMA_TRANSLATABLE("Formula", "R = \u221A(Z\u00B2 - (XL - XC)\u00B2)"),
                [](const In& in) {
                    const auto& v = in.values;
                    // Undoes the series formula for Z. Squaring makes the sign of XL - XC
                    // irrelevant, but Z must be at least as large as that difference, or the root
                    // of a negative number gives NaN. With Z = 5, XL = 7 and XC = 3 the result is
                    // √(25 - 16) = 3.
                    return std::sqrt(Sq(v[Q::Z]) - Sq(v[Q::XL] - v[Q::XC]));
                }},
        Formula{Q::R, kParallel, Situation::Always, Uses(Q::G),
                PHASORAMA_TRANSLATABLE("Formula", "R = 1 / G"),
                [](const In& in) { return 1.0 / in.values[Q::G]; }},
        Formula{Q::L, kL | kRL, Situation::Always, Uses(Q::XL, Q::F),
                PHASORAMA_TRANSLATABLE("Formula", "L = XL / (6.28 \u00B7 f)"),
                [](const In& in) { return Inductance(in.values[Q::F], in.values[Q::XL]); }},
        Formula{Q::C, kC | kRC, Situation::Always, Uses(Q::F, Q::XC),
                PHASORAMA_TRANSLATABLE("Formula", "C = 10\u2076 / (6.28 \u00B7 f \u00B7 XC)"),
                [](const In& in) { return Capacitance(in.values[Q::F], in.values[Q::XC]); }},

        Formula{Q::XL, kL, Situation::InductanceAsked, Uses(Q::V, Q::I),
                PHASORAMA_TRANSLATABLE("Formula", "XL = V / I"),
                [](const In& in) { return in.values[Q::V] / in.values[Q::I]; }},
        Formula{Q::XL, kRL, Situation::InductanceAsked, Uses(Q::Z, Q::R),
                PHASORAMA_TRANSLATABLE("Formula", "XL = \u221A(Z\u00B2 - R\u00B2)"),
                [](const In& in) { return std::sqrt(Sq(in.values[Q::Z]) - Sq(in.values[Q::R])); }},
        Formula{Q::XL, kEveryKind, Situation::Always, Uses(Q::F, Q::L),
                PHASORAMA_TRANSLATABLE("Formula", "XL = 6.28 \u00B7 f \u00B7 L"),
                [](const In& in) { return InductiveReactance(in.values[Q::F], in.values[Q::L]); }},
        Formula{Q::XC, kC, Situation::CapacitanceAsked, Uses(Q::V, Q::I),
                PHASORAMA_TRANSLATABLE("Formula", "XC = V / I"),
                [](const In& in) { return in.values[Q::V] / in.values[Q::I]; }},
        Formula{Q::XC, kRC, Situation::CapacitanceAsked, Uses(Q::Z, Q::R),
                PHASORAMA_TRANSLATABLE("Formula", "XC = \u221A(Z\u00B2 - R\u00B2)"),
                [](const In& in) { return std::sqrt(Sq(in.values[Q::Z]) - Sq(in.values[Q::R])); }},
        Formula{Q::XC, kEveryKind, Situation::Always, Uses(Q::F, Q::C),
                PHASORAMA_TRANSLATABLE("Formula",
                                       "XC = 1 / (6.28 \u00B7 f \u00B7 C \u00B7 10\u207B\u2076)"),
                [](const In& in) { return CapacitiveReactance(in.values[Q::F], in.values[Q::C]); }},

        Formula{Q::Z, kEveryKind, Situation::VoltageAndCurrentGiven, Uses(Q::V, Q::I),
                PHASORAMA_TRANSLATABLE("Formula", "Z = V / I"),
                [](const In& in) { return in.values[Q::V] / in.values[Q::I]; }},
        Formula{Q::Z, kR, Situation::Always, Uses(Q::R), PHASORAMA_TRANSLATABLE("Formula", "Z = R"),
                [](const In& in) { return in.values[Q::R]; }},
        Formula{Q::Z, kL, Situation::Always, Uses(Q::XL),
                PHASORAMA_TRANSLATABLE("Formula", "Z = XL"),
                [](const In& in) { return in.values[Q::XL]; }},
        Formula{Q::Z, kC, Situation::Always, Uses(Q::XC),
                PHASORAMA_TRANSLATABLE("Formula", "Z = XC"),
                [](const In& in) { return in.values[Q::XC]; }},
        Formula{Q::Z, kRL, Situation::Always, Uses(Q::R, Q::XL),
                PHASORAMA_TRANSLATABLE("Formula", "Z = \u221A(R\u00B2 + XL\u00B2)"),
                [](const In& in) { return std::sqrt(Sq(in.values[Q::R]) + Sq(in.values[Q::XL])); }},
        Formula{Q::Z, kRC, Situation::Always, Uses(Q::R, Q::XC),
                PHASORAMA_TRANSLATABLE("Formula", "Z = \u221A(R\u00B2 + XC\u00B2)"),
                [](const In& in) { return std::sqrt(Sq(in.values[Q::R]) + Sq(in.values[Q::XC])); }},
        Formula{Q::Z, kSeries, Situation::Always, Uses(Q::XL, Q::XC, Q::R),
                PHASORAMA_TRANSLATABLE("Formula", "Z = \u221A(R\u00B2 + (XL - XC)\u00B2)"),
                [](const In& in) {
                    const auto& v = in.values;
                    return std::sqrt(Sq(v[Q::XL] - v[Q::XC]) + Sq(v[Q::R]));
                }},
        Formula{Q::Z, kParallel, Situation::Always, Uses(Q::Y),
                PHASORAMA_TRANSLATABLE("Formula", "Z = 1 / Y"),
                [](const In& in) { return 1.0 / in.values[Q::Y]; }},
        Formula{Q::Z, kParallel, Situation::AnotherRoute, Uses(Q::R, Q::XL, Q::XC),
                PHASORAMA_TRANSLATABLE("Formula",
                                       "Z = 1 / \u221A(1 / R\u00B2 + (1 / XL - 1 / XC)\u00B2)"),
                [](const In& in) {
                    const auto& v = in.values;
                    return 1.0 / std::sqrt(1.0 / Sq(v[Q::R]) + Sq(1.0 / v[Q::XL] - 1.0 / v[Q::XC]));
                }},

        Formula{Q::G, kParallel, Situation::VoltageAndCurrentGiven, Uses(Q::Y, Q::BL, Q::BC),
                PHASORAMA_TRANSLATABLE("Formula", "G = \u221A(Y\u00B2 - (BL - BC)\u00B2)"),
                [](const In& in) {
                    const auto& v = in.values;
                    return std::sqrt(Sq(v[Q::Y]) - Sq(v[Q::BL] - v[Q::BC]));
                }},
        Formula{Q::G, kEveryKind, Situation::Always, Uses(Q::R),
                PHASORAMA_TRANSLATABLE("Formula", "G = 1 / R"),
                [](const In& in) { return 1.0 / in.values[Q::R]; }},
        Formula{Q::BL, kEveryKind, Situation::Always, Uses(Q::XL),
                PHASORAMA_TRANSLATABLE("Formula", "BL = 1 / XL"),
                [](const In& in) { return 1.0 / in.values[Q::XL]; }},
        Formula{Q::BC, kEveryKind, Situation::Always, Uses(Q::XC),
                PHASORAMA_TRANSLATABLE("Formula", "BC = 1 / XC"),
                [](const In& in) { return 1.0 / in.values[Q::XC]; }},
        Formula{Q::Y, kParallel, Situation::VoltageOrCurrentAsked, Uses(Q::BL, Q::BC, Q::G),
                PHASORAMA_TRANSLATABLE("Formula", "Y = \u221A(G\u00B2 + (BL - BC)\u00B2)"),
                [](const In& in) {
                    const auto& v = in.values;
                    return std::sqrt(Sq(v[Q::BL] - v[Q::BC]) + Sq(v[Q::G]));
                }},
        Formula{Q::Y, kEveryKind, Situation::Always, Uses(Q::Z),
                PHASORAMA_TRANSLATABLE("Formula", "Y = 1 / Z"),
                [](const In& in) { return 1.0 / in.values[Q::Z]; }},
        Formula{Q::Y, kR, Situation::AnotherRoute, Uses(Q::G),
                PHASORAMA_TRANSLATABLE("Formula", "Y = G"),
                [](const In& in) { return in.values[Q::G]; }},
        Formula{Q::Y, kL, Situation::AnotherRoute, Uses(Q::BL),
                PHASORAMA_TRANSLATABLE("Formula", "Y = BL"),
                [](const In& in) { return in.values[Q::BL]; }},
        Formula{Q::Y, kC, Situation::AnotherRoute, Uses(Q::BC),
                PHASORAMA_TRANSLATABLE("Formula", "Y = BC"),
                [](const In& in) { return in.values[Q::BC]; }},

        Formula{Q::VR, kBranches, Situation::Always, Uses(Q::V),
                PHASORAMA_TRANSLATABLE("Formula", "VR = V"),
                [](const In& in) { return in.values[Q::V]; }},
        Formula{Q::VR, kOneCurrent, Situation::Always, Uses(Q::R, Q::IR),
                PHASORAMA_TRANSLATABLE("Formula", "VR = R \u00B7 IR"),
                [](const In& in) { return in.values[Q::R] * in.values[Q::IR]; }},
        Formula{Q::VL, kBranches, Situation::Always, Uses(Q::V),
                PHASORAMA_TRANSLATABLE("Formula", "VL = V"),
                [](const In& in) { return in.values[Q::V]; }},
        Formula{Q::VL, kOneCurrent, Situation::Always, Uses(Q::XL, Q::IL),
                PHASORAMA_TRANSLATABLE("Formula", "VL = XL \u00B7 IL"),
                [](const In& in) { return in.values[Q::XL] * in.values[Q::IL]; }},
        Formula{Q::VC, kBranches, Situation::Always, Uses(Q::V),
                PHASORAMA_TRANSLATABLE("Formula", "VC = V"),
                [](const In& in) { return in.values[Q::V]; }},
        Formula{Q::VC, kOneCurrent, Situation::Always, Uses(Q::XC, Q::IC),
                PHASORAMA_TRANSLATABLE("Formula", "VC = XC \u00B7 IC"),
                [](const In& in) { return in.values[Q::XC] * in.values[Q::IC]; }},
        Formula{Q::V, kEveryKind, Situation::SupplyAsSine, Uses(Q::VS),
                PHASORAMA_TRANSLATABLE("Formula", "V = 0.707 \u00B7 VS"),
                [](const In& in) { return kRmsFactor * in.values[Q::VS]; }},
        Formula{Q::V, kEveryKind, Situation::SupplyAsRms, Uses(Q::VS),
                PHASORAMA_TRANSLATABLE("Formula", "V = VS"),
                [](const In& in) { return in.values[Q::VS]; }},
        Formula{Q::V, kEveryKind, Situation::SupplyAsCurrent, Uses(Q::I, Q::Z),
                PHASORAMA_TRANSLATABLE("Formula", "V = I \u00B7 Z"),
                [](const In& in) { return in.values[Q::I] * in.values[Q::Z]; }},

        Formula{Q::IR, kBranches, Situation::Always, Uses(Q::VR, Q::R),
                PHASORAMA_TRANSLATABLE("Formula", "IR = VR / R"),
                [](const In& in) { return in.values[Q::VR] / in.values[Q::R]; }},
        Formula{Q::IR, kOneCurrent, Situation::Always, Uses(Q::I),
                PHASORAMA_TRANSLATABLE("Formula", "IR = I"),
                [](const In& in) { return in.values[Q::I]; }},
        Formula{Q::IR, kBranches, Situation::AnotherRoute, Uses(Q::V, Q::G),
                PHASORAMA_TRANSLATABLE("Formula", "IR = V \u00B7 G"),
                [](const In& in) { return in.values[Q::V] * in.values[Q::G]; }},
        Formula{Q::IL, kBranches, Situation::Always, Uses(Q::VL, Q::XL),
                PHASORAMA_TRANSLATABLE("Formula", "IL = VL / XL"),
                [](const In& in) { return in.values[Q::VL] / in.values[Q::XL]; }},
        Formula{Q::IL, kOneCurrent, Situation::Always, Uses(Q::I),
                PHASORAMA_TRANSLATABLE("Formula", "IL = I"),
                [](const In& in) { return in.values[Q::I]; }},
        Formula{Q::IL, kBranches, Situation::AnotherRoute, Uses(Q::V, Q::BL),
                PHASORAMA_TRANSLATABLE("Formula", "IL = V \u00B7 BL"),
                [](const In& in) { return in.values[Q::V] * in.values[Q::BL]; }},
        Formula{Q::IC, kBranches, Situation::Always, Uses(Q::VC, Q::XC),
                PHASORAMA_TRANSLATABLE("Formula", "IC = VC / XC"),
                [](const In& in) { return in.values[Q::VC] / in.values[Q::XC]; }},
        Formula{Q::IC, kOneCurrent, Situation::Always, Uses(Q::I),
                PHASORAMA_TRANSLATABLE("Formula", "IC = I"),
                [](const In& in) { return in.values[Q::I]; }},
        Formula{Q::IC, kBranches, Situation::AnotherRoute, Uses(Q::V, Q::BC),
                PHASORAMA_TRANSLATABLE("Formula", "IC = V \u00B7 BC"),
                [](const In& in) { return in.values[Q::V] * in.values[Q::BC]; }},
        Formula{Q::I, kEveryKind, Situation::Always, Uses(Q::V, Q::Z),
                PHASORAMA_TRANSLATABLE("Formula", "I = V / Z"),
                [](const In& in) { return in.values[Q::V] / in.values[Q::Z]; }},
        Formula{Q::I, kEveryKind, Situation::AnotherRoute, Uses(Q::V, Q::Y),
                PHASORAMA_TRANSLATABLE("Formula", "I = V \u00B7 Y"),
                [](const In& in) { return in.values[Q::V] * in.values[Q::Y]; }},

        Formula{Q::P, kR, Situation::Always,
                Uses(), PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = 0\u00B0"),
                [](const In&) { return 0.0; }},
        Formula{Q::P, kL | kC, Situation::Always,
                Uses(), PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = 90\u00B0"),
                [](const In&) { return 90.0; }},
        Formula{Q::P, kRL, Situation::Always, Uses(Q::XL, Q::R),
                PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = arctan(XL / R)"),
                [](const In&
                       in) { return Degrees(std::atan(in.values[Q::XL] / in.values[Q::R])); }},
        Formula{Q::P, kRC, Situation::Always, Uses(Q::XC, Q::R),
                PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = arctan(XC / R)"),
                [](const In&
                       in) { return Degrees(std::atan(in.values[Q::XC] / in.values[Q::R])); }},
        Formula{Q::P, kSeries, Situation::Always, Uses(Q::XL, Q::XC, Q::R),
                PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = arctan((XL - XC) / R)"),
                [](const In& in) {
                    const auto& v = in.values;
                    return Degrees(std::atan((v[Q::XL] - v[Q::XC]) / v[Q::R]));
                }},
        Formula{Q::P, kParallel, Situation::Always, Uses(Q::BL, Q::BC, Q::G),
                PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = arctan((BL - BC) / G)"),
                [](const In& in) {
                    const auto& v = in.values;
                    return Degrees(std::atan((v[Q::BL] - v[Q::BC]) / v[Q::G]));
                }},
        Formula{
            Q::P, kRL, Situation::AnotherRoute, Uses(Q::VL, Q::VR),
            PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = arctan(VL / VR)"),
            [](const In& in) { return Degrees(std::atan(in.values[Q::VL] / in.values[Q::VR])); }},
        Formula{
            Q::P, kRC, Situation::AnotherRoute, Uses(Q::VC, Q::VR),
            PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = arctan(VC / VR)"),
            [](const In& in) { return Degrees(std::atan(in.values[Q::VC] / in.values[Q::VR])); }},
        Formula{Q::P, kSeries, Situation::AnotherRoute, Uses(Q::VL, Q::VC, Q::VR),
                PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = arctan((VL - VC) / VR)"),
                [](const In& in) {
                    const auto& v = in.values;
                    return Degrees(std::atan((v[Q::VL] - v[Q::VC]) / v[Q::VR]));
                }},
        Formula{Q::P, kParallel, Situation::AnotherRoute, Uses(Q::IL, Q::IC, Q::IR),
                PHASORAMA_TRANSLATABLE("Formula", "\u03B8 = arctan((IL - IC) / IR)"),
                [](const In& in) {
                    const auto& v = in.values;
                    return Degrees(std::atan((v[Q::IL] - v[Q::IC]) / v[Q::IR]));
                }},
};

} // namespace

bool Holds(Situation situation, const Exercise& exercise) {
    const bool bothGiven = exercise.given[Q::VS] && exercise.given[Q::I];
    switch (situation) {
    case Situation::Always:
        return true;
    case Situation::SupplyAsCurrent:
        return exercise.supply == SupplyVariant::Current;
    case Situation::SupplyAsSine:
        return exercise.supply == SupplyVariant::Sine;
    case Situation::SupplyAsRms:
        return exercise.supply == SupplyVariant::RmsVoltage;
    case Situation::PeriodGiven:
        return exercise.given[Q::T];
    case Situation::VoltageAndCurrentGiven:
        return bothGiven;
    case Situation::VoltageOrCurrentAsked:
        return !bothGiven;
    case Situation::InductanceAsked:
        return KindHasComponent(exercise.kind, Component::Inductor) && !exercise.given[Q::L];
    case Situation::CapacitanceAsked:
        return KindHasComponent(exercise.kind, Component::Capacitor) && !exercise.given[Q::C];
    case Situation::AnotherRoute:
        return false;
    }
    return false;
}

// Fills the inputs from the exact solution, so exercise.solution must be set first. ω is recovered
// from F by multiplying and rounding, which removes the small error left by the earlier division.
// With the 6.28 that the formula texts print, f = 50 gives back ω = 314.
FormulaInputs FormulaInputsOf(const Exercise& exercise) {
    FormulaInputs inputs;
    inputs.values = exercise.solution;
    // A sine supply states ω as a whole number, from which f was derived; elsewhere it is unused.
    inputs.omega = RoundHalfEven(kTwoPi * exercise.solution[Q::F]);
    return inputs;
}

// The span views a constant table that lives as long as the program, so callers may keep it. The
// rows are in order of precedence for FormulaFor, not just in order of display.
std::span<const Formula> FormulaTable() {
    return kFormulas;
}

// Returns the row to explain or work out an asked box with, or null when the box is not asked or
// no row fits. The pointer leads into the constant table, so it stays valid and must not be freed.
const Formula* FormulaFor(const Exercise& exercise, Quantity q) {
    // This test has to come first, since many rows name every kind: XL = 6.28 · f · L would match
    // even a circuit without an inductor.
    if (!IsAsked(exercise, q)) {
        return nullptr;
    }
    for (const Formula& formula : kFormulas) {
        if (formula.quantity == q && Contains(formula.kinds, exercise.kind) &&
            Holds(formula.when, exercise)) {
            return &formula;
        }
    }
    return nullptr;
}

// Looser than FormulaFor: it asks whether a relation is true in this circuit, not whether it is
// the one to use. With F stated, f = 1 / T is not the chosen row, yet it still applies.
bool AppliesTo(const Formula& formula, const Exercise& exercise) {
    if (!Contains(formula.kinds, exercise.kind)) {
        return false;
    }
    switch (formula.when) {
    case Situation::SupplyAsCurrent:
    case Situation::SupplyAsSine:
    case Situation::SupplyAsRms:
        // How V and VS relate, and whether ω is stated, depends on the supply.
        return Holds(formula.when, exercise);
    default:
        // Every other row is a law of the circuit, true whichever values are stated.
        return true;
    }
}

namespace {

// Works the exercise box by box; calls found(q, formula, inputs) for each box in the order
// in which its inputs become known.
template <typename Found> void WorkForward(const Exercise& exercise, Found found) {
    // Entries only ever change from false to true. Each pass of the loop therefore adds at least
    // one box or is the last, which bounds the number of passes.
    PerQuantity<bool> known{};
    for (const Quantity q : kAllQuantities) {
        known[q] = exercise.given[q];
    }
    // Each pass finds every box whose inputs are known; the formulas of an exercise form a
    // chain from the stated values, so a pass without progress means the rest is out of reach.
    bool progress = true;
    while (progress) {
        progress = false;
        for (const Quantity q : kAllQuantities) {
            // A known box is not looked up again, so a stated value is never recomputed and found
            // is called at most once for each box. The null also covers boxes that are not asked
            // or have no row.
            const Formula* formula = known[q] ? nullptr : FormulaFor(exercise, q);
            if (formula == nullptr) {
                continue;
            }
            // Quantities the formula does not use count as satisfied. A formula without inputs,
            // such as the fixed angle of a lone resistor, is therefore ready in the first pass.
            const bool ready =
                std::all_of(kAllQuantities.begin(), kAllQuantities.end(), [&](Quantity input) {
                    return !Contains(formula->inputs, input) || known[input];
                });
            if (ready) {
                // The callback runs before the box is marked as known, so its result is stored by
                // the time another formula may read it. A box found here can already serve later
                // boxes in the same pass.
                found(q, *formula);
                known[q] = true;
                progress = true;
            }
        }
    }
}

} // namespace

// Works out the asked boxes from the stated values as they are displayed, passing each result
// through keep before it is used again. Boxes that are neither stated nor reached come back as
// NaN.
PerQuantity<double> WorkStepByStep(const Exercise& exercise, double (*keep)(double)) {
    // Supplies ω, which no box holds. The loop below then replaces all the exact values, so that
    // none of them can slip into the working.
    FormulaInputs work = FormulaInputsOf(exercise);
    for (const Quantity q : kAllQuantities) {
        work.values[q] = exercise.given[q] ? AsShown(exercise.solution[q])
                                           : std::numeric_limits<double>::quiet_NaN();
    }
    WorkForward(exercise, [&work, keep](Quantity q, const Formula& formula) {
        // The kept value feeds the formulas that follow, so rounding adds up as it does on paper.
        // If keep held three digits, V = 100 and Z = R = 30 in one current path would give I =
        // 3.33 and then VR = 99.9 instead of 100.
        work.values[q] = keep(formula.evaluate(work));
    });
    return work.values;
}

// Counts how many formulas lie between the stated values and each box along the longest path. In a
// parallel circuit with VS as RMS, F, R, L and C stated, XL takes 1 step, BL 2, Y 3, Z 4 and I 5.
// Stated boxes have 0, and boxes out of reach keep kUnreached.
PerQuantity<int> StepsFromGivens(const Exercise& exercise) {
    PerQuantity<int> steps{};
    for (const Quantity q : kAllQuantities) {
        steps[q] = exercise.given[q] ? 0 : kUnreached;
    }
    WorkForward(exercise, [&steps](Quantity q, const Formula& formula) {
        // Starting from 0 gives a formula without inputs a step count of 1.
        int farthest = 0;
        for (const Quantity input : kAllQuantities) {
            if (Contains(formula.inputs, input)) {
                // Takes the maximum and not the sum, because inputs can be worked out side by
                // side. WorkForward calls this only when the inputs are known, so kUnreached never
                // enters the comparison.
                farthest = std::max(farthest, steps[input]);
            }
        }
        steps[q] = farthest + 1;
    });
    return steps;
}

PerQuantity<QuantityMask> WorkedFrom(const Exercise& exercise) {
    PerQuantity<QuantityMask> from{};
    WorkForward(exercise, [&from](Quantity q, const Formula& formula) {
        for (const Quantity input : kAllQuantities) {
            if (Contains(formula.inputs, input)) {
                from[q] |= MaskOf(input) | from[input];
            }
        }
    });
    return from;
}

} // namespace phasorama
