// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/kinds.h"
#include "phasorama/model.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;

std::vector<Quantity> QuantitiesOf(CircuitKind kind) {
    std::vector<Quantity> result;
    for (const Quantity q : kAllQuantities) {
        if (KindHasQuantity(kind, q)) {
            result.push_back(q);
        }
    }
    return result;
}

TEST(KindQuantities, MatchTheComponentsOfEachKind) {
    struct Row {
        CircuitKind kind;
        std::vector<Quantity> extra;
    };
    const std::vector<Row> rows = {
        {CircuitKind::PureResistor, {Q::R, Q::G, Q::VR, Q::IR}},
        {CircuitKind::PureInductor, {Q::L, Q::XL, Q::BL, Q::VL, Q::IL}},
        {CircuitKind::PureCapacitor, {Q::C, Q::XC, Q::BC, Q::VC, Q::IC}},
        {CircuitKind::ResistorInductor,
         {Q::R, Q::L, Q::XL, Q::G, Q::BL, Q::VR, Q::VL, Q::IR, Q::IL}},
        {CircuitKind::ResistorCapacitor,
         {Q::R, Q::C, Q::XC, Q::G, Q::BC, Q::VR, Q::VC, Q::IR, Q::IC}},
        {CircuitKind::SeriesRLC, {kComponentQuantities.begin(), kComponentQuantities.end()}},
        {CircuitKind::ParallelRLC, {kComponentQuantities.begin(), kComponentQuantities.end()}},
    };
    for (const Row& row : rows) {
        std::set<Quantity> expected(kCommonQuantities.begin(), kCommonQuantities.end());
        expected.insert(row.extra.begin(), row.extra.end());
        const auto actual = QuantitiesOf(row.kind);
        EXPECT_EQ(std::set<Quantity>(actual.begin(), actual.end()), expected) << KindName(row.kind);
        const PerQuantity<bool> table = KindQuantities(row.kind);
        for (const Quantity q : kAllQuantities) {
            EXPECT_EQ(table[q], expected.count(q) == 1) << KindName(row.kind);
        }
    }
}

TEST(Tables, EachKindsRow) {
    using C = Component;
    struct Row {
        CircuitKind kind;
        std::string_view name, picture;
        std::set<Component> components;
        Shape shape;
        std::optional<Component> leftOut;
    };
    const Row rows[] = {
        {CircuitKind::PureResistor, "pure resistor", "R", {C::Resistor}, Shape::Single, {}},
        {CircuitKind::PureInductor, "pure inductor", "L", {C::Inductor}, Shape::Single, {}},
        {CircuitKind::PureCapacitor, "pure capacitor", "C", {C::Capacitor}, Shape::Single, {}},
        {CircuitKind::ResistorInductor,
         "resistor-inductor",
         "RL",
         {C::Resistor, C::Inductor},
         Shape::Series,
         {}},
        {CircuitKind::ResistorCapacitor,
         "resistor-capacitor",
         "RC",
         {C::Resistor, C::Capacitor},
         Shape::Series,
         {}},
        {CircuitKind::SeriesRLC,
         "series RLC",
         "RLC1",
         {C::Resistor, C::Inductor, C::Capacitor},
         Shape::Series,
         C::Resistor},
        {CircuitKind::ParallelRLC,
         "parallel RLC",
         "RLC2",
         {C::Resistor, C::Inductor, C::Capacitor},
         Shape::Parallel,
         C::Resistor},
    };
    ASSERT_EQ(std::size(rows), kKindCount);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        const Row& row = rows[i];
        const KindInfo& info = KindInfoOf(row.kind);
        EXPECT_EQ(kAllKinds[i], row.kind);
        EXPECT_EQ(KindName(row.kind), row.name);
        EXPECT_EQ(KindPictureName(row.kind), row.picture);
        for (const Component c : {C::Resistor, C::Inductor, C::Capacitor}) {
            EXPECT_EQ(KindHasComponent(row.kind, c), row.components.count(c) == 1) << row.name;
        }
        EXPECT_EQ(info.shape, row.shape) << row.name;
        EXPECT_EQ(info.leftOutWithVoltageAndCurrent, row.leftOut) << row.name;
        EXPECT_TRUE(kAllKindsEnabled[row.kind]);
    }
}

TEST(Tables, EachRowSolvesItsOwnCircuit) {
    // 100 V across 30 ohms and 40 ohms of reactance at 50 Hz: the impedance tells which
    // quantities the row's solver was handed.
    const double L = 40.0 / (kTwoPi * 50.0);
    const double C = 1e6 / (kTwoPi * 50.0 * 40.0);
    struct Row {
        CircuitKind kind;
        double Z;
        PhaseRelation phase;
    };
    const Row rows[] = {
        {CircuitKind::PureResistor, 30, PhaseRelation::InPhase},
        {CircuitKind::PureInductor, 40, PhaseRelation::Lags},
        {CircuitKind::PureCapacitor, 40, PhaseRelation::Leads},
        {CircuitKind::ResistorInductor, 50, PhaseRelation::Lags},
        {CircuitKind::ResistorCapacitor, 50, PhaseRelation::Leads},
        {CircuitKind::SeriesRLC, 30, PhaseRelation::InPhase},
        {CircuitKind::ParallelRLC, 30, PhaseRelation::InPhase},
    };
    for (const Row& row : rows) {
        PerQuantity<double> v{};
        v[Q::V] = 100;
        v[Q::F] = 50;
        v[Q::R] = 30;
        v[Q::L] = L;
        v[Q::C] = C;
        for (const Quantity q : {Q::R, Q::L, Q::C}) {
            if (!KindHasQuantity(row.kind, q)) {
                v[q] = 0;
            }
        }
        PhaseRelation phase = PhaseRelation::InPhase;
        if (row.phase == PhaseRelation::InPhase) {
            phase = PhaseRelation::Leads; // so that writing it is seen
        }
        KindInfoOf(row.kind).solve(v, phase);
        EXPECT_NEAR(v[Q::Z], row.Z, 1e-9) << KindName(row.kind);
        EXPECT_EQ(phase, row.phase) << KindName(row.kind);
    }
}

TEST(Tables, KindNumbersOutsideTheTableAreNoKind) {
    CircuitKind kind = CircuitKind::SeriesRLC;
    EXPECT_FALSE(KindFromNumber(0, kind));
    EXPECT_FALSE(KindFromNumber(static_cast<int>(kKindCount) + 1, kind));
    EXPECT_EQ(kind, CircuitKind::SeriesRLC);
    ASSERT_TRUE(KindFromNumber(4, kind));
    EXPECT_EQ(kind, CircuitKind::ResistorInductor);
}

TEST(Tables, QuantityNamesAreThoseOfTheControls) {
    EXPECT_EQ(QuantityName(Q::VS), "VS");
    EXPECT_EQ(QuantityName(Q::F), "F");
    EXPECT_EQ(QuantityName(Q::BL), "BL");
    EXPECT_EQ(QuantityName(Q::P), "P");
    EXPECT_EQ(IndexOf(Q::BL) + 1, IndexOf(Q::BC));
}

} // namespace
} // namespace phasorama
