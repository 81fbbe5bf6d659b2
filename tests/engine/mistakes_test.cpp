// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/generation.h"
#include "phasorama/mistakes.h"
#include "phasorama/numbers.h"
#include "phasorama/solvers.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace phasorama {
namespace {

using Q = Quantity;
using K = CircuitKind;

Exercise Generated(CircuitKind kind, std::uint32_t seed) {
    RandomSource random(seed);
    KindSet only{};
    only[kind] = true;
    return GenerateExercise(random, only, NumberFormat{".", ","}).exercise;
}

// The circuits the rows below are worked on, by kind and number, written out by what they
// state; so a new kind or a change to generation leaves every row as it is.
Exercise Circuit(CircuitKind kind, int number) {
    using testing::Solved;
    using testing::SolvedSine;
    constexpr SupplyVariant kCurrent = SupplyVariant::Current;
    struct Row {
        CircuitKind kind;
        int number;
        Exercise exercise;
    };
    const Row rows[] = {
        {K::PureResistor, 1,
         Solved(K::PureResistor, {{Q::VS, 230}, {Q::T, 1.0 / 70}, {Q::R, 210}})},
        {K::PureResistor, 2, Solved(K::PureResistor, {{Q::VS, 160}, {Q::F, 70}, {Q::I, 4}})},
        {K::PureResistor, 3,
         Solved(K::PureResistor, kCurrent, {{Q::T, 1.0 / 70}, {Q::R, 52}, {Q::I, 0.2}})},
        {K::PureResistor, 4, Solved(K::PureResistor, {{Q::VS, 160}, {Q::T, 0.02}, {Q::I, 0.1}})},
        {K::PureResistor, 8, SolvedSine(K::PureResistor, 628, {{Q::VS, 140}, {Q::I, 1.1}})},
        {K::PureResistor, 18, SolvedSine(K::PureResistor, 314, {{Q::VS, 200}, {Q::I, 2}})},
        {K::PureResistor, 20, SolvedSine(K::PureResistor, 628, {{Q::VS, 220}, {Q::R, 738}})},
        {K::PureInductor, 1, Solved(K::PureInductor, {{Q::VS, 140}, {Q::F, 70}, {Q::L, 0.7}})},
        {K::PureInductor, 2, Solved(K::PureInductor, {{Q::VS, 100}, {Q::F, 70}, {Q::I, 2.4}})},
        {K::PureCapacitor, 1,
         Solved(K::PureCapacitor, kCurrent, {{Q::F, 90}, {Q::C, 152}, {Q::I, 2.7}})},
        {K::PureCapacitor, 2, Solved(K::PureCapacitor, {{Q::VS, 160}, {Q::F, 70}, {Q::I, 4}})},
        {K::ResistorInductor, 1,
         Solved(K::ResistorInductor, kCurrent,
                {{Q::F, 80}, {Q::R, 780}, {Q::L, 0.8}, {Q::I, 0.1}})},
        {K::ResistorCapacitor, 1,
         Solved(K::ResistorCapacitor, kCurrent, {{Q::F, 60}, {Q::R, 93}, {Q::C, 48}, {Q::I, 2.3}})},
        {K::SeriesRLC, 1,
         Solved(K::SeriesRLC,
                {{Q::VS, 190}, {Q::T, 1.0 / 70}, {Q::L, 0.4}, {Q::C, 153}, {Q::I, 0.5}})},
        {K::SeriesRLC, 2,
         Solved(K::SeriesRLC, kCurrent,
                {{Q::F, 70}, {Q::R, 883}, {Q::L, 0.9}, {Q::C, 129}, {Q::I, 0.25}})},
        {K::ParallelRLC, 1,
         Solved(K::ParallelRLC, {{Q::VS, 220}, {Q::F, 50}, {Q::R, 205}, {Q::L, 0.7}, {Q::C, 19}})},
    };
    for (const Row& row : rows) {
        if (row.kind == kind && row.number == number) {
            return row.exercise;
        }
    }
    ADD_FAILURE() << "no circuit " << number << " of " << KindName(kind);
    return rows[0].exercise;
}

double Entry(std::string_view text) {
    return ConvertEntry(text, NumberFormat{});
}

// One row per mistake of the table, each on a generated exercise, with the entry a student
// makes by that mistake, typed as a student would (4 decimals, more for tiny values).
struct MistakeRow {
    std::string_view id;
    K kind;
    int circuit;
    Quantity quantity;
    std::string_view entry;
    // The right formula the sentence must end with.
    std::string_view formula;
};

const MistakeRow kRows[] = {
    {"voltages-added", K::ResistorInductor, 1, Q::V, "118.192", "V = √(VR² + VL²)."},
    {"voltages-added", K::ResistorCapacitor, 1, Q::V, "341.0674", "V = √(VR² + VC²)."},
    {"voltages-added", K::SeriesRLC, 2, Q::VS, "324.0685", "V = √(VR² + (VL - VC)²)."},
    {"currents-added", K::ParallelRLC, 1, Q::I, "3.3866", "I = √(IR² + (IL - IC)²)."},
    {"impedance-added", K::ResistorInductor, 1, Q::Z, "1181.92", "Z = √(R² + XL²)."},
    {"impedance-added", K::ResistorCapacitor, 1, Q::Z, "148.2902", "Z = √(R² + XC²)."},
    {"impedance-added", K::SeriesRLC, 2, Q::Z, "1261.0059", "Z = √(R² + (XL - XC)²)."},
    {"admittance-added", K::ParallelRLC, 1, Q::Y, "0.0063", "Y = √(G² + (BL - BC)²)."},
    {"frequency-for-omega", K::PureInductor, 1, Q::XL, "49", "XL = 6.28 · f · L."},
    {"frequency-for-omega", K::PureCapacitor, 1, Q::XC, "73.0994",
     "XC = 1 / (6.28 · f · C · 10⁻⁶)."},
    {"frequency-typed-as-omega", K::PureResistor, 18, Q::F, "314", "f = ω / 6.28."},
    {"frequency-typed-as-omega", K::PureResistor, 4, Q::F, "314", "f = 1 / T."},
    {"omega-taken-for-frequency", K::PureResistor, 18, Q::T, "0.0032", "T = 1 / f."},
    {"reactances-in-each-others-box", K::SeriesRLC, 1, Q::XL, "14.8679", "XL = 6.28 · f · L."},
    {"reactances-in-each-others-box", K::ParallelRLC, 1, Q::XC, "219.8",
     "XC = 1 / (6.28 · f · C · 10⁻⁶)."},
    {"capacitance-in-farads", K::PureCapacitor, 1, Q::XC, "0.00001164",
     "XC = 1 / (6.28 · f · C · 10⁻⁶)."},
    {"capacitance-answered-in-farads", K::PureCapacitor, 2, Q::C, "0.00005687",
     "C = 10⁶ / (6.28 · f · XC)."},
    {"inductance-in-millihenry", K::PureInductor, 1, Q::XL, "0.3077", "XL = 6.28 · f · L."},
    {"inductance-answered-in-millihenry", K::PureInductor, 2, Q::L, "94.7831",
     "L = XL / (6.28 · f)."},
    {"reciprocal-missed", K::PureResistor, 2, Q::T, "70", "T = 1 / f."},
    {"reciprocal-missed", K::PureResistor, 1, Q::F, "0.0143", "f = 1 / T."},
    {"reciprocal-missed", K::PureResistor, 1, Q::G, "210", "G = 1 / R."},
    {"reciprocal-missed", K::PureInductor, 1, Q::BL, "307.72", "BL = 1 / XL."},
    {"reciprocal-missed", K::PureCapacitor, 1, Q::BC, "11.64", "BC = 1 / XC."},
    {"reciprocal-missed", K::PureResistor, 1, Q::Y, "210", "Y = 1 / Z."},
    {"reciprocal-missed", K::ParallelRLC, 1, Q::Z, "0.0051", "Z = 1 / Y."},
    {"reciprocal-missed", K::PureCapacitor, 1, Q::XC, "0.0859", "XC = 1 / (6.28 · f · C · 10⁻⁶)."},
    {"reactances-swapped", K::SeriesRLC, 1, Q::P, "-25.0628", "θ = arctan((XL - XC) / R)."},
    {"reactances-swapped", K::ParallelRLC, 1, Q::P, "16.1914", "θ = arctan((BL - BC) / G)."},
    {"series-angle-in-parallel", K::ParallelRLC, 1, Q::P, "14.2815", "θ = arctan((BL - BC) / G)."},
    {"angle-in-radians", K::PureInductor, 1, Q::P, "1.5708", "θ = 90°."},
    {"angle-in-radians", K::ResistorInductor, 1, Q::P, "0.4758", "θ = arctan(XL / R) · 180 / π."},
    {"angle-in-radians", K::ResistorCapacitor, 1, Q::P, "0.5364", "θ = arctan(XC / R) · 180 / π."},
    {"angle-in-radians", K::SeriesRLC, 1, Q::P, "0.4374", "θ = arctan((XL - XC) / R) · 180 / π."},
    {"angle-in-radians", K::ParallelRLC, 1, Q::P, "-0.2826",
     "θ = arctan((BL - BC) / G) · 180 / π."},
    {"amplitude-for-rms", K::PureResistor, 8, Q::V, "140", "V = 0.707 · VS."},
    {"amplitude-for-rms", K::PureResistor, 20, Q::I, "0.2981", "I = V / Z with V = 0.707 · VS."},
    {"rms-for-amplitude", K::PureResistor, 1, Q::V, "162.61", "V = VS."},
    {"rms-for-amplitude", K::PureResistor, 3, Q::VS, "14.71", "VS = V."},
};

TEST(Mistakes, EachIsNamedFromTheEntryItLeadsTo) {
    std::set<const Mistake*> named;
    for (const MistakeRow& row : kRows) {
        const Exercise e = Circuit(row.kind, row.circuit);
        const Mistake* mistake = NameMistake(e, row.quantity, Entry(row.entry));
        ASSERT_NE(mistake, nullptr) << row.id << " in " << KindName(row.kind) << ", "
                                    << QuantityName(row.quantity) << " = " << row.entry;
        EXPECT_EQ(mistake->id, row.id) << KindName(row.kind) << ", " << row.entry;
        EXPECT_TRUE(mistake->sentence.ends_with(row.formula))
            << mistake->sentence << " should end with " << row.formula;
        named.insert(mistake);
    }
    for (const Mistake& mistake : MistakeTable()) {
        EXPECT_TRUE(named.contains(&mistake)) << "no row shows " << mistake.sentence;
    }
}

// The right value typed as asked, typed a little off, or plain wrong tells of no mistake, in
// any box of any kind. The wrong entries lie below the right value by factors that no mistake
// gives: adding phasors as numbers always gives too much, and the unit and reciprocal mistakes
// are off by far more.
TEST(Mistakes, NoneForARightImpreciseOrArbitraryEntry) {
    for (const CircuitKind kind : kAllKinds) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            const Exercise e = Generated(kind, seed);
            for (const Quantity q : kAllQuantities) {
                const double right = e.solution[q];
                for (const double entry : {RoundResult(right), right * 1.004, right * 0.997,
                                           right * 0.83, right * 0.45}) {
                    const Mistake* mistake = NameMistake(e, q, entry);
                    EXPECT_EQ(mistake, nullptr)
                        << KindName(kind) << " seed " << seed << ", " << QuantityName(q) << " = "
                        << entry << " (right " << right << ") taken for " << mistake->id;
                }
            }
        }
    }
}

// A series RLC circuit whose reactances almost cancel, so that R + |XL - XC|, the impedance
// added as numbers, lies close to the right Z of about 100 Ω.
Exercise NearResonance(double capacitance) {
    Exercise e;
    e.kind = K::SeriesRLC;
    for (const auto& [q, value] :
         {std::pair{Q::VS, 200.0}, {Q::F, 50.0}, {Q::R, 100.0}, {Q::L, 0.5}, {Q::C, capacitance}}) {
        e.values[q] = value;
        e.given[q] = true;
    }
    e.values[Q::V] = 200.0;
    e.values[Q::T] = 1.0 / 50.0;
    SolveKind(e.kind, e.values, e.phase);
    CompleteSolution(e.values, e.kind);
    e.solution = e.values;
    return e;
}

TEST(Mistakes, NoneCloseToTheRightValue) {
    struct Row {
        double capacitance;
        double addedImpedance; // R + |XL - XC|, for the reader
        double entry;
        std::string_view why;
    };
    const Row rows[] = {
        {20.3365, 100.4, 100.85,
         "the mistake's value is within 0.5 % of the right one: nothing to tell by the number"},
        {20.3886, 100.8, 100.4, "the entry is within 0.5 % of the right value: imprecise only"},
    };
    for (const Row& row : rows) {
        const Exercise e = NearResonance(row.capacitance);
        ASSERT_NEAR(e.solution[Q::Z], 100.0, 0.01);
        ASSERT_NEAR(e.solution[Q::R] + std::abs(e.solution[Q::XL] - e.solution[Q::XC]),
                    row.addedImpedance, 0.01);
        EXPECT_EQ(NameMistake(e, Q::Z, row.entry), nullptr) << row.why;
    }
    // Where the reactances cancel less, the same mistake is named.
    const Exercise e = NearResonance(19.0);
    const double added = e.solution[Q::R] + std::abs(e.solution[Q::XL] - e.solution[Q::XC]);
    ASSERT_NE(NameMistake(e, Q::Z, added), nullptr);
    EXPECT_EQ(NameMistake(e, Q::Z, added)->id, "impedance-added");
}

TEST(Mistakes, NoneForAStatedBoxAZeroOrAnEntryThatIsNoNumber) {
    const Exercise inductor = Generated(K::PureInductor, 1);
    ASSERT_TRUE(inductor.given[Q::F]);
    // f itself, XC outside the circuit, and an entry that overflowed.
    EXPECT_EQ(NameMistake(inductor, Q::F, inductor.solution[Q::T]), nullptr);
    EXPECT_EQ(NameMistake(inductor, Q::XC, 1.0), nullptr);
    EXPECT_EQ(NameMistake(inductor, Q::XL, std::numeric_limits<double>::infinity()), nullptr);
}

// Mistakes that only show as a 0, or as the other box's value: XC with C taken in farads is
// 0.0000116 Ω, 0 to 4 decimals, so the student types 0; and XL and XC each typed in the
// other's box.
TEST(Mistakes, NamedFromAZeroOrFromTheOtherReactance) {
    const Exercise capacitor = Circuit(K::PureCapacitor, 1);
    for (const CircuitKind kind : {K::SeriesRLC, K::ParallelRLC}) {
        const Exercise e = Circuit(kind, 1);
        for (const auto& [q, other] : {std::pair{Q::XL, Q::XC}, std::pair{Q::XC, Q::XL}}) {
            const Mistake* mistake = NameMistake(e, q, RoundResult(e.solution[other]));
            ASSERT_NE(mistake, nullptr) << KindName(kind) << ' ' << QuantityName(q);
            EXPECT_EQ(mistake->id, "reactances-in-each-others-box");
        }
    }
    const struct {
        const Exercise& exercise;
        Quantity q;
        double entry;
        const char* id;
    } rows[] = {
        {capacitor, Q::XC, 0.0, "capacitance-in-farads"},
        // Anything else small is no sign of it.
        {capacitor, Q::XC, 0.0001, nullptr},
    };
    for (const auto& row : rows) {
        const Mistake* mistake = NameMistake(row.exercise, row.q, row.entry);
        if (row.id == nullptr) {
            EXPECT_EQ(mistake, nullptr) << QuantityName(row.q) << " = " << row.entry;
        } else {
            ASSERT_NE(mistake, nullptr) << QuantityName(row.q) << " = " << row.entry;
            EXPECT_EQ(mistake->id, row.id);
        }
    }
}

} // namespace
} // namespace phasorama
