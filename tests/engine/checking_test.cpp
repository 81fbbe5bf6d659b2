// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/checking.h"
#include "phasorama/generation.h"
#include "phasorama/solvers.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace phasorama {
namespace {

using Q = Quantity;

// A resistor-inductor circuit with the frequency, the supply voltage and both components
// stated: F = 50, R = 30, L = 0.1, V = 100.
class CheckingTest : public ::testing::Test {
protected:
    void SetUp() override {
        exercise_.kind = CircuitKind::ResistorInductor;
        exercise_.supply = SupplyVariant::RmsVoltage;
        auto& v = exercise_.values;
        v[Q::F] = 50;
        v[Q::T] = 1.0 / 50;
        v[Q::VS] = 100;
        v[Q::V] = 100;
        v[Q::R] = 30;
        v[Q::L] = 0.1;
        SolveKind(exercise_.kind, v, exercise_.phase);
        CompleteSolution(v, exercise_.kind);
        exercise_.solution = v;
        exercise_.supplyText = "100";
        for (const Quantity q : {Q::F, Q::VS, Q::R, Q::L}) {
            exercise_.given[q] = true;
        }
    }

    // The right answer in every asked box, as the program writes it.
    Entries RightEntries(const NumberFormat& format) const {
        Entries entries;
        for (const Quantity q : kAllQuantities) {
            if (IsAsked(exercise_, q)) {
                entries[q] = FormatResult(exercise_.solution[q], format);
            }
        }
        return entries;
    }

    Exercise exercise_;
    const NumberFormat point_{".", ","};
    const NumberFormat comma_{",", "."};
};

TEST_F(CheckingTest, RightAnswersInEitherLocale) {
    for (const NumberFormat& format : {point_, comma_}) {
        const CheckOutcome outcome =
            CheckAnswers(exercise_, RightEntries(format), PhaseRelation::Lags, format);
        EXPECT_TRUE(outcome.allRight);
        EXPECT_TRUE(outcome.phaseRight);
        for (const auto& correction : outcome.corrections) {
            EXPECT_FALSE(correction.has_value());
        }
    }
}

TEST_F(CheckingTest, EqualValuesAndMorePrecisionPassWhileOtherValuesFail) {
    // XL is 31.4 exactly when rounded; more decimals count by what they round to.
    struct Row {
        const char* entry;
        bool right;
    };
    const Row rows[] = {
        {"31.4", true},     {"31.40", true},     {"31.4000", true},  {" 31.4 ", true},
        {"31.40001", true}, {"31.3999", false},  {"", false},        {"3.14e1", true},
        {"31.39996", true}, {"31.39994", false}, {"31.4001", false},
    };
    for (const Row& row : rows) {
        Entries entries = RightEntries(point_);
        entries[Q::XL] = row.entry;
        const CheckOutcome outcome = CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_);
        EXPECT_EQ(outcome.allRight, row.right) << row.entry;
        EXPECT_EQ(outcome.corrections[Q::XL].has_value(), !row.right) << row.entry;
        if (!row.right) {
            EXPECT_EQ(*outcome.corrections[Q::XL], "31.4");
        }
    }
}

TEST_F(CheckingTest, MoreDecimalsCountByTheirFourDecimalValue) {
    // I is 2.302681 and right at 4 decimals as 2.3027; a halfway entry may go either way.
    struct Row {
        const char* entry;
        bool right;
    };
    const Row rows[] = {
        {"2.30268", true},  {"2.302681", true}, {"2.302651", true},
        {"2.30264", false}, {"2.30275", true},  {"2.30276", false},
        {"2.30265", true},  {"2.3026", false},  {"2.302649", false},
    };
    for (const Row& row : rows) {
        Entries entries = RightEntries(point_);
        entries[Q::I] = row.entry;
        const CheckOutcome outcome = CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_);
        EXPECT_EQ(outcome.allRight, row.right) << row.entry;
        EXPECT_EQ(outcome.corrections[Q::I].has_value(), !row.right) << row.entry;
    }
}

TEST_F(CheckingTest, WrongPhaseAloneMakesTheAnswerWrong) {
    const CheckOutcome outcome =
        CheckAnswers(exercise_, RightEntries(point_), PhaseRelation::Leads, point_);
    EXPECT_FALSE(outcome.allRight);
    EXPECT_FALSE(outcome.phaseRight);
    for (const auto& correction : outcome.corrections) {
        EXPECT_FALSE(correction.has_value());
    }
}

TEST_F(CheckingTest, GivenAndForeignBoxesAreNeverRead) {
    Entries entries = RightEntries(point_);
    entries[Q::R] = "garbage"; // given
    entries[Q::C] = "garbage"; // not part of an RL circuit
    entries[Q::IC] = "";       // likewise, and empty
    const CheckOutcome outcome = CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_);
    EXPECT_TRUE(outcome.allRight);
    EXPECT_FALSE(outcome.corrections[Q::C].has_value());
}

TEST_F(CheckingTest, FirstEntryThatIsNotANumberIsNamedBeforeAnythingIsDecided) {
    Entries entries = RightEntries(point_);
    entries[Q::T] = "";     // wrong, but not an error
    entries[Q::XL] = "1,5"; // the first entry that is not a number
    entries[Q::Z] = "abc";
    try {
        CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_);
        FAIL() << "no error raised";
    } catch (const InvalidEntry& error) {
        EXPECT_STREQ(error.what(), "\"1,5\" is an invalid float");
        EXPECT_EQ(error.box(), Q::XL);
    }
    entries[Q::XL] = "   ";
    try {
        CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_);
        FAIL() << "no error raised";
    } catch (const InvalidEntry& error) {
        EXPECT_EQ(error.box(), Q::XL);
        EXPECT_EQ(error.text(), "   ");
    }
}

using testing::Solved;
using testing::SolvedSine;
using testing::Stated;

const NumberFormat kPoint{".", ","};

// The answers a student types who works from the given values as shown.
Entries EntriesFrom(const Exercise& exercise, const PerQuantity<double>& values) {
    Entries entries;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            entries[q] = FormatResult(values[q], kPoint);
        }
    }
    return entries;
}

TEST(IsRightValue, HalfwayValuesTakeEitherNeighbourAndNothingElseLoosens) {
    struct Row {
        double solution;
        double entry;
        bool right;
    };
    const double halfway = 3.3 / 240; // 0.01375, held as 0.0137499...
    const Row rows[] = {
        {halfway, 0.0137, true},
        {halfway, 0.0138, true},
        {halfway, 0.0136, false},
        {halfway, 0.0139, false},
        {halfway, 0.01375, false}, // more decimals than four
        {-halfway, -0.0137, true},
        {-halfway, -0.0138, true},
        {-halfway, -0.0139, false},
        {1.0 / 800, 0.0012, true}, // the conductance of 800 Ω
        {1.0 / 800, 0.0013, true},
        {1.0 / 800, 0.0014, false},
        {0.00045, 0.0004, true}, // 4.5 exactly, the even neighbour
        {0.00045, 0.0005, true},
        {1.4 / 160, 0.0087, true}, // 0.00875 held a hair below
        {1.4 / 160, 0.0088, true},
        {1.4 / 160, 0.0086, false},
        {kRmsFactor * 230 / 1.6, 101.6312, true}, // 101.63125 likewise
        {kRmsFactor * 230 / 1.6, 101.6313, true},
        {kRmsFactor * 230 / 1.6, 101.6314, false},
        {117.94545, 117.9455, true},
        {117.94545, 117.9454, true},
        // Close to halfway, but by far more than the error of the arithmetic.
        {0.0137500001, 0.0138, true},
        {0.0137500001, 0.0137, false},
        {0.01375000005, 0.0137, false},
        {0.0137499, 0.0138, false},
        // Off halfway only beyond the ten digits a calculator shows: the student sees a half.
        {halfway * (1 + 1e-12), 0.0137, true},
        {540.80224999532, 540.8023, true},
        {540.80224999532, 540.8022, true},
        {540.8022499, 540.8023, false},
        // An ordinary value has its one rounding.
        {2.302652, 2.3027, true},
        {2.302652, 2.3026, false},
        {2.302652, 2.302652, false},
        {59.88023952, 59.8802, true},
        {59.88023952, 59.8803, false},
        {0.0, 0.0, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsRightValue(row.entry, row.solution), row.right)
            << "entry " << row.entry << " for " << row.solution;
    }
}

TEST(SolveFromShownGivens, ReadsEachGivenBackFromItsText) {
    // T = 1/60 is shown as 0.0167, so the student's frequency is 1 / 0.0167.
    const Exercise e = Solved(CircuitKind::ResistorInductor, SupplyVariant::RmsVoltage,
                              {{Q::T, 1.0 / 60}, {Q::VS, 100}, {Q::R, 30}, {Q::L, 0.1}});
    const auto shown = SolveFromShownGivens(e);
    ASSERT_TRUE(shown.has_value());
    const auto& v = shown->values;
    EXPECT_EQ(v[Q::T], 0.0167);
    EXPECT_EQ(v[Q::F], 1.0 / 0.0167);
    EXPECT_EQ(FormatResult(v[Q::F], kPoint), "59.8802");
    EXPECT_EQ(v[Q::XL], kTwoPi * (1.0 / 0.0167) * 0.1);
    EXPECT_EQ(v[Q::V], 100);
    EXPECT_EQ(v[Q::VS], 100);
    EXPECT_EQ(shown->phase, PhaseRelation::Lags);
    // The exercise itself is left as generated.
    EXPECT_EQ(e.solution[Q::F], 60);
}

TEST(SolveFromShownGivens, StatesTheSupplyAsTheExerciseDoes) {
    struct Row {
        SupplyVariant supply;
        std::vector<Stated> stated;
        double V;
        double VS;
    };
    const Row rows[] = {
        // The sine's amplitude: V = 0.707 × VS.
        {SupplyVariant::Sine, {{Q::VS, 150}, {Q::R, 50}}, kRmsFactor * 150, 150},
        {SupplyVariant::RmsVoltage, {{Q::VS, 150}, {Q::R, 50}}, 150, 150},
        // Only the current: the supply voltage is computed.
        {SupplyVariant::Current, {{Q::I, 1.5}, {Q::R, 50}}, 75, 75},
    };
    for (const Row& row : rows) {
        Exercise e = Solved(CircuitKind::PureResistor, row.supply, row.stated);
        e.solution[Q::F] = 50;
        e.solution[Q::T] = 0.02;
        const auto shown = SolveFromShownGivens(e);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->values[Q::V], row.V) << static_cast<int>(row.supply);
        EXPECT_EQ(shown->values[Q::VS], row.VS) << static_cast<int>(row.supply);
        EXPECT_EQ(shown->values, e.solution) << static_cast<int>(row.supply);
    }
}

TEST(SolveFromShownGivens, NothingWhenTheShownValuesFitNoCircuit) {
    // At 60 Hz |XL - XC| is 227.71 Ω, just below Z = 228 Ω; at 1 / 0.0167 Hz it is 228.32 Ω,
    // so no resistance fits. Checking then goes by the exact solution alone.
    const Exercise e = Solved(CircuitKind::SeriesRLC, SupplyVariant::RmsVoltage,
                              {{Q::T, 1.0 / 60}, {Q::VS, 228}, {Q::I, 1}, {Q::L, 0.1}, {Q::C, 10}});
    ASSERT_GT(e.solution[Q::R], 0);
    EXPECT_FALSE(SolveFromShownGivens(e).has_value());
    const CheckOutcome outcome = CheckAnswers(e, EntriesFrom(e, e.solution), e.phase, kPoint);
    EXPECT_TRUE(outcome.allRight);
}

// Every exercise of a seeded run that states T at 60 to 90 Hz: the student's chain from the
// shown T is right on every box, and so is the exact solution, while a box one unit off stays
// wrong and is corrected to the value from the shown T, with the exact one beside it where
// the two differ. Only 1/80 = 0.0125 is shown as it is.
TEST(CheckAnswers, WorkFromTheShownPeriodIsRightOnEveryBox) {
    RandomSource random(8);
    std::set<double> frequencies;
    int checked = 0;
    for (int i = 0; i < 600; ++i) {
        const Exercise e = GenerateExercise(random, kAllKindsEnabled, kPoint).exercise;
        const double f = e.solution[Q::F];
        if (!e.given[Q::T] || f == 50 || f == 100) {
            continue;
        }
        frequencies.insert(f);
        ++checked;
        const auto shown = SolveFromShownGivens(e);
        ASSERT_TRUE(shown.has_value()) << "exercise " << i;
        const Entries student = EntriesFrom(e, shown->values);
        ASSERT_EQ(student[Q::F] == FormatResult(f, kPoint), f == 80) << "exercise " << i;

        for (const Entries& entries : {student, EntriesFrom(e, e.solution)}) {
            const CheckOutcome outcome = CheckAnswers(e, entries, shown->phase, kPoint);
            EXPECT_TRUE(outcome.allRight) << "exercise " << i << ", " << KindName(e.kind);
            for (const Quantity q : kAllQuantities) {
                EXPECT_FALSE(outcome.corrections[q].has_value())
                    << "exercise " << i << ", " << QuantityName(q) << " = " << entries[q];
            }
        }

        for (const double offset : {-1e-4, 1e-4}) {
            Entries entries = student;
            entries[Q::F] = FormatResult(shown->values[Q::F] + offset, kPoint);
            const CheckOutcome outcome = CheckAnswers(e, entries, shown->phase, kPoint);
            EXPECT_FALSE(outcome.allRight) << "exercise " << i << ", f = " << entries[Q::F];
            EXPECT_EQ(outcome.corrections[Q::F], FormatResult(shown->values[Q::F], kPoint));
            EXPECT_EQ(outcome.exactValues[Q::F],
                      f == 80 ? std::nullopt : std::optional<std::string>(FormatResult(f, kPoint)));
        }
    }
    EXPECT_EQ(frequencies, (std::set<double>{60, 70, 80, 90}));
    EXPECT_GT(checked, 20);
}

// Two exercises whose solution lies halfway, the double a hair below (0.00875 is held as
// 0.0087499999999999991) or above: either neighbour is right, and nothing further off.
TEST(CheckAnswers, HalfwaySolutionTakesEitherNeighbour) {
    const Exercise capacitor =
        Solved(CircuitKind::PureCapacitor, {{Q::VS, 160}, {Q::F, 50}, {Q::I, 1.4}});
    const Exercise inductor =
        SolvedSine(CircuitKind::PureInductor, 628, {{Q::VS, 230}, {Q::I, 1.6}});
    struct Row {
        const Exercise& exercise;
        Quantity q;
        const char* entry;
        bool right;
    };
    // 1.4 A at 160 V through a capacitor: BC = Y = 0.00875.
    // 1.6 A at 230·sin(628t) through an inductor: XL = Z = 162.61 / 1.6 = 101.63125.
    const Row rows[] = {
        {capacitor, Q::BC, "0.0087", true},   {capacitor, Q::BC, "0.0088", true},
        {capacitor, Q::Y, "0.0088", true},    {capacitor, Q::BC, "0.00875", true},
        {capacitor, Q::BC, "0.00886", false}, {capacitor, Q::BC, "0.0086", false},
        {capacitor, Q::BC, "0.0089", false},  {inductor, Q::XL, "101.6312", true},
        {inductor, Q::XL, "101.6313", true},  {inductor, Q::Z, "101.6313", true},
        {inductor, Q::XL, "101.6311", false}, {inductor, Q::XL, "101.6314", false},
        {inductor, Q::XL, "101.63125", true}, {inductor, Q::XL, "101.63136", false},
    };
    for (const Row& row : rows) {
        const Exercise& e = row.exercise;
        Entries entries = EntriesFrom(e, e.solution);
        entries[row.q] = row.entry;
        const CheckOutcome outcome = CheckAnswers(e, entries, e.phase, kPoint);
        EXPECT_EQ(outcome.allRight, row.right) << QuantityName(row.q) << ' ' << row.entry;
        EXPECT_EQ(outcome.corrections[row.q].has_value(), !row.right)
            << QuantityName(row.q) << ' ' << row.entry;
    }
}

TEST(CheckAnswers, PhaseIsRightByEitherSolution) {
    // Resonance lies at 59.94 Hz: the current lags at 60 Hz and leads at 1 / 0.0167 Hz.
    const Exercise e =
        Solved(CircuitKind::SeriesRLC, SupplyVariant::RmsVoltage,
               {{Q::T, 1.0 / 60}, {Q::VS, 100}, {Q::R, 50}, {Q::L, 0.1}, {Q::C, 70.575}});
    const auto shown = SolveFromShownGivens(e);
    ASSERT_TRUE(shown.has_value());
    ASSERT_EQ(e.phase, PhaseRelation::Lags);
    ASSERT_EQ(shown->phase, PhaseRelation::Leads);
    struct Row {
        PhaseRelation chosen;
        bool right;
    };
    for (const Row row : {Row{PhaseRelation::Lags, true}, Row{PhaseRelation::Leads, true},
                          Row{PhaseRelation::InPhase, false}}) {
        const CheckOutcome outcome =
            CheckAnswers(e, EntriesFrom(e, e.solution), row.chosen, kPoint);
        EXPECT_EQ(outcome.phaseRight, row.right) << static_cast<int>(row.chosen);
        EXPECT_EQ(outcome.allRight, row.right) << static_cast<int>(row.chosen);
    }
}

TEST(CheckAnswers, AnEntryThatIsNotANumberRaisesBeforeTheShownValuesAreConsulted) {
    const Exercise e = Solved(CircuitKind::ResistorInductor, SupplyVariant::RmsVoltage,
                              {{Q::T, 1.0 / 60}, {Q::VS, 100}, {Q::R, 30}, {Q::L, 0.1}});
    Entries entries = EntriesFrom(e, SolveFromShownGivens(e)->values);
    entries[Q::P] = "46,3";
    EXPECT_THROW(CheckAnswers(e, entries, e.phase, kPoint), InvalidFloat);
}

} // namespace
} // namespace phasorama
