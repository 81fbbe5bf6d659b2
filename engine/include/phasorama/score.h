// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score of one test: how many questions were checked and how many were answered right.
#pragma once

#include "phasorama/numbers.h"

#include <cstdint>
#include <string>

namespace phasorama {

// The colour the success box takes for a percentage.
enum class SuccessBand : std::uint8_t { Red, Yellow, Lime };

SuccessBand SuccessBandFor(double percentage);

struct Score {
    std::int32_t questionCount = 0;
    std::int32_t correctCount = 0;

    // Counts one question, and one correct answer when every answer of it was right.
    void Count(bool allRight);

    // The share of correct answers in percent, rounded to 2 decimals (ties to even).
    // Only meaningful once a question has been counted.
    double Percentage() const;
    // The percentage in general format and "%", as in 100%, 50% or 66.67%.
    std::string PercentageText(const NumberFormat& format) const;
    SuccessBand Band() const { return SuccessBandFor(Percentage()); }

    friend bool operator==(const Score&, const Score&) = default;
};

} // namespace phasorama
