// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/start_code.h"

#include <chrono>

namespace phasorama {

// Cuts the steady clock's count to 32 bits before the remainder, so the seed stays below
// kShortCodeSeeds however long the clock has run.
ExerciseCode StartCode() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return ShortCode(static_cast<std::uint32_t>(elapsed.count()) % kShortCodeSeeds,
                     kAllKindsEnabled);
}

} // namespace phasorama
