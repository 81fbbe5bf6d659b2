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
#include <numbers>
#include <span>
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

// A student who makes one slip, at the box slip, by typing that box's value times 1.37; every
// later box is worked rightly from what was kept of the earlier ones: each step rounded to 4
// decimals, or the calculator's full value.
PerQuantity<double> WorkWithSlip(const Exercise& e, Quantity slip, double (*keep)(double)) {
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
            work.values[q] = keep(q == slip ? value * 1.37 : value);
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
    for (double (*keep)(double) : {RoundResult, Unchanged}) {
        int carriedSeen = 0;
        for (const Exercise& e : SeededExercises(16, 400)) {
            const PerQuantity<double> right = WorkStepByStep(e, keep);
            for (const Quantity slip : kAllQuantities) {
                if (!IsAsked(e, slip) || slip == Q::P || e.kind == CircuitKind::PureResistor) {
                    continue;
                }
                const PerQuantity<double> worked = WorkWithSlip(e, slip, keep);
                // A slip can leave a later square root without a value; no student types that.
                const bool workable =
                    std::all_of(kAllQuantities.begin(), kAllQuantities.end(),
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
                        EXPECT_EQ(carried->rightValue,
                                  FormatResult(DisplayedSolution(e)[q], kPoint));
                    }
                }
            }
        }
        EXPECT_GT(carriedSeen, 1000);
    }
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

namespace phasorama {
namespace {

using testing::Solved;

// What a careful student types, every step rounded to 4 decimals and reused.
Entries RoundingStudent(const Exercise& e) {
    return Typed(e, WorkStepByStep(e, RoundResult), FourDecimalText);
}

struct BoxRow {
    const char* what;
    const Exercise* exercise;
    // The other boxes' entries as the rounding student types them, but these replaced.
    std::vector<std::pair<Quantity, const char*>> others;
    Quantity q;
    const char* entry;
    bool right;
};

void ExpectEachRow(std::span<const BoxRow> rows) {
    for (const BoxRow& row : rows) {
        Entries entries = RoundingStudent(*row.exercise);
        for (const auto& [q, text] : row.others) {
            entries[q] = text;
        }
        entries[row.q] = row.entry;
        const CheckOutcome outcome =
            CheckAnswers(*row.exercise, entries, row.exercise->phase, kPoint);
        EXPECT_EQ(!outcome.corrections[row.q] && !outcome.carried[row.q], row.right)
            << row.what << ": " << QuantityName(row.q) << " = " << row.entry;
    }
}

std::string Degrees(double radians, double factor) {
    return FourDecimalText(std::atan(radians) * factor);
}

// A value is right only where one reading of the stated values, and only the rounding the
// student typed, gives it.
TEST(Marking, OnlyAConsistentWorkingMakesAValueRight) {
    // T = 1/60 s is shown as 0.0167: VC is 230 V in either reading, but XC from f = 60 Hz
    // times I from f = 1 / 0.0167 gives 230.4641.
    const Exercise c =
        Solved(CircuitKind::PureCapacitor, {{Q::VS, 230}, {Q::T, 1.0 / 60}, {Q::C, 10}});
    // BL = 1/314 = 0.00318471, BC = 0.00314, G = 1/777 = 0.001287: θ = 1.9898°; from the
    // 4-decimal BL, BC and G it is 4.3987°, but only for a student who typed those.
    const Exercise p = Solved(CircuitKind::ParallelRLC,
                              {{Q::VS, 100}, {Q::F, 50}, {Q::R, 777}, {Q::L, 1}, {Q::C, 10}});
    const std::vector<std::pair<Quantity, const char*>> noWorking = {
        {Q::XC, ""}, {Q::Z, ""}, {Q::I, ""}, {Q::IC, ""}, {Q::BC, ""}, {Q::Y, ""}};
    const std::vector<std::pair<Quantity, const char*>> noSusceptances = {
        {Q::BL, ""}, {Q::BC, ""}, {Q::G, ""}, {Q::IR, ""}, {Q::IL, ""}, {Q::IC, ""}};
    const std::vector<std::pair<Quantity, const char*>> unrounded = {
        {Q::BL, "0.00318471"}, {Q::BC, "0.00314"}, {Q::G, "0.001287"}};
    const std::vector<std::pair<Quantity, const char*>> rounded = {
        {Q::BL, "0.0032"}, {Q::BC, "0.0031"}, {Q::G, "0.0013"}};
    const std::string wideTheta = Degrees(0.0001 / 0.0013, 180.0 / std::numbers::pi);
    ASSERT_EQ(wideTheta, "4.3987");
    const BoxRow rows[] = {
        {"pure C, rounded period", &c, noWorking, Q::VC, "230", true},
        {"pure C, rounded period", &c, noWorking, Q::VC, "230.4641", false},
        {"pure C, rounded period", &c, noWorking, Q::VC, "230.2", false},
        {"parallel, nothing typed", &p, noSusceptances, Q::P, "1.9898", true},
        {"parallel, nothing typed", &p, noSusceptances, Q::P, "4.3987", false},
        {"parallel, unrounded typed", &p, unrounded, Q::P, "4.3987", false},
        {"parallel, 4 decimals typed", &p, rounded, Q::P, "4.3987", true},
        {"parallel, 4 decimals typed", &p, rounded, Q::P, "4.5", false},
    };
    ExpectEachRow(rows);
}

// A typed entry stands only in the reading it was worked in. With T = 1/60 s shown as
// 0.0167, XL is 263.76 from f = 60 Hz and 263.2334 from f = 1 / 0.0167; VL is 220 V either
// way, and the product of one reading's XL and the other reading's typed IL is not.
TEST(Marking, ATypedEntryDoesNotJoinTheOtherReading) {
    const Exercise e =
        Solved(CircuitKind::PureInductor, {{Q::VS, 220}, {Q::T, 1.0 / 60}, {Q::L, 0.7}});
    const Entries fromShown = RoundingStudent(e);
    const Entries fromExact = Typed(e, e.solution, FourDecimalText);
    ASSERT_EQ(fromShown[Q::XL], "263.2334");
    ASSERT_EQ(fromShown[Q::IL], "0.8358");
    ASSERT_EQ(fromExact[Q::XL], "263.76");
    ASSERT_EQ(fromExact[Q::IL], "0.8341");
    const auto product = [](double x, const std::string& i) {
        return FourDecimalText(x * std::stod(i));
    };
    const double shownXL = DisplayedSolution(e)[Q::XL];
    const double exactXL = e.solution[Q::XL];
    const struct {
        const char* what;
        const Entries& student;
        std::string vl;
        bool right;
    } rows[] = {
        {"shown reading", fromShown, product(std::stod(fromShown[Q::XL]), fromShown[Q::IL]), true},
        {"shown IL times exact XL", fromShown, product(exactXL, fromShown[Q::IL]), false},
        {"exact reading", fromExact, product(exactXL, fromExact[Q::IL]), true},
        {"exact IL times shown XL", fromExact, product(shownXL, fromExact[Q::IL]), false},
    };
    ASSERT_EQ(rows[1].vl, "220.4506");
    for (const auto& row : rows) {
        Entries entries = row.student;
        entries[Q::VL] = row.vl;
        const CheckOutcome outcome = CheckAnswers(e, entries, e.phase, kPoint);
        EXPECT_EQ(!outcome.corrections[Q::VL] && !outcome.carried[Q::VL], row.right)
            << row.what << ": VL = " << row.vl;
        EXPECT_FALSE(outcome.corrections[Q::IL] || outcome.carried[Q::IL]) << row.what;
    }
}

// The textbook's other routes and degree factors are right from the student's typed values.
TEST(Marking, TextbookRoutesAndDegreeFactorsCount) {
    const Exercise rl =
        Solved(CircuitKind::ResistorInductor, {{Q::VS, 150}, {Q::F, 50}, {Q::R, 82}, {Q::L, 0.9}});
    const Entries typed = RoundingStudent(rl);
    const double tangent = std::stod(typed[Q::XL]) / 82.0;
    const Exercise p = Solved(CircuitKind::ParallelRLC,
                              {{Q::VS, 120}, {Q::F, 60}, {Q::R, 47}, {Q::L, 0.2}, {Q::C, 22}});
    const Entries pt = RoundingStudent(p);
    const auto at = [&pt](Quantity q) { return std::stod(pt[q]); };
    const double oneStepZ =
        1.0 / std::sqrt(1.0 / (47.0 * 47.0) + std::pow(1.0 / at(Q::XL) - 1.0 / at(Q::XC), 2));
    const std::string zText = FourDecimalText(oneStepZ);
    const std::string irText = FourDecimalText(at(Q::V) * at(Q::G));
    const std::string ilText = FourDecimalText(at(Q::V) * at(Q::BL));
    const std::string iText = FourDecimalText(at(Q::V) * at(Q::Y));
    // The student's Z from its own route stands, and the later boxes from it.
    ASSERT_NE(zText, pt[Q::Z]);
    const std::vector<std::pair<Quantity, const char*>> none;
    const BoxRow rows[] = {
        {"parallel, one-step Z", &p, {{Q::Y, ""}}, Q::Z, zText.c_str(), true},
        {"parallel, IR = V G", &p, none, Q::IR, irText.c_str(), true},
        {"parallel, IL = V BL", &p, none, Q::IL, ilText.c_str(), true},
        {"parallel, I = V Y", &p, none, Q::I, iText.c_str(), true},
    };
    ExpectEachRow(rows);
    struct Factor {
        double degreesPerRadian;
        bool right;
    } factors[] = {{180.0 / std::numbers::pi, true},
                   {180.0 / 3.14, true},
                   {57.3, true},
                   {57.2958, true},
                   {57.0, false},
                   {58.0, false}};
    for (const Factor& factor : factors) {
        const std::string theta = Degrees(tangent, factor.degreesPerRadian);
        const BoxRow row{"RL angle", &rl, none, Q::P, theta.c_str(), factor.right};
        ExpectEachRow(std::span(&row, 1));
    }
}

// "In phase" stands wherever an angle of 0 is right: BL and BC typed as 0.0050 both give
// θ = 0, though the exact circuit leads by a hair.
TEST(Marking, InPhaseIsRightWhereAnAngleOfZeroIs) {
    const Exercise p = Solved(CircuitKind::ParallelRLC,
                              {{Q::VS, 100}, {Q::F, 50}, {Q::R, 300}, {Q::L, 0.64}, {Q::C, 15.9}});
    ASSERT_EQ(p.phase, PhaseRelation::Leads);
    Entries entries = RoundingStudent(p);
    ASSERT_EQ(entries[Q::BL], "0.005");
    ASSERT_EQ(entries[Q::BC], "0.005");
    entries[Q::P] = "0";
    const struct {
        PhaseRelation chosen;
        bool right;
    } rows[] = {
        {PhaseRelation::InPhase, true}, {PhaseRelation::Leads, true}, {PhaseRelation::Lags, false}};
    for (const auto& row : rows) {
        const CheckOutcome outcome = CheckAnswers(p, entries, row.chosen, kPoint);
        EXPECT_FALSE(outcome.corrections[Q::P].has_value());
        EXPECT_EQ(outcome.phaseRight, row.right) << static_cast<int>(row.chosen);
    }
    // Where 0 is not right, "in phase" is not either.
    entries[Q::BL] = "0.004976";
    entries[Q::BC] = "0.0049925";
    entries[Q::P] = "-0.0";
    EXPECT_FALSE(CheckAnswers(p, entries, PhaseRelation::InPhase, kPoint).phaseRight);
}

} // namespace
} // namespace phasorama
