// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The marking of whole exercises as students really work them: step by step on a calculator,
// reusing what they wrote down, and with one slip somewhere in the chain.

#include "phasorama/checking.h"
#include "phasorama/formulas.h"
#include "phasorama/generation.h"
#include "phasorama/kinds.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;
const NumberFormat kPoint{".", ","};

double Unchanged(double x) {
    return x;
}

double SixDecimals(double x) {
    return std::nearbyint(x * 1e6) / 1e6;
}

std::string FourDecimalText(double x) {
    return FormatResult(x, kPoint);
}

std::string SixDecimalText(double x) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.6f", x);
    return text.data();
}

struct Student {
    const char* name;
    // What is kept of each step's result and used again.
    double (*keep)(double);
    // What is typed into the box.
    std::string (*type)(double);
};

const Student kStudents[] = {
    {"exact", Unchanged, FourDecimalText},
    {"every step rounded to 4 decimals and reused", RoundResult, FourDecimalText},
    {"a 10-digit calculator", ToCalculatorDigits, FourDecimalText},
    {"6 decimals typed and reused", SixDecimals, SixDecimalText},
};

Entries Typed(const Exercise& exercise, const PerQuantity<double>& values,
              std::string (*type)(double)) {
    Entries entries;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            entries[q] = type(values[q]);
        }
    }
    return entries;
}

std::vector<Exercise> SeededExercises(std::uint32_t seed, int count) {
    RandomSource random(seed);
    std::vector<Exercise> exercises;
    for (int i = 0; i < count; ++i) {
        exercises.push_back(GenerateExercise(random, kAllKindsEnabled, kPoint).exercise);
    }
    return exercises;
}

std::string Describe(const Exercise& e, Quantity q, const Entries& entries) {
    return std::string(KindName(e.kind)) + ", supply " +
           std::to_string(static_cast<int>(e.supply)) + ", " + std::string(QuantityName(q)) +
           " = " + entries[q];
}

// Every student of the table is right on every box of every seeded exercise, whatever the
// kind and the supply.
TEST(Marking, CarefulStudentsAreRightOnEveryBox) {
    std::map<std::pair<CircuitKind, SupplyVariant>, int> seen;
    for (const Exercise& e : SeededExercises(15, 3000)) {
        ++seen[{e.kind, e.supply}];
        for (const Student& student : kStudents) {
            const Entries entries = Typed(e, WorkStepByStep(e, student.keep), student.type);
            const CheckOutcome outcome = CheckAnswers(e, entries, e.phase, kPoint);
            for (const Quantity q : kAllQuantities) {
                EXPECT_FALSE(outcome.corrections[q] || outcome.carried[q])
                    << student.name << ": " << Describe(e, q, entries);
            }
            EXPECT_TRUE(outcome.allRight) << student.name;
        }
    }
    // Seven kinds, each with the three supplies.
    EXPECT_EQ(seen.size(), 21U);
}

} // namespace
} // namespace phasorama
