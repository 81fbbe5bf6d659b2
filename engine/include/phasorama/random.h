// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one stream of random draws and the generators of exercise values.
#pragma once

#include <cstdint>
#include <random>

namespace phasorama {

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    // A uniform integer from 0 to n - 1; n must be at least 1.
    int Random(int n);

private:
    std::mt19937 engine_;
};

// 100, 110, ..., 240 volts.
double RandomSupplyVoltage(RandomSource& random);
// 50, 60, ..., 100 hertz.
double RandomFrequency(RandomSource& random);
// 1/50, 1/60, ..., 1/100 seconds.
double RandomPeriod(RandomSource& random);
// 0.1 to 0.95 A in steps of 0.05, then 1.0 to 4.0 A in steps of 0.1.
double RandomCurrent(RandomSource& random);
// 10, 11, ..., 1000 ohms.
double RandomResistance(RandomSource& random);
// 0.1, 0.2, ..., 1.0 henry.
double RandomInductance(RandomSource& random);
// 10, 11, ..., 470 microfarads.
double RandomCapacitance(RandomSource& random);

} // namespace phasorama
