// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/random.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace phasorama {

// Gives a whole number from 0 to n - 1. One call may take several draws from the engine, so
// earlier calls shift what later ones return.
int RandomSource::Random(int n) {
    if (n < 1) {
        throw std::invalid_argument("Random needs a positive bound");
    }
    // Draws beyond the last whole multiple of n are thrown back, so every result is equally
    // likely.
    constexpr std::uint64_t kSpan = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    const auto bound = static_cast<std::uint64_t>(n);
    // For n = 15, 2^32 leaves a remainder of 1, so limit is 4294967295 and only that single value
    // is drawn again.
    const std::uint64_t limit = kSpan - kSpan % bound;
    std::uint64_t draw = 0;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(draw % bound);
}

double RandomSupplyVoltage(RandomSource& random) {
    // Random(15) gives 0 to 14, so the result runs from 100 to 240 in steps of 10.
    return static_cast<double>((random.Random(15) + 10) * 10);
}

double RandomFrequency(RandomSource& random) {
    return static_cast<double>((random.Random(6) + 5) * 10);
}

double RandomPeriod(RandomSource& random) {
    return 1.0 / static_cast<double>((random.Random(6) + 5) * 10);
}

// Draws whole tens from 100 to 4000 mA until one fits the grid: steps of 50 below 1000, steps of
// 100 from there on. 950 is kept, 1050 is drawn again.
double RandomCurrent(RandomSource& random) {
    int milliamperes = 0;
    do {
        milliamperes = (random.Random(391) + 10) * 10;
    } while ((milliamperes < 1000 && milliamperes % 50 != 0) ||
             (milliamperes >= 1000 && milliamperes % 100 != 0));
    return static_cast<double>(milliamperes) / 1000.0;
}

double RandomResistance(RandomSource& random) {
    return static_cast<double>(random.Random(991) + 10);
}

double RandomInductance(RandomSource& random) {
    return static_cast<double>(random.Random(10) + 1) / 10.0;
}

double RandomCapacitance(RandomSource& random) {
    return static_cast<double>(random.Random(461) + 10);
}

} // namespace phasorama
