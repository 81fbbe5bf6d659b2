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
    Entries RightEntries(std::string_view separator) const {
        Entries entries;
        for (const Quantity q : kAllQuantities) {
            if (IsAsked(exercise_, q)) {
                entries[q] = FormatResult(exercise_.solution[q], separator);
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
        const CheckOutcome outcome = CheckAnswers(exercise_, RightEntries(format.decimalSeparator),
                                                  PhaseRelation::Lags, format);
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
        Entries entries = RightEntries(".");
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
    Entries entries = RightEntries(".");
    entries[Q::I] = "2.30265";
    const CheckOutcome outcome = CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_);
    EXPECT_FALSE(outcome.allRight);
    EXPECT_EQ(outcome.corrections[Q::I], "2.3027");
}

TEST_F(CheckingTest, WrongPhaseAloneMakesTheAnswerWrong) {
    const CheckOutcome outcome =
        CheckAnswers(exercise_, RightEntries("."), PhaseRelation::Leads, point_);
    EXPECT_FALSE(outcome.allRight);
    EXPECT_FALSE(outcome.phaseRight);
    for (const auto& correction : outcome.corrections) {
        EXPECT_FALSE(correction.has_value());
    }
}

TEST_F(CheckingTest, GivenAndForeignBoxesAreNeverRead) {
    Entries entries = RightEntries(".");
    entries[Q::R] = "garbage"; // given
    entries[Q::C] = "garbage"; // not part of an RL circuit
    entries[Q::IC] = "";       // likewise, and empty
    const CheckOutcome outcome = CheckAnswers(exercise_, entries, PhaseRelation::Lags, point_);
    EXPECT_TRUE(outcome.allRight);
    EXPECT_FALSE(outcome.corrections[Q::C].has_value());
}

TEST_F(CheckingTest, FirstEntryThatIsNotANumberIsNamedBeforeAnythingIsDecided) {
    Entries entries = RightEntries(".");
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

TEST(Score, CountsQuestionsAndCorrectAnswers) {
    Score score;
    CountQuestion(score, true);
    CountQuestion(score, false);
    CountQuestion(score, true);
    EXPECT_EQ(score.questionCount, 3);
    EXPECT_EQ(score.correctCount, 2);
}

TEST(Success, PercentagesTextsAndColours) {
    struct Row {
        int correct, questions;
        const char* point;
        const char* comma;
        SuccessBand band;
    };
    const Row rows[] = {
        {0, 1, "0%", "0%", SuccessBand::Red},
        {1, 3, "33.33%", "33,33%", SuccessBand::Red},
        {1, 2, "50%", "50%", SuccessBand::Yellow},
        {119, 200, "59.5%", "59,5%", SuccessBand::Yellow},
        {3, 5, "60%", "60%", SuccessBand::Lime},
        {2, 3, "66.67%", "66,67%", SuccessBand::Lime},
        {1, 1, "100%", "100%", SuccessBand::Lime},
        {1, 32, "3.12%", "3,12%", SuccessBand::Red}, // 3.125 goes to the even neighbour
        {3, 32, "9.38%", "9,38%", SuccessBand::Red}, // 9.375 likewise
        {5, 7, "71.43%", "71,43%", SuccessBand::Lime},
        {99, 199, "49.75%", "49,75%", SuccessBand::Red},
    };
    for (const Row& row : rows) {
        const double s = SuccessPercentage(Score{row.questions, row.correct});
        EXPECT_EQ(SuccessText(s, "."), row.point) << row.correct << '/' << row.questions;
        EXPECT_EQ(SuccessText(s, ","), row.comma) << row.correct << '/' << row.questions;
        EXPECT_EQ(SuccessBandFor(s), row.band) << row.correct << '/' << row.questions;
    }
}

} // namespace
} // namespace phasorama
