// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/kinds.h"
#include "phasorama/model.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;

// Asks KindHasQuantity about each quantity in turn, in the order of kAllQuantities. The test below
// checks this answer and the table from KindQuantities separately, so the two cannot drift apart.
std::vector<Quantity> QuantitiesOf(CircuitKind kind) {
    std::vector<Quantity> result;
    for (const Quantity q : kAllQuantities) {
        if (KindHasQuantity(kind, q)) {
            result.push_back(q);
        }
    }
    return result;
}

// Expects a kind to have the common quantities plus those of its own components. A pure resistor
// has 8 common ones plus R, G, VR and IR, 12 in all; the two RLC kinds have all 22.
TEST(KindQuantities, MatchTheComponentsOfEachKind) {
    struct Row {
        CircuitKind kind;
        // Only what the kind has beyond kCommonQuantities, which the loop adds to every row.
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
        // Compared as sets, so the order in which the quantities are listed does not matter here.
        EXPECT_EQ(std::set<Quantity>(actual.begin(), actual.end()), expected) << KindName(row.kind);
        const PerQuantity<bool> table = KindQuantities(row.kind);
        for (const Quantity q : kAllQuantities) {
            // The count is 0 or 1, so this also fails when the table marks a quantity that the
            // kind should not have.
            EXPECT_EQ(table[q], expected.count(q) == 1) << KindName(row.kind);
        }
    }
}

// The rows must stand in the order of kAllKinds, because the loop compares the two by index. A new
// kind needs its row at the same position in both.
TEST(Tables, EachKindsRow) {
    using C = Component;
    struct Row {
        CircuitKind kind;
        std::string_view name, picture;
        std::set<Component> components;
        Shape shape;
        // Set to the resistor for the two RLC kinds and empty for the others. An empty optional
        // equals only another empty one, so a component set by mistake for a simpler kind fails.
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
    // This has to stop the test, not just report: the loop below runs to kKindCount and would read
    // past the end of a shorter rows array.
    ASSERT_EQ(std::size(rows), kKindCount)
        << "every kind needs its row here too, in tests/engine/model_test.cpp";
    for (std::size_t i = 0; i < kKindCount; ++i) {
        const Row& row = rows[i];
        const KindInfo& info = KindInfoOf(row.kind);
        EXPECT_EQ(kAllKinds[i], row.kind);
        EXPECT_EQ(KindName(row.kind), row.name);
        EXPECT_EQ(KindPictureName(row.kind), row.picture);
        // Goes through all three components, not only those of the row, so that one too many is
        // noticed as well.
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
    // About 79.6 µF; the factor 1e6 is there because C is held in microfarads.
    const double C = 1e6 / (kTwoPi * 50.0 * 40.0);
    struct Row {
        CircuitKind kind;
        double Z;
        PhaseRelation phase;
    };
    // With both R and one reactance, Z is √(30² + 40²) = 50. In the RLC rows the equal reactances
    // cancel: in series 40 - 40 = 0 leaves R = 30, and in parallel BL - BC = 0 leaves Y = G =
    // 1/30, so Z is 30 again.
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
        // Everything not set below stays 0, so the solver has to find Z from V, F and the
        // components alone.
        PerQuantity<double> v{};
        v[Q::V] = 100;
        v[Q::F] = 50;
        v[Q::R] = 30;
        v[Q::L] = L;
        v[Q::C] = C;
        // Takes away the components the kind lacks, so a row that is wired to another kind's
        // solver works with zeros and cannot reach its Z by way of them.
        for (const Quantity q : {Q::R, Q::L, Q::C}) {
            if (!KindHasQuantity(row.kind, q)) {
                v[q] = 0;
            }
        }
        // The start value must differ from the expected one in each row, or a solver that never
        // writes the phase would pass. InPhase does for the Lags and Leads rows.
        PhaseRelation phase = PhaseRelation::InPhase;
        if (row.phase == PhaseRelation::InPhase) {
            phase = PhaseRelation::Leads; // so that writing it is seen
        }
        KindInfoOf(row.kind).solve(v, phase);
        EXPECT_NEAR(v[Q::Z], row.Z, 1e-9) << KindName(row.kind);
        EXPECT_EQ(phase, row.phase) << KindName(row.kind);
    }
}

// Kind numbers count from 1, so 0 and kKindCount + 1 are the nearest numbers outside on either
// side.
TEST(Tables, KindNumbersOutsideTheTableAreNoKind) {
    CircuitKind kind = CircuitKind::SeriesRLC;
    EXPECT_FALSE(KindFromNumber(0, kind));
    EXPECT_FALSE(KindFromNumber(static_cast<int>(kKindCount) + 1, kind));
    // A refused number must leave the caller's kind as it was. SeriesRLC also differs from the
    // kind that number 4 gives, so the successful call below has to write it.
    EXPECT_EQ(kind, CircuitKind::SeriesRLC);
    ASSERT_TRUE(KindFromNumber(4, kind));
    EXPECT_EQ(kind, CircuitKind::ResistorInductor);
}

// The quantity table as the window, the phasor diagram and a screen reader use it, spelled out
// apart from it: a unit or a group that slips in the table changes the texts the window tests
// derive from it, and shows here.
TEST(Tables, EachQuantitysRow) {
    using C = Component;
    struct Row {
        Quantity quantity;
        std::string_view caption, symbol, words;
        std::optional<Component> component;
        bool givable;
    };
    const Row rows[] = {
        {Q::VS, "VS", "V", "volts", {}, true},
        {Q::F, "f", "Hz", "hertz", {}, true},
        {Q::T, "T", "s", "seconds", {}, true},
        {Q::R, "R", "\u03A9", "ohms", C::Resistor, true},
        {Q::L, "L", "H", "henry", C::Inductor, true},
        {Q::C, "C", "\u00B5F", "microfarads", C::Capacitor, true},
        {Q::XL, "XL", "\u03A9", "ohms", C::Inductor, false},
        {Q::XC, "XC", "\u03A9", "ohms", C::Capacitor, false},
        {Q::Z, "Z", "\u03A9", "ohms", {}, false},
        {Q::G, "G", "S", "siemens", C::Resistor, false},
        {Q::BL, "BL", "S", "siemens", C::Inductor, false},
        {Q::BC, "BC", "S", "siemens", C::Capacitor, false},
        {Q::Y, "Y", "S", "siemens", {}, false},
        {Q::VR, "VR", "V", "volts", C::Resistor, false},
        {Q::VL, "VL", "V", "volts", C::Inductor, false},
        {Q::VC, "VC", "V", "volts", C::Capacitor, false},
        {Q::V, "V", "V", "volts", {}, false},
        {Q::IR, "IR", "A", "amperes", C::Resistor, false},
        {Q::IL, "IL", "A", "amperes", C::Inductor, false},
        {Q::IC, "IC", "A", "amperes", C::Capacitor, false},
        {Q::I, "I", "A", "amperes", {}, true},
        {Q::P, "\u03B8", "\u00B0", "degrees", {}, false},
    };
    // The loop below visits only the rows written here, so without this count a new quantity would
    // go unchecked without a failure.
    ASSERT_EQ(std::size(rows), kQuantityCount)
        << "every quantity needs its row here too, in tests/engine/model_test.cpp";
    for (const Row& row : rows) {
        const QuantityInfo& info = QuantityInfoOf(row.quantity);
        EXPECT_EQ(info.quantity, row.quantity);
        EXPECT_EQ(info.caption, row.caption) << info.name;
        EXPECT_EQ(info.unit.symbol, row.symbol) << info.name;
        EXPECT_EQ(info.unit.words, row.words) << info.name;
        EXPECT_EQ(ComponentOf(row.quantity), row.component) << info.name;
        // The group has no column of its own: a quantity that belongs to a component must be in
        // the Component group, and one without must be Common.
        EXPECT_EQ(info.group, row.component ? QuantityGroup::Component : QuantityGroup::Common)
            << info.name;
        EXPECT_EQ(IsGivable(row.quantity), row.givable) << info.name;
    }
    // The rows above with an empty component number 8 and the others 14, together the 22
    // quantities of the table.
    EXPECT_EQ(kCommonQuantities.size(), 8U);
    EXPECT_EQ(kComponentQuantities.size(), 14U);
    // Compared as vectors, so the order counts too. The extra parentheses keep the preprocessor
    // from taking the commas inside the braces as separators of macro arguments.
    EXPECT_EQ((std::vector<Quantity>(kGivableQuantities.begin(), kGivableQuantities.end())),
              (std::vector<Quantity>{Q::VS, Q::F, Q::T, Q::R, Q::L, Q::C, Q::I}));
}

// The name is not the caption: the quantity shown as f is named F, and the one shown as θ is named
// P.
TEST(Tables, QuantityNamesAreThoseOfTheControls) {
    EXPECT_EQ(QuantityName(Q::VS), "VS");
    EXPECT_EQ(QuantityName(Q::F), "F");
    EXPECT_EQ(QuantityName(Q::BL), "BL");
    EXPECT_EQ(QuantityName(Q::P), "P");
    // BC must come directly after BL in the numbering; a quantity put between them fails here.
    EXPECT_EQ(IndexOf(Q::BL) + 1, IndexOf(Q::BC));
}

} // namespace
} // namespace phasorama
