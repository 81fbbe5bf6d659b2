// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice by weak spots: the chances of the kinds from a student's history, and a test drawn by
// them, which favours the weak kind and starves none.
#include "phasorama/practice.h"
#include "phasorama/session.h"

#include <gtest/gtest.h>

#include <numeric>

namespace phasorama {
namespace {

using K = CircuitKind;

// Every kind practised, 5 % of the boxes wrong, but 40 % of those of parallel RLC.
KindHistory WeakInParallel() {
    KindHistory history{};
    for (const CircuitKind kind : kAllKinds) {
        history[kind] = {200, 10};
    }
    history[K::ParallelRLC] = {200, 80};
    return history;
}

double Sum(const PerKind<double>& chances) {
    return std::accumulate(chances.begin(), chances.end(), 0.0);
}

TEST(WeakSpotChances, FavourTheWeakKindAndKeepAFloorForEveryChosenOne) {
    struct Case {
        const char* what;
        KindHistory history;
        KindSet enabled;
        K favoured; // the kind with the highest chance
    };
    KindSet noPureOnes = kAllKindsEnabled;
    noPureOnes[K::PureResistor] = noPureOnes[K::PureInductor] = noPureOnes[K::PureCapacitor] =
        false;
    KindHistory untriedRC = WeakInParallel();
    untriedRC[K::ParallelRLC] = {200, 10};
    untriedRC[K::ResistorCapacitor] = {};
    const Case cases[] = {
        {"weak in parallel RLC", WeakInParallel(), kAllKindsEnabled, K::ParallelRLC},
        {"only some kinds chosen", WeakInParallel(), noPureOnes, K::ParallelRLC},
        {"a kind never practised is tried", untriedRC, kAllKindsEnabled, K::ResistorCapacitor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PerKind<double> chances = WeakSpotChances(c.history, c.enabled);
        EXPECT_NEAR(Sum(chances), 1.0, 1e-12);
        const int count = static_cast<int>(std::count(c.enabled.begin(), c.enabled.end(), true));
        const double even = 1.0 / count;
        for (const CircuitKind kind : kAllKinds) {
            if (!c.enabled[kind]) {
                EXPECT_EQ(chances[kind], 0.0) << KindName(kind);
                continue;
            }
            EXPECT_GE(chances[kind], kEvenPart * even - 1e-12) << KindName(kind);
            if (kind != c.favoured) {
                EXPECT_LT(chances[kind], chances[c.favoured]) << KindName(kind);
            }
        }
        EXPECT_GT(chances[c.favoured], even);
    }
}

TEST(WeakSpotChances, AreEvenWithoutAWrongBox) {
    KindHistory allRight{};
    for (const CircuitKind kind : kAllKinds) {
        allRight[kind] = {50, 0};
    }
    const PerKind<double> chances = WeakSpotChances(allRight, kAllKindsEnabled);
    for (const CircuitKind kind : kAllKinds) {
        EXPECT_NEAR(chances[kind], 1.0 / kKindCount, 1e-12) << KindName(kind);
    }
}

// A whole test drawn with a seeded history: the weak kind comes up measurably more often than
// its even share, and every kind still comes up.
TEST(WeakSpotPractice, DrawsTheWeakKindMoreOftenAndStarvesNone) {
    constexpr int kDraws = 1400;
    const NumberFormat point{".", ","};
    auto countKinds = [&](bool weakSpots) {
        TestSession session(20260101U);
        if (weakSpots) {
            session.SetWeakSpots(WeakInParallel());
        }
        PerKind<int> drawn{};
        for (int i = 0; i < kDraws; ++i) {
            ++drawn[session.DrawExercise(point).kind];
            if (weakSpots) {
                EXPECT_TRUE(session.drawReason());
                EXPECT_EQ(session.drawReason()->kind, session.exercise().kind);
            } else {
                EXPECT_FALSE(session.drawReason());
            }
        }
        return drawn;
    };
    const PerKind<int> even = countKinds(false);
    const PerKind<int> weighted = countKinds(true);
    const double evenShare = static_cast<double>(kDraws) / kKindCount;
    // Expected 200 evenly and about 492 weighted (chance 0.351); 300 lies far from both.
    EXPECT_LT(even[K::ParallelRLC], 300);
    EXPECT_GT(weighted[K::ParallelRLC], 300);
    for (const CircuitKind kind : kAllKinds) {
        // Each other kind keeps at least half of its even share, about 108 of 1400 draws.
        EXPECT_GT(weighted[kind], evenShare * kEvenPart * 0.7) << KindName(kind);
    }
}

TEST(WeakSpotPractice, KeepsToTheEnabledKindsAndTakesTheCodeOffTheTest) {
    const NumberFormat point{".", ","};
    TestSession session(ShortCode(4711U, kAllKindsEnabled));
    session.ToggleKind(K::ParallelRLC);
    session.SetWeakSpots(WeakInParallel());
    for (int i = 0; i < 200; ++i) {
        EXPECT_NE(session.DrawExercise(point).kind, K::ParallelRLC);
    }

    // The code's kinds, drawn by chances: the code no longer gives this test.
    TestSession weighted(ShortCode(4711U, kAllKindsEnabled));
    weighted.SetWeakSpots(WeakInParallel());
    weighted.DrawExercise(point);
    EXPECT_FALSE(weighted.codeHolds());
}

} // namespace
} // namespace phasorama
