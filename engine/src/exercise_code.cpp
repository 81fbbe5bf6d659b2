// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/exercise_code.h"

#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace phasorama {

namespace {

// 32 characters: the digits 2 to 9 and the letters without I and O.
constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// The check character is always a letter, so a short code is never read as a plain number.
constexpr std::string_view kCheckLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t kDataCharacters = 5;
constexpr std::size_t kCodeLength = kDataCharacters + 1;
constexpr unsigned kBitsPerCharacter = 5;
constexpr unsigned kKindBits = 7;
// A prime, so that a single changed character (its value moves by 1 to 31, never by a multiple
// of 23 save for 23 itself) and a swap of neighbours (weights one apart) change the sum.
constexpr unsigned kCheckModulus = 23;

static_assert(kAlphabet.size() == std::size_t{1} << kBitsPerCharacter);
static_assert(kCheckLetters.size() > kCheckModulus);
static_assert(kKindCount == kKindBits);
static_assert(std::uint32_t{1} << (kDataCharacters * kBitsPerCharacter - kKindBits) ==
              kShortCodeSeeds);

// Weights each digit by its position, counted from 1, and keeps the remainder. Digits 0, 0, 0, 4,
// 1 give 4·4 + 5·1 = 21, the letter X. The remainder stays below 23, so the last check letter, Z,
// never ends a written code.
unsigned CheckValue(const std::array<unsigned, kDataCharacters>& digits) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        sum += static_cast<unsigned>(i + 1) * digits.at(i);
    }
    return sum % kCheckModulus;
}

// Bit i stands for kAllKinds[i], and ReadCode unpacks the bits by the same index. Reordering
// kAllKinds would change the meaning of codes already handed out.
std::uint32_t KindBits(const KindSet& kinds) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kKindCount; ++i) {
        if (kinds[kAllKinds.at(i)]) {
            bits |= std::uint32_t{1} << i;
        }
    }
    return bits;
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

CodeReading Refused(CodeProblem problem) {
    return {std::nullopt, problem};
}

// Expects digits only. The limit is tested after each digit, so the 64-bit value cannot overflow
// however long the text is; 4294967295 is accepted and 4294967296 refused.
CodeReading ReadNumber(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return Refused(CodeProblem::NumberTooLarge);
        }
    }
    // A successful reading also carries CodeProblem::Empty, so the optional code has to be looked
    // at before the problem.
    return {NumberCode(static_cast<std::uint32_t>(value)), CodeProblem::Empty};
}

} // namespace

ExerciseCode ShortCode(std::uint32_t seed, const KindSet& kinds) {
    if (!AnyKindEnabled(kinds)) {
        throw std::invalid_argument("a code needs at least one circuit kind");
    }
    // The seed wraps to the 18 bits a short code has room for: 262145 becomes 1.
    return {seed % kShortCodeSeeds, kinds, false};
}

ExerciseCode NumberCode(std::uint32_t seed) {
    return {seed, kAllKindsEnabled, true};
}

std::string CodeText(const ExerciseCode& code) {
    if (code.plainNumber) {
        return std::to_string(code.seed);
    }
    // Seed in the upper 18 bits, kinds in the lower 7. Seed 1 with only the first kind gives 129,
    // which is 4·32 + 1, so the text is 22263 followed by the check letter X.
    const std::uint32_t bits = (code.seed % kShortCodeSeeds) << kKindBits | KindBits(code.kinds);
    std::array<unsigned, kDataCharacters> digits{};
    std::string text;
    for (std::size_t i = 0; i < kDataCharacters; ++i) {
        const unsigned shift = static_cast<unsigned>(kDataCharacters - 1 - i) * kBitsPerCharacter;
        digits.at(i) = (bits >> shift) & ((1U << kBitsPerCharacter) - 1);
        text += kAlphabet.at(digits.at(i));
    }
    text += kCheckLetters.at(CheckValue(digits));
    return text;
}

CodeReading ReadCode(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        // Separators are dropped wherever they stand, so a code may be typed in groups or pasted
        // with a line break.
        if (c != ' ' && c != '\t' && c != '-' && c != '\n' && c != '\r') {
            compact += Upper(c);
        }
    }
    if (compact.empty()) {
        return Refused(CodeProblem::Empty);
    }
    bool allDigits = true;
    for (const char c : compact) {
        allDigits = allDigits && IsDigit(c);
    }
    // This comes before the length test, so six digits are read as a plain number and not as a
    // short code.
    if (allDigits) {
        return ReadNumber(compact);
    }
    if (compact.size() != kCodeLength) {
        return Refused(CodeProblem::WrongLength);
    }
    std::array<unsigned, kDataCharacters> digits{};
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kDataCharacters; ++i) {
        const std::size_t at = kAlphabet.find(compact.at(i));
        if (at == std::string_view::npos) {
            return Refused(CodeProblem::UnknownCharacter);
        }
        digits.at(i) = static_cast<unsigned>(at);
        bits = bits << kBitsPerCharacter | static_cast<std::uint32_t>(at);
    }
    const std::size_t check = kCheckLetters.find(compact.back());
    // A digit from 2 to 9 in last place is a known character but no check letter. It passes here
    // with check at npos, which equals no check value, and is reported as CheckFails.
    if (check == std::string_view::npos &&
        kAlphabet.find(compact.back()) == std::string_view::npos) {
        return Refused(CodeProblem::UnknownCharacter);
    }
    if (check != CheckValue(digits)) {
        return Refused(CodeProblem::CheckFails);
    }
    KindSet kinds{};
    for (std::size_t i = 0; i < kKindCount; ++i) {
        kinds[kAllKinds.at(i)] = ((bits >> i) & 1U) != 0;
    }
    // A matching check letter does not rule out an empty set: 22222A passes the sum, yet has no
    // kind bit set.
    if (!AnyKindEnabled(kinds)) {
        return Refused(CodeProblem::NoKinds);
    }
    return {ExerciseCode{bits >> kKindBits, kinds, false}, CodeProblem::Empty};
}

} // namespace phasorama
