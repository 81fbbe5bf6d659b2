// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/score.h"

namespace phasorama {

SuccessBand SuccessBandFor(double percentage) {
    if (percentage < 50.0) {
        return SuccessBand::Red;
    }
    if (percentage < 60.0) {
        return SuccessBand::Yellow;
    }
    return SuccessBand::Lime;
}

void Score::Count(bool allRight) {
    ++questionCount;
    if (allRight) {
        ++correctCount;
    }
}

double Score::Percentage() const {
    if (questionCount <= 0) {
        return 0.0;
    }
    // Widened so that no count a test can reach overflows the product.
    const std::int64_t hundredfold = std::int64_t{correctCount} * 100;
    const double share = static_cast<double>(hundredfold) / static_cast<double>(questionCount);
    return RoundHalfEven(share * 100.0) / 100.0;
}

std::string Score::PercentageText(const NumberFormat& format) const {
    return FormatGeneral(Percentage(), format) + "%";
}

} // namespace phasorama
