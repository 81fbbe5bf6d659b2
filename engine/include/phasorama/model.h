// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared model of an exercise: quantities, circuit kinds, the phase relation and the
// exercise record.
#pragma once

#include "phasorama/quantities.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace phasorama {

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
