// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/score.h"

#include <gtest/gtest.h>

namespace phasorama {
namespace {

// Checks how a Score counts questions and correct answers, and how its percentage, rounded to two
// decimals, becomes a text in the given number format and a colour band.
TEST(Score, CountsQuestionsAndCorrectAnswers) {
    Score score;
    score.Count(true);
    score.Count(false);
    score.Count(true);
    EXPECT_EQ(score.questionCount, 3);
    EXPECT_EQ(score.correctCount, 2);
}

// Trailing zeros are dropped from the text, so 1 of 2 gives 50% and 119 of 200 gives 59.5%.
TEST(Score, PercentagesTextsAndColours) {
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
    const NumberFormat point{".", ","};
    const NumberFormat comma{",", "."};
    for (const Row& row : rows) {
        // The rows put the correct answers first, but Score takes the question count first.
        // Unswapped, the row for 1 of 3 would mean 3 right out of 1.
        const Score score{row.questions, row.correct};
        EXPECT_EQ(score.PercentageText(point), row.point) << row.correct << '/' << row.questions;
        EXPECT_EQ(score.PercentageText(comma), row.comma) << row.correct << '/' << row.questions;
        EXPECT_EQ(score.Band(), row.band) << row.correct << '/' << row.questions;
    }
}

TEST(Score, BandEdgesAreOnTheRoundedPercentage) {
    // The lower edge of a band belongs to it: 50 is already Yellow and 60 already Lime.
    EXPECT_EQ(SuccessBandFor(49.99), SuccessBand::Red);
    EXPECT_EQ(SuccessBandFor(50.0), SuccessBand::Yellow);
    EXPECT_EQ(SuccessBandFor(59.99), SuccessBand::Yellow);
    EXPECT_EQ(SuccessBandFor(60.0), SuccessBand::Lime);
    // 2999/5000 is 59.98, but 29999/50000 rounds up to 60.
    EXPECT_EQ((Score{50000, 29999}.Band()), SuccessBand::Lime);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ((Score{5000, 2999}.Band()), SuccessBand::Yellow);
}

} // namespace
} // namespace phasorama
