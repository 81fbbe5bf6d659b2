// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace phasorama {

namespace {

// Beyond this a product no longer fits a 64-bit integer.
constexpr double kInt64Limit = 9.2e18;

std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const auto at = text.find(from); at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Line breaks count as blanks: a number copied from a spreadsheet cell or a terminal often
// brings its line feed or carriage return along.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An optional sign, digits with at most one point (at least one digit), an optional exponent.
bool IsPlainDecimal(std::string_view text) {
    std::size_t at = 0;
    const auto digitsFrom = [&text, &at] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        return at - start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t mantissaDigits = digitsFrom();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissaDigits += digitsFrom();
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digitsFrom() == 0) {
            return false;
        }
    }
    return at == text.size();
}

// Whether a plain decimal number is below 1 in magnitude, whatever the length of its digits or
// its exponent. With the number written as 0.d... times ten to some power, d not zero, that
// power is at most 0.
bool BelowOne(std::string_view number) {
    // Far beyond any double, and far from overflowing on the way.
    constexpr std::int64_t kFar = std::int64_t{1} << 52;
    std::int64_t power = 0;
    bool significant = false;
    bool point = false;
    std::size_t at = 0;
    for (; at < number.size() && number[at] != 'e' && number[at] != 'E'; ++at) {
        const char c = number[at];
        if (c == '.') {
            point = true;
        } else if (IsDigit(c) && significant && !point) {
            ++power;
        } else if (IsDigit(c) && !significant && c != '0') {
            significant = true;
            power = point ? power : 1;
        } else if (c == '0' && !significant && point) {
            --power;
        }
    }
    if (!significant) {
        return true;
    }
    std::int64_t exponent = 0;
    bool negative = false;
    for (++at; at < number.size(); ++at) {
        if (number[at] == '-') {
            negative = true;
        } else if (IsDigit(number[at]) && exponent < kFar) {
            exponent = 10 * exponent + (number[at] - '0');
        }
    }
    return power + (negative ? -exponent : exponent) <= 0;
}

} // namespace

double RoundHalfEven(double x) {
    const double nearest = std::round(x);
    // x - nearest is exact here, so a tie is seen for what it is.
    if (std::fabs(x - nearest) == 0.5) {
        return 2.0 * std::round(x / 2.0);
    }
    return nearest;
}

double RoundResult(double x) {
    const double scaled = x * 10000.0;
    if (!(std::fabs(scaled) < kInt64Limit)) {
        return x;
    }
    const auto n = static_cast<std::int64_t>(RoundHalfEven(scaled));
    return static_cast<double>(n) / 10000.0;
}

std::string FormatResult(double x, const NumberFormat& format) {
    x = RoundResult(x);
    int decimals = 4;
    if (x == std::trunc(x)) {
        decimals = 0;
    } else if (10.0 * x == std::trunc(10.0 * x)) {
        decimals = 1;
    } else if (100.0 * x == std::trunc(100.0 * x)) {
        decimals = 2;
    } else if (1000.0 * x == std::trunc(1000.0 * x)) {
        decimals = 3;
    }
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) {
        return {};
    }
    return ReplaceFirst(std::string(buffer.data(), end), ".", format.decimalSeparator);
}

std::string FormatGeneral(double x, const NumberFormat& format) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                            std::chars_format::general, 15);
    if (error != std::errc{}) {
        return "0";
    }
    return ReplaceFirst(std::string(buffer.data(), end), ".", format.decimalSeparator);
}

InvalidFloat::InvalidFloat(std::string text)
    : std::runtime_error("\"" + text + "\" is an invalid float"), text_(std::move(text)) {}

std::optional<double> ParseEntry(std::string_view text, const NumberFormat& format) {
    const std::string_view decimal = format.decimalSeparator;
    const std::string_view group = format.groupSeparator;
    if (!group.empty() && group != decimal && text.find(group) != std::string_view::npos) {
        return std::nullopt;
    }
    if (decimal != "." && text.find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string normalised(text);
    if (!decimal.empty()) {
        normalised = ReplaceFirst(std::move(normalised), decimal, ".");
    }
    std::string_view number = TrimBlanks(normalised);
    if (!IsPlainDecimal(number)) {
        return std::nullopt;
    }
    // from_chars takes no plus sign.
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range && BelowOne(number)) {
        // Nearer to zero than the smallest double: it rounds to zero, as any double does.
        return number.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double ConvertEntry(std::string_view text, const NumberFormat& format) {
    if (const auto value = ParseEntry(text, format)) {
        return *value;
    }
    throw InvalidFloat(std::string(text));
}

double AsShown(double x) {
    const NumberFormat point{".", ""};
    return ConvertEntry(FormatResult(x, point), point);
}

double ToCalculatorDigits(double x) {
    if (x == 0.0 || !std::isfinite(x)) {
        return x;
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.9e", x);
    return std::strtod(text.data(), nullptr);
}

bool ShowsHalfway(double x) {
    const double scaled = ToCalculatorDigits(x) * 10000.0;
    if (!(std::fabs(scaled) < kInt64Limit)) {
        return false;
    }
    // A 10-digit display that is not halfway lies at least a unit of its tenth digit away, a
    // part in 10^10; the display read back into a double is off by a part in 10^16.
    constexpr double kDisplayReadBack = 1e-12;
    const double below = std::floor(scaled);
    return std::fabs(scaled - (below + 0.5)) <= kDisplayReadBack * std::fabs(scaled);
}

double CalculatorAnswer(double x) {
    const double shown = ToCalculatorDigits(x);
    if (!ShowsHalfway(shown)) {
        return RoundResult(shown);
    }
    const double up = std::floor(std::fabs(shown) * 10000.0) + 1.0;
    return std::copysign(up / 10000.0, shown);
}

} // namespace phasorama
