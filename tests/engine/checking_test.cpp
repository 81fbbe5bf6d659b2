#include "phasorama/checking.h"
#include "phasorama/solvers.h"

#include <gtest/gtest.h>

namespace phasorama {
namespace {

using Q = Quantity;

// A resistor-inductor circuit with the frequency, the supply voltage and both components
// stated: F = 50, R = 30, L = 0.1, V = 100.
class CheckingTest : public ::testing::Test {
protected:
    void SetUp() override {
        exercise_.kind = CircuitKind::ResistorInductor;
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

TEST_F(CheckingTest, EqualValuesPassAndMorePrecisionFails) {
    // XL is 31.4 exactly when rounded.
    struct Row {
        const char* entry;
        bool right;
    };
    const Row rows[] = {
        {"31.4", true},      {"31.40", true},    {"31.4000", true}, {" 31.4 ", true},
        {"31.40001", false}, {"31.3999", false}, {"", false},       {"3.14e1", true},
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

TEST_F(CheckingTest, AnswerWithMoreDecimalsThanFourIsWrong) {
    // I is 2.30265..., to be entered as 2.3027.
    Entries entries = RightEntries(point_);
    entries[Q::I] = "2.30265";
    const CheckOutcome outcome = CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_);
    EXPECT_FALSE(outcome.allRight);
    EXPECT_EQ(outcome.corrections[Q::I], "2.3027");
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
    } catch (const InvalidFloat& error) {
        EXPECT_STREQ(error.what(), "\"1,5\" is an invalid float");
    }
    entries[Q::XL] = "   ";
    EXPECT_THROW(CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_), InvalidFloat);
}

} // namespace
} // namespace phasorama
