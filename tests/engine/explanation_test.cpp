// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each box tells after a check of a known RL circuit: the mistake a corrected entry
// matches, the box's formula and the entry as typed; a slip's follower carried forward with
// the box it follows from; nothing for a right box.
#include "phasorama/checking.h"
#include "phasorama/explanation.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace phasorama {
namespace {

using Q = Quantity;
using testing::Solved;

const NumberFormat kPoint{".", ","};

// R = 30 Ω, L = 0.1 H, f = 50 Hz, V = 100 V: XL = 31.4, Z = 43.4276, I = 2.3027.
Exercise Circuit() {
    return Solved(CircuitKind::ResistorInductor,
                  {{Q::VS, 100.0}, {Q::F, 50.0}, {Q::R, 30.0}, {Q::L, 0.1}});
}

Entries RightEntries(const Exercise& e) {
    Entries entries;
    const PerQuantity<double> shown = DisplayedSolution(e);
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(e, q)) {
            entries[q] = FormatResult(shown[q], kPoint);
        }
    }
    return entries;
}

struct Explained {
    CheckOutcome outcome;
    PerQuantity<BoxExplanation> boxes;
};

Explained Check(const Exercise& e, const Entries& entries) {
    const CheckedEntries checked{entries, ReadEntries(e, entries, kPoint), false};
    const CheckOutcome outcome = CheckAnswers(e, entries, checked.numbers, e.phase, kPoint);
    return {outcome, ExplainCheck(e, checked, outcome)};
}

TEST(ExplainCheck, NamesTheMistakeAndTheFormulaOfACorrectedBox) {
    const Exercise e = Circuit();
    const double xl = e.solution[Q::XL];
    const double r = e.solution[Q::R];
    struct Case {
        const char* what;
        Quantity box;
        std::string typed;
        std::string_view mistake; // empty: none is named
    };
    const Case cases[] = {
        {"Z as R + XL", Q::Z, FormatResult(r + xl, kPoint), "impedance-added"},
        {"XL with f for ω", Q::XL, FormatResult(50.0 * 0.1, kPoint), "frequency-for-omega"},
        {"XL far off", Q::XL, "77", ""},
        {"Z left empty", Q::Z, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entries entries = RightEntries(e);
        entries[c.box] = c.typed;
        const Explained explained = Check(e, entries);
        for (const Quantity q : kAllQuantities) {
            if (q != c.box) {
                EXPECT_TRUE(std::holds_alternative<std::monostate>(explained.boxes[q]))
                    << QuantityName(q);
            }
        }
        const auto* box = std::get_if<CorrectedBox>(&explained.boxes[c.box]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->entry, c.typed);
        EXPECT_EQ(box->rightValue, *explained.outcome.corrections[c.box]);
        EXPECT_EQ(box->rightValue, FormatResult(DisplayedSolution(e)[c.box], kPoint));
        EXPECT_EQ(box->mistake == nullptr ? std::string_view() : box->mistake->id, c.mistake);
        ASSERT_NE(box->formula, nullptr);
        EXPECT_EQ(box->formula->quantity, c.box);
        // The stated values are whole: the exact solution is the one shown.
        EXPECT_FALSE(box->exactValue);
    }
}

TEST(ExplainCheck, ASlipsFollowerIsCarriedForwardFromIt) {
    const Exercise e = Circuit();
    Entries entries = RightEntries(e);
    entries[Q::XL] = "50";
    // Rightly from the wrong XL: Z = √(30² + 50²).
    entries[Q::Z] = FormatResult(std::hypot(30.0, 50.0), kPoint);
    const Explained explained = Check(e, entries);

    const auto* slip = std::get_if<CorrectedBox>(&explained.boxes[Q::XL]);
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->mistake, nullptr);
    const auto* follower = std::get_if<CarriedBox>(&explained.boxes[Q::Z]);
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->entry, entries[Q::Z]);
    EXPECT_EQ(follower->carried.from, Q::XL);
    EXPECT_EQ(follower->carried.fromEntry, "50");
    EXPECT_EQ(follower->carried.rightValue, FormatResult(DisplayedSolution(e)[Q::Z], kPoint));
}

TEST(ExplainCheck, ACorrectedBoxOfARoundedPeriodGivesTheExactValue) {
    // T = 1/60 s is shown as 0.0167: the right value follows from that, the exact one from 60 Hz.
    const Exercise e =
        Solved(CircuitKind::PureInductor, {{Q::VS, 100.0}, {Q::T, 1.0 / 60.0}, {Q::L, 0.1}});
    Entries entries = RightEntries(e);
    entries[Q::XL] = "1";
    const Explained explained = Check(e, entries);
    const auto* box = std::get_if<CorrectedBox>(&explained.boxes[Q::XL]);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->exactValue);
    EXPECT_EQ(*box->exactValue, FormatResult(e.solution[Q::XL], kPoint));
    EXPECT_NE(*box->exactValue, box->rightValue);
}

} // namespace
} // namespace phasorama
