// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The circuit kinds: one row each, and everything the program derives from the rows.
//
// A new kind is a new CircuitKind value and a row here; its diagram, its worked example in the
// electronics help and its item in the Circuits menu are checked against this table by the
// tests of the data files and of the window.
#pragma once

#include "phasorama/model.h"
#include "phasorama/solvers.h"
#include "phasorama/translatable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace phasorama {

// Which of resistor, inductor and capacitor a circuit holds, indexed by Component.
struct ComponentSet {
    std::array<bool, kComponentCount> present{};

    constexpr bool& operator[](Component c) { return present[static_cast<std::size_t>(c)]; }
    constexpr bool operator[](Component c) const { return present[static_cast<std::size_t>(c)]; }
};

// How the components are joined: what the branches of the circuit share.
enum class Shape : std::uint8_t {
    Single,   // one component
    Series,   // every component carries the whole current
    Parallel, // every branch has the whole voltage
};

// Computes, in place, those of the kind's quantities that hold exactly 0.
using KindSolver = void (*)(PerQuantity<double>& values, PhaseRelation& phase);

struct KindInfo {
    CircuitKind kind;
    // In the exercise's heading; translated by the window.
    std::string_view name;
    // The Circuits menu's item, "&" before its key letter, which also names the kind's row of
    // the statistics; translated by the window.
    std::string_view menuItem;
    // Names the kind's diagram (DiagramFile in data_files.h) and the Circuits menu's item,
    // "mCircuits" + pictureName.
    std::string_view pictureName;
    ComponentSet components;
    Shape shape;
    KindSolver solve;
    // The component asked when the supply voltage and the current are both stated; without
    // one, it is drawn among the kind's components.
    std::optional<Component> leftOutWithVoltageAndCurrent;
};

namespace kind_table {

constexpr ComponentSet kR{{true, false, false}};
constexpr ComponentSet kL{{false, true, false}};
constexpr ComponentSet kC{{false, false, true}};
constexpr ComponentSet kRL{{true, true, false}};
constexpr ComponentSet kRC{{true, false, true}};
constexpr ComponentSet kRLC{{true, true, true}};

} // namespace kind_table

// Rows in CircuitKind order, the first being kind 1.
inline constexpr std::array kKinds = {
    KindInfo{CircuitKind::PureResistor, PHASORAMA_TRANSLATABLE("CircuitKind", "pure resistor"),
             PHASORAMA_TRANSLATABLE("CircuitKind", "&R circuits"), "R", kind_table::kR,
             Shape::Single,
             [](PerQuantity<double>& v, PhaseRelation& phase) {
                 using Q = Quantity;
                 SolveR(v[Q::V], v[Q::I], v[Q::R], v[Q::Z], v[Q::P], phase);
             },
             std::nullopt},
    KindInfo{CircuitKind::PureInductor, PHASORAMA_TRANSLATABLE("CircuitKind", "pure inductor"),
             PHASORAMA_TRANSLATABLE("CircuitKind", "&L circuits"), "L", kind_table::kL,
             Shape::Single,
             [](PerQuantity<double>& v, PhaseRelation& phase) {
                 using Q = Quantity;
                 SolveL(v[Q::V], v[Q::I], v[Q::F], v[Q::L], v[Q::XL], v[Q::Z], v[Q::P], phase);
             },
             std::nullopt},
    KindInfo{CircuitKind::PureCapacitor, PHASORAMA_TRANSLATABLE("CircuitKind", "pure capacitor"),
             PHASORAMA_TRANSLATABLE("CircuitKind", "&C circuits"), "C", kind_table::kC,
             Shape::Single,
             [](PerQuantity<double>& v, PhaseRelation& phase) {
                 using Q = Quantity;
                 SolveC(v[Q::V], v[Q::I], v[Q::F], v[Q::C], v[Q::XC], v[Q::Z], v[Q::P], phase);
             },
             std::nullopt},
    KindInfo{
        CircuitKind::ResistorInductor, PHASORAMA_TRANSLATABLE("CircuitKind", "resistor-inductor"),
        PHASORAMA_TRANSLATABLE("CircuitKind", "RL c&ircuits"), "RL", kind_table::kRL, Shape::Series,
        [](PerQuantity<double>& v, PhaseRelation& phase) {
            using Q = Quantity;
            SolveRL(v[Q::V], v[Q::I], v[Q::F], v[Q::R], v[Q::L], v[Q::XL], v[Q::Z], v[Q::P], phase);
        },
        std::nullopt},
    KindInfo{
        CircuitKind::ResistorCapacitor, PHASORAMA_TRANSLATABLE("CircuitKind", "resistor-capacitor"),
        PHASORAMA_TRANSLATABLE("CircuitKind", "RC circ&uits"), "RC", kind_table::kRC, Shape::Series,
        [](PerQuantity<double>& v, PhaseRelation& phase) {
            using Q = Quantity;
            SolveRC(v[Q::V], v[Q::I], v[Q::F], v[Q::R], v[Q::C], v[Q::XC], v[Q::Z], v[Q::P], phase);
        },
        std::nullopt},
    KindInfo{CircuitKind::SeriesRLC, PHASORAMA_TRANSLATABLE("CircuitKind", "series RLC"),
             PHASORAMA_TRANSLATABLE("CircuitKind", "&Series RLC"), "RLC1", kind_table::kRLC,
             Shape::Series,
             [](PerQuantity<double>& v, PhaseRelation& phase) {
                 using Q = Quantity;
                 SolveSeriesRLC(v[Q::V], v[Q::I], v[Q::F], v[Q::R], v[Q::L], v[Q::C], v[Q::XL],
                                v[Q::XC], v[Q::Z], v[Q::P], phase);
             },
             Component::Resistor},
    KindInfo{CircuitKind::ParallelRLC, PHASORAMA_TRANSLATABLE("CircuitKind", "parallel RLC"),
             PHASORAMA_TRANSLATABLE("CircuitKind", "&Parallel RLC"), "RLC2", kind_table::kRLC,
             Shape::Parallel,
             [](PerQuantity<double>& v, PhaseRelation& phase) {
                 using Q = Quantity;
                 SolveParallelRLC(v[Q::V], v[Q::I], v[Q::F], v[Q::R], v[Q::L], v[Q::C], v[Q::XL],
                                  v[Q::XC], v[Q::Z], v[Q::P], phase);
             },
             Component::Resistor},
};

inline constexpr std::size_t kKindCount = kKinds.size();

constexpr std::size_t IndexOf(CircuitKind k) {
    return static_cast<std::size_t>(k) - 1;
}

constexpr bool RowsFollowTheKinds() {
    for (std::size_t i = 0; i < kKindCount; ++i) {
        if (IndexOf(kKinds[i].kind) != i || kKinds[i].pictureName.empty() ||
            kKinds[i].name.empty() || kKinds[i].menuItem.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowTheKinds(), "every kind needs its row, in CircuitKind order");

constexpr const KindInfo& KindInfoOf(CircuitKind kind) {
    return kKinds[IndexOf(kind)];
}

template <typename T> struct PerKind {
    std::array<T, kKindCount> items{};

    constexpr T& operator[](CircuitKind k) { return items[IndexOf(k)]; }
    constexpr const T& operator[](CircuitKind k) const { return items[IndexOf(k)]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    friend constexpr bool operator==(const PerKind&, const PerKind&) = default;
};

// Every kind in order, for range-for loops.
inline constexpr std::array<CircuitKind, kKindCount> kAllKinds = [] {
    std::array<CircuitKind, kKindCount> kinds{};
    std::transform(kKinds.begin(), kKinds.end(), kinds.begin(),
                   [](const KindInfo& row) { return row.kind; });
    return kinds;
}();

// Which kinds the test may draw.
using KindSet = PerKind<bool>;

inline constexpr KindSet kAllKindsEnabled = [] {
    KindSet all;
    std::fill(all.begin(), all.end(), true);
    return all;
}();

// The kind numbered 1 to kKindCount, or false for any other number.
bool KindFromNumber(int number, CircuitKind& kind);

bool AnyKindEnabled(const KindSet& kinds);

std::string_view KindName(CircuitKind kind);
std::string_view KindPictureName(CircuitKind kind);

bool KindHasComponent(CircuitKind kind, Component component);
// Whether q belongs to circuits of this kind.
bool KindHasQuantity(CircuitKind kind, Quantity q);
PerQuantity<bool> KindQuantities(CircuitKind kind);

// Whether q's box is asked in this exercise: part of the circuit and not stated.
bool IsAsked(const Exercise& exercise, Quantity q);

} // namespace phasorama
