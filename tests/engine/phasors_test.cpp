// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/phasors.h"
#include "phasorama/solvers.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;
using K = CircuitKind;

using testing::Solved;
using testing::Stated;

struct Tip {
    Quantity quantity;
    double x;
    double y;
};

// Checked to the 4 decimals the expected values are written with.
void ExpectTip(const Phasor& phasor, const Tip& tip, const std::string& where) {
    EXPECT_EQ(phasor.quantity, tip.quantity) << where;
    EXPECT_NEAR(phasor.tip.x, tip.x, 1e-4) << where << ", " << QuantityName(tip.quantity);
    EXPECT_NEAR(phasor.tip.y, tip.y, 1e-4) << where << ", " << QuantityName(tip.quantity);
    EXPECT_NEAR(phasor.magnitude, std::hypot(tip.x, tip.y), 2e-4) << where;
}

struct Row {
    K kind;
    std::vector<Stated> stated;
    Tip reference;
    std::vector<Tip> components;
    Tip sum;
    double theta;
    PhaseRelation relation;
};

// One exercise per kind, the numbers worked out by hand (they are those of the help's worked
// examples): the current is the reference of the series kinds, the voltage that of the
// parallel one.
const Row kRows[] = {
    {K::PureResistor,
     {{Q::VS, 230}, {Q::F, 50}, {Q::R, 100}},
     {Q::I, 2.3, 0},
     {{Q::VR, 230, 0}},
     {Q::V, 230, 0},
     0.0,
     PhaseRelation::InPhase},
    {K::PureInductor,
     {{Q::I, 0.5}, {Q::F, 60}, {Q::L, 0.8}},
     {Q::I, 0.5, 0},
     {{Q::VL, 0, 150.72}},
     {Q::V, 0, 150.72},
     90.0,
     PhaseRelation::Lags},
    {K::PureCapacitor,
     {{Q::VS, 106.05}, {Q::F, 50}, {Q::C, 100}},
     {Q::I, 3.33, 0},
     {{Q::VC, 0, -106.05}},
     {Q::V, 0, -106.05},
     -90.0,
     PhaseRelation::Leads},
    {K::ResistorInductor,
     {{Q::VS, 120}, {Q::I, 1.5}, {Q::F, 50}, {Q::L, 0.1}},
     {Q::I, 1.5, 0},
     {{Q::VR, 110.3702, 0}, {Q::VL, 0, 47.1}},
     {Q::V, 110.3702, 47.1},
     23.1101,
     PhaseRelation::Lags},
    {K::ResistorCapacitor,
     {{Q::VS, 200}, {Q::F, 100}, {Q::R, 50}, {Q::C, 47}},
     {Q::I, 3.3114, 0},
     {{Q::VR, 165.57, 0}, {Q::VC, 0, -112.19}},
     {Q::V, 165.57, -112.19},
     -34.1215,
     PhaseRelation::Leads},
    {K::SeriesRLC,
     {{Q::VS, 200}, {Q::F, 50}, {Q::R, 100}, {Q::L, 0.5}, {Q::C, 20}},
     {Q::I, 1.9995, 0},
     {{Q::VR, 199.95, 0}, {Q::VL, 0, 313.9216}, {Q::VC, 0, -318.3918}},
     {Q::V, 199.95, -4.4702},
     -1.2807,
     PhaseRelation::Leads},
    {K::ParallelRLC,
     {{Q::I, 2}, {Q::F, 50}, {Q::R, 100}, {Q::L, 0.2}, {Q::C, 20}},
     {Q::V, 143.9638, 0},
     {{Q::IR, 1.4396, 0}, {Q::IL, 0, -2.2924}, {Q::IC, 0, 0.9041}},
     {Q::I, 1.4396, -1.3883},
     43.9605,
     PhaseRelation::Lags},
};

TEST(PhasorDiagram, EndPointsOfTheSolutionForEveryKind) {
    for (const Row& row : kRows) {
        const std::string where(KindName(row.kind));
        const Exercise e = Solved(row.kind, row.stated);
        const PhasorDiagram d = BuildPhasorDiagram(e, SolutionValues(e));

        EXPECT_EQ(d.reference, row.reference.quantity) << where;
        ASSERT_TRUE(d.referencePhasor) << where;
        ExpectTip(*d.referencePhasor, row.reference, where);
        ASSERT_EQ(d.components.size(), row.components.size()) << where;
        for (std::size_t i = 0; i < row.components.size(); ++i) {
            ExpectTip(d.components[i], row.components[i], where);
        }
        ASSERT_TRUE(d.sum) << where;
        ExpectTip(*d.sum, row.sum, where);
        // The sum is the circuit's own total.
        ASSERT_TRUE(d.enteredTotal) << where;
        EXPECT_NEAR(d.sum->magnitude, *d.enteredTotal, 1e-9 * *d.enteredTotal) << where;
        ASSERT_TRUE(d.thetaDegrees && d.relation) << where;
        EXPECT_NEAR(*d.thetaDegrees, row.theta, 1e-4) << where;
        EXPECT_EQ(*d.relation, row.relation) << where;
        // The program's θ is the same angle, given as a size for the kinds with one reactance.
        EXPECT_NEAR(std::abs(*d.thetaDegrees), std::abs(e.solution[Q::P]), 1e-9) << where;
        EXPECT_EQ(*d.relation, e.phase) << where;
    }
}

TEST(PhasorDiagram, WavesSpanTwoPeriodsWithTheShiftOfTheAngle) {
    // The series RLC exercise: I = 1.9995 A along the reference, V = 200 V at -1.2807°.
    const Exercise e = Solved(K::SeriesRLC, kRows[5].stated);
    const PhasorDiagram d = BuildPhasorDiagram(e, SolutionValues(e));
    ASSERT_EQ(d.voltageWave.size(), static_cast<std::size_t>(kWaveSamples));
    ASSERT_EQ(d.currentWave.size(), static_cast<std::size_t>(kWaveSamples));
    EXPECT_EQ(d.currentWave.front().x, 0.0);
    EXPECT_NEAR(d.currentWave.back().x, 2.0 / 50.0, 1e-15);
    const auto peak = [](const std::vector<Point>& wave) {
        return std::max_element(wave.begin(), wave.end(),
                                [](Point a, Point b) { return a.y < b.y; })
            ->y;
    };
    EXPECT_NEAR(peak(d.currentWave), 1.9995 / 0.707, 0.002);
    EXPECT_NEAR(peak(d.voltageWave), 200.0 / 0.707, 0.2);
    // The current starts at 0 as the reference; the voltage, being behind, starts below it.
    EXPECT_EQ(d.currentWave.front().y, 0.0);
    EXPECT_LT(d.voltageWave.front().y, -5.0);
}

TEST(PhasorDiagram, TheVoltageOfASineSupplyIsThatSine) {
    // 150·sin(314t) across a 100 µF capacitor: V = 0.707 · 150 = 106.05 V, 90° behind the
    // current, so v(t) = 150·sin(314t - 90°) when the current's wave starts at 0.
    Exercise e = Solved(K::PureCapacitor, {{Q::VS, 106.05}, {Q::F, 50}, {Q::C, 100}});
    const PhasorDiagram d = BuildPhasorDiagram(e, SolutionValues(e));
    ASSERT_EQ(d.voltageWave.size(), static_cast<std::size_t>(kWaveSamples));
    for (const Point& p : d.voltageWave) {
        EXPECT_NEAR(p.y, 150.0 * std::sin(314.0 * p.x - 1.5707963267948966), 1e-9) << p.x;
    }
}

TEST(PhasorDiagram, TheStudentsSumIsTheSumOfTheirComponents) {
    const Exercise e = Solved(K::SeriesRLC, kRows[5].stated);
    struct Case {
        const char* what;
        std::vector<std::pair<Quantity, const char*>> entries;
        std::optional<Point> sumTip;
        std::optional<double> entered;
    };
    const Case cases[] = {
        // Components right, V added as numbers: the drawn sum still is the right V.
        {"V added as numbers",
         {{Q::VR, "199.95"}, {Q::VL, "313.9216"}, {Q::VC, "318.3918"}, {Q::V, "832.2634"}},
         Point{199.95, -4.4702},
         832.2634},
        // VL and VC swapped: the sum points the other way.
        {"VL and VC swapped",
         {{Q::VR, "199.95"}, {Q::VL, "318.3918"}, {Q::VC, "313.9216"}, {Q::V, "200"}},
         Point{199.95, 4.4702},
         200.0},
        // VC left empty: no sum, since a component is missing.
        {"VC missing",
         {{Q::VR, "199.95"}, {Q::VL, "313.9216"}, {Q::V, "200"}},
         std::nullopt,
         200.0},
        // An entry that is no number is left out like an empty one.
        {"VC unreadable",
         {{Q::VR, "199.95"}, {Q::VL, "313.9216"}, {Q::VC, "abc"}},
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        Entries entries;
        for (const auto& [q, text] : c.entries) {
            entries[q] = text;
        }
        const PhasorDiagram d = BuildPhasorDiagram(e, StudentValues(e, entries, NumberFormat{}));
        ASSERT_EQ(d.sum.has_value(), c.sumTip.has_value()) << c.what;
        EXPECT_EQ(d.voltageWave.empty(), !c.sumTip.has_value()) << c.what;
        if (c.sumTip) {
            ExpectTip(*d.sum, {Q::V, c.sumTip->x, c.sumTip->y}, c.what);
        }
        EXPECT_EQ(d.enteredTotal, c.entered) << c.what;
        // I is stated nowhere and typed nowhere here: no reference length, no current wave.
        EXPECT_FALSE(d.referencePhasor) << c.what;
        EXPECT_TRUE(d.currentWave.empty()) << c.what;
    }
}

// Before a check only what is stated is drawn: a phasor whose length or angle the student has
// still to find would give the answer away.
TEST(PhasorDiagram, TheStatedValuesAloneGiveNothingAway) {
    struct Case {
        const Row* row;
        bool referenceDrawn;
        bool totalShown;
    };
    // Series RLC states VS, so neither I nor V is known; pure inductor and parallel RLC state I,
    // the reference of the one and the total of the other.
    for (const Case& c : {Case{&kRows[5], false, false}, Case{&kRows[1], true, false},
                          Case{&kRows[6], false, true}}) {
        const std::string where(KindName(c.row->kind));
        const Exercise e = Solved(c.row->kind, c.row->stated);
        const PhasorDiagram d = BuildPhasorDiagram(e, GivenValues(e));
        EXPECT_TRUE(d.components.empty()) << where;
        EXPECT_FALSE(d.sum || d.thetaDegrees || d.relation) << where;
        EXPECT_TRUE(d.voltageWave.empty()) << where;
        EXPECT_EQ(d.referencePhasor.has_value(), c.referenceDrawn) << where;
        EXPECT_EQ(d.currentWave.empty(), !c.referenceDrawn) << where;
        EXPECT_EQ(d.enteredTotal.has_value(), c.totalShown) << where;
    }
}

} // namespace
} // namespace phasorama
