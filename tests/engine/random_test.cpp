// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace phasorama {
namespace {

// Works out the set of values each generator may give, then draws often enough to see the whole
// set, so that a missing value fails as well as a stray one. The sets are compared exactly, which
// is why Range counts in whole numbers and divides once, 150 / 1000.0 for 0.15, and does not add
// up steps of 0.05. The other tests check RandomSource itself: its spread, its smallest bounds and
// its repeatable stream. All seeds are fixed, so a failure can be repeated.
std::set<double> Range(int first, int last, int step, double divisor) {
    std::set<double> values;
    for (int n = first; n <= last; n += step) {
        values.insert(static_cast<double>(n) / divisor);
    }
    return values;
}

std::set<double> Currents() {
    std::set<double> values = Range(100, 950, 50, 1000.0);
    const std::set<double> upper = Range(1000, 4000, 100, 1000.0);
    values.insert(upper.begin(), upper.end());
    return values;
}

// Reciprocals have no even step, so Range cannot build them: 50 gives 0.02, 60 gives 0.01666… and
// 100 gives 0.01.
std::set<double> Periods() {
    std::set<double> values;
    for (int f = 50; f <= 100; f += 10) {
        values.insert(1.0 / static_cast<double>(f));
    }
    return values;
}

// Enough draws that every value of the largest set (991) turns up many times over.
constexpr int kDraws = 100000;

TEST(Generators, ReachTheirWholeValueSetAndNothingElse) {
    struct Row {
        const char* name;
        std::function<double(RandomSource&)> draw;
        std::set<double> expected;
    };
    const Row rows[] = {
        {"supply voltage", RandomSupplyVoltage, Range(100, 240, 10, 1.0)},
        {"frequency", RandomFrequency, Range(50, 100, 10, 1.0)},
        {"period", RandomPeriod, Periods()},
        {"current", RandomCurrent, Currents()},
        {"resistance", RandomResistance, Range(10, 1000, 1, 1.0)},
        {"inductance", RandomInductance, Range(1, 10, 1, 10.0)},
        {"capacitance", RandomCapacitance, Range(10, 470, 1, 1.0)},
    };
    // One source runs through all rows, so reordering them changes the numbers each generator
    // gets.
    RandomSource random(12345);
    for (const Row& row : rows) {
        std::set<double> seen;
        for (int i = 0; i < kDraws; ++i) {
            seen.insert(row.draw(random));
        }
        EXPECT_EQ(seen, row.expected) << row.name;
        EXPECT_EQ(seen.count(0.0), 0U) << row.name;
    }
}

TEST(Generators, CurrentSetHasTheDocumentedShape) {
    const std::set<double> currents = Currents();
    // 18 values from 0.1 to 0.95 in steps of 0.05, and 31 from 1.0 to 4.0 in steps of 0.1.
    EXPECT_EQ(currents.size(), 49U);
    // 1.05 would fit the finer step, but that step ends at 0.95.
    for (const double absent : {0.12, 0.96, 1.05, 4.1}) {
        EXPECT_EQ(currents.count(absent), 0U) << absent;
    }
    for (const double present : {0.1, 0.15, 0.95, 1.0, 1.1, 4.0}) {
        EXPECT_EQ(currents.count(present), 1U) << present;
    }
}

TEST(RandomSource, DrawsUniformlyBelowTheBound) {
    RandomSource random(7);
    std::array<int, 7> counts{};
    constexpr int kSamples = 70000;
    for (int i = 0; i < kSamples; ++i) {
        const int r = random.Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        ++counts[static_cast<std::size_t>(r)];
    }
    for (const int count : counts) {
        // About ten thousand each; five standard deviations either way.
        EXPECT_NEAR(count, kSamples / 7.0, 460);
    }
    EXPECT_EQ(random.Random(1), 0);
    // No number from 0 up lies below a bound of 0, so there is nothing to return.
    EXPECT_THROW(random.Random(0), std::invalid_argument);
}

TEST(RandomSource, SameSeedSameStream) {
    RandomSource first(99);
    RandomSource second(99);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.Random(1000), second.Random(1000));
    }
}

} // namespace
} // namespace phasorama
