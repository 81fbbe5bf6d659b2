// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The formula by which each box of an exercise is found, as the student reads it and as a
// computation from the other values of the solution.
#pragma once

#include "phasorama/generation.h"
#include "phasorama/kinds.h"
#include "phasorama/model.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace phasorama {

// Circuit kinds as a set of bits, one per kind, so that a table row can name several.
using KindMask = std::uint32_t;
static_assert(kKindCount <= sizeof(KindMask) * 8, "a kind set needs a bit for every kind");

constexpr KindMask MaskOf(CircuitKind kind) {
    return KindMask{1} << IndexOf(kind);
}

constexpr bool Contains(KindMask mask, CircuitKind kind) {
    return (mask & MaskOf(kind)) != 0;
}

// Taken from the kind table, so that a new kind is in every row written for all kinds.
inline constexpr KindMask kEveryKind = [] {
    KindMask every = 0;
    for (const CircuitKind kind : kAllKinds) {
        every |= MaskOf(kind);
    }
    return every;
}();

// Quantities as a set of bits, one per quantity, so that a table row can name several.
using QuantityMask = std::uint32_t;
static_assert(kQuantityCount <= sizeof(QuantityMask) * 8,
              "a quantity set needs a bit for every quantity");

constexpr QuantityMask MaskOf(Quantity q) {
    return QuantityMask{1} << IndexOf(q);
}

constexpr bool Contains(QuantityMask mask, Quantity q) {
    return (mask & MaskOf(q)) != 0;
}

template <typename... Quantities> constexpr QuantityMask Uses(Quantities... quantities) {
    return (QuantityMask{0} | ... | MaskOf(quantities));
}

// Every kind whose row has this shape.
constexpr KindMask KindsShaped(Shape shape) {
    KindMask kinds = 0;
    for (const KindInfo& row : kKinds) {
        if (row.shape == shape) {
            kinds |= MaskOf(row.kind);
        }
    }
    return kinds;
}

// One kind each, for the rows of the formula and mistake tables.
namespace kind_masks {
inline constexpr KindMask kR = MaskOf(CircuitKind::PureResistor);
inline constexpr KindMask kL = MaskOf(CircuitKind::PureInductor);
inline constexpr KindMask kC = MaskOf(CircuitKind::PureCapacitor);
inline constexpr KindMask kRL = MaskOf(CircuitKind::ResistorInductor);
inline constexpr KindMask kRC = MaskOf(CircuitKind::ResistorCapacitor);
inline constexpr KindMask kSeries = MaskOf(CircuitKind::SeriesRLC);
inline constexpr KindMask kParallel = MaskOf(CircuitKind::ParallelRLC);
} // namespace kind_masks

// What of the exercise's statement decides which way a box is found.
enum class Situation : std::uint8_t {
    Always,
    SupplyAsCurrent,        // only the total current is stated
    SupplyAsSine,           // the supply voltage as the amplitude of a sine
    SupplyAsRms,            // the supply voltage as its RMS value
    PeriodGiven,            // T is stated and f follows from it
    VoltageAndCurrentGiven, // a component is asked instead
    VoltageOrCurrentAsked,
    InductanceAsked,
    CapacitanceAsked,
    // Another way to the box that a student may take, though the exercise is not worked by it:
    // never a box's own formula, yet a law of the circuit.
    AnotherRoute,
};

bool Holds(Situation situation, const Exercise& exercise);

// What a formula is computed from: the solution and, for a sine supply, its ω.
struct FormulaInputs {
    PerQuantity<double> values{};
    double omega = 0.0;
};

FormulaInputs FormulaInputsOf(const Exercise& exercise);

struct Formula {
    Quantity quantity;
    KindMask kinds;
    Situation when;
    // The boxes the computation reads; ω is read too where the supply is a sine.
    QuantityMask inputs;
    // "XL = 6.28 · f · L", written with the captions of the boxes; translatable.
    std::string_view text;
    double (*evaluate)(const FormulaInputs& inputs);
};

// Every row; for one box the first row whose kind and situation fit is the one that holds. The
// rows of other routes follow, for the check of what a student may have reached.
std::span<const Formula> FormulaTable();

// The formula of q's box in this exercise, or nothing where the box is stated or not part of
// the circuit.
const Formula* FormulaFor(const Exercise& exercise, Quantity q);

// Whether the row gives a true value of its box in this exercise, though it may not be the way
// the exercise is meant to be worked: Z = V / I holds in every circuit, V = VS only for an RMS
// supply.
bool AppliesTo(const Formula& formula, const Exercise& exercise);

// The values a student reaches working box by box, by each box's formula, from the stated
// values as the window shows them; each result passes through keep before it is used again
// (a calculator's digits, or the 4 decimals the student writes down). Only the exercise's boxes
// are filled; one that cannot be reached stays NaN.
PerQuantity<double> WorkStepByStep(const Exercise& exercise, double (*keep)(double));

// How many steps from the stated values each box lies when the exercise is worked by each box's
// formula: 0 for a stated value, one more than the farthest input for the others, and
// kUnreached for a box outside the circuit or out of reach.
inline constexpr int kUnreached = 1000;
PerQuantity<int> StepsFromGivens(const Exercise& exercise);

// The boxes each box is worked from, directly or through others, when the exercise is worked by
// each box's formula; a stated value is worked from nothing.
PerQuantity<QuantityMask> WorkedFrom(const Exercise& exercise);

} // namespace phasorama
