// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working of an exercise: over drawn exercises of every kind and supply, every asked box is
// worked once, from values found before it, to the solution the window shows; the numbers are
// put into the formulas in the reader's notation; after a check, the slip is marked and the
// boxes carried forward from it follow the student's values.
#include "phasorama/checking.h"
#include "phasorama/generation.h"
#include "phasorama/working.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace phasorama {
namespace {

using Q = Quantity;
using testing::Solved;

const NumberFormat kPoint{".", ","};
const NumberFormat kComma{",", "."};

KindSet Only(CircuitKind kind) {
    KindSet enabled{};
    enabled[kind] = true;
    return enabled;
}

TEST(Working, EveryAskedBoxFollowsFromValuesFoundBeforeItToTheShownSolution) {
    std::map<std::pair<CircuitKind, SupplyVariant>, int> seen;
    int fromWritten = 0;
    for (const CircuitKind kind : kAllKinds) {
        RandomSource random(7000 + static_cast<std::uint32_t>(IndexOf(kind)));
        for (int i = 0; i < 400; ++i) {
            const Exercise e = GenerateExercise(random, Only(kind), kPoint).exercise;
            ++seen[{kind, e.supply}];
            const Working working = WorkingOf(e, kComma);
            const PerQuantity<double> shown = DisplayedSolution(e);

            PerQuantity<bool> known = e.given;
            std::set<Quantity> worked;
            for (const WorkingStep& step : working.steps) {
                SCOPED_TRACE(std::string(KindName(kind)) + ", " +
                             std::string(QuantityName(step.quantity)) + ", exercise " +
                             std::to_string(i));
                ASSERT_NE(step.formula, nullptr);
                EXPECT_EQ(step.formula->quantity, step.quantity);
                for (const Quantity input : kAllQuantities) {
                    if (Contains(step.formula->inputs, input)) {
                        EXPECT_TRUE(known[input])
                            << "reads " << QuantityName(input) << " before it is found";
                    }
                }
                EXPECT_TRUE(IsRightValue(step.value, shown[step.quantity]))
                    << step.value << " but the window shows " << shown[step.quantity];
                // Written as the window and the worksheet's key write the solution.
                EXPECT_EQ(step.result, FormatResult(shown[step.quantity], kComma));
                EXPECT_EQ(step.result.find('.'), std::string::npos) << step.result;
                EXPECT_EQ(step.withNumbers.find('.'), std::string::npos) << step.withNumbers;
                EXPECT_EQ(step.mark, StepMark::Unchecked);
                if (step.fromWrittenNumbers) {
                    ++fromWritten;
                    // The other result the working names is one the check takes as right.
                    Entries entries;
                    for (const Quantity q : kAllQuantities) {
                        if (IsAsked(e, q)) {
                            entries[q] = FormatResult(shown[q], kComma);
                        }
                    }
                    entries[step.quantity] = *step.fromWrittenNumbers;
                    const CheckOutcome outcome = CheckAnswers(e, entries, e.phase, kComma);
                    EXPECT_FALSE(outcome.corrections[step.quantity])
                        << *step.fromWrittenNumbers << " is not taken";
                }
                known[step.quantity] = true;
                worked.insert(step.quantity);
            }
            for (const Quantity q : kAllQuantities) {
                EXPECT_EQ(worked.contains(q), IsAsked(e, q))
                    << KindName(kind) << ", " << QuantityName(q) << ", exercise " << i;
            }
            ASSERT_FALSE(::testing::Test::HasFailure());
        }
    }
    // Some steps come out otherwise from the numbers as written, and say so.
    EXPECT_GT(fromWritten, 0);
    // Every kind came with every supply, so each way of stating it was worked.
    for (const CircuitKind kind : kAllKinds) {
        for (const SupplyVariant supply :
             {SupplyVariant::Current, SupplyVariant::Sine, SupplyVariant::RmsVoltage}) {
            EXPECT_GT((seen[{kind, supply}]), 0) << KindName(kind);
        }
    }
}

TEST(Working, PutsTheNumbersIntoTheFormulaInTheReadersNotation) {
    FormulaInputs in;
    in.values[Q::F] = 50.0;
    in.values[Q::L] = 0.3;
    in.values[Q::C] = 47.0;
    in.values[Q::XL] = 94.2;
    in.values[Q::XC] = 67.7511;
    in.values[Q::R] = 120.0;
    in.values[Q::Z] = 1.0 / 3.0;
    in.omega = 314.0;
    struct Case {
        std::string_view text;
        QuantityMask reads;
        NumberFormat format;
        std::string expected;
    };
    const Case cases[] = {
        {"XL = 6.28 \u00B7 f \u00B7 L", Uses(Q::F, Q::L), kComma, "6,28 \u00B7 50 \u00B7 0,3"},
        {"XL = 6.28 \u00B7 f \u00B7 L", Uses(Q::F, Q::L), kPoint, "6.28 \u00B7 50 \u00B7 0.3"},
        // A German catalogue's own comma becomes the reader's separator too.
        {"XL = 6,28 \u00B7 f \u00B7 L", Uses(Q::F, Q::L), kPoint, "6.28 \u00B7 50 \u00B7 0.3"},
        {"\u03B8 = arctan((XL - XC) / R)", Uses(Q::XL, Q::XC, Q::R), kComma,
         "arctan((94,2 - 67,7511) / 120)"},
        {"XC = 1 / (6.28 \u00B7 f \u00B7 C \u00B7 10\u207B\u2076)", Uses(Q::F, Q::C), kPoint,
         "1 / (6.28 \u00B7 50 \u00B7 47 \u00B7 10\u207B\u2076)"},
        {"f = \u03C9 / 6.28", Uses(), kComma, "314 / 6,28"},
        {"R = \u221A(Z\u00B2 - XL\u00B2)", Uses(Q::Z, Q::XL), kPoint,
         "\u221A(0.3333\u00B2 - 94.2\u00B2)"},
        // A caption the formula does not read stays a caption.
        {"Z = R", Uses(), kPoint, "R"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PutInNumbers(c.text, in, c.reads, c.format), c.expected) << c.text;
    }
}

// R = 30 Ω, L = 0.1 H, f = 50 Hz, V = 100 V: XL = 31.4, Z = 43.4276, I = 2.3027.
TEST(Working, MarksTheSlipAndFollowsTheStudentsValuesFromIt) {
    const Exercise e = Solved(CircuitKind::ResistorInductor,
                              {{Q::VS, 100.0}, {Q::F, 50.0}, {Q::R, 30.0}, {Q::L, 0.1}});
    Entries entries;
    const PerQuantity<double> shown = DisplayedSolution(e);
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(e, q)) {
            entries[q] = FormatResult(shown[q], kPoint);
        }
    }
    entries[Q::XL] = "50";
    entries[Q::Z] = FormatResult(std::hypot(30.0, 50.0), kPoint);
    const CheckedEntries checked{entries, ReadEntries(e, entries, kPoint), false};
    const CheckOutcome outcome = CheckAnswers(e, entries, checked.numbers, e.phase, kPoint);
    ASSERT_TRUE(outcome.carried[Q::Z]);

    const Working working = WorkingOf(e, kPoint, &checked, &outcome);
    std::map<Quantity, const WorkingStep*> byBox;
    for (const WorkingStep& step : working.steps) {
        byBox[step.quantity] = &step;
    }
    EXPECT_EQ(byBox.at(Q::XL)->mark, StepMark::Slip);
    EXPECT_EQ(byBox.at(Q::XL)->entry, "50");
    EXPECT_EQ(byBox.at(Q::XL)->result, "31.4");

    const WorkingStep& z = *byBox.at(Q::Z);
    EXPECT_EQ(z.mark, StepMark::CarriedForward);
    EXPECT_EQ(z.carriedFrom, Q::XL);
    EXPECT_EQ(z.entry, entries[Q::Z]);
    EXPECT_EQ(z.withNumbers, "\u221A(30\u00B2 + 31.4\u00B2)");
    EXPECT_EQ(z.followedWithNumbers, "\u221A(30\u00B2 + 50\u00B2)");
    EXPECT_EQ(z.result, FormatResult(shown[Q::Z], kPoint));

    EXPECT_EQ(byBox.at(Q::T)->mark, StepMark::Right);
    EXPECT_EQ(byBox.at(Q::T)->followedWithNumbers, "");
}

TEST(Working, StatesTheGivensAsShownAndTheAngularFrequencyOfASine) {
    // T = 1/60 s is shown as 0.0167, and the working starts from what is shown.
    const Exercise byPeriod =
        Solved(CircuitKind::PureInductor, {{Q::VS, 100.0}, {Q::T, 1.0 / 60.0}, {Q::L, 0.1}});
    const Working working = WorkingOf(byPeriod, kComma);
    ASSERT_EQ(working.givens.size(), 3U);
    EXPECT_EQ(working.givens[1].quantity, Q::T);
    EXPECT_EQ(working.givens[1].value, "0,0167");
    EXPECT_EQ(working.steps.front().quantity, Q::F);
    EXPECT_EQ(working.steps.front().withNumbers, "1 / 0,0167");
    EXPECT_TRUE(working.omega.empty());

    const Exercise sine =
        Solved(CircuitKind::PureResistor, SupplyVariant::Sine, {{Q::VS, 325.0}, {Q::R, 100.0}});
    Exercise withOmega = sine;
    withOmega.solution[Q::F] = 50.0;
    EXPECT_EQ(WorkingOf(withOmega, kComma).omega, "314");
}

} // namespace
} // namespace phasorama
