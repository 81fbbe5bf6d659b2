// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/checking.h"
#include "phasorama/numbers.h"
#include "phasorama/solvers.h"
#include "phasorama/statistics.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;
using K = CircuitKind;

using testing::Solved;
using testing::Stated;

// Every asked box filled with the right value, as the program would show it.
Entries RightEntries(const Exercise& e) {
    Entries entries;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(e, q)) {
            entries[q] = FormatResult(e.solution[q], NumberFormat{".", ","});
        }
    }
    return entries;
}

// A test of four checked questions, each through the real check of typed entries.
TEST(TestStatistics, CountAScriptedTest) {
    // RL with VS, I, f and L stated: R asked. Series RLC and pure resistor ask VS or I.
    const Exercise rl =
        Solved(K::ResistorInductor, {{Q::VS, 120}, {Q::I, 1.5}, {Q::F, 50}, {Q::L, 0.1}});
    const Exercise rlc =
        Solved(K::SeriesRLC, {{Q::VS, 200}, {Q::F, 50}, {Q::R, 100}, {Q::L, 0.5}, {Q::C, 20}});
    const Exercise resistor = Solved(K::PureResistor, {{Q::I, 2.3}, {Q::F, 50}, {Q::R, 100}});

    TestStatistics statistics;
    const NumberFormat format;
    // 1: all right.
    statistics.Record(rl, CheckAnswers(rl, RightEntries(rl), rl.phase, format));
    // 2: XL from f instead of ω.
    Entries fForOmega = RightEntries(rl);
    fForOmega[Q::XL] = "5";
    statistics.Record(rl, CheckAnswers(rl, fForOmega, rl.phase, format));
    // 3: every value right, the phase wrong.
    statistics.Record(rlc, CheckAnswers(rlc, RightEntries(rlc), PhaseRelation::Lags, format));
    // 4: nothing typed and the wrong phase.
    statistics.Record(resistor, CheckAnswers(resistor, Entries{}, PhaseRelation::Lags, format));

    EXPECT_EQ(statistics.Total(), (KindTally{4, 1}));
    EXPECT_EQ(statistics.OfKind(K::ResistorInductor), (KindTally{2, 1}));
    EXPECT_EQ(statistics.OfKind(K::SeriesRLC), (KindTally{1, 0}));
    EXPECT_EQ(statistics.OfKind(K::PureResistor), (KindTally{1, 0}));
    EXPECT_EQ(statistics.OfKind(K::ParallelRLC), (KindTally{0, 0}));

    struct Row {
        Quantity quantity;
        Tally expected;
    };
    const Row rows[] = {
        {Q::XL, {3, 1}},                 // both RL questions and the series one; wrong once
        {Q::Z, {4, 1}},                  // every question; wrong where nothing was typed
        {Q::P, {4, 1}},  {Q::R, {2, 0}}, // asked in RL only, where it was not stated
        {Q::I, {1, 0}},                  // stated in RL and in the resistor circuit
        {Q::VS, {1, 1}},                 // asked only where the current is stated alone
        {Q::XC, {1, 0}}, {Q::F, {0, 0}}, // always stated here
        {Q::IC, {1, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(statistics.OfQuantity(row.quantity), row.expected) << QuantityName(row.quantity);
    }
    EXPECT_EQ(statistics.OfPhase(), (Tally{4, 2}));

    statistics.Clear();
    EXPECT_EQ(statistics.Total(), (KindTally{0, 0}));
    EXPECT_EQ(statistics.OfQuantity(Q::Z), (Tally{0, 0}));
    EXPECT_EQ(statistics.OfPhase(), (Tally{0, 0}));
}

} // namespace
} // namespace phasorama
