// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/session.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace phasorama {

TestSession::TestSession(std::uint32_t seed) : random_(seed) {}

PressAction TestSession::Press() const {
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
    score_ = {};
    statistics_.Clear();
    scoreRow_ = ScoreRow::Empty;
    step_ = Step::Start;
}

const Exercise& TestSession::DrawExercise(const NumberFormat& format) {
    exercise_ = GenerateExercise(random_, enabledKinds_, format).exercise;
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
    EntryNumbers numbers = ReadEntries(exercise_, entries, format);
    CheckOutcome outcome = CheckAnswers(exercise_, entries, numbers, chosen, format);
    checked_ = CheckedEntries{entries, std::move(numbers), false};
    explanations_ = ExplainCheck(exercise_, *checked_, outcome);
    checked_->anyCorrected =
        std::any_of(explanations_.begin(), explanations_.end(), [](const BoxExplanation& box) {
            return !std::holds_alternative<std::monostate>(box);
        });
    solutionShown_ = true;
    score_.Count(outcome.allRight);
    statistics_.Record(exercise_, outcome);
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
        if (step_ == Step::Check) {
            step_ = Step::View;
        }
    } else if (step_ == Step::View) {
        step_ = Step::Next;
    }
}

void TestSession::ToggleKind(CircuitKind kind) {
    enabledKinds_[kind] = !enabledKinds_[kind];
}

} // namespace phasorama
