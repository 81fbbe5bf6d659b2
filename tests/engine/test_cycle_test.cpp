/*
 * Pins down how the caption of one button drives the test round: the caption picks the action, and
 * a new exercise or the view switch picks the next caption.
 */
#include "phasorama/test_cycle.h"

#include <gtest/gtest.h>

namespace phasorama {
namespace {

TEST(TestCycle, ThePressFollowsTheCaption) {
    struct Row {
        std::string_view caption;
        ButtonAction action;
    };
    // The lower-case and the empty caption both act as Check.
    const Row rows[] = {
        {"Start", ButtonAction::Generate}, {"Next", ButtonAction::Generate},
        {"Check", ButtonAction::Check},    {"View", ButtonAction::View},
        {"check", ButtonAction::Check},    {"", ButtonAction::Check},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ActionFor(row.caption, kAllKindsEnabled), row.action) << row.caption;
        // With no circuit kind enabled, the press is refused whatever the caption.
        EXPECT_EQ(ActionFor(row.caption, KindSet{}), ButtonAction::Refuse) << row.caption;
    }
    // One enabled kind is enough to lift the refusal.
    KindSet onlyParallel{};
    onlyParallel[CircuitKind::ParallelRLC] = true;
    EXPECT_EQ(ActionFor("Check", onlyParallel), ButtonAction::Check);
}

TEST(TestCycle, GenerationLeavesCheckOrNext) {
    EXPECT_EQ(CaptionAfterGeneration(false), "Check");
    EXPECT_EQ(CaptionAfterGeneration(true), "Next");
}

TEST(TestCycle, ViewToggleChangesOnlyTheWaitingCaption) {
    struct Row {
        std::string_view before;
        bool on;
        std::string_view after;
    };
    // Switching the view off turns View into Next, not back into Check.
    const Row rows[] = {
        {"Check", true, "View"}, {"Start", true, "Start"},  {"Next", true, "Next"},
        {"View", false, "Next"}, {"Start", false, "Start"}, {"Next", false, "Next"},
    };
    for (const Row& row : rows) {
        const ViewToggle toggle = ToggleView(row.before, row.on);
        EXPECT_EQ(toggle.caption, row.after) << row.before << ' ' << row.on;
        // The score is cleared exactly when the view goes on, even where the caption stays.
        EXPECT_EQ(toggle.clearScore, row.on) << row.before << ' ' << row.on;
    }
}

} // namespace
} // namespace phasorama
