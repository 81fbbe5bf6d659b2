// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounding, writing and reading of the numbers the student sees and types.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace phasorama {

// The separators of the user's locale, both as UTF-8 text. Every number the student reads or
// types is written and read with the one format taken from the locale for that action.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// x rounded to 4 decimals, ties to even; a zero result is +0.
double RoundResult(double x);

// x rounded to 4 decimals and written with the fewest decimals, 0 to 4, that survive a
// double-precision test of x × 10, × 100, × 1000 against its truncation.
std::string FormatResult(double x, const NumberFormat& format);

// A value as the student reads it in its box: its 4-decimal text read back.
double AsShown(double x);

// x rounded to 10 significant digits, as a pocket calculator holds it.
double ToCalculatorDigits(double x);

// Whether a display of 10 significant digits shows x halfway between two 4-decimal values, as
// 540.80224999532 shows as 540.8022500: the student cannot tell which way it rounds.
bool ShowsHalfway(double x);

// The 4-decimal answer a student writes down from a calculator's 10-digit display, a half
// rounded up (away from zero): 540.8022500 gives 540.8023.
double CalculatorAnswer(double x);

// x in general format: at most 15 significant digits, no trailing zeros, no grouping.
std::string FormatGeneral(double x, const NumberFormat& format);

// Rounds to the nearest integer with ties going to the even neighbour, whatever the
// floating-point environment says.
double RoundHalfEven(double x);

// The error raised for an entry that is not a number.
class InvalidFloat : public std::runtime_error {
public:
    explicit InvalidFloat(std::string text);
    const std::string& text() const noexcept { return text_; }

private:
    std::string text_;
};

// Reads an entry as the student typed it, or nothing when it is not a finite number. A number
// too small for a double reads as zero, of its sign, as a double would round it.
//
// A text holding the group separator (where it differs from the decimal one) is refused, and so
// is one holding a point where the decimal separator is not a point. Otherwise the first decimal
// separator stands for the decimal point, blanks, tabs and line breaks around the text are
// dropped, and the rest must be an optional sign, digits with at most one decimal point, and an
// optional exponent.
std::optional<double> ParseEntry(std::string_view text, const NumberFormat& format);

// As ParseEntry, but raises InvalidFloat for a text that is not a number.
double ConvertEntry(std::string_view text, const NumberFormat& format);

} // namespace phasorama
