// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the reading of a typed entry.
//
// Every input is read under several number formats, and each reading is held against a second,
// deliberately plain reader of the same grammar below: a byte-by-byte state machine that knows
// nothing of the engine's code. The two must agree on whether the text is a number, and on the
// exact double (sign of zero included); the conversion that raises must raise for exactly the
// refused texts and carry the text as typed.

#include "phasorama/numbers.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using phasorama::NumberFormat;

// A point locale, a comma locale, the blank and the narrow no-break blank (U+202F) as group
// separators, an Arabic locale whose separators are both two bytes, a locale without grouping,
// and one whose two separators coincide (where the group rule does not apply).
const std::array<NumberFormat, 7> kFormats = {{
    {".", ","},
    {",", "."},
    {",", " "},
    {",", "\u202F"},
    {"\u066B", "\u066C"},
    {".", ""},
    {",", ","},
}};

enum class State : std::uint8_t {
    Leading,      // blanks before anything
    Sign,         // after the sign
    Integer,      // after integer digits
    BarePoint,    // a decimal point with no digit before it
    IntegerPoint, // a decimal point after integer digits
    Fraction,     // after fraction digits
    Exponent,     // after e or E
    ExponentSign, // after the exponent's sign
    ExponentDigits,
    Trailing, // blanks after a complete number
};

bool Complete(State s) {
    return s == State::Integer || s == State::IntegerPoint || s == State::Fraction ||
           s == State::ExponentDigits || s == State::Trailing;
}

// Spaces, tabs and line breaks: what may stand around a number, never inside it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The plain reading: nothing, or the double nearest to the decimal number the text spells.
std::optional<double> ReferenceReading(std::string_view text, const NumberFormat& format) {
    const std::string_view decimal = format.decimalSeparator;
    // A group separator is refused wherever it stands, even among the blanks around the number,
    // since a student who types one means a number that is not read as typed; where it is the
    // decimal separator too, it is that. A point that is not the decimal separator is no
    // character of the grammar at all, and falls out below.
    const std::string_view group =
        format.groupSeparator == decimal ? std::string_view() : format.groupSeparator;

    // The number in the form from_chars reads: a point, and no plus signs.
    std::string plain;
    State state = State::Leading;
    bool pointSeen = false;
    // The number's size as the decimal exponent of its first significant digit; a number with
    // no significant digit is zero. The exponent part stops counting where no double reaches.
    long long firstDigitPower = 0;
    bool significantSeen = false;
    long long exponentPart = 0;
    bool exponentNegative = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!group.empty() && text.substr(i).starts_with(group)) {
            return std::nullopt;
        }
        if (!pointSeen && text.substr(i).starts_with(decimal)) {
            pointSeen = true;
            i += decimal.size();
            plain += '.';
            if (state == State::Leading || state == State::Sign) {
                state = State::BarePoint;
            } else if (state == State::Integer) {
                state = State::IntegerPoint;
            } else {
                return std::nullopt;
            }
            continue;
        }
        const char c = text[i];
        ++i;
        if (IsBlank(c)) {
            if (state == State::Leading) {
                continue;
            }
            if (!Complete(state)) {
                return std::nullopt;
            }
            state = State::Trailing;
        } else if (c == '+' || c == '-') {
            if (state == State::Leading) {
                state = State::Sign;
            } else if (state == State::Exponent) {
                state = State::ExponentSign;
                exponentNegative = c == '-';
            } else {
                return std::nullopt;
            }
            if (c == '-') {
                plain += c;
            }
        } else if (IsDigit(c)) {
            switch (state) {
            case State::Leading:
            case State::Sign:
            case State::Integer:
                state = State::Integer;
                if (significantSeen) {
                    ++firstDigitPower;
                } else if (c != '0') {
                    significantSeen = true;
                }
                break;
            case State::BarePoint:
            case State::IntegerPoint:
            case State::Fraction:
                state = State::Fraction;
                if (!significantSeen) {
                    --firstDigitPower;
                    significantSeen = c != '0';
                }
                break;
            case State::Exponent:
            case State::ExponentSign:
            case State::ExponentDigits:
                state = State::ExponentDigits;
                if (exponentPart < 1'000'000'000) {
                    exponentPart = exponentPart * 10 + (c - '0');
                }
                break;
            case State::Trailing:
                return std::nullopt;
            }
            plain += c;
        } else if (c == 'e' || c == 'E') {
            if (state != State::Integer && state != State::IntegerPoint &&
                state != State::Fraction) {
                return std::nullopt;
            }
            state = State::Exponent;
            plain += 'e';
        } else {
            return std::nullopt;
        }
    }
    if (!Complete(state)) {
        return std::nullopt;
    }
    // from_chars is locale-free and reports a value beyond a double, or one so small that it
    // would come out as zero without being zero, as out of range. Beyond a double is not a
    // number here; too small rounds to zero of the same sign. Below 1e-300 is surely the
    // second kind, above 1e300 the first.
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    const long long power = firstDigitPower + (exponentNegative ? -exponentPart : exponentPart);
    if (error == std::errc::result_out_of_range && power < -300) {
        return plain.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
            out += hex.data();
        }
    }
    return out;
}

[[noreturn]] void Disagree(std::string_view text, const NumberFormat& format,
                           const std::string& what) {
    std::fprintf(stderr, "entry \"%s\" with decimal \"%s\" and group \"%s\": %s\n",
                 Printable(text).c_str(), Printable(format.decimalSeparator).c_str(),
                 Printable(format.groupSeparator).c_str(), what.c_str());
    std::abort();
}

std::string Describe(const std::optional<double>& value) {
    if (!value) {
        return "not a number";
    }
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.17g", *value);
    return buffer.data();
}

bool SameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string owned(reinterpret_cast<const char*>(data), size);
    const std::string_view text = owned;
    for (const NumberFormat& format : kFormats) {
        const std::optional<double> read = phasorama::ParseEntry(text, format);
        const std::optional<double> expected = ReferenceReading(text, format);
        if (read.has_value() != expected.has_value() || (read && !SameDouble(*read, *expected))) {
            Disagree(text, format,
                     "read as " + Describe(read) + ", expected " + Describe(expected));
        }
        if (read && !std::isfinite(*read)) {
            Disagree(text, format, "accepted a value that is not finite");
        }
        try {
            const double converted = phasorama::ConvertEntry(text, format);
            if (!read || !SameDouble(converted, *read)) {
                Disagree(text, format,
                         "converted to " + Describe(converted) + ", read as " + Describe(read));
            }
        } catch (const phasorama::InvalidFloat& error) {
            if (read) {
                Disagree(text, format, "conversion refused a text read as " + Describe(read));
            }
            // what() is a C string, so a text with a NUL byte is cut there; text() keeps it all.
            const std::string message = "\"" + owned + "\" is an invalid float";
            if (error.text() != text || std::strcmp(error.what(), message.c_str()) != 0) {
                Disagree(text, format, "the error says " + Printable(error.what()));
            }
        }
    }
    return 0;
}
