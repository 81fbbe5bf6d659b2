// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/numbers.h"
#include "phasorama/solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;

// Checks SolveKind, which finds the missing quantities of a circuit from the stated ones, and
// CompleteSolution, which then fills in the voltages, currents and admittances of the components.
// Values turns a list of stated quantities into the solver's input, with zero for the rest.
// SolveKind writes its results into the same set and reports the phase relation through a
// reference. CompleteSolution builds on those results, so it has to run second. A circuit without
// a solution is recognised by a Z of -1, and several tests probe how close to that edge a circuit
// may come.
struct Given {
    Quantity q;
    double value;
};

PerQuantity<double> Values(const std::vector<Given>& given) {
    // The braces set the quantities to zero, and zero is how an unstated quantity reaches the
    // solver. Left uninitialised, it could pass for a stated one.
    PerQuantity<double> values{};
    for (const auto& [q, value] : given) {
        values[q] = value;
    }
    return values;
}

// The value is the one after RoundResult, to four decimals, so it can be compared exactly.
struct Expected {
    Quantity q;
    double rounded;
};

// Lists only the results worth comparing; quantities left out of expected are not checked.
struct SolverRow {
    const char* name;
    CircuitKind kind;
    std::vector<Given> given;
    std::vector<Expected> expected;
    PhaseRelation phase;
};

TEST(Solvers, ExampleCircuits) {
    // The numbers rest on kTwoPi being 6.28, so 50 Hz and 0.1 H give an XL of 31.4 and not
    // 31.4159. Capacitances are in microfarads: 100 gives 1 / (314 x 0.0001) = 31.8471 ohms. The
    // angle P is positive for a lone capacitor although the current leads, whereas the series RLC
    // row has a negative P when it leads.
    const std::vector<SolverRow> rows = {
        {"resistor, current missing",
         CircuitKind::PureResistor,
         {{Q::V, 100}, {Q::R, 50}},
         {{Q::Z, 50}, {Q::I, 2}, {Q::P, 0}},
         PhaseRelation::InPhase},
        {"resistor, resistance missing",
         CircuitKind::PureResistor,
         {{Q::V, 100}, {Q::I, 2}},
         {{Q::R, 50}, {Q::Z, 50}},
         PhaseRelation::InPhase},
        {"inductor, inductance missing",
         CircuitKind::PureInductor,
         {{Q::F, 50}, {Q::V, 100}, {Q::I, 0.5}},
         {{Q::XL, 200}, {Q::Z, 200}, {Q::L, 0.6369}, {Q::P, 90}},
         PhaseRelation::Lags},
        {"capacitor, voltage missing",
         CircuitKind::PureCapacitor,
         {{Q::F, 50}, {Q::C, 100}, {Q::I, 1}},
         {{Q::XC, 31.8471}, {Q::Z, 31.8471}, {Q::V, 31.8471}, {Q::P, 90}},
         PhaseRelation::Leads},
        {"resistor-inductor, current missing",
         CircuitKind::ResistorInductor,
         {{Q::F, 50}, {Q::R, 30}, {Q::L, 0.1}, {Q::V, 100}},
         {{Q::XL, 31.4}, {Q::Z, 43.4276}, {Q::I, 2.3027}, {Q::P, 46.3062}},
         PhaseRelation::Lags},
        {"resistor-inductor, inductance missing",
         CircuitKind::ResistorInductor,
         {{Q::F, 50}, {Q::R, 30}, {Q::V, 100}, {Q::I, 2}},
         {{Q::Z, 50}, {Q::XL, 40}, {Q::L, 0.1274}, {Q::P, 53.1301}},
         PhaseRelation::Lags},
        {"resistor-capacitor, resistance missing",
         CircuitKind::ResistorCapacitor,
         {{Q::F, 50}, {Q::C, 100}, {Q::V, 100}, {Q::I, 2}},
         {{Q::Z, 50}, {Q::XC, 31.8471}, {Q::R, 38.5456}, {Q::P, 39.5642}},
         PhaseRelation::Leads},
        {"series RLC, current missing",
         CircuitKind::SeriesRLC,
         {{Q::F, 50}, {Q::R, 100}, {Q::L, 0.5}, {Q::C, 20}, {Q::V, 200}},
         {{Q::XL, 157}, {Q::XC, 159.2357}, {Q::Z, 100.025}, {Q::I, 1.9995}, {Q::P, -1.2807}},
         PhaseRelation::Leads},
        {"parallel RLC, current missing",
         CircuitKind::ParallelRLC,
         {{Q::F, 50}, {Q::R, 100}, {Q::L, 0.5}, {Q::C, 20}, {Q::V, 200}},
         {{Q::Z, 99.996}, {Q::I, 2.0001}, {Q::P, 0.5124}},
         PhaseRelation::Lags},
    };
    for (const SolverRow& row : rows) {
        PerQuantity<double> values = Values(row.given);
        PhaseRelation phase = PhaseRelation::InPhase;
        SolveKind(row.kind, values, phase);
        for (const auto& [q, rounded] : row.expected) {
            EXPECT_EQ(RoundResult(values[q]), rounded) << row.name << ": " << QuantityName(q);
        }
        EXPECT_EQ(phase, row.phase) << row.name;
        // The solver writes into the set that holds its input, so the stated values are compared
        // without rounding to catch an overwritten one.
        for (const auto& [q, value] : row.given) {
            EXPECT_EQ(values[q], value) << row.name << ": stated " << QuantityName(q) << " changed";
        }
    }
}

TEST(Solvers, CombinationsWithoutSolutionMarkZAndLeaveThePhase) {
    const double xl = kTwoPi * 50 * 0.1; // 31.4, reached exactly by V / I below
    // The first of the pair names the row in failure messages. The results and phase stay empty
    // because nothing is solved. In the first row Z is 100 / 2 = 50 while XL is 314, so no real
    // resistance could complete the triangle. The parallel row compares admittances instead: I / V
    // is 0.005, below the 0.0287 by which the inductor's susceptance exceeds the capacitor's.
    const std::vector<std::pair<const char*, SolverRow>> rows = {
        {"RL, R missing, Z below XL",
         {"",
          CircuitKind::ResistorInductor,
          {{Q::F, 50}, {Q::L, 1}, {Q::V, 100}, {Q::I, 2}},
          {},
          {}}},
        {"RL, R missing, Z equal to XL",
         {"",
          CircuitKind::ResistorInductor,
          {{Q::F, 50}, {Q::L, 0.1}, {Q::V, xl}, {Q::I, 1}},
          {},
          {}}},
        {"RL, L missing, Z equal to R",
         {"",
          CircuitKind::ResistorInductor,
          {{Q::F, 50}, {Q::R, 50}, {Q::V, 100}, {Q::I, 2}},
          {},
          {}}},
        {"RC, R missing, XC above V / I",
         {"",
          CircuitKind::ResistorCapacitor,
          {{Q::F, 50}, {Q::C, 10}, {Q::V, 100}, {Q::I, 2}},
          {},
          {}}},
        {"RC, C missing, Z below R",
         {"",
          CircuitKind::ResistorCapacitor,
          {{Q::F, 50}, {Q::R, 80}, {Q::V, 100}, {Q::I, 2}},
          {},
          {}}},
        {"series, reactance above Z",
         {"",
          CircuitKind::SeriesRLC,
          {{Q::F, 50}, {Q::L, 1}, {Q::C, 470}, {Q::V, 100}, {Q::I, 2}},
          {},
          {}}},
        {"parallel, susceptance above Y",
         {"",
          CircuitKind::ParallelRLC,
          {{Q::F, 50}, {Q::L, 0.1}, {Q::C, 10}, {Q::V, 100}, {Q::I, 0.5}},
          {},
          {}}},
    };
    for (const auto& [name, row] : rows) {
        PerQuantity<double> values = Values(row.given);
        // An arbitrary mark that no calculation here would give, to show that P is not written
        // when there is no solution.
        values[Q::P] = 7.0;
        PhaseRelation phase = PhaseRelation::InPhase;
        SolveKind(row.kind, values, phase);
        // Z carries the failure, so callers must look at it before they use the other results.
        EXPECT_EQ(values[Q::Z], -1.0) << name;
        EXPECT_EQ(values[Q::P], 7.0) << name;
        EXPECT_EQ(phase, PhaseRelation::InPhase) << name;
    }
}

// V / I that equals a resistance or a reactance only because the arithmetic rounds leaves no
// room for the missing part, whichever side of it the rounding fell on.
TEST(Solvers, ImpedanceEqualUpToRoundingHasNoSolution) {
    // Gives the next larger double. Doubling x points upwards only for a positive x, which the
    // values passed below are.
    const auto above = [](double x) { return std::nextafter(x, 2 * x); };
    const double xl = kTwoPi * 50 * 0.1;
    const double xc = 1.0 / (kTwoPi * 50 * (100 * 1e-6));
    // Computed as the difference XL - XC in doubles, 314 less about 6.8, so that a single step
    // above it is a difference made by rounding alone.
    const double reactance = kTwoPi * 50 * 1.0 - 1.0 / (kTwoPi * 50 * (470 * 1e-6));
    // The capacitor's part is the reciprocal of a reciprocal and not the plain product, since the
    // two can differ in the last bit and this test depends on that bit.
    const double b = 1.0 / xl - 1.0 / (1.0 / (kTwoPi * 50 * (10 * 1e-6)));
    // Where a step is added, the divisor is 1, so the quotient is exactly the stepped value. If
    // the solver took such a step for a real difference, 202.00000000000003 against 202 ohms would
    // yield a reactance of a few millionths of an ohm and a meaningless inductance.
    const std::vector<std::pair<const char*, SolverRow>> rows = {
        // 0.707 x 200 / 0.7 is 202.00000000000003.
        {"RL, L missing, 0.707 x 200 V at 0.7 A across 202 ohms",
         {"",
          CircuitKind::ResistorInductor,
          {{Q::F, 50}, {Q::R, 202}, {Q::V, kRmsFactor * 200}, {Q::I, 0.7}},
          {},
          {}}},
        {"RC, C missing, 0.707 x 200 V at 0.35 A across 404 ohms",
         {"",
          CircuitKind::ResistorCapacitor,
          {{Q::F, 100}, {Q::R, 404}, {Q::V, kRmsFactor * 200}, {Q::I, 0.35}},
          {},
          {}}},
        {"RL, R missing, V / I a step above XL",
         {"",
          CircuitKind::ResistorInductor,
          {{Q::F, 50}, {Q::L, 0.1}, {Q::V, above(xl)}, {Q::I, 1}},
          {},
          {}}},
        {"RC, R missing, V / I a step above XC",
         {"",
          CircuitKind::ResistorCapacitor,
          {{Q::F, 50}, {Q::C, 100}, {Q::V, above(xc)}, {Q::I, 1}},
          {},
          {}}},
        {"series, V / I a step above XL - XC",
         {"",
          CircuitKind::SeriesRLC,
          {{Q::F, 50}, {Q::L, 1}, {Q::C, 470}, {Q::V, above(reactance)}, {Q::I, 1}},
          {},
          {}}},
        {"parallel, I / V a step above bL - bC",
         {"",
          CircuitKind::ParallelRLC,
          {{Q::F, 50}, {Q::L, 0.1}, {Q::C, 10}, {Q::V, 1}, {Q::I, above(above(b))}},
          {},
          {}}},
    };
    for (const auto& [name, row] : rows) {
        PerQuantity<double> values = Values(row.given);
        PhaseRelation phase = PhaseRelation::InPhase;
        SolveKind(row.kind, values, phase);
        EXPECT_EQ(values[Q::Z], -1.0) << name;
        EXPECT_EQ(phase, PhaseRelation::InPhase) << name;
    }
}

// The drawn values' decimals keep every real difference far above the rounding: the circuits
// closest to having no solution that generation can draw still have one.
TEST(Solvers, ClosestDrawableCircuitsStillHaveASolution) {
    struct Row {
        const char* name;
        CircuitKind kind;
        std::vector<Given> given;
        Quantity found;
    };
    const std::vector<Row> rows = {
        {"RL, R missing",
         CircuitKind::ResistorInductor,
         {{Q::F, 90}, {Q::L, 0.1}, {Q::V, 130}, {Q::I, 2.3}},
         Q::R},
        {"RL, L missing",
         CircuitKind::ResistorInductor,
         {{Q::F, 100}, {Q::R, 813}, {Q::V, kRmsFactor * 230}, {Q::I, 0.2}},
         Q::L},
        {"RC, R missing",
         CircuitKind::ResistorCapacitor,
         {{Q::F, 80}, {Q::C, 22}, {Q::V, 190}, {Q::I, 2.1}},
         Q::R},
        {"series, R missing",
         CircuitKind::SeriesRLC,
         {{Q::F, 90}, {Q::L, 0.4}, {Q::C, 456}, {Q::V, kRmsFactor * 110}, {Q::I, 0.35}},
         Q::R},
        {"parallel, R missing",
         CircuitKind::ParallelRLC,
         {{Q::F, 50}, {Q::L, 0.6}, {Q::C, 61}, {Q::V, 130}, {Q::I, 1.8}},
         Q::R},
    };
    for (const Row& row : rows) {
        PerQuantity<double> values = Values(row.given);
        PhaseRelation phase = PhaseRelation::InPhase;
        SolveKind(row.kind, values, phase);
        EXPECT_GT(values[Q::Z], 0.0) << row.name;
        // A NaN fails this comparison as well, so the check below is left to rule out infinity.
        EXPECT_GT(values[row.found], 0.0) << row.name;
        EXPECT_TRUE(std::isfinite(values[row.found])) << row.name;
    }
}

// Values for which the two reactances come out exactly equal in doubles.
struct Resonance {
    // C is in microfarads, and a C of 0 means that no pair was found.
    double F = 50.0;
    double L = 0.0;
    double C = 0.0;
};

Resonance FindResonance() {
    Resonance r;
    // Whole numbers are exact in doubles, so the steps of 1 reach 470 without drift.
    for (double c = 10.0; c <= 470.0; c += 1.0) {
        const double xc = 1.0 / (kTwoPi * r.F * (c * 1e-6));
        const double l = xc / (kTwoPi * r.F);
        // Dividing by 2 pi F and multiplying again need not give back the same double, which is
        // why one capacitance after another is tried until the product matches exactly.
        if (kTwoPi * r.F * l == xc) {
            r.C = c;
            r.L = l;
            return r;
        }
    }
    return r;
}

TEST(Solvers, ResonanceIsInPhase) {
    const Resonance r = FindResonance();
    // With zero for L and C the solver would see them as unstated, so the test stops here if the
    // search failed.
    ASSERT_NE(r.C, 0.0) << "no exact resonance found";
    for (const CircuitKind kind : {CircuitKind::SeriesRLC, CircuitKind::ParallelRLC}) {
        PerQuantity<double> values =
            Values({{Q::F, r.F}, {Q::R, 100}, {Q::L, r.L}, {Q::C, r.C}, {Q::V, 100}});
        // Starts from a wrong relation, so InPhase can only come from the solver.
        PhaseRelation phase = PhaseRelation::Lags;
        SolveKind(kind, values, phase);
        EXPECT_EQ(values[Q::XL], values[Q::XC]);
        EXPECT_EQ(values[Q::P], 0.0);
        // With the reactances cancelling out, the resistance alone remains, in series as in
        // parallel.
        EXPECT_EQ(values[Q::Z], 100.0);
        EXPECT_EQ(phase, PhaseRelation::InPhase);
    }
}

TEST(Solvers, RlcCaseWithTheResistanceMissing) {
    // Series: Z = 100, XL - XC = 157 - 159.2357.
    PerQuantity<double> series =
        Values({{Q::F, 50}, {Q::L, 0.5}, {Q::C, 20}, {Q::V, 200}, {Q::I, 2}});
    PhaseRelation phase = PhaseRelation::InPhase;
    SolveKind(CircuitKind::SeriesRLC, series, phase);
    EXPECT_EQ(series[Q::Z], 100.0);
    // The square root of 100 squared less 2.2357 squared, which is a little below Z.
    EXPECT_EQ(RoundResult(series[Q::R]), 99.975);
    EXPECT_EQ(phase, PhaseRelation::Leads);

    PerQuantity<double> parallel =
        Values({{Q::F, 50}, {Q::L, 0.5}, {Q::C, 20}, {Q::V, 200}, {Q::I, 2}});
    // The phase still holds Leads from the series circuit, so the solver has to overwrite it. The
    // same values now give Lags, because in parallel the smaller reactance, here XL, carries the
    // larger current.
    SolveKind(CircuitKind::ParallelRLC, parallel, phase);
    EXPECT_EQ(parallel[Q::Z], 100.0);
    // The conductance is slightly below 1 / Z, so the resistance comes out slightly above 100.
    EXPECT_EQ(RoundResult(parallel[Q::R]), 100.004);
    EXPECT_EQ(phase, PhaseRelation::Lags);
}

TEST(CompleteSolution, SeriesKindsCarryTheCurrentThroughEveryComponent) {
    PerQuantity<double> values =
        Values({{Q::F, 50}, {Q::R, 100}, {Q::L, 0.5}, {Q::C, 20}, {Q::V, 200}});
    PhaseRelation phase{};
    SolveKind(CircuitKind::SeriesRLC, values, phase);
    CompleteSolution(values, CircuitKind::SeriesRLC);
    const double I = values[Q::I];
    // No amplitude was stated, so VS takes over the voltage V.
    EXPECT_EQ(values[Q::VS], 200.0);
    EXPECT_EQ(values[Q::IR], I);
    EXPECT_EQ(values[Q::IL], I);
    EXPECT_EQ(values[Q::IC], I);
    // The expected values repeat the calculation on the solved, unrounded numbers, which allows
    // exact comparison.
    EXPECT_EQ(values[Q::VR], 100 * I);
    EXPECT_EQ(values[Q::VL], values[Q::XL] * I);
    EXPECT_EQ(values[Q::VC], values[Q::XC] * I);
    EXPECT_EQ(values[Q::G], 1.0 / 100);
    EXPECT_EQ(values[Q::BL], 1.0 / values[Q::XL]);
    EXPECT_EQ(values[Q::BC], 1.0 / values[Q::XC]);
    EXPECT_EQ(values[Q::Y], 1.0 / values[Q::Z]);
}

TEST(CompleteSolution, ParallelBranchesHaveTheFullVoltage) {
    PerQuantity<double> values =
        Values({{Q::F, 50}, {Q::R, 100}, {Q::L, 0.5}, {Q::C, 20}, {Q::I, 2}});
    PhaseRelation phase{};
    // The voltage is the unknown here, so V is not in the set until this call has found it.
    SolveKind(CircuitKind::ParallelRLC, values, phase);
    CompleteSolution(values, CircuitKind::ParallelRLC);
    const double V = values[Q::V];
    EXPECT_EQ(values[Q::VS], V); // the supply was not stated
    EXPECT_EQ(values[Q::VR], V);
    EXPECT_EQ(values[Q::VL], V);
    EXPECT_EQ(values[Q::VC], V);
    EXPECT_EQ(values[Q::IR], V / 100);
    EXPECT_EQ(values[Q::IL], V / values[Q::XL]);
    EXPECT_EQ(values[Q::IC], V / values[Q::XC]);
}

TEST(CompleteSolution, FillsOnlyTheKindsOwnQuantities) {
    PerQuantity<double> values = Values({{Q::V, 100}, {Q::R, 50}});
    PhaseRelation phase{};
    SolveKind(CircuitKind::PureResistor, values, phase);
    CompleteSolution(values, CircuitKind::PureResistor);
    EXPECT_EQ(values[Q::G], 1.0 / 50);
    EXPECT_EQ(values[Q::IR], 2.0);
    EXPECT_EQ(values[Q::VR], 100.0);
    // These were zero in the input and must stay so. A reciprocal taken of the absent XL or XC
    // would show up here as infinity.
    for (const Quantity q : {Q::BL, Q::BC, Q::VL, Q::VC, Q::IL, Q::IC, Q::XL, Q::XC}) {
        EXPECT_EQ(values[q], 0.0) << QuantityName(q);
    }
}

TEST(CompleteSolution, KeepsAStatedSupplyAmplitude) {
    // V is stated as 0.707 x 150 = 106.05 beside the amplitude, and 106.05 / 53.025 gives a
    // current of 2.
    PerQuantity<double> values = Values({{Q::VS, 150}, {Q::V, kRmsFactor * 150}, {Q::R, 53.025}});
    PhaseRelation phase{};
    SolveKind(CircuitKind::PureResistor, values, phase);
    CompleteSolution(values, CircuitKind::PureResistor);
    // Had VS been filled from V as for an unstated supply, it would now be 106.05.
    EXPECT_EQ(values[Q::VS], 150.0);
    EXPECT_EQ(RoundResult(values[Q::V]), 106.05);
    EXPECT_EQ(RoundResult(values[Q::I]), 2.0);
}

} // namespace
} // namespace phasorama
