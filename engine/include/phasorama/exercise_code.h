// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code of a test: short enough for a board, and all it takes to draw the same exercises in
// the same order on any machine and in any language, for as long as the program is used: a code
// printed on a worksheet gives the same test in every later version of the program.
//
// A short code is written in characters from an alphabet without the look-alikes 0/O and 1/I,
// five bits each, and ends in a letter that checks the others, so a mistyped character or two
// swapped neighbours are nearly always caught. Its length tells its version. Version 1 has five
// data characters, 25 bits: one bit for each kind of CodeKinds(CodeVersion::V1), then the seed
// in the bits that are left. Each version keeps its own list of kinds, in the order its tests
// draw them, so a kind added to the program comes with a longer version and leaves the codes of
// the older ones as they were. A code of decimal digits only is a plain number: that number's
// test with every kind of version 1 enabled.
#pragma once

#include "phasorama/kinds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace phasorama {

enum class CodeVersion : std::uint8_t {
    V1 = 1, // six characters: the kinds R, L, C, RL, RC, series and parallel RLC
};

// The version new codes are written in: the one that carries every kind of the table.
inline constexpr CodeVersion kNewestCodeVersion = CodeVersion::V1;

// The kinds a code of the version can enable, in the order its tests draw among them. Fixed
// for good once codes of the version exist.
std::span<const CircuitKind> CodeKinds(CodeVersion version);

// How many characters a short code of the version has, its check letter included.
std::size_t CodeLength(CodeVersion version);

// The seeds a short code of the newest version can carry.
inline constexpr std::uint32_t kShortCodeSeeds = std::uint32_t{1} << 18;

struct ExerciseCode {
    std::uint32_t seed = 0;
    KindSet kinds = kAllKindsEnabled;
    // Written as the number it was given as, rather than in six characters.
    bool plainNumber = false;
    CodeVersion version = kNewestCodeVersion;

    friend bool operator==(const ExerciseCode&, const ExerciseCode&) = default;
};

// A short code of the newest version for the seed and kinds. The seed is taken modulo
// kShortCodeSeeds; at least one kind must be enabled, and all of them carried by the version
// (std::invalid_argument otherwise).
ExerciseCode ShortCode(std::uint32_t seed, const KindSet& kinds);

// The plain-number code of the seed: every kind of version 1 enabled.
ExerciseCode NumberCode(std::uint32_t seed);

// The code of a seed with every kind enabled: a short code while the seed fits one, else the
// plain number.
ExerciseCode SeedCode(std::uint32_t seed);

// "K7M2QL", or the plain number in decimal.
std::string CodeText(const ExerciseCode& code);

// Why a text is not a code.
enum class CodeProblem : std::uint8_t {
    Empty,
    WrongLength,      // neither the length of a short code nor a plain number
    UnknownCharacter, // a character outside the alphabet: CodeReading::refused names it
    CheckFails,       // a mistyped or swapped character
    NoKinds,          // decodes to a test with no circuit kind
    NumberTooLarge,   // a plain number beyond 4294967295
    Sign,             // a hyphen or sign before or after the code, as in "-4711"
};

struct CodeReading {
    std::optional<ExerciseCode> code;
    CodeProblem problem = CodeProblem::Empty;
    // The character, in UTF-8, that made the text no code.
    std::string refused;
};

// Reads a code as a person types it: case and surrounding blanks do not matter, nor blanks and
// hyphens between the characters ("k7m-2ql"); a hyphen or sign at either end is refused, since
// "-4711" is no test. Length is counted in characters; the digits of other scripts and the
// fullwidth forms of digits and letters are read as the ASCII ones. Text that is not UTF-8 is
// refused as an unknown character.
CodeReading ReadCode(std::string_view text);

// The first characters of a typed text, with "…" where it was longer, for a message that
// quotes it.
inline constexpr std::size_t kQuotedCharacters = 40;
std::string QuotedForMessage(std::string_view typed);

} // namespace phasorama
