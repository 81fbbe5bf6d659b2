// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace phasorama {
namespace {

// Checks how numbers are rounded, written and read back, mostly through tables of rows fed to one
// function. The two formats here are shared by the tests below; the first member is the decimal
// separator, the second the group separator. Doubles are compared exactly, so a result one unit
// off in the last place fails. One test closes the circle: text from FormatResult goes through
// ConvertEntry and must equal RoundResult of the same value.
const NumberFormat kPoint{".", ","};
const NumberFormat kComma{",", "."};

TEST(RoundResult, RoundsToFourDecimalsWithTiesToEven) {
    struct Row {
        double x;
        double expected;
    };
    // The products in the notes are x times 10000: 0.00125 gives 12.5, whose even neighbour is 12,
    // hence 0.0012.
    const Row rows[] = {
        {0.70710678, 0.7071}, {0.00045, 0.0004}, // the product is exactly 4.5
        {0.00035, 0.0004},                       // exactly 3.5
        {0.00125, 0.0012},                       // exactly 12.5
        {12.34565, 12.3456},                     // the product falls just below the half
        {-0.00025, -0.0002},  {-12.34567, -12.3457}, {100.0, 100.0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RoundResult(row.x), row.expected) << row.x;
    }
}

TEST(RoundResult, ZeroIsPositive) {
    // signbit is needed because -0.0 == 0.0, so an equality check would pass with the sign left
    // on.
    EXPECT_FALSE(std::signbit(RoundResult(-0.00004)));
    EXPECT_FALSE(std::signbit(RoundResult(-0.0)));
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(-3.5), -4.0);
    // The largest double below one half: adding 0.5 to it gives 1.0 in doubles, so rounding by
    // floor(x + 0.5) would wrongly return 1.
    EXPECT_EQ(RoundHalfEven(0.49999999999999994), 0.0);
    // The next double above 2.5 is no longer a tie, so it goes up although 2 is the even
    // neighbour.
    EXPECT_EQ(RoundHalfEven(2.5000000000000004), 3.0);
}

struct FormatRow {
    double x;
    const char* comma;
    const char* point;
};

TEST(FormatResult, WritesTheFewestDecimalsTheProductsAllow) {
    // A number of decimals is enough when x times that power of ten is whole in doubles. 1.15
    // fails at 100 (114.99999999999999) but gives 1150 at 1000, so it is written with three
    // decimals; 1.005 still fails at 1000 and takes four. A value that rounds to zero is a bare
    // "0" without a sign.
    const FormatRow rows[] = {
        {100.0, "100", "100"},
        {0.70710678, "0,7071", "0.7071"},
        {2.5, "2,5", "2.5"},
        {0.02, "0,02", "0.02"},
        {1.0 / 60.0, "0,0167", "0.0167"},
        {-12.34567, "-12,3457", "-12.3457"},
        {1.15, "1,150", "1.150"}, // 100 × 1.15 is not whole in doubles
        {0.57, "0,570", "0.570"},
        {1.005, "1,0050", "1.0050"},
        {0.00045, "0,0004", "0.0004"},
        {0.00035, "0,0004", "0.0004"},
        {2.3, "2,3", "2.3"},
        {0.0, "0", "0"},
        {-0.00004, "0", "0"},
        {106.05, "106,05", "106.05"},
        {314.0, "314", "314"},
    };
    for (const FormatRow& row : rows) {
        EXPECT_EQ(FormatResult(row.x, kComma), row.comma) << row.x;
        EXPECT_EQ(FormatResult(row.x, kPoint), row.point) << row.x;
    }
}

TEST(FormatResult, TakesAMultiByteSeparator) {
    // U+066B takes two bytes in UTF-8, so the separator has to be inserted as a whole string, not
    // as one char.
    EXPECT_EQ(FormatResult(2.5, NumberFormat{"\u066B", "\u066C"}), "2\u066B5");
}

struct EntryRow {
    const char* text;
    // No value means the text must be refused.
    std::optional<double> value;
};

void ExpectEntries(const std::vector<EntryRow>& rows, const NumberFormat& format) {
    for (const EntryRow& row : rows) {
        const auto actual = ParseEntry(row.text, format);
        if (row.value) {
            // A failed ASSERT returns from this helper only: the remaining rows of this call are
            // skipped, but the calling test goes on.
            ASSERT_TRUE(actual.has_value()) << '"' << row.text << '"';
            // Equality cannot tell -0.0 from 0.0, so the "-0" row does not pin the sign; the test
            // of very small numbers does that with signbit.
            EXPECT_EQ(*actual, *row.value) << '"' << row.text << '"';
        } else {
            // The streamed *actual is evaluated only when the check fails, which is when a value
            // is present.
            EXPECT_FALSE(actual.has_value()) << '"' << row.text << "\" read as " << *actual;
        }
    }
}

TEST(ParseEntry, PointLocale) {
    ExpectEntries(
        {
            {"2.5", 2.5},
            {"2.50", 2.5},
            {"2.5000", 2.5},
            {"  2.5\t", 2.5},
            {"-12.3457", -12.3457},
            {"+3", 3.0},
            {".5", 0.5},
            {"5.", 5.0},
            {"1e3", 1000.0},
            {"2.5E-2", 0.025},
            {"-0", -0.0},
            {"3.1416", 3.1416},
            {"", std::nullopt},
            {"   ", std::nullopt},
            {"abc", std::nullopt},
            {"1,5", std::nullopt},   // holds the group separator
            {"1,000", std::nullopt}, // likewise
            {"1.2.3", std::nullopt},
            {"2 5", std::nullopt},
            {"-", std::nullopt},
            {"+", std::nullopt},
            {".", std::nullopt},
            {"e5", std::nullopt},
            {"1e", std::nullopt},
            {"1e+", std::nullopt},
            {"0x10", std::nullopt},
            {"inf", std::nullopt},
            {"nan", std::nullopt},
            {"1e999", std::nullopt}, // beyond a double
            {"--1", std::nullopt},
            {"\u0663", std::nullopt}, // an Arabic-Indic digit
        },
        kPoint);
}

TEST(ParseEntry, TooSmallForADoubleReadsAsZeroTooLargeIsNoNumber) {
    // Long enough to push the digits alone out of a double's range in either direction.
    const std::string zeros(400, '0');
    struct Row {
        std::string text;
        std::optional<double> value;
    };
    // The range is judged on the whole number, not on digits or exponent alone: 1 with 400 zeros
    // and e-100 is 1e300, and the 1 in decimal place 401 with e700 is 1e299. At the bottom, the
    // smallest double is about 4.94e-324; 2e-324 lies below half of it and becomes zero, 3e-324
    // lies above half and rounds up to it.
    const std::vector<Row> rows = {
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"2e-324", 0.0}, // rounds down to zero
        {"3e-324", 4.9406564584124654e-324},
        {"1e-320", 1e-320},
        {"0.0000000001e-315", 0.0},
        {"1e-99999999999999999999", 0.0},
        {"0." + zeros + "1", 0.0},
        {"1" + zeros + "e-800", 0.0},
        {"1" + zeros + "e-100", 1e300},
        {"0." + zeros + "1e700", 1e299},
        {"1e308", 1e308},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1e309", std::nullopt},
        {"-1e309", std::nullopt},
        {"1" + zeros, std::nullopt},
        {"1e99999999999999999999", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto actual = ParseEntry(row.text, kPoint);
        if (!row.value) {
            EXPECT_FALSE(actual.has_value()) << row.text;
            continue;
        }
        ASSERT_TRUE(actual.has_value()) << row.text;
        EXPECT_EQ(*actual, *row.value) << row.text;
        EXPECT_EQ(std::signbit(*actual), std::signbit(*row.value)) << row.text;
    }
}

TEST(ParseEntry, CommaLocale) {
    ExpectEntries(
        {
            {"2,5", 2.5},
            {"0,7071", 0.7071},
            {" -1,25 ", -1.25},
            {"3", 3.0},
            {"1,5e2", 150.0},
            {"1.5", std::nullopt},   // a point where the separator is a comma
            {"1.000", std::nullopt}, // the group separator
            {"1,2,3", std::nullopt}, // only the first comma is the decimal point
            {",", std::nullopt},
        },
        kComma);
}

TEST(ParseEntry, BlankGroupSeparatorForbidsBlanksAround) {
    // With a plain blank as group separator, a leading blank counts as a separator and is refused.
    // The narrow no-break space is a different character, so plain blanks around the number are
    // still dropped there.
    const NumberFormat blankGroups{",", " "};
    ExpectEntries({{"2,5", 2.5}, {" 2,5", std::nullopt}, {"1 000", std::nullopt}}, blankGroups);
    const NumberFormat narrowNoBreak{",", "\u202F"};
    ExpectEntries({{" 2,5 ", 2.5}, {"1\u202F000", std::nullopt}}, narrowNoBreak);
}

// A number pasted from a spreadsheet cell or a terminal brings its line break along.
TEST(ParseEntry, LineBreaksAndTabsAroundAreBlanksButNotInside) {
    ExpectEntries(
        {
            {"2.5\n", 2.5},
            {"2.5\r\n", 2.5},
            {"\r\n\t 0.0167 \r", 0.0167},
            {"\n-1e3\n", -1000.0},
            {"2\n5", std::nullopt},
            {"2.\r5", std::nullopt},
            {"2.5e\n1", std::nullopt},
            {"-\n2.5", std::nullopt},
            {"2\t5", std::nullopt},
            {"\r\n", std::nullopt},
            {"\n\n.\n", std::nullopt},
        },
        kPoint);
    ExpectEntries({{"\t2,5\r\n", 2.5}, {"2,\n5", std::nullopt}}, kComma);
    // Only the blank itself is a group separator there; a line break still stands around.
    ExpectEntries({{"2,5\r\n", 2.5}, {" 2,5\n", std::nullopt}}, NumberFormat{",", " "});
}

TEST(ConvertEntry, NamesTheTextAsTyped) {
    EXPECT_EQ(ConvertEntry("0,25", kComma), 0.25);
    try {
        // The point is the group separator here, so the entry is refused; the error must keep the
        // leading blank that reading would otherwise drop.
        ConvertEntry(" 1.5", kComma);
        FAIL() << "no error raised";
    } catch (const InvalidFloat& error) {
        EXPECT_STREQ(error.what(), "\" 1.5\" is an invalid float");
        EXPECT_EQ(error.text(), " 1.5");
    }
}

// What the program writes must read back as the value it stands for, or a student typing
// the shown solution would be marked wrong.
TEST(FormatResult, ReadsBackAsTheRoundedValue) {
    const std::vector<double> values = {
        0.0,          1.15,      0.57,      1.005,   1.0 / 60.0, 106.05,          -1.2807,
        31.847133757, 0.6369426, 9999.9999, 0.00005, 123456.5,   1.0 / 3.0 * 100, 0.1 + 0.2};
    for (const NumberFormat& format : {kPoint, kComma}) {
        for (const double x : values) {
            const std::string text = FormatResult(x, format);
            // Compared with the rounded value, not x, since the text carries at most four
            // decimals: 31.847133757 comes back as 31.8471.
            EXPECT_EQ(ConvertEntry(text, format), RoundResult(x)) << text;
        }
    }
}

} // namespace
} // namespace phasorama

namespace phasorama {
namespace {

// The answer written down from a 10-digit display: a half rounds up, away from zero, whatever
// digits lie beyond the display.
TEST(CalculatorAnswer, RoundsTheDisplayedHalfUp) {
    const struct {
        double value;
        double answer;
        // Whether the displayed digits after the fourth decimal are exactly a 5: 540.8022500 is
        // halfway, while 2.302652 leaves 52 and is not.
        bool halfway;
    } rows[] = {
        {540.80224999532, 540.8023, true}, // shown as 540.8022500
        {540.8022499, 540.8022, false},    // shown as 540.8022499
        {1.4 / 160, 0.0088, true},         // 0.00875, held a hair below
        {0.00045, 0.0005, true},           // half-even would give 0.0004
        {-3.3 / 240, -0.0138, true},       {2.302652, 2.3027, false},
        {59.88023952, 59.8802, false},     {0.0, 0.0, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CalculatorAnswer(row.value), row.answer) << row.value;
        EXPECT_EQ(ShowsHalfway(row.value), row.halfway) << row.value;
    }
}

} // namespace
} // namespace phasorama
