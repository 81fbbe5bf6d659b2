// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/exercise_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace phasorama {

namespace {

using K = CircuitKind;

// 32 characters: the digits 2 to 9 and the letters without I and O.
constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// The check character is always a letter, so a short code is never read as a plain number.
constexpr std::string_view kCheckLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr unsigned kBitsPerCharacter = 5;
// A prime, so that a single changed character (its value moves by 1 to 31, never by a multiple
// of 23 save for 23 itself) and a swap of neighbours (weights one apart) change the sum.
constexpr unsigned kCheckModulus = 23;

static_assert(kAlphabet.size() == std::size_t{1} << kBitsPerCharacter);
static_assert(kCheckLetters.size() > kCheckModulus);

// The kinds of version 1, in the order of the kind table when its codes were first printed.
// Written out rather than taken from the table: a kind added to the table must not change them.
constexpr std::array kVersion1Kinds = {K::PureResistor,     K::PureInductor,      K::PureCapacitor,
                                       K::ResistorInductor, K::ResistorCapacitor, K::SeriesRLC,
                                       K::ParallelRLC};

struct CodeFormat {
    CodeVersion version;
    std::size_t dataCharacters;
    std::span<const CircuitKind> kinds;

    constexpr unsigned SeedBits() const {
        return static_cast<unsigned>(dataCharacters * kBitsPerCharacter - kinds.size());
    }
};

// Oldest first. A later version has more data characters than every one before it, since the
// length is all that tells the versions apart.
constexpr std::array kFormats = {
    CodeFormat{CodeVersion::V1, 5, kVersion1Kinds},
};

static_assert(kFormats.back().version == kNewestCodeVersion);
static_assert(kFormats.front().SeedBits() == 18);
static_assert(kFormats.back().SeedBits() >= 32 ||
              std::uint32_t{1} << kFormats.back().SeedBits() == kShortCodeSeeds);
// The check's weights 1 to n must differ modulo the check's prime.
static_assert(kFormats.back().dataCharacters < kCheckModulus);
// A code's bits are held in 64 bits and its seed in 32.
static_assert(kFormats.back().dataCharacters * kBitsPerCharacter <= 64);
static_assert(kFormats.back().SeedBits() <= 32);

const CodeFormat& FormatOf(CodeVersion version) {
    for (const CodeFormat& format : kFormats) {
        if (format.version == version) {
            return format;
        }
    }
    throw std::invalid_argument("unknown code version");
}

std::uint32_t SeedsOf(const CodeFormat& format) {
    return format.SeedBits() >= 32 ? std::numeric_limits<std::uint32_t>::max()
                                   : std::uint32_t{1} << format.SeedBits();
}

std::uint32_t SeedOf(const CodeFormat& format, std::uint32_t seed) {
    return format.SeedBits() >= 32 ? seed : seed % SeedsOf(format);
}

unsigned CheckValue(std::span<const unsigned> digits) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        sum += static_cast<unsigned>(i + 1) * digits[i];
    }
    return sum % kCheckModulus;
}

std::uint64_t KindBits(const CodeFormat& format, const KindSet& kinds) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < format.kinds.size(); ++i) {
        if (kinds[format.kinds[i]]) {
            bits |= std::uint64_t{1} << i;
        }
    }
    return bits;
}

// The first kind of the set that codes of the format cannot enable.
std::optional<CircuitKind> FirstNotCarried(const CodeFormat& format, const KindSet& kinds) {
    const auto kind = std::find_if(kAllKinds.begin(), kAllKinds.end(), [&](CircuitKind k) {
        return kinds[k] &&
               std::find(format.kinds.begin(), format.kinds.end(), k) == format.kinds.end();
    });
    return kind == kAllKinds.end() ? std::nullopt : std::optional<CircuitKind>(*kind);
}

KindSet KindsOf(std::span<const CircuitKind> kinds) {
    KindSet set{};
    for (const CircuitKind kind : kinds) {
        set[kind] = true;
    }
    return set;
}

CodeReading Refused(CodeProblem problem, std::string refused = {}) {
    return {std::nullopt, problem, std::move(refused)};
}

CodeReading ReadNumber(std::u32string_view digits) {
    std::uint64_t value = 0;
    for (const char32_t c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - U'0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return Refused(CodeProblem::NumberTooLarge);
        }
    }
    return {NumberCode(static_cast<std::uint32_t>(value)), CodeProblem::Empty, {}};
}

// Unicode text, read one code point at a time; nothing where the text is not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            c = lead & 0x1FU;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            c = lead & 0x0FU;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            c = lead & 0x07U;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0U) != 0x80U) {
                return std::nullopt;
            }
            c = (c << 6U) | (next & 0x3FU);
        }
        // Overlong forms, surrogates and code points beyond Unicode's range.
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            return std::nullopt;
        }
        decoded += c;
        i += length;
    }
    return decoded;
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0U | (c >> 6U));
        text += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0U | (c >> 12U));
        text += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        text += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
        text += static_cast<char>(0xF0U | (c >> 18U));
        text += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
        text += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        text += static_cast<char>(0x80U | (c & 0x3FU));
    }
}

// The zero of each script whose ten decimal digits follow each other in Unicode, as a phone or
// a keyboard of that script types them.
constexpr std::array<char32_t, 37> kScriptZeros = {
    0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66,
    0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810,
    0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0,
    0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x1D7CE};

// The ASCII character a typed one stands for: fullwidth forms and other scripts' digits as
// their ASCII ones, lower case as upper case; anything else as it is.
char32_t AsAscii(char32_t c) {
    for (const char32_t zero : kScriptZeros) {
        if (c >= zero && c < zero + 10) {
            return U'0' + (c - zero);
        }
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {
        c = c - 0xFF01 + U'!';
    }
    if (c >= U'a' && c <= U'z') {
        c = c - U'a' + U'A';
    }
    return c;
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x3000 ||
           c == 0x202F || c == 0x2009;
}

// Hyphens, dashes and the signs a person may type before or after a number.
bool IsDashOrSign(char32_t c) {
    return c == U'-' || c == U'+' || c == 0x2010 || c == 0x2011 || c == 0x2012 || c == 0x2013 ||
           c == 0x2014 || c == 0x2212 || c == 0xFE63 || c == 0xFF0B || c == 0xFF0D;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

CodeReading ReadShortCode(const CodeFormat& format, std::u32string_view compact) {
    std::array<unsigned, kFormats.back().dataCharacters> digits{};
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < format.dataCharacters; ++i) {
        const std::size_t at = kAlphabet.find(static_cast<char>(compact[i]));
        digits.at(i) = static_cast<unsigned>(at);
        bits = bits << kBitsPerCharacter | static_cast<std::uint64_t>(at);
    }
    const std::size_t check = kCheckLetters.find(static_cast<char>(compact.back()));
    if (check != CheckValue(std::span(digits).first(format.dataCharacters))) {
        return Refused(CodeProblem::CheckFails);
    }
    KindSet kinds{};
    for (std::size_t i = 0; i < format.kinds.size(); ++i) {
        kinds[format.kinds[i]] = ((bits >> i) & 1U) != 0;
    }
    if (!AnyKindEnabled(kinds)) {
        return Refused(CodeProblem::NoKinds);
    }
    const auto seed = static_cast<std::uint32_t>(bits >> format.kinds.size());
    return {ExerciseCode{seed, kinds, false, format.version}, CodeProblem::Empty, {}};
}

// A code of characters, not all of them digits: named where a character belongs to no code;
// of the look-alikes left out of the alphabet, only once the length is a code's, since "4711X"
// is rather a number with a slip than a code.
CodeReading ReadCharacters(std::u32string_view compact) {
    const auto refuse = [](char32_t c) {
        std::string refused;
        AppendUtf8(refused, c);
        return Refused(CodeProblem::UnknownCharacter, refused);
    };
    const auto alphanumeric = [](char32_t c) { return IsDigit(c) || (c >= U'A' && c <= U'Z'); };
    const auto foreign = std::find_if_not(compact.begin(), compact.end(), alphanumeric);
    if (foreign != compact.end()) {
        return refuse(*foreign);
    }
    const auto format = std::find_if(kFormats.begin(), kFormats.end(), [&](const CodeFormat& f) {
        return compact.size() == f.dataCharacters + 1;
    });
    if (format == kFormats.end()) {
        return Refused(CodeProblem::WrongLength);
    }
    const auto lookAlike = std::find_if(compact.begin(), compact.end(), [](char32_t c) {
        return kAlphabet.find(static_cast<char>(c)) == std::string_view::npos;
    });
    if (lookAlike != compact.end()) {
        return refuse(*lookAlike);
    }
    return ReadShortCode(*format, compact);
}

} // namespace

std::span<const CircuitKind> CodeKinds(CodeVersion version) {
    return FormatOf(version).kinds;
}

std::size_t CodeLength(CodeVersion version) {
    return FormatOf(version).dataCharacters + 1;
}

ExerciseCode ShortCode(std::uint32_t seed, const KindSet& kinds) {
    const CodeFormat& format = kFormats.back();
    if (!AnyKindEnabled(kinds)) {
        throw std::invalid_argument("a code needs at least one circuit kind");
    }
    if (const std::optional<CircuitKind> kind = FirstNotCarried(format, kinds)) {
        throw std::invalid_argument("the newest code version does not carry the " +
                                    std::string(KindName(*kind)) + " circuit");
    }
    return {SeedOf(format, seed), kinds, false, format.version};
}

ExerciseCode NumberCode(std::uint32_t seed) {
    return {seed, KindsOf(kVersion1Kinds), true, CodeVersion::V1};
}

ExerciseCode SeedCode(std::uint32_t seed) {
    return seed < kShortCodeSeeds ? ShortCode(seed, kAllKindsEnabled) : NumberCode(seed);
}

std::string CodeText(const ExerciseCode& code) {
    if (code.plainNumber) {
        return std::to_string(code.seed);
    }
    const CodeFormat& format = FormatOf(code.version);
    const std::uint64_t bits = std::uint64_t{SeedOf(format, code.seed)} << format.kinds.size() |
                               KindBits(format, code.kinds);
    std::array<unsigned, kFormats.back().dataCharacters> digits{};
    std::string text;
    for (std::size_t i = 0; i < format.dataCharacters; ++i) {
        const auto shift = static_cast<unsigned>(format.dataCharacters - 1 - i) * kBitsPerCharacter;
        digits.at(i) = static_cast<unsigned>(bits >> shift) & ((1U << kBitsPerCharacter) - 1);
        text += kAlphabet.at(digits.at(i));
    }
    text += kCheckLetters.at(CheckValue(std::span(digits).first(format.dataCharacters)));
    return text;
}

CodeReading ReadCode(std::string_view text) {
    const std::optional<std::u32string> decoded = DecodeUtf8(text);
    if (!decoded) {
        return Refused(CodeProblem::UnknownCharacter, "\uFFFD");
    }
    std::u32string_view typed = *decoded;
    while (!typed.empty() && IsBlank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsBlank(typed.back())) {
        typed.remove_suffix(1);
    }
    if (!typed.empty() &&
        (IsDashOrSign(AsAscii(typed.front())) || IsDashOrSign(AsAscii(typed.back())))) {
        return Refused(CodeProblem::Sign);
    }
    std::u32string compact;
    for (const char32_t c : typed) {
        if (!IsBlank(c) && !IsDashOrSign(c)) {
            compact += AsAscii(c);
        }
    }
    if (compact.empty()) {
        return Refused(CodeProblem::Empty);
    }
    if (std::all_of(compact.begin(), compact.end(), IsDigit)) {
        return ReadNumber(compact);
    }
    return ReadCharacters(compact);
}

std::string QuotedForMessage(std::string_view typed) {
    std::string quoted;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < typed.size()) {
        std::size_t length = 1;
        while (i + length < typed.size() &&
               (static_cast<unsigned char>(typed[i + length]) & 0xC0U) == 0x80U) {
            ++length;
        }
        if (characters == kQuotedCharacters) {
            return quoted + "\u2026";
        }
        quoted.append(typed.substr(i, length));
        ++characters;
        i += length;
    }
    return quoted;
}

} // namespace phasorama
