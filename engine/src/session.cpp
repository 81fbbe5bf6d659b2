// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/session.h"

#include <algorithm>
#include <span>
#include <utility>
#include <variant>

namespace phasorama {

// Runs a practice test as a small state machine around one current exercise. Press only names the
// action that fits the current step; the caller then draws, checks or reveals, and those methods
// move the step on. DrawExercise replaces the exercise but leaves the step alone, so ExerciseShown
// has to follow it before an answer can be checked. The random source, the exercise code and the
// enabled kinds belong together: codeHolds_ tells whether the draws still follow the code.
TestSession::TestSession(std::uint32_t seed) : TestSession(SeedCode(seed)) {}

TestSession::TestSession(const ExerciseCode& code)
    : random_(code.seed), code_(code), enabledKinds_(code.kinds) {}

PressAction TestSession::Press() const {
    // With no kind enabled, even a pending check or view is refused.
    if (!AnyKindEnabled(enabledKinds_)) {
        return PressAction::Refuse;
    }
    switch (step_) {
    case Step::Start:
    case Step::Next:
        return PressAction::Generate;
    case Step::Check:
        return PressAction::Check;
    case Step::View:
        return PressAction::View;
    }
    return PressAction::Refuse;
}

void TestSession::ResetScore() {
    // A reset before any draw, with the kinds unchanged, keeps the current code. Otherwise a new
    // seed is taken from the running source before that source is replaced. With no kind enabled
    // the old code stays too, and drawnInTest_ with it, so a later reset can still renew it.
    if ((drawnInTest_ || enabledKinds_ != code_.kinds) && AnyKindEnabled(enabledKinds_)) {
        const auto seed =
            static_cast<std::uint32_t>(random_.Random(static_cast<int>(kShortCodeSeeds)));
        random_ = RandomSource(seed);
        code_ = ShortCode(seed, enabledKinds_);
        codeHolds_ = true;
        drawnInTest_ = false;
    }
    history_.clear();
    score_ = {};
    statistics_.Clear();
    scoreRow_ = ScoreRow::Empty;
    step_ = Step::Start;
}

// Kinds equal to the code's and a cleared drawnInTest_ make the condition in ResetScore false, so
// the reset clears the results without replacing the code just set.
void TestSession::StartWithCode(const ExerciseCode& code) {
    random_ = RandomSource(code.seed);
    code_ = code;
    enabledKinds_ = code.kinds;
    codeHolds_ = true;
    drawnInTest_ = false;
    ResetScore();
}

const Exercise& TestSession::DrawExercise(const NumberFormat& format) {
    // Compared at the draw, not at the toggle: a kind switched off and on again in between does no
    // harm. Once lost, the code holds again only after a new seed or code.
    if (enabledKinds_ != code_.kinds) {
        codeHolds_ = false;
    }
    drawnInTest_ = true;
    drawReason_.reset();
    if (weakSpots_ && AnyKindEnabled(enabledKinds_)) {
        exercise_ = DrawWeightedExercise(format);
    } else {
        // A code's test draws among its version's kinds, so that it stays the test it was
        // printed as.
        const std::span<const CircuitKind> drawnAmong =
            codeHolds_ ? CodeKinds(code_.version) : std::span<const CircuitKind>(kAllKinds);
        exercise_ = GenerateExercise(random_, enabledKinds_, format, drawnAmong).exercise;
    }
    // What belonged to the exercise before must not show with this one, even while its diagram
    // cannot be shown.
    solutionShown_ = false;
    checked_.reset();
    explanations_ = {};
    return exercise_;
}

FocusTarget TestSession::ExerciseShown(const NumberFormat& format) {
    if (viewMode_) {
        exercise_.supplyText = SupplyTextForView(exercise_, format);
        solutionShown_ = true;
        step_ = Step::Next;
        return FocusTarget::MainButton;
    }
    step_ = Step::Check;
    if (firstExercise_) {
        firstExercise_ = false;
        return FocusTarget::Stay;
    }
    return FocusTarget::FirstAskedBox;
}

CheckOutcome TestSession::Check(const Entries& entries, PhaseRelation chosen,
                                const NumberFormat& format) {
    const EntryNumbers numbers = ReadEntries(exercise_, entries, format);
    CheckOutcome outcome = CheckAnswers(exercise_, entries, numbers, chosen, format);
    // The flag starts false because ExplainCheck needs the stored entries first; it is set from
    // the explanations afterwards.
    checked_ = CheckedEntries{entries, numbers, false};
    explanations_ = ExplainCheck(exercise_, *checked_, outcome);
    checked_->anyCorrected =
        std::any_of(explanations_.begin(), explanations_.end(), [](const BoxExplanation& box) {
            return !std::holds_alternative<std::monostate>(box);
        });
    solutionShown_ = true;
    score_.Count(outcome.allRight);
    statistics_.Record(exercise_, outcome);
    history_.push_back({exercise_, entries, chosen, outcome});
    scoreRow_ = ScoreRow::Full;
    step_ = Step::Next;
    return outcome;
}

void TestSession::ShowSolution(const NumberFormat& format) {
    exercise_.supplyText = SupplyTextForView(exercise_, format);
    solutionShown_ = true;
    step_ = Step::Next;
}

void TestSession::ToggleViewMode() {
    viewMode_ = !viewMode_;
    if (viewMode_) {
        if (scoreRow_ == ScoreRow::Full) {
            scoreRow_ = ScoreRow::QuestionsOnly;
        }
        // An unanswered exercise becomes one to view. Leaving view mode from there leads to the
        // next exercise, not back to checking this one.
        if (step_ == Step::Check) {
            step_ = Step::View;
        }
    } else if (step_ == Step::View) {
        step_ = Step::Next;
    }
}

Exercise TestSession::DrawWeightedExercise(const NumberFormat& format) {
    const PerKind<double> chances = WeakSpotChances(*weakSpots_, enabledKinds_);
    int enabledCount = 0;
    for (const CircuitKind kind : kAllKinds) {
        enabledCount += enabledKinds_[kind] ? 1 : 0;
    }
    const CircuitKind kind = DrawKindByChance(random_, chances);
    // A weighted draw depends on past answers, which the code does not carry.
    codeHolds_ = false;
    const BoxHistory& boxes = (*weakSpots_)[kind];
    // With 4 kinds enabled the even chance is 0.25; 3 wrong of 12 asked boxes give a share of
    // 0.25, and none asked gives no share. The caller has ensured that enabledCount is at least 1.
    drawReason_ = KindDrawReason{
        kind, chances[kind], 1.0 / enabledCount,
        boxes.asked > 0 ? std::optional<double>(static_cast<double>(boxes.wrong) / boxes.asked)
                        : std::nullopt};
    KindSet only{};
    only[kind] = true;
    return GenerateExercise(random_, only, format).exercise;
}

void TestSession::ToggleKind(CircuitKind kind) {
    enabledKinds_[kind] = !enabledKinds_[kind];
}

} // namespace phasorama
