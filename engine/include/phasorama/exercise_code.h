// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code of a test: short enough for a board, and all it takes to draw the same exercises in
// the same order on any machine and in any language.
//
// A short code is six characters from an alphabet without the look-alikes 0/O and 1/I. The first
// five carry 25 bits: the seven enabled circuit kinds, one bit each, and an 18-bit seed. The
// sixth is a letter that checks the other five, so a mistyped character or two swapped
// neighbours are nearly always caught. A code of decimal digits only is a plain number: that
// number's test with every kind enabled.
#pragma once

#include "phasorama/kinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace phasorama {

// The seeds a short code can carry.
inline constexpr std::uint32_t kShortCodeSeeds = std::uint32_t{1} << 18;

struct ExerciseCode {
    std::uint32_t seed = 0;
    KindSet kinds = kAllKindsEnabled;
    // Written as the number it was given as, rather than in six characters.
    bool plainNumber = false;

    friend bool operator==(const ExerciseCode&, const ExerciseCode&) = default;
};

// A short code for the seed and kinds. The seed is taken modulo kShortCodeSeeds; at least one
// kind must be enabled (std::invalid_argument otherwise).
ExerciseCode ShortCode(std::uint32_t seed, const KindSet& kinds);

// The plain-number code of the seed: every kind enabled.
ExerciseCode NumberCode(std::uint32_t seed);

// "K7M2QL", or the plain number in decimal.
std::string CodeText(const ExerciseCode& code);

// Why a text is not a code.
enum class CodeProblem : std::uint8_t {
    Empty,
    WrongLength,      // neither six characters nor a plain number
    UnknownCharacter, // a character outside the alphabet
    CheckFails,       // a mistyped or swapped character
    NoKinds,          // decodes to a test with no circuit kind
    NumberTooLarge,   // a plain number beyond 4294967295
};

struct CodeReading {
    std::optional<ExerciseCode> code;
    CodeProblem problem = CodeProblem::Empty;
};

// Reads a code as typed: case and surrounding blanks do not matter, nor blanks and hyphens
// between the characters ("k7m-2ql").
CodeReading ReadCode(std::string_view text);

} // namespace phasorama
