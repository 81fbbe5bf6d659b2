// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/formulas.h"
#include "phasorama/generation.h"
#include "phasorama/solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>

namespace phasorama {
namespace {

using Q = Quantity;

KindSet Only(CircuitKind kind) {
    KindSet enabled{};
    enabled[kind] = true;
    return enabled;
}

bool Close(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b)) + 1e-12;
}

// Every formula of every box, held against the solution of many generated exercises: each
// asked box has exactly one formula, and it gives the engine's value from the other values.
TEST(Formulas, GiveTheEngineSolutionOfEveryAskedBox) {
    std::set<const Formula*> used;
    for (const CircuitKind kind : kAllKinds) {
        RandomSource random(1000 + static_cast<std::uint32_t>(IndexOf(kind)));
        for (int i = 0; i < 300; ++i) {
            const Exercise e =
                GenerateExercise(random, Only(kind), NumberFormat{".", ","}).exercise;
            const FormulaInputs inputs = FormulaInputsOf(e);
            for (const Quantity q : kAllQuantities) {
                const Formula* formula = FormulaFor(e, q);
                const bool asked = KindHasQuantity(kind, q) && !e.given[q];
                ASSERT_EQ(formula != nullptr, asked)
                    << KindName(kind) << ", " << QuantityName(q) << ", exercise " << i;
                if (formula == nullptr) {
                    continue;
                }
                used.insert(formula);
            }
            // Every row that holds in the exercise, its own formulas and the other routes,
            // gives the engine's value from the other values.
            for (const Formula& formula : FormulaTable()) {
                if (!AppliesTo(formula, e) || !KindHasQuantity(kind, formula.quantity)) {
                    continue;
                }
                const double value = formula.evaluate(inputs);
                EXPECT_TRUE(Close(value, e.solution[formula.quantity]))
                    << KindName(kind) << ", " << formula.text << ": " << value << " but the "
                    << "solution holds " << e.solution[formula.quantity] << " (exercise " << i
                    << ")";
            }
        }
    }
    // A row that no exercise reaches is either dead or hidden behind an earlier row; another
    // route is never a box's own formula.
    for (const Formula& formula : FormulaTable()) {
        EXPECT_EQ(used.contains(&formula), formula.when != Situation::AnotherRoute) << formula.text;
    }
}

// The shape of the circuit decides the formula; the help shows one exercise per kind, these
// are the ways of finding a box that it does not show.
TEST(Formulas, FollowTheShapeAndTheStatement) {
    struct Row {
        CircuitKind kind;
        std::set<Quantity> given;
        Quantity asked;
        std::string_view text;
    };
    const Row rows[] = {
        {CircuitKind::PureInductor, {Q::VS, Q::I, Q::F}, Q::L, "L = XL / (6.28 \u00B7 f)"},
        {CircuitKind::PureInductor, {Q::VS, Q::I, Q::F}, Q::XL, "XL = V / I"},
        {CircuitKind::PureCapacitor, {Q::VS, Q::I, Q::T}, Q::XC, "XC = V / I"},
        {CircuitKind::PureCapacitor, {Q::VS, Q::I, Q::T}, Q::F, "f = 1 / T"},
        {CircuitKind::ResistorCapacitor,
         {Q::VS, Q::I, Q::F, Q::R},
         Q::XC,
         "XC = \u221A(Z\u00B2 - R\u00B2)"},
        {CircuitKind::ResistorCapacitor,
         {Q::VS, Q::I, Q::F, Q::R},
         Q::C,
         "C = 10\u2076 / (6.28 \u00B7 f \u00B7 XC)"},
        {CircuitKind::ResistorInductor,
         {Q::VS, Q::I, Q::F, Q::R},
         Q::XL,
         "XL = \u221A(Z\u00B2 - R\u00B2)"},
        {CircuitKind::ResistorInductor,
         {Q::VS, Q::I, Q::F, Q::L},
         Q::XL,
         "XL = 6.28 \u00B7 f \u00B7 L"},
        {CircuitKind::SeriesRLC,
         {Q::VS, Q::I, Q::F, Q::L, Q::C},
         Q::R,
         "R = \u221A(Z\u00B2 - (XL - XC)\u00B2)"},
        {CircuitKind::SeriesRLC, {Q::VS, Q::F, Q::R, Q::L, Q::C}, Q::Y, "Y = 1 / Z"},
        {CircuitKind::ParallelRLC,
         {Q::VS, Q::F, Q::R, Q::L, Q::C},
         Q::Y,
         "Y = \u221A(G\u00B2 + (BL - BC)\u00B2)"},
        {CircuitKind::ParallelRLC, {Q::VS, Q::I, Q::F, Q::L, Q::C}, Q::Y, "Y = 1 / Z"},
        {CircuitKind::ParallelRLC, {Q::VS, Q::I, Q::F, Q::L, Q::C}, Q::Z, "Z = V / I"},
        {CircuitKind::ParallelRLC,
         {Q::VS, Q::I, Q::F, Q::L, Q::C},
         Q::G,
         "G = \u221A(Y\u00B2 - (BL - BC)\u00B2)"},
        {CircuitKind::ParallelRLC, {Q::VS, Q::I, Q::F, Q::L, Q::C}, Q::R, "R = 1 / G"},
        {CircuitKind::ParallelRLC, {Q::VS, Q::F, Q::R, Q::L, Q::C}, Q::V, "V = VS"},
        {CircuitKind::ParallelRLC, {Q::VS, Q::R, Q::L, Q::C}, Q::V, "V = 0.707 \u00B7 VS"},
        {CircuitKind::ParallelRLC, {Q::VS, Q::R, Q::L, Q::C}, Q::F, "f = \u03C9 / 6.28"},
    };
    for (const Row& row : rows) {
        Exercise e;
        e.kind = row.kind;
        for (const Quantity q : row.given) {
            e.given[q] = true;
        }
        // As generation states it: only the sine gives neither f nor T.
        e.supply = !e.given[Q::VS]                    ? SupplyVariant::Current
                   : !e.given[Q::F] && !e.given[Q::T] ? SupplyVariant::Sine
                                                      : SupplyVariant::RmsVoltage;
        const Formula* formula = FormulaFor(e, row.asked);
        ASSERT_NE(formula, nullptr) << KindName(row.kind) << ", " << QuantityName(row.asked);
        EXPECT_EQ(formula->text, row.text) << KindName(row.kind);
    }
}

TEST(Formulas, NoneForAStatedBoxOrOneOutsideTheCircuit) {
    Exercise e;
    e.kind = CircuitKind::ResistorInductor;
    e.given[Q::F] = true;
    e.given[Q::VS] = true;
    EXPECT_EQ(FormulaFor(e, Q::F), nullptr);
    EXPECT_EQ(FormulaFor(e, Q::VS), nullptr);
    EXPECT_EQ(FormulaFor(e, Q::XC), nullptr);
    EXPECT_EQ(FormulaFor(e, Q::IC), nullptr);
}

} // namespace
} // namespace phasorama
