// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first exercises drawn from three seeds, pinned as they are today: a change to the order or
// the number of draws, to a range or to the range test changes what a seed gives, and must be
// made on purpose. A class that shares a seed sees the same exercises only while these hold.
//
// When a change to the draws is meant, the failure prints the whole table as it now is, ready
// to replace kGolden below (tools/check-format.sh --fix then wraps the long lines); look
// through the differences before pasting it.

#include "phasorama/generation.h"
#include "phasorama/kinds.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"
#include "phasorama/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {
namespace {

constexpr std::array<std::uint32_t, 3> kSeeds = {1, 27, 4242};
constexpr int kExercisesPerSeed = 4;

// One row per exercise: what was drawn (seed, its number from that seed, the kind's picture
// name, the supply, the stated quantities and the supply text), and the solution's R, L, C, f,
// V, I and Z.
struct Drawn {
    std::string what;
    std::string values;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

void PrintTo(const Drawn& drawn, std::ostream* out) {
    *out << drawn.what << " " << drawn.values;
}

const std::vector<Drawn> kGolden = {
    {"1 #1 R rms given=VS,T,R supply='230'", "R=210 L=0 C=0 F=70 V=230 I=1.09524 Z=210"},
    {"1 #2 RLC1 rms given=VS,T,L,C,I supply='190'", "R=344.221 L=0.4 C=153 F=70 V=190 I=0.5 Z=380"},
    {"1 #3 RLC2 sine given=VS,R,L,C supply='130·sin(628t)'",
     "R=571 L=1 C=36 F=100 V=91.91 I=1.93824 Z=47.4192"},
    {"1 #4 C current given=F,C,I supply=''", "R=0 L=0 C=152 F=90 V=31.4281 I=2.7 Z=11.64"},
    {"27 #1 RC current given=T,R,C,I supply=''", "R=156 L=0 C=61 F=60 V=121.465 I=0.75 Z=161.953"},
    {"27 #2 RC sine given=VS,R,C supply='140·sin(628t)'",
     "R=229 L=0 C=35 F=100 V=98.98 I=0.423941 Z=233.476"},
    {"27 #3 RL current given=F,R,L,I supply=''", "R=298 L=0.5 C=0 F=80 V=253.338 I=0.65 Z=389.75"},
    {"27 #4 RC rms given=VS,F,R,C supply='210'", "R=261 L=0 C=353 F=50 V=210 I=0.804117 Z=261.156"},
    {"4242 #1 RLC2 rms given=VS,T,R,L,C supply='100'",
     "R=256 L=0.4 C=35 F=70 V=100 I=1.04561 Z=95.6381"},
    {"4242 #2 RC sine given=VS,C,I supply='120·sin(314t)'",
     "R=24.3714 L=0 C=222 F=50 V=84.84 I=3 Z=28.28"},
    {"4242 #3 RLC1 sine given=VS,R,L,C supply='240·sin(628t)'",
     "R=767 L=0.4 C=169 F=100 V=169.68 I=0.210991 Z=804.205"},
    {"4242 #4 L rms given=VS,F,I supply='130'", "R=0 L=0.76669 C=0 F=60 V=130 I=0.45 Z=288.889"},
};

Drawn Describe(std::uint32_t seed, int number, const Exercise& e) {
    std::string given;
    for (const Quantity q : kAllQuantities) {
        if (e.given[q]) {
            given += (given.empty() ? "" : ",") + std::string(QuantityName(q));
        }
    }
    constexpr std::array<std::string_view, 3> kSupplies = {"current", "sine", "rms"};
    const auto& s = e.solution;
    std::array<char, 200> values{};
    std::snprintf(values.data(), values.size(), "R=%.6g L=%.6g C=%.6g F=%.6g V=%.6g I=%.6g Z=%.6g",
                  s[Quantity::R], s[Quantity::L], s[Quantity::C], s[Quantity::F], s[Quantity::V],
                  s[Quantity::I], s[Quantity::Z]);
    return {std::to_string(seed) + " #" + std::to_string(number) + " " +
                std::string(KindPictureName(e.kind)) + " " +
                std::string(kSupplies.at(static_cast<std::size_t>(e.supply))) + " given=" + given +
                " supply='" + e.supplyText + "'",
            values.data()};
}

std::vector<Drawn> DrawnNow() {
    const NumberFormat point{".", ","};
    std::vector<Drawn> drawn;
    for (const std::uint32_t seed : kSeeds) {
        RandomSource random(seed);
        for (int number = 1; number <= kExercisesPerSeed; ++number) {
            drawn.push_back(
                Describe(seed, number, GenerateExercise(random, kAllKindsEnabled, point).exercise));
        }
    }
    return drawn;
}

TEST(GoldenDraws, FirstExercisesOfThreeSeedsAreAsPinned) {
    const std::vector<Drawn> now = DrawnNow();
    std::string table;
    for (const Drawn& row : now) {
        table += "    {\"" + row.what + "\", \"" + row.values + "\"},\n";
    }
    EXPECT_EQ(now, kGolden) << "The draws have changed. If that is meant, kGolden is now:\n"
                            << table;
}

} // namespace
} // namespace phasorama
