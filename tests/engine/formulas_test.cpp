// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/formulas.h"
#include "phasorama/generation.h"
#include "phasorama/solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;

// Checks the table of formulas from two sides. Generated exercises show that the formula
// FormulaFor picks for an asked box reproduces the engine's solution, and that each row of
// FormulaTable gets picked at some point. Hand-built exercises then pin the exact text chosen for
// particular combinations of circuit kind, stated quantities and supply. The last test covers the
// boxes that must have no formula.
KindSet Only(CircuitKind kind) {
    KindSet enabled{};
    enabled[kind] = true;
    return enabled;
}

bool Close(double a, double b) {
    // The relative part suits values from small capacitances to large impedances: around 1000 it
    // allows a difference of 0.000001. The absolute part matters near 0, where the relative part
    // shrinks to nothing. A NaN on either side makes the comparison false.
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

// Every statement generation can make, written out rather than drawn: each kind, each supply,
// f or T, the supply voltage with or without the current and, with both, each component that
// can be left out. Every box the statement asks has its formula, and working from the stated
// boxes reaches each one, so a box without its row is named here at once.
struct Statement {
    CircuitKind kind;
    SupplyVariant supply;
    bool periodGiven;
    bool currentWithVoltage;
    std::optional<Component> leftOut;
};

std::vector<Statement> EveryStatement() {
    std::vector<Statement> statements;
    for (const KindInfo& row : kKinds) {
        for (const SupplyVariant supply :
             {SupplyVariant::Current, SupplyVariant::Sine, SupplyVariant::RmsVoltage}) {
            for (const bool period : {false, true}) {
                if (period && supply == SupplyVariant::Sine) {
                    continue; // a sine states ω, from which f follows
                }
                statements.push_back({row.kind, supply, period, false, std::nullopt});
                if (supply == SupplyVariant::Current) {
                    continue;
                }
                for (const Component c :
                     {Component::Resistor, Component::Inductor, Component::Capacitor}) {
                    const bool mayBeLeftOut = row.leftOutWithVoltageAndCurrent
                                                  ? *row.leftOutWithVoltageAndCurrent == c
                                                  : row.components[c];
                    if (mayBeLeftOut) {
                        statements.push_back({row.kind, supply, period, true, c});
                    }
                }
            }
        }
    }
    return statements;
}

Exercise Stating(const Statement& statement) {
    Exercise e;
    e.kind = statement.kind;
    e.supply = statement.supply;
    if (statement.supply != SupplyVariant::Sine) {
        e.given[statement.periodGiven ? Q::T : Q::F] = true;
    }
    e.given[Q::VS] = statement.supply != SupplyVariant::Current;
    e.given[Q::I] = statement.supply == SupplyVariant::Current || statement.currentWithVoltage;
    for (const auto& [component, q] :
         {std::pair{Component::Resistor, Q::R}, std::pair{Component::Inductor, Q::L},
          std::pair{Component::Capacitor, Q::C}}) {
        e.given[q] = KindHasComponent(statement.kind, component) && statement.leftOut != component;
    }
    return e;
}

TEST(Formulas, EveryAskedBoxOfEveryStatementHasItsFormula) {
    for (const Statement& statement : EveryStatement()) {
        const Exercise e = Stating(statement);
        std::string stated;
        for (const Quantity q : kAllQuantities) {
            stated += e.given[q] ? " " + std::string(QuantityName(q)) : "";
        }
        for (const Quantity q : kAllQuantities) {
            if (IsAsked(e, q)) {
                EXPECT_NE(FormulaFor(e, q), nullptr)
                    << "no row of engine/src/formulas.cpp finds " << QuantityName(q) << " in "
                    << KindName(e.kind) << " stating" << stated;
            }
        }
        const std::optional<Quantity> unreached = FirstUnreachedBox(e);
        EXPECT_FALSE(unreached.has_value())
            << QuantityName(unreached.value_or(Q::VS)) << " in " << KindName(e.kind) << " stating"
            << stated << " cannot be worked from the stated boxes";
    }
}

// Generation gives up on a statement that cannot be worked, and says which box it is.
TEST(Formulas, AnUnreachedBoxIsNamed) {
    Exercise e;
    e.kind = CircuitKind::ResistorInductor;
    e.supply = SupplyVariant::RmsVoltage;
    e.given[Q::F] = true;
    e.given[Q::VS] = true;
    e.given[Q::L] = true;
    // Without R or I nothing but XL and BL follows; the first box in order that stays out of
    // reach is R.
    EXPECT_EQ(FirstUnreachedBox(e), Q::R);
    const GenerationFailed failed(e.kind, FirstUnreachedBox(e));
    EXPECT_EQ(std::string(failed.what()), "no resistor-inductor exercise passed in " +
                                              std::to_string(kMaxAttempts) +
                                              " attempts: no formula reaches the box R");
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
        // Only the kind, the stated flags and the supply are filled in. No numbers are needed,
        // because the formula is compared by its text and not evaluated.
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
    // F and VS belong to the circuit but are stated; XC and IC are not stated, but a resistor with
    // an inductor has neither.
    EXPECT_EQ(FormulaFor(e, Q::F), nullptr);
    EXPECT_EQ(FormulaFor(e, Q::VS), nullptr);
    EXPECT_EQ(FormulaFor(e, Q::XC), nullptr);
    EXPECT_EQ(FormulaFor(e, Q::IC), nullptr);
}

} // namespace
} // namespace phasorama
