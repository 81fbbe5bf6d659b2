#include "phasorama/model.h"

#include <gtest/gtest.h>

#include <set>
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

TEST(Tables, NamesPicturesAndMenuCaptions) {
    struct Row {
        CircuitKind kind;
        std::string_view name, picture, menu;
    };
    const Row rows[] = {
        {CircuitKind::PureResistor, "pure resistor", "R", "R circuits"},
        {CircuitKind::PureInductor, "pure inductor", "L", "L circuits"},
        {CircuitKind::PureCapacitor, "pure capacitor", "C", "C circuits"},
        {CircuitKind::ResistorInductor, "resistor-inductor", "RL", "RL circuits"},
        {CircuitKind::ResistorCapacitor, "resistor-capacitor", "RC", "RC circuits"},
        {CircuitKind::SeriesRLC, "series RLC", "RLC1", "Series RLC"},
        {CircuitKind::ParallelRLC, "parallel RLC", "RLC2", "Parallel RLC"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(KindName(row.kind), row.name);
        EXPECT_EQ(KindPictureName(row.kind), row.picture);
        EXPECT_EQ(KindMenuCaption(row.kind), row.menu);
    }
}

TEST(Tables, KindNumbersOutsideOneToSevenAreNoKind) {
    CircuitKind kind = CircuitKind::SeriesRLC;
    EXPECT_FALSE(KindFromNumber(0, kind));
    EXPECT_FALSE(KindFromNumber(8, kind));
    EXPECT_EQ(kind, CircuitKind::SeriesRLC);
    ASSERT_TRUE(KindFromNumber(4, kind));
    EXPECT_EQ(kind, CircuitKind::ResistorInductor);
}

TEST(Tables, CaptionsAndHintsKeepTheirSigns) {
    EXPECT_EQ(QuantityCaption(Q::F), "f");
    EXPECT_EQ(QuantityCaption(Q::P), "θ");
    EXPECT_EQ(QuantityHint(Q::P), "Phase angle (º)");
    EXPECT_EQ(QuantityHint(Q::C), "Capacitance (µF)");
    EXPECT_EQ(QuantityHint(Q::R), "Resistance (Ω)");
    EXPECT_EQ(QuantityName(Q::BL), "BL");
    EXPECT_EQ(IndexOf(Q::BL) + 1, IndexOf(Q::BC));
}

TEST(Tables, PhaseItemsFollowThePhaseValues) {
    EXPECT_EQ(PhaseItemText(PhaseRelation::InPhase), "in phase");
    EXPECT_EQ(PhaseItemText(PhaseRelation::Leads), "leads");
    EXPECT_EQ(PhaseItemText(PhaseRelation::Lags), "lags");
}

} // namespace
} // namespace phasorama
