// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check measured against students who work as a textbook teaches, over many seeded
// exercises of every kind and supply: every careful way passes, no box is accepted beyond what
// the student's own typed values explain, and a slip is the only box corrected.
//
// PHASORAMA_SOAK_MARKING_PER_KIND sets the exercises of each kind (1500 unless told; the
// sanitizer build asks for fewer, see CMakeLists.txt).

#include "student_models.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace phasorama::students {
namespace {

int PerKindWanted() {
    const char* const text = std::getenv("PHASORAMA_SOAK_MARKING_PER_KIND");
    return text == nullptr || *text == '\0' ? 1500 : std::atoi(text);
}

TEST(MarkingSoak, TextbookStudentsPassAndNothingLooserIsAccepted) {
    const Measurement m = Measure(PerKindWanted(), 2300, true);
    Print(m);
    for (const auto& [way, tally] : m.passes) {
        for (const CircuitKind kind : kAllKinds) {
            const double wanted = way == &kExact ? 100.0 : 99.9;
            EXPECT_GE(tally[kind].Percent(), wanted) << way->name << ", " << KindName(kind);
        }
    }
    for (const Quantity q : kAllQuantities) {
        EXPECT_EQ(m.beyond[q], 0) << QuantityName(q);
    }
    for (const CircuitKind kind : kAllKinds) {
        EXPECT_GE(m.slipFull[kind].Percent(), 99.0) << KindName(kind);
        EXPECT_GE(m.slipTyped[kind].Percent(), 99.0) << KindName(kind);
    }
}

} // namespace
} // namespace phasorama::students
