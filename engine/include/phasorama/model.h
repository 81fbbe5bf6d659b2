// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared model of an exercise: quantities, circuit kinds, the phase relation and the
// exercise record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace phasorama {

// The 22 quantities in the order in which every loop and every per-quantity array runs.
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

inline constexpr std::size_t kQuantityCount = 22;

constexpr std::size_t IndexOf(Quantity q) {
    return static_cast<std::size_t>(q) - 1;
}

// Every quantity in order, for range-for loops.
inline constexpr std::array<Quantity, kQuantityCount> kAllQuantities = {
    Quantity::VS, Quantity::F,  Quantity::T,  Quantity::R,  Quantity::L,  Quantity::C,
    Quantity::XL, Quantity::XC, Quantity::Z,  Quantity::G,  Quantity::BL, Quantity::BC,
    Quantity::Y,  Quantity::VR, Quantity::VL, Quantity::VC, Quantity::V,  Quantity::IR,
    Quantity::IL, Quantity::IC, Quantity::I,  Quantity::P,
};

// Present in every circuit kind; their boxes are never disabled.
inline constexpr std::array<Quantity, 8> kCommonQuantities = {
    Quantity::VS, Quantity::F, Quantity::T, Quantity::Z,
    Quantity::Y,  Quantity::V, Quantity::I, Quantity::P,
};

// Brought into a circuit by its resistor, inductor or capacitor, in Quantity order.
inline constexpr std::array<Quantity, 14> kComponentQuantities = {
    Quantity::R,  Quantity::L,  Quantity::C,  Quantity::XL, Quantity::XC,
    Quantity::G,  Quantity::BL, Quantity::BC, Quantity::VR, Quantity::VL,
    Quantity::VC, Quantity::IR, Quantity::IL, Quantity::IC,
};

// The only quantities an exercise can state.
inline constexpr std::array<Quantity, 7> kGivableQuantities = {
    Quantity::VS, Quantity::F, Quantity::T, Quantity::R, Quantity::L, Quantity::C, Quantity::I,
};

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

// Short name of a quantity as used in control names ("VS", "F", ..., "P").
std::string_view QuantityName(Quantity q);

// The circuit kinds, numbered from 1; each has its row in the table of kinds.h.
enum class CircuitKind : std::uint8_t {
    PureResistor = 1,
    PureInductor,
    PureCapacitor,
    ResistorInductor,
    ResistorCapacitor,
    SeriesRLC,
    ParallelRLC,
};

// How the current stands to the voltage; the value is also the phase list's item index.
enum class PhaseRelation : std::int32_t {
    InPhase = 0,
    Leads = 1,
    Lags = 2,
};

// How the supply of an exercise is stated.
enum class SupplyVariant : std::uint8_t {
    Current = 0,   // only the total current is stated
    Sine = 1,      // the supply voltage as the amplitude of a sine
    RmsVoltage = 2 // the supply voltage as its RMS value (drawn for 2 and 3)
};

struct Exercise {
    CircuitKind kind = CircuitKind::PureResistor;
    // Drawn once per exercise; it decides which of supply voltage, current, frequency and
    // period are stated.
    SupplyVariant supply = SupplyVariant::Current;
    PhaseRelation phase = PhaseRelation::InPhase;
    // Working values while generating; exactly 0 means still to be found.
    PerQuantity<double> values{};
    // What the supply box shows: empty, a plain number or a sine expression.
    std::string supplyText;
    // The values of the accepted attempt, the only ones shown and compared.
    PerQuantity<double> solution{};
    PerQuantity<bool> given{};
};

} // namespace phasorama
