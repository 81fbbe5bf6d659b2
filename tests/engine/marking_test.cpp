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

#include <algorithm>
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
    exercises.reserve(static_cast<std::size_t>(std::max(count, 0)));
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
    // Every kind, each with the three supplies.
    EXPECT_EQ(seen.size(), kKindCount * 3);
}

// A student who rounds every step to 4 decimals and makes one slip, at the box slip, by
// typing that box's value times 1.37; every later box is worked rightly from what was typed.
PerQuantity<double> WorkWithSlip(const Exercise& e, Quantity slip) {
    FormulaInputs work = FormulaInputsOf(e);
    const PerQuantity<int> steps = StepsFromGivens(e);
    for (const Quantity q : kAllQuantities) {
        work.values[q] = e.given[q] ? AsShown(e.solution[q]) : 0.0;
    }
    for (int step = 1; step < kUnreached; ++step) {
        bool any = false;
        for (const Quantity q : kAllQuantities) {
            if (steps[q] != step) {
                continue;
            }
            any = true;
            const double value = FormulaFor(e, q)->evaluate(work);
            work.values[q] = RoundResult(q == slip ? value * 1.37 : value);
        }
        if (!any) {
            break;
        }
    }
    return work.values;
}

// One slip at each step of every chain: its box is corrected, the boxes worked from it are
// carried forward and name a wrong box they follow from, and nothing else is touched.
TEST(Marking, OneSlipIsCorrectedWhereItHappenedAndCarriedForwardAfter) {
    int carriedSeen = 0;
    for (const Exercise& e : SeededExercises(16, 400)) {
        const PerQuantity<double> right = WorkStepByStep(e, RoundResult);
        for (const Quantity slip : kAllQuantities) {
            if (!IsAsked(e, slip) || slip == Q::P || e.kind == CircuitKind::PureResistor) {
                continue;
            }
            const PerQuantity<double> worked = WorkWithSlip(e, slip);
            // A slip can leave a later square root without a value; no student types that.
            const bool workable = std::all_of(kAllQuantities.begin(), kAllQuantities.end(),
                                              [&](Quantity q) { return std::isfinite(worked[q]); });
            if (!workable) {
                continue;
            }
            const Entries entries = Typed(e, worked, FourDecimalText);
            const CheckOutcome outcome = CheckAnswers(e, entries, e.phase, kPoint);
            EXPECT_FALSE(outcome.allRight);
            EXPECT_TRUE(outcome.corrections[slip].has_value()) << Describe(e, slip, entries);
            for (const Quantity q : kAllQuantities) {
                if (q == slip || !IsAsked(e, q)) {
                    continue;
                }
                EXPECT_FALSE(outcome.corrections[q].has_value())
                    << "slip at " << QuantityName(slip) << ": " << Describe(e, q, entries);
                if (worked[q] == right[q]) {
                    EXPECT_FALSE(outcome.carried[q].has_value())
                        << "slip at " << QuantityName(slip) << ": " << Describe(e, q, entries);
                }
                if (const auto& carried = outcome.carried[q]) {
                    ++carriedSeen;
                    EXPECT_TRUE(outcome.corrections[carried->from] ||
                                outcome.carried[carried->from])
                        << "slip at " << QuantityName(slip) << ": " << Describe(e, q, entries);
                    EXPECT_EQ(carried->fromEntry, entries[carried->from]);
                    EXPECT_EQ(carried->rightValue, FormatResult(DisplayedSolution(e)[q], kPoint));
                }
            }
        }
    }
    EXPECT_GT(carriedSeen, 1000);
}

// Entries at the very ends of what rounding along the chain explains are right, and values
// just outside them stay wrong.
TEST(Marking, ValuesJustOutsideTheReachableRangeStayWrong) {
    using testing::Solved;
    struct Row {
        const char* what;
        Exercise exercise;
        Quantity q;
        // The box's entries besides the right ones; the other boxes hold the careful
        // student's entries.
        std::vector<std::pair<const char*, bool>> entries;
    };
    const Exercise rl =
        Solved(CircuitKind::ResistorInductor, {{Q::VS, 150}, {Q::F, 50}, {Q::R, 82}, {Q::L, 0.9}});
    const Exercise g = Solved(CircuitKind::ParallelRLC,
                              {{Q::VS, 100}, {Q::F, 50}, {Q::R, 157}, {Q::L, 0.5}, {Q::C, 10}});
    const Row rows[] = {
        // XL = 282.6 and I = 0.50976, at 4 decimals 0.5098: VL = 282.6 · I from 144.0581 to
        // 144.0695.
        {"RL VL",
         rl,
         Q::VL,
         {{"144.0581", true},
          {"144.0695", true},
          {"144.058", false},
          {"144.0696", false},
          {"144.07", false}}},
        // G = 1 / 157 = 0.0063694.
        {"G",
         g,
         Q::G,
         {{"0.0064", true},
          {"0.006369", true},
          {"0.00637", true},
          {"0.0063694", true},
          {"0.0063", false},
          {"0.0065", false},
          {"0.00634", false}}},
    };
    for (const Row& row : rows) {
        for (const auto& [typed, isRight] : row.entries) {
            Entries entries =
                Typed(row.exercise, WorkStepByStep(row.exercise, RoundResult), FourDecimalText);
            entries[row.q] = typed;
            const CheckOutcome outcome =
                CheckAnswers(row.exercise, entries, row.exercise.phase, kPoint);
            EXPECT_EQ(!outcome.corrections[row.q].has_value(), isRight) << row.what << " " << typed;
        }
    }
}

// A period of 1/90 s is shown as 0.0111, so f = 90.0901: the student's values from it are right,
// and so are those of f = 90, but nothing in between; a correction gives the value from what
// was shown, with the exact one beside it.
TEST(Marking, RoundedPeriodCorrectsFromWhatWasShown) {
    const Exercise e =
        testing::Solved(CircuitKind::SeriesRLC,
                        {{Q::VS, 100}, {Q::T, 1.0 / 90.0}, {Q::R, 150}, {Q::L, 0.7}, {Q::C, 10}});
    const Entries student = Typed(e, WorkStepByStep(e, RoundResult), FourDecimalText);
    ASSERT_EQ(student[Q::F], "90.0901");
    ASSERT_EQ(student[Q::XL], "396.0361");
    const struct {
        const char* xl;
        bool right;
    } rows[] = {{"396.0361", true}, {"395.64", true}, {"395.84", false}, {"396.0363", false}};
    for (const auto& row : rows) {
        Entries entries = student;
        entries[Q::XL] = row.xl;
        // The other boxes as worked from the shown period; with XL = 395.64 they no longer
        // follow from it, so only XL itself is looked at here.
        const CheckOutcome outcome = CheckAnswers(e, entries, e.phase, kPoint);
        EXPECT_EQ(!outcome.corrections[Q::XL] && !outcome.carried[Q::XL], row.right) << row.xl;
    }

    Entries wrong = student;
    wrong[Q::P] = "-1";
    const CheckOutcome outcome = CheckAnswers(e, wrong, e.phase, kPoint);
    const PerQuantity<double> shown = DisplayedSolution(e);
    EXPECT_EQ(outcome.corrections[Q::P], FormatResult(shown[Q::P], kPoint));
    EXPECT_NE(RoundResult(shown[Q::P]), RoundResult(e.solution[Q::P]));
    EXPECT_EQ(outcome.exactValues[Q::P], FormatResult(e.solution[Q::P], kPoint));
    EXPECT_FALSE(outcome.exactValues[Q::XL].has_value());
}

} // namespace
} // namespace phasorama
