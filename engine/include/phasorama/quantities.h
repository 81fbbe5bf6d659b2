// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quantities: one row each, and everything the program derives from the rows.
//
// A new quantity is a new Quantity value and a row here; its box and label in the main window
// and the German of its texts are checked against this table by the tests of the window and of
// the catalogue.
#pragma once

#include "phasorama/translatable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace phasorama {

// The quantities in the order in which every loop and every per-quantity array runs.
enum class Quantity : std::uint8_t {
    VS = 1,
    F,
    T,
    R,
    L,
    C,
    XL,
    XC,
    Z,
    G,
    BL,
    BC,
    Y,
    VR,
    VL,
    VC,
    V,
    IR,
    IL,
    IC,
    I,
    P,
};

enum class Component : std::uint8_t { Resistor, Inductor, Capacitor };

inline constexpr std::size_t kComponentCount = 3;

enum class QuantityGroup : std::uint8_t {
    Common,    // present in every circuit kind; its box is never disabled
    Component, // brought into a circuit by its resistor, inductor or capacitor
};

// A unit as the eye reads it, ending a box's hint in brackets, and as a screen reader speaks it;
// the words are translated by the window.
struct Unit {
    std::string_view symbol;
    std::string_view words;
};

struct QuantityInfo {
    Quantity quantity;
    // As the controls are named: "VS", "F", ..., "P".
    std::string_view name;
    // As the label shows it and the student writes it: "f" for F, "θ" for P.
    std::string_view caption;
    QuantityGroup group;
    // For a component quantity, the component that brings it.
    std::optional<Component> component;
    Unit unit;
    // The box's tooltip, its meaning and unit; translated by the window.
    std::string_view hint;
    // Whether an exercise can state it.
    bool givable;
    // The object names of its box and its label in the main window's layout.
    std::string_view box;
    std::string_view label;
};

namespace quantity_table {

constexpr QuantityGroup kCommon = QuantityGroup::Common;
constexpr QuantityGroup kPart = QuantityGroup::Component;
constexpr std::optional<Component> kNone = std::nullopt;
constexpr std::optional<Component> kR = Component::Resistor;
constexpr std::optional<Component> kL = Component::Inductor;
constexpr std::optional<Component> kC = Component::Capacitor;

// Marked for the main window's context, as the hints are.
constexpr Unit kVolts{"V", PHASORAMA_TRANSLATABLE("TfKelvane", "volts")};
constexpr Unit kHertz{"Hz", PHASORAMA_TRANSLATABLE("TfKelvane", "hertz")};
constexpr Unit kSeconds{"s", PHASORAMA_TRANSLATABLE("TfKelvane", "seconds")};
constexpr Unit kOhms{"Ω", PHASORAMA_TRANSLATABLE("TfKelvane", "ohms")};
constexpr Unit kHenry{"H", PHASORAMA_TRANSLATABLE("TfKelvane", "henry")};
constexpr Unit kMicrofarads{"µF", PHASORAMA_TRANSLATABLE("TfKelvane", "microfarads")};
constexpr Unit kSiemens{"S", PHASORAMA_TRANSLATABLE("TfKelvane", "siemens")};
constexpr Unit kAmperes{"A", PHASORAMA_TRANSLATABLE("TfKelvane", "amperes")};
constexpr Unit kDegrees{"°", PHASORAMA_TRANSLATABLE("TfKelvane", "degrees")};

} // namespace quantity_table

// Rows in Quantity order, the first being quantity 1. The hints are marked for the main
// window's context, whose layout holds the same hints.
inline constexpr std::array kQuantities = [] {
    using namespace quantity_table;
    using Q = Quantity;
    return std::array{
        QuantityInfo{Q::VS, "VS", "VS", kCommon, kNone, kVolts,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "AC supply voltage (V)"), true, "edVS",
                     "laVS"},
        QuantityInfo{Q::F, "F", "f", kCommon, kNone, kHertz,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "AC supply frequency (Hz)"), true, "edF",
                     "laF"},
        QuantityInfo{Q::T, "T", "T", kCommon, kNone, kSeconds,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "AC supply period (s)"), true, "edT",
                     "laT"},
        QuantityInfo{Q::R, "R", "R", kPart, kR, kOhms,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Resistance (Ω)"), true, "edR", "laR"},
        QuantityInfo{Q::L, "L", "L", kPart, kL, kHenry,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Inductance (H)"), true, "edL", "laL"},
        QuantityInfo{Q::C, "C", "C", kPart, kC, kMicrofarads,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Capacitance (µF)"), true, "edC", "laC"},
        QuantityInfo{Q::XL, "XL", "XL", kPart, kL, kOhms,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Inductive Reactance (Ω)"), false, "edXL",
                     "laXL"},
        QuantityInfo{Q::XC, "XC", "XC", kPart, kC, kOhms,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Capacitive Reactance (Ω)"), false, "edXC",
                     "laXC"},
        QuantityInfo{Q::Z, "Z", "Z", kCommon, kNone, kOhms,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Total impedance (Ω)"), false, "edZ",
                     "laZ"},
        QuantityInfo{Q::G, "G", "G", kPart, kR, kSiemens,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Conductance (S)"), false, "edG", "laG"},
        QuantityInfo{Q::BL, "BL", "BL", kPart, kL, kSiemens,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Inductive susceptance (S)"), false,
                     "edBL", "laBL"},
        QuantityInfo{Q::BC, "BC", "BC", kPart, kC, kSiemens,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Capacitive susceptance (S)"), false,
                     "edBC", "laBC"},
        QuantityInfo{Q::Y, "Y", "Y", kCommon, kNone, kSiemens,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Admittance (S)"), false, "edY", "laY"},
        QuantityInfo{Q::VR, "VR", "VR", kPart, kR, kVolts,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Voltage across resistor (V)"), false,
                     "edVR", "laVR"},
        QuantityInfo{Q::VL, "VL", "VL", kPart, kL, kVolts,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Voltage across inductor (V)"), false,
                     "edVL", "laVL"},
        QuantityInfo{Q::VC, "VC", "VC", kPart, kC, kVolts,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Voltage across capacitor (V)"), false,
                     "edVC", "laVC"},
        QuantityInfo{Q::V, "V", "V", kCommon, kNone, kVolts,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Total voltage (V)"), false, "edV", "laV"},
        QuantityInfo{Q::IR, "IR", "IR", kPart, kR, kAmperes,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Current through resistor (A)"), false,
                     "edIR", "laIR"},
        QuantityInfo{Q::IL, "IL", "IL", kPart, kL, kAmperes,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Current through inductor (A)"), false,
                     "edIL", "laIL"},
        QuantityInfo{Q::IC, "IC", "IC", kPart, kC, kAmperes,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Current through capacitor (A)"), false,
                     "edIC", "laIC"},
        QuantityInfo{Q::I, "I", "I", kCommon, kNone, kAmperes,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Total current (A)"), true, "edI", "laI"},
        QuantityInfo{Q::P, "P", "θ", kCommon, kNone, kDegrees,
                     PHASORAMA_TRANSLATABLE("TfKelvane", "Phase angle (°)"), false, "edP", "laP"},
    };
}();

inline constexpr std::size_t kQuantityCount = kQuantities.size();

constexpr std::size_t IndexOf(Quantity q) {
    return static_cast<std::size_t>(q) - 1;
}

// The parts of a row agree with one another: the object names are "ed" and "la" + the name, the
// hint ends in the unit symbol in brackets, and a quantity names a component exactly when one
// brings it.
constexpr bool RowHolds(const QuantityInfo& row) {
    const bool named = !row.name.empty() && !row.caption.empty() && !row.unit.symbol.empty() &&
                       !row.unit.words.empty();
    const bool controls = row.box.starts_with("ed") && row.box.substr(2) == row.name &&
                          row.label.starts_with("la") && row.label.substr(2) == row.name;
    const std::string_view unit =
        row.hint.ends_with(')') ? row.hint.substr(0, row.hint.size() - 1) : std::string_view();
    const bool hinted = unit.ends_with(row.unit.symbol) &&
                        unit.substr(0, unit.size() - row.unit.symbol.size()).ends_with(" (");
    const bool grouped = (row.group == QuantityGroup::Component) == row.component.has_value();
    return named && controls && hinted && grouped;
}

constexpr bool RowsFollowTheQuantities() {
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        if (IndexOf(kQuantities[i].quantity) != i || !RowHolds(kQuantities[i])) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowTheQuantities(),
              "every quantity needs its row, in Quantity order, with its parts in agreement");

constexpr const QuantityInfo& QuantityInfoOf(Quantity q) {
    return kQuantities[IndexOf(q)];
}

// A fixed array with one element per quantity, indexed by the quantity itself.
template <typename T> struct PerQuantity {
    std::array<T, kQuantityCount> items{};

    constexpr T& operator[](Quantity q) { return items[IndexOf(q)]; }
    constexpr const T& operator[](Quantity q) const { return items[IndexOf(q)]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    friend constexpr bool operator==(const PerQuantity&, const PerQuantity&) = default;
};

namespace quantity_table {

// The quantities of the rows that keep, in Quantity order.
template <bool (*Keep)(const QuantityInfo&)> constexpr auto QuantitiesWhere() {
    constexpr auto count =
        static_cast<std::size_t>(std::count_if(kQuantities.begin(), kQuantities.end(), Keep));
    std::array<Quantity, count> quantities{};
    std::size_t next = 0;
    for (const QuantityInfo& row : kQuantities) {
        if (Keep(row)) {
            quantities[next++] = row.quantity;
        }
    }
    return quantities;
}

constexpr bool Every(const QuantityInfo&) {
    return true;
}
constexpr bool IsCommon(const QuantityInfo& row) {
    return row.group == QuantityGroup::Common;
}
constexpr bool IsOfAComponent(const QuantityInfo& row) {
    return row.group == QuantityGroup::Component;
}
constexpr bool IsGivable(const QuantityInfo& row) {
    return row.givable;
}

} // namespace quantity_table

// Every quantity in order, for range-for loops.
inline constexpr auto kAllQuantities = quantity_table::QuantitiesWhere<quantity_table::Every>();

// Present in every circuit kind.
inline constexpr auto kCommonQuantities =
    quantity_table::QuantitiesWhere<quantity_table::IsCommon>();

// Brought into a circuit by its resistor, inductor or capacitor.
inline constexpr auto kComponentQuantities =
    quantity_table::QuantitiesWhere<quantity_table::IsOfAComponent>();

// The only quantities an exercise can state.
inline constexpr auto kGivableQuantities =
    quantity_table::QuantitiesWhere<quantity_table::IsGivable>();

constexpr std::string_view QuantityName(Quantity q) {
    return QuantityInfoOf(q).name;
}

// The component that brings q into a circuit, or nothing for the common quantities.
constexpr std::optional<Component> ComponentOf(Quantity q) {
    return QuantityInfoOf(q).component;
}

constexpr bool IsGivable(Quantity q) {
    return QuantityInfoOf(q).givable;
}

} // namespace phasorama
