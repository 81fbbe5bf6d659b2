// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/mistakes.h"

#include "phasorama/numbers.h"
#include "phasorama/solvers.h"
#include "phasorama/translatable.h"

#include <array>
#include <cmath>

namespace phasorama {

namespace {

using Q = Quantity;
using In = FormulaInputs;
using S = Situation;

using namespace kind_masks;

// For rows about V alone, where VS has a different meaning or a row of its own.
constexpr QuantityMask kV = MaskOf(Q::V);
// Where only the current is stated, VS is the circuit's voltage and taken the same way.
constexpr QuantityMask kTotalVoltage = MaskOf(Q::V) | MaskOf(Q::VS);

// A row holds a key, the boxes and circuit kinds it applies to, the situation it needs, a function
// for the value the mistake produces, and the text for the student. Rows may share a key when the
// formula or the text differs by kind: with VR = 30 and VL = 40 the first row yields 70 where the
// right voltage is 50. The functions start from the correct values of the exercise and repeat the
// wrong step on them. Order matters in one case: of two rows that fit an entry equally well,
// NameMistake keeps the earlier.
constexpr std::array kMistakes =
    {
        // Phasors added as plain numbers.
        Mistake{
            "voltages-added", kTotalVoltage, kRL, S::SupplyAsCurrent,
            [](const In& in, Q) { return in.values[Q::VR] + in.values[Q::VL]; },
            PHASORAMA_TRANSLATABLE(
                "Mistake",
                "The voltages add as phasors, not as numbers: V = \u221A(VR\u00B2 + VL\u00B2).")},
        Mistake{
            "voltages-added", kTotalVoltage, kRC, S::SupplyAsCurrent,
            [](const In& in, Q) { return in.values[Q::VR] + in.values[Q::VC]; },
            PHASORAMA_TRANSLATABLE(
                "Mistake",
                "The voltages add as phasors, not as numbers: V = \u221A(VR\u00B2 + VC\u00B2).")},
        Mistake{
            "voltages-added", kTotalVoltage, kSeries, S::SupplyAsCurrent,
            [](const In& in, Q) { return in.values[Q::VR] + in.values[Q::VL] + in.values[Q::VC]; },
            PHASORAMA_TRANSLATABLE("Mistake", "The voltages add as phasors, not as numbers: "
                                              "V = \u221A(VR\u00B2 + (VL - VC)\u00B2).")},
        Mistake{
            "currents-added", MaskOf(Q::I), kParallel, S::Always,
            [](const In& in, Q) { return in.values[Q::IR] + in.values[Q::IL] + in.values[Q::IC]; },
            PHASORAMA_TRANSLATABLE("Mistake", "The currents add as phasors, not as numbers: "
                                              "I = \u221A(IR\u00B2 + (IL - IC)\u00B2).")},
        Mistake{"impedance-added", MaskOf(Q::Z), kRL, S::VoltageOrCurrentAsked,
                [](const In& in, Q) { return in.values[Q::R] + in.values[Q::XL]; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "Resistance and reactance add as phasors, not as numbers: "
                                       "Z = \u221A(R\u00B2 + XL\u00B2).")},
        Mistake{"impedance-added", MaskOf(Q::Z), kRC, S::VoltageOrCurrentAsked,
                [](const In& in, Q) { return in.values[Q::R] + in.values[Q::XC]; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "Resistance and reactance add as phasors, not as numbers: "
                                       "Z = \u221A(R\u00B2 + XC\u00B2).")},
        Mistake{"impedance-added", MaskOf(Q::Z), kSeries, S::VoltageOrCurrentAsked,
                [](const In& in, Q) {
                    // The two reactances are subtracted properly here and only the last step is
                    // wrong. The absolute value keeps the sum the same whichever reactance is
                    // larger: R = 30, XL = 20 and XC = 60 give 30 + 40 = 70, where the right
                    // impedance is 50. Without it the result would be -10, which nobody adding
                    // magnitudes would type.
                    return in.values[Q::R] + std::abs(in.values[Q::XL] - in.values[Q::XC]);
                },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "Resistance and reactance add as phasors, not as numbers: "
                                       "Z = \u221A(R\u00B2 + (XL - XC)\u00B2).")},
        Mistake{"admittance-added", MaskOf(Q::Y), kParallel, S::VoltageOrCurrentAsked,
                [](const In& in, Q) {
                    // Same pattern as the series impedance, with reciprocals: G = 0.03, BL = 0.01
                    // and BC = 0.05 give 0.03 + 0.04 = 0.07 siemens, where the right admittance is
                    // 0.05.
                    return in.values[Q::G] + std::abs(in.values[Q::BL] - in.values[Q::BC]);
                },
                PHASORAMA_TRANSLATABLE(
                    "Mistake", "Conductance and susceptance add as phasors, not as numbers: "
                               "Y = \u221A(G\u00B2 + (BL - BC)\u00B2).")},

        // The frequency where the angular frequency belongs.
        Mistake{"frequency-for-omega", MaskOf(Q::XL), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::F] * in.values[Q::L]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The reactance takes the angular frequency \u03C9 = 6.28 \u00B7 f, not f: "
                    "XL = 6.28 \u00B7 f \u00B7 L.")},
        Mistake{"frequency-for-omega", MaskOf(Q::XC), kEveryKind, S::Always,
                [](const In& in, Q) { return 1.0 / (in.values[Q::F] * (in.values[Q::C] * 1e-6)); },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The reactance takes the angular frequency \u03C9 = 6.28 \u00B7 f, not f: "
                    "XC = 1 / (6.28 \u00B7 f \u00B7 C \u00B7 10\u207B\u2076).")},

        // The angular frequency where the frequency belongs: 314 typed for f = 50 Hz.
        Mistake{"frequency-typed-as-omega", MaskOf(Q::F), kEveryKind, S::SupplyAsSine,
                [](const In& in, Q) { return in.omega; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "f is the frequency, not the angular frequency \u03C9 of "
                                       "the sine: f = \u03C9 / 6.28.")},
        Mistake{"frequency-typed-as-omega", MaskOf(Q::F), kEveryKind, S::PeriodGiven,
                [](const In& in, Q) { return kTwoPi / in.values[Q::T]; },
                PHASORAMA_TRANSLATABLE("Mistake", "f is the frequency, not the angular frequency "
                                                  "\u03C9 = 6.28 / T: f = 1 / T.")},
        Mistake{"omega-taken-for-frequency", MaskOf(Q::T), kEveryKind, S::SupplyAsSine,
                [](const In& in, Q) { return 1.0 / in.omega; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "The period is the reciprocal of the frequency f, not of "
                                       "the angular frequency \u03C9: T = 1 / f.")},

        // Each reactance in the other's box.
        Mistake{"reactances-in-each-others-box", MaskOf(Q::XL), kSeries | kParallel, S::Always,
                [](const In& in, Q) { return in.values[Q::XC]; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "XL and XC are swapped: the inductive reactance is "
                                       "XL = 6.28 \u00B7 f \u00B7 L.")},
        Mistake{"reactances-in-each-others-box", MaskOf(Q::XC), kSeries | kParallel, S::Always,
                [](const In& in, Q) { return in.values[Q::XL]; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "XL and XC are swapped: the capacitive reactance is "
                                       "XC = 1 / (6.28 \u00B7 f \u00B7 C \u00B7 10\u207B\u2076).")},

        // Units: microfarads and henry.
        Mistake{"capacitance-in-farads", MaskOf(Q::XC), kEveryKind, S::Always,
                [](const In& in, Q) { return 1.0 / (kTwoPi * in.values[Q::F] * in.values[Q::C]); },
                PHASORAMA_TRANSLATABLE(
                    "Mistake", "C is in microfarads and counts as C \u00B7 10\u207B\u2076 farads: "
                               "XC = 1 / (6.28 \u00B7 f \u00B7 C \u00B7 10\u207B\u2076).")},
        Mistake{"capacitance-answered-in-farads", MaskOf(Q::C), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::C] * 1e-6; },
                PHASORAMA_TRANSLATABLE("Mistake", "C is asked in microfarads, not in farads: "
                                                  "C = 10\u2076 / (6.28 \u00B7 f \u00B7 XC).")},
        Mistake{"inductance-in-millihenry", MaskOf(Q::XL), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::XL] / 1000.0; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "L is in henry, not in millihenry: XL = 6.28 \u00B7 f \u00B7 L.")},
        Mistake{"inductance-answered-in-millihenry", MaskOf(Q::L), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::L] * 1000.0; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "L is asked in henry, not in millihenry: L = XL / (6.28 \u00B7 f).")},

        // A reciprocal missed.
        Mistake{"reciprocal-missed", MaskOf(Q::T), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::F]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The period is the reciprocal of the frequency: T = 1 / f.")},
        Mistake{"reciprocal-missed", MaskOf(Q::F), kEveryKind, S::PeriodGiven,
                [](const In& in, Q) { return in.values[Q::T]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The frequency is the reciprocal of the period: f = 1 / T.")},
        Mistake{"reciprocal-missed", MaskOf(Q::G), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::R]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The conductance is the reciprocal of the resistance: G = 1 / R.")},
        Mistake{"reciprocal-missed", MaskOf(Q::BL), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::XL]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The susceptance is the reciprocal of the reactance: BL = 1 / XL.")},
        Mistake{"reciprocal-missed", MaskOf(Q::BC), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::XC]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The susceptance is the reciprocal of the reactance: BC = 1 / XC.")},
        Mistake{"reciprocal-missed", MaskOf(Q::Y), kEveryKind, S::Always,
                [](const In& in, Q) { return in.values[Q::Z]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The admittance is the reciprocal of the impedance: Y = 1 / Z.")},
        Mistake{"reciprocal-missed", MaskOf(Q::Z), kParallel, S::VoltageOrCurrentAsked,
                [](const In& in, Q) { return in.values[Q::Y]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The impedance is the reciprocal of the admittance: Z = 1 / Y.")},
        Mistake{"reciprocal-missed", MaskOf(Q::XC), kEveryKind, S::Always,
                [](const In& in, Q) { return kTwoPi * in.values[Q::F] * (in.values[Q::C] * 1e-6); },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "The capacitive reactance falls as f and C grow: "
                                       "XC = 1 / (6.28 \u00B7 f \u00B7 C \u00B7 10\u207B\u2076).")},

        // The reactance difference the wrong way round.
        Mistake{"reactances-swapped", MaskOf(Q::P), kSeries, S::Always,
                [](const In& in, Q) { return -in.values[Q::P]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The reactance difference starts with XL, so \u03B8 is negative when the "
                    "current "
                    "leads: \u03B8 = arctan((XL - XC) / R).")},
        Mistake{"reactances-swapped", MaskOf(Q::P), kParallel, S::Always,
                [](const In& in, Q) { return -in.values[Q::P]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "The susceptance difference starts with BL, so \u03B8 is negative when the "
                    "current "
                    "leads: \u03B8 = arctan((BL - BC) / G).")},
        Mistake{"series-angle-in-parallel", MaskOf(Q::P), kParallel, S::Always,
                [](const In& in, Q) {
                    // Applies the series formula to the parallel circuit's own R, XL and XC. The
                    // result differs from the right angle in size as well as in sign, so the row
                    // with the plain sign change does not cover it.
                    const auto& v = in.values;
                    // With R = 10, XL = 20 and XC = 10 this gives arctan(1) = 45°. The right angle
                    // comes from G = 0.1, BL = 0.05 and BC = 0.1 and is arctan(-0.5), about
                    // -26.6°. std::atan returns radians, so the factor is needed to compare with
                    // an entry in degrees.
                    return std::atan((v[Q::XL] - v[Q::XC]) / v[Q::R]) * kDegreesPerRadian;
                },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "In a parallel circuit the susceptances give the angle, not the reactances: "
                    "\u03B8 = arctan((BL - BC) / G).")},

        // Radians where degrees are asked.
        Mistake{"angle-in-radians", MaskOf(Q::P), kL | kC, S::Always,
                [](const In& in, Q) { return in.values[Q::P] / kDegreesPerRadian; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake", "\u03B8 is asked in degrees, not in radians: \u03B8 = 90\u00B0.")},
        Mistake{"angle-in-radians", MaskOf(Q::P), kRL, S::Always,
                [](const In& in, Q) { return in.values[Q::P] / kDegreesPerRadian; },
                PHASORAMA_TRANSLATABLE("Mistake", "\u03B8 is asked in degrees, not in radians: "
                                                  "\u03B8 = arctan(XL / R) \u00B7 180 / \u03C0.")},
        Mistake{"angle-in-radians", MaskOf(Q::P), kRC, S::Always,
                [](const In& in, Q) { return in.values[Q::P] / kDegreesPerRadian; },
                PHASORAMA_TRANSLATABLE("Mistake", "\u03B8 is asked in degrees, not in radians: "
                                                  "\u03B8 = arctan(XC / R) \u00B7 180 / \u03C0.")},
        Mistake{"angle-in-radians", MaskOf(Q::P), kSeries, S::Always,
                [](const In& in, Q) { return in.values[Q::P] / kDegreesPerRadian; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "\u03B8 is asked in degrees, not in radians: "
                                       "\u03B8 = arctan((XL - XC) / R) \u00B7 180 / \u03C0.")},
        Mistake{"angle-in-radians", MaskOf(Q::P), kParallel, S::Always,
                [](const In& in, Q) { return in.values[Q::P] / kDegreesPerRadian; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "\u03B8 is asked in degrees, not in radians: "
                                       "\u03B8 = arctan((BL - BC) / G) \u00B7 180 / \u03C0.")},

        // Amplitude and RMS value mixed up.
        Mistake{"amplitude-for-rms", kV, kEveryKind, S::SupplyAsSine,
                [](const In& in, Q) { return in.values[Q::VS]; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "VS is the amplitude of the sine; the RMS voltage is V = 0.707 \u00B7 VS.")},
        Mistake{"amplitude-for-rms", MaskOf(Q::I), kEveryKind, S::SupplyAsSine,
                [](const In& in, Q) { return in.values[Q::I] / kRmsFactor; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "The current is an RMS value, from the RMS voltage: "
                                       "I = V / Z with V = 0.707 \u00B7 VS.")},
        Mistake{"rms-for-amplitude", kV, kEveryKind, S::SupplyAsRms,
                [](const In& in, Q) { return kRmsFactor * in.values[Q::VS]; },
                PHASORAMA_TRANSLATABLE("Mistake",
                                       "This supply VS is already the RMS voltage: V = VS.")},
        Mistake{"rms-for-amplitude", MaskOf(Q::VS), kEveryKind, S::SupplyAsCurrent,
                [](const In& in, Q) { return in.values[Q::V] / kRmsFactor; },
                PHASORAMA_TRANSLATABLE(
                    "Mistake",
                    "VS asks for the RMS voltage of the circuit, not an amplitude: VS = V.")},
};

// An entry that is the value rounded to the 4 decimals the student is asked for also counts as
// near, or a small value such as an admittance could hardly come within the relative tolerance.
// A value that rounds to 0 is near only a plain 0: that is what a student who forgot the 10⁻⁶
// of microfarads types, while anything small would otherwise match it.
bool Near(double value, double target) {
    // The tolerance scales with the target, not with the value, so the order of the arguments
    // matters: the reference goes second. With a target of exactly 0 the bound is 0 as well, and
    // the comparison must include equality for an entry of 0 to match.
    if (std::abs(value - target) <= kMistakeTolerance * std::abs(target)) {
        return true;
    }
    // Second chance for small targets. 0.00123 rounds to 0.0012, and an entry of 0.0012 is about
    // 2.4 % off, yet it is the best a student can type with 4 decimals.
    const double rounded = RoundResult(target);
    if (rounded == 0.0) {
        // An entry other than 0 has already had its chance in the relative test above. Comparing
        // rounded values here would let 0.00004 match a target of 0.000001, although it is 40
        // times as large.
        return value == 0.0;
    }
    // Both sides are rounded, so an entry with more decimals is treated like its 4-decimal form:
    // 0.00118 also matches a target of 0.00123, as both become 0.0012.
    return RoundResult(value) == rounded;
}

} // namespace

// A view of the same table NameMistake searches. The array has static storage, so the span and
// pointers to its rows stay valid for the whole run, and nobody has to free them.
std::span<const Mistake> MistakeTable() {
    return kMistakes;
}

// Finds the row whose wrong value lies closest to the entry. The pointer refers into the static
// table, so the caller does not own it. Null covers several cases: the box is not asked, the entry
// is not a finite number, the entry is right, or no known mistake explains it. A caller cannot
// take null to mean a right answer.
const Mistake* NameMistake(const Exercise& exercise, Quantity q, double entry) {
    // Screening out infinities and NaN here keeps them out of Near and out of the distance below,
    // where a NaN would make each comparison false.
    if (!IsAsked(exercise, q) || !std::isfinite(entry)) {
        return nullptr;
    }
    // Built once, before the loop, because the rows share the same inputs and differ only in what
    // they compute from them.
    const FormulaInputs inputs = FormulaInputsOf(exercise);
    const double right = exercise.solution[q];
    // Comes before the search because a right entry may also lie within the tolerance of some
    // wrong value, and the student must not be told of a mistake then.
    if (Near(entry, right)) {
        return nullptr;
    }
    const Mistake* named = nullptr;
    // Has no meaning while named is null; the first match sets it, which is why the test below
    // checks named first.
    double closest = 0.0;
    // Suppose T = 0.02 is stated, F is asked and the entry is 314. The row for a stated period
    // computes 6.28 / 0.02 = 314, far from the right 50 and equal to the entry, so it is named.
    // The row for a missed reciprocal computes 0.02 and drops out. The loop does not stop at a
    // match, since a later row may lie closer.
    for (const Mistake& mistake : kMistakes) {
        // All three conditions must hold before the formula runs. The situation matters as much as
        // the masks: VS is an amplitude with a sine supply but equals V with an RMS one, so the
        // same entry needs a different explanation in each.
        if (!Contains(mistake.quantities, q) || !Contains(mistake.kinds, exercise.kind) ||
            !Holds(mistake.when, exercise)) {
            continue;
        }
        // The box is passed along for rows that cover more than one; the rows in this table ignore
        // it and return one value for all their boxes.
        const double wrong = mistake.wrongValue(inputs, q);
        // Three reasons to pass over a row. A division by zero may have left no finite value. The
        // mistake may make no difference here: with XL = XC, swapping the reactances still gives
        // the right number, so typing it proves nothing. Or the entry is simply not this mistake.
        if (!std::isfinite(wrong) || Near(wrong, right) || !Near(entry, wrong)) {
            continue;
        }
        // Relative, so that boxes of very different size are judged alike. An entry of 70.2 is 0.2
        // / 70 = 0.003 from a wrong value of 70 and 0.8 / 71 = 0.011 from one of 71, so the row
        // giving 70 wins if both match.
        const double distance = std::abs(entry - wrong) / std::abs(wrong);
        // The strict comparison keeps the earlier row on a tie, so moving rows in the table can
        // change which text a student sees.
        if (named == nullptr || distance < closest) {
            named = &mistake;
            closest = distance;
        }
    }
    // Still null if no row fitted, which leaves the entry wrong but unexplained.
    return named;
}

} // namespace phasorama
