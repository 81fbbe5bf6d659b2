// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/generation.h"
#include "phasorama/kinds.h"
#include "phasorama/numbers.h"
#include "phasorama/solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>

namespace phasorama {
namespace {

using Q = Quantity;

// Draws exercises from seeded random sources and holds them against rules stated here
// independently of the generator. BrokenRule is the shared judge: it takes one generated exercise
// with the set of kinds that was enabled and names the first rule it breaks, so a test only has to
// loop over draws and print the answer. Other tests look at many draws together, counting the
// variants reached and the shares of kinds and supplies. The rest build an exercise or a row of
// values by hand to pin a single boundary. Since the seeds are fixed, a failure repeats with the
// same draw number.
const NumberFormat kPoint{".", ","};
const NumberFormat kComma{",", "."};

// Turns the flags into a set so that the rules below can count members and compare whole
// selections.
std::set<Quantity> GivenSet(const Exercise& exercise) {
    std::set<Quantity> given;
    for (const Quantity q : kAllQuantities) {
        if (exercise.given[q]) {
            given.insert(q);
        }
    }
    return given;
}

// The size of this set tells the circuits apart in BrokenRule: 1 for a pure circuit, 2 for a pair,
// 3 for an RLC circuit.
std::set<Quantity> ComponentsOf(CircuitKind kind) {
    std::set<Quantity> components;
    for (const Quantity q : {Q::R, Q::L, Q::C}) {
        if (KindHasQuantity(kind, q)) {
            components.insert(q);
        }
    }
    return components;
}

// What must hold for every exercise, whatever was drawn; returns a description of the first
// broken rule, or nothing.
std::string BrokenRule(const GeneratedExercise& generated, const KindSet& enabled) {
    const Exercise& e = generated.exercise;
    const auto& s = e.solution;
    if (!enabled[e.kind]) {
        return "a kind that is not enabled";
    }
    if (generated.diagramPath != "./circuits/" + std::string(KindPictureName(e.kind)) + ".jpg") {
        return "diagram " + generated.diagramPath;
    }
    if (!(s[Q::V] >= 10 && s[Q::V] <= 300 && s[Q::I] >= 0.1 && s[Q::I] <= 4 && s[Q::Z] >= 1 &&
          s[Q::Z] <= 10000)) {
        return "out of range";
    }
    if (s != e.values) {
        return "solution differs from the working values";
    }
    const std::set<Quantity> given = GivenSet(e);
    for (const Quantity q : given) {
        if (!KindHasQuantity(e.kind, q) ||
            std::string_view("VS F T R L C I").find(QuantityName(q)) == std::string_view::npos) {
            return "gives " + std::string(QuantityName(q));
        }
    }
    if (given.count(Q::F) + given.count(Q::T) > 1) {
        return "gives both F and T";
    }
    // One of the two was computed as the reciprocal of the other, depending on which was drawn.
    // The comparison is exact, and taking a reciprocal twice need not give back the same double,
    // so it is enough that one direction holds.
    if (s[Q::T] != 1.0 / s[Q::F] && s[Q::F] != 1.0 / s[Q::T]) {
        return "T is not 1 / F";
    }
    std::set<Quantity> components = ComponentsOf(e.kind);
    std::set<Quantity> givenComponents;
    for (const Quantity q : components) {
        if (given.count(q) == 1) {
            givenComponents.insert(q);
        }
    }
    const bool voltageAndCurrent = given.count(Q::VS) == 1 && given.count(Q::I) == 1;
    if (voltageAndCurrent) {
        if (givenComponents.size() + 1 != components.size()) {
            return "not exactly one component asked";
        }
        // With three components the one left out has to be R, so finding R among the stated ones
        // breaks the rule.
        if (components.size() == 3 && givenComponents.count(Q::R) == 1) {
            return "an RLC circuit asks for L or C";
        }
    } else if (givenComponents != components) {
        return "a component asked without both V and I";
    }
    switch (generated.exercise.supply) {
    case SupplyVariant::Current:
        // Here the current is stated and the supply voltage is asked, so there is no supply text,
        // exactly one of F and T is given, and VS must be the very same double as V.
        if (given.count(Q::VS) == 1 || given.count(Q::I) == 0 || !e.supplyText.empty() ||
            given.count(Q::F) + given.count(Q::T) != 1 || s[Q::VS] != s[Q::V]) {
            return "current variant";
        }
        break;
    case SupplyVariant::Sine: {
        // The sine's text carries the angular frequency as a whole number: 314 for F = 50 and 628
        // for F = 100. F can be worked back from it, which is why neither F nor T may be given in
        // this variant.
        const double omega = RoundHalfEven(kTwoPi * s[Q::F]);
        // The expected text is formatted with kPoint, so exercises passed to this function must be
        // generated with kPoint too.
        const std::string text =
            FormatResult(s[Q::VS], kPoint) + "\u00B7sin(" + FormatResult(omega, kPoint) + "t)";
        if (given.count(Q::VS) == 0 || given.count(Q::F) + given.count(Q::T) != 0 ||
            e.supplyText != text || !(s[Q::F] == 50 || s[Q::F] == 100) ||
            s[Q::V] != kRmsFactor * s[Q::VS]) {
            return "sine variant: " + e.supplyText;
        }
        break;
    }
    // The stated voltage is already the effective one, so V equals VS without a factor, and the
    // text is the bare number.
    case SupplyVariant::RmsVoltage:
        if (given.count(Q::VS) == 0 || given.count(Q::F) + given.count(Q::T) != 1 ||
            e.supplyText != FormatResult(s[Q::VS], kPoint) || s[Q::V] != s[Q::VS]) {
            return "RMS variant";
        }
        break;
    }
    if (generated.attempts < 1) {
        return "no attempt counted";
    }
    return {};
}

// Bit number IndexOf(kind) of the mask enables that kind: mask 5, binary 101, enables the kinds
// with index 0 and 2.
KindSet KindsFromMask(unsigned mask) {
    KindSet kinds{};
    for (const CircuitKind kind : kAllKinds) {
        kinds[kind] = (mask >> IndexOf(kind) & 1U) != 0;
    }
    return kinds;
}

TEST(Generation, EveryExerciseKeepsTheRules) {
    // Every non-empty set of kinds, several seeds each.
    for (unsigned mask = 1; mask < 128; ++mask) {
        const KindSet enabled = KindsFromMask(mask);
        // Multiplying by the mask gives each set of kinds its own seed, and the draws then follow
        // one another from that one stream. The mask and draw number in the message are therefore
        // enough to find a failing exercise again.
        RandomSource random(mask * 7919U);
        for (int i = 0; i < 40; ++i) {
            const GeneratedExercise generated = GenerateExercise(random, enabled, kPoint);
            const std::string broken = BrokenRule(generated, enabled);
            ASSERT_TRUE(broken.empty()) << broken << " (mask " << mask << ", draw " << i << ')';
        }
    }
}

TEST(Generation, NeverDrawsACircuitThatOnlyRoundingMakesSolvable) {
    // These seeds once drew 0.707 x 200 V at 0.7 A (and at 0.35 A) across 202 (404) ohms with L
    // asked: V / I equals R, yet the rounded quotient left room for an inductance of 0.00000001 H.
    for (const std::uint32_t seed : {1640083U, 2697210U}) {
        RandomSource random(seed);
        const GeneratedExercise generated = GenerateExercise(random, kAllKindsEnabled, kPoint);
        const std::string broken = BrokenRule(generated, kAllKindsEnabled);
        EXPECT_TRUE(broken.empty()) << broken << " (seed " << seed << ')';
        const Exercise& e = generated.exercise;
        const auto& s = e.solution;
        if (e.kind == CircuitKind::ResistorInductor || e.kind == CircuitKind::ResistorCapacitor) {
            // Each of these two kinds has only one reactance; the sum picks it without asking
            // which, relying on the other being 0.
            const double reactance = s[Q::XL] + s[Q::XC];
            for (const double part : {s[Q::R], reactance}) {
                // Z is the hypotenuse over R and the reactance, so it must be longer than either
                // by a real margin, not by rounding: for Z = 202 the gap has to exceed 0.000202.
                EXPECT_GT(s[Q::Z] - part, 1e-6 * s[Q::Z]) << "seed " << seed;
            }
        }
    }
}

TEST(Generation, ReachesEveryVariantOfEveryKind) {
    std::map<std::pair<CircuitKind, SupplyVariant>, int> seen;
    std::set<double> sineFrequencies;
    int periodsGiven = 0;
    int bareComponents = 0;
    RandomSource random(2024);
    for (int i = 0; i < 5000; ++i) {
        const GeneratedExercise generated = GenerateExercise(random, kAllKindsEnabled, kComma);
        const Exercise& e = generated.exercise;
        // Indexing creates the entry on first sight, so the size of the map is the number of
        // different pairs drawn.
        ++seen[{e.kind, generated.exercise.supply}];
        if (generated.exercise.supply == SupplyVariant::Sine) {
            sineFrequencies.insert(e.solution[Q::F]);
        }
        periodsGiven += e.given[Q::T] ? 1 : 0;
        // A pure circuit with voltage and current stated has its only component asked.
        if (e.kind == CircuitKind::PureCapacitor && e.given[Q::VS] && e.given[Q::I]) {
            bareComponents += e.given[Q::C] ? 0 : 1;
        }
    }
    EXPECT_EQ(seen.size(), kKindCount * 3); // every kind, three variants
    EXPECT_EQ(sineFrequencies, (std::set<double>{50.0, 100.0}));
    EXPECT_GT(periodsGiven, 0);
    EXPECT_GT(bareComponents, 0);
}

// A student with a 10-digit calculator can work every exercise drawn to its 4-decimal answers,
// and none asks for a value that rounds to 0. The few attempts rejected for it are drawn again
// in the same kind and supply, so the shares of kinds (1 in 7 each) and supplies (a current, a
// sine and an RMS voltage 1 : 1 : 2) stay as drawn.
TEST(Generation, RejectsWhatACalculatorCannotWorkAndKeepsTheShares) {
    constexpr int kCount = 40000;
    RandomSource random(2025);
    std::map<CircuitKind, int> kinds;
    std::map<SupplyVariant, int> supplies;
    int unworkable = 0;
    for (int i = 0; i < kCount; ++i) {
        const GeneratedExercise generated = GenerateExercise(random, kAllKindsEnabled, kPoint);
        const Exercise& e = generated.exercise;
        ++kinds[e.kind];
        ++supplies[e.supply];
        unworkable += generated.unworkable;
        ASSERT_TRUE(WorkableOnACalculator(e)) << i;
    }
    // Rejected attempts are counted against all workable and unworkable ones together: 40
    // rejections would be 40 / 40040, about 0.1 %. The limit below allows up to 201.
    const double rejected = static_cast<double>(unworkable) / (kCount + unworkable);
    std::cout << "rejected share: " << 100.0 * rejected << " % (" << unworkable << " of "
              << kCount + unworkable << ")\n";
    // Without at least one rejection the run would prove nothing about redrawing.
    EXPECT_GT(unworkable, 0);
    EXPECT_LT(rejected, 0.005);
    // Within 4 standard deviations of the drawn shares.
    const auto expectShare = [](int count, double share) {
        // Standard deviation of a binomial count. For a share of 1/7 the mean is about 5714 and
        // sigma about 70, so counts from about 5434 to 5994 pass; for 0.5 the band is 20000 ± 400.
        const double sigma = std::sqrt(kCount * share * (1.0 - share));
        EXPECT_NEAR(count, kCount * share, 4.0 * sigma) << share;
    };
    for (const CircuitKind kind : kAllKinds) {
        expectShare(kinds[kind], 1.0 / 7.0);
    }
    expectShare(supplies[SupplyVariant::Current], 0.25);
    expectShare(supplies[SupplyVariant::Sine], 0.25);
    expectShare(supplies[SupplyVariant::RmsVoltage], 0.5);
}

TEST(WorkableOnACalculator, RefusesAValueThatRoundsToZero) {
    const auto resistor = [](double r) {
        Exercise e;
        e.kind = CircuitKind::PureResistor;
        e.supply = SupplyVariant::RmsVoltage;
        auto& v = e.values;
        v[Q::F] = 50;
        v[Q::T] = 0.02;
        v[Q::VS] = 100;
        v[Q::V] = 100;
        v[Q::R] = r;
        SolveKind(e.kind, v, e.phase);
        CompleteSolution(v, e.kind);
        // v refers to e.values, so this copy has to wait until both solver calls have filled it
        // in.
        e.solution = v;
        for (const Quantity q : {Q::F, Q::VS, Q::R}) {
            e.given[q] = true;
        }
        return e;
    };
    // G = 1 / 30000 = 0.0000333 is 0 to 4 decimals; 1 / 3000 is not.
    EXPECT_FALSE(WorkableOnACalculator(resistor(30000)));
    EXPECT_TRUE(WorkableOnACalculator(resistor(3000)));
}

TEST(Generation, SineSupplyIsWrittenWithTheLocalesSeparator) {
    RandomSource random(5);
    for (int i = 0; i < 2000; ++i) {
        const GeneratedExercise generated = GenerateExercise(random, kAllKindsEnabled, kComma);
        if (generated.exercise.supply == SupplyVariant::Sine &&
            generated.exercise.solution[Q::VS] == 150 && generated.exercise.solution[Q::F] == 50) {
            EXPECT_EQ(generated.exercise.supplyText, "150\u00B7sin(314t)");
            // 0.707 · 150 = 106.05; the product is rounded first because its binary value may
            // differ in the last digits.
            EXPECT_EQ(RoundResult(generated.exercise.solution[Q::V]), 106.05);
            // One matching draw is enough; running through the whole loop without one is a
            // failure, not a silent pass.
            return;
        }
    }
    FAIL() << "no 150 V sine supply at 50 Hz drawn";
}

TEST(Generation, SingleKindDrawsOnlyThatKind) {
    for (const CircuitKind kind : kAllKinds) {
        KindSet only{};
        only[kind] = true;
        RandomSource random(static_cast<std::uint32_t>(IndexOf(kind)));
        for (int i = 0; i < 30; ++i) {
            ASSERT_EQ(GenerateExercise(random, only, kPoint).exercise.kind, kind);
        }
    }
}

TEST(Generation, RefusesWhenNoKindIsEnabled) {
    RandomSource random(1);
    EXPECT_THROW(GenerateExercise(random, KindSet{}, kPoint), std::invalid_argument);
}

TEST(Generation, FocusStartsAtTheFirstAskedBox) {
    RandomSource random(77);
    for (int i = 0; i < 500; ++i) {
        const Exercise e = GenerateExercise(random, kAllKindsEnabled, kPoint).exercise;
        // The order looked for is VS, then F, then T. T is left as the answer when both VS and F
        // are stated, because F and T are never stated together.
        Quantity expected = Q::T;
        if (!e.given[Q::VS]) {
            expected = Q::VS;
        } else if (!e.given[Q::F]) {
            expected = Q::F;
        }
        ASSERT_EQ(FirstAskedQuantity(e), expected);
    }
}

TEST(Generation, ViewShowsTheSupplyVoltageWhereOnlyTheCurrentWasStated) {
    Exercise e;
    e.solution[Q::VS] = 106.05;
    // The supply text is still empty at this point, so the view falls back on the solved VS,
    // written with the comma.
    EXPECT_EQ(SupplyTextForView(e, kComma), "106,05");
    e.supplyText = "150\u00B7sin(314t)";
    // A supply text that exists wins over the solved value and is shown unchanged.
    EXPECT_EQ(SupplyTextForView(e, kComma), "150\u00B7sin(314t)");
}

TEST(WithinRanges, BoundsAreInclusiveAndNotANumberFails) {
    struct Row {
        double V, I, Z;
        bool inside;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {10, 0.1, 1, true},        {300, 4, 10000, true},     {9.9999, 1, 100, false},
        {300.0001, 1, 100, false}, {100, 0.0999, 100, false}, {100, 4.0001, 100, false},
        {100, 1, 0.9999, false},   {100, 1, 10000.01, false}, {100, 1, -1, false},
        {nan, 1, 100, false},      {100, nan, 100, false},    {100, 1, nan, false},
    };
    for (const Row& row : rows) {
        PerQuantity<double> values{};
        values[Q::V] = row.V;
        values[Q::I] = row.I;
        values[Q::Z] = row.Z;
        EXPECT_EQ(WithinRanges(values), row.inside) << row.V << ' ' << row.I << ' ' << row.Z;
    }
}

} // namespace
} // namespace phasorama
