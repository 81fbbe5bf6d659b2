// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One test from its start to the next Test > New: where the cycle of the main button stands,
// the exercise, whether its solution is shown, what its check was handed and what each box
// tells after it, the score, the enabled kinds, view mode and the random draws. Presses and
// menu choices come here; the window shows what this decided.
#pragma once

#include "phasorama/checking.h"
#include "phasorama/exercise_code.h"
#include "phasorama/explanation.h"
#include "phasorama/generation.h"
#include "phasorama/kinds.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"
#include "phasorama/phasor_scene.h"
#include "phasorama/practice.h"
#include "phasorama/random.h"
#include "phasorama/score.h"
#include "phasorama/statistics.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace phasorama {

// Where the cycle stands: what the next press of the main button does, and its caption.
enum class Step : std::uint8_t { Start, Check, View, Next };

inline constexpr std::size_t kStepCount = 4;

// What a press of the main button runs.
enum class PressAction : std::uint8_t {
    Refuse,   // no kind enabled: the "Invalid settings" box, nothing else
    Generate, // a new exercise
    Check,    // check the entries
    View,     // show the whole solution
};

// Where the keyboard focus goes once a new exercise is on screen.
enum class FocusTarget : std::uint8_t {
    Stay,          // the first exercise of a run leaves it where it is
    FirstAskedBox, // the first box the student fills (FirstAskedQuantity)
    MainButton,
};

// What the score row shows.
enum class ScoreRow : std::uint8_t {
    Empty,         // a new test
    QuestionsOnly, // view mode took back the correct count and the success
    Full,          // the counts and the success with its colour
};

// A question as it was checked: the exercise, what the student entered and chose, and the verdict.
struct CheckedAnswer {
    Exercise exercise;
    Entries entries;
    PhaseRelation chosen = PhaseRelation::InPhase;
    CheckOutcome outcome;
};

class TestSession {
public:
    // Every kind enabled, view mode off, the first exercise still to come, and the random
    // draws seeded once for the whole run.
    // The test's code is the seed's: a short code while the seed fits one, else the number.
    explicit TestSession(std::uint32_t seed);
    // The test of the code: its kinds enabled, its draws from its seed.
    explicit TestSession(const ExerciseCode& code);

    Step step() const { return step_; }
    const Exercise& exercise() const { return exercise_; }
    const Score& score() const { return score_; }
    ScoreRow scoreRow() const { return scoreRow_; }
    const KindSet& enabledKinds() const { return enabledKinds_; }
    bool viewMode() const { return viewMode_; }
    bool firstExercise() const { return firstExercise_; }
    // Every question checked since the last ResetScore; the solutions shown are not counted.
    const TestStatistics& statistics() const { return statistics_; }
    // Whether the boxes show the whole solution: after a check, the View action, or an
    // exercise shown in view mode.
    bool solutionShown() const { return solutionShown_; }
    // What the check of the exercise was handed; nothing before its check.
    const std::optional<CheckedEntries>& checked() const { return checked_; }
    // What each box tells after the exercise's check; nothing anywhere before it.
    const PerQuantity<BoxExplanation>& explanations() const { return explanations_; }
    // What the phasor diagram shows of the exercise now.
    PhasorScene Scene() const { return SceneOf(exercise_, solutionShown_, checked_); }
    // Every question checked since the last ResetScore, in order.
    const std::vector<CheckedAnswer>& history() const { return history_; }
    // The code that gives this test's exercises again.
    const ExerciseCode& code() const { return code_; }
    // False once an exercise was drawn with other kinds than the code's: the code then gives
    // the test as it began, not as it went on.
    bool codeHolds() const { return codeHolds_; }

    // What a press of the main button runs now.
    PressAction Press() const;

    // A new test: the score, the statistics and the history zeroed and the score row emptied,
    // the step Start. Once the test has drawn an exercise, or the kinds differ from its code's,
    // the new test gets a code of its own, drawn from the running stream, for the kinds enabled
    // now. The window presses the main button right after.
    void ResetScore();

    // A new test with the code's kinds and draws, as ResetScore begins one; view mode stays.
    void StartWithCode(const ExerciseCode& code);

    // Draws the next exercise among the enabled kinds and makes it the current one, with no
    // solution shown and no check. The step stays until ExerciseShown, so a diagram that cannot
    // be shown leaves the same press to be made again. Raises std::invalid_argument when no kind
    // is enabled.
    const Exercise& DrawExercise(const NumberFormat& format);

    // The drawn exercise is on screen. In view mode its supply text becomes the one shown with
    // the whole solution. Moves the step on and says where the focus goes.
    FocusTarget ExerciseShown(const NumberFormat& format);

    // Checks the entries, each read once, and counts the question; the solution is shown, each
    // box explained, the step becomes Next and the score row is shown in full. An entry that is
    // not a number raises InvalidFloat before anything changes.
    CheckOutcome Check(const Entries& entries, PhaseRelation chosen, const NumberFormat& format);

    // The whole solution of the current exercise, without counting: the supply text for it is
    // made and the step becomes Next.
    void ShowSolution(const NumberFormat& format);

    // Switching view mode on takes back the correct count and the success and turns a waiting
    // Check into View; switching it off turns View into Next, so the exercise is not checked.
    void ToggleViewMode();

    // Counts from the next press; the exercise on screen keeps its kind.
    void ToggleKind(CircuitKind kind);

    // Practice by weak spots: with the student's history, each next kind is drawn from the
    // enabled kinds by WeakSpotChances, and the code no longer gives the test; without, every
    // kind is drawn evenly, from the same draws as ever. The window gives none to a test started
    // from a code, which keeps the code's exercises.
    void SetWeakSpots(const std::optional<KindHistory>& history) { weakSpots_ = history; }
    const std::optional<KindHistory>& weakSpots() const { return weakSpots_; }
    // Why the exercise's kind was drawn, where it was drawn by chances.
    const std::optional<KindDrawReason>& drawReason() const { return drawReason_; }

private:
    Exercise DrawWeightedExercise(const NumberFormat& format);

    RandomSource random_;
    ExerciseCode code_;
    bool codeHolds_ = true;
    bool drawnInTest_ = false;
    std::vector<CheckedAnswer> history_;
    Step step_ = Step::Start;
    Exercise exercise_;
    Score score_;
    TestStatistics statistics_;
    ScoreRow scoreRow_ = ScoreRow::Empty;
    KindSet enabledKinds_ = kAllKindsEnabled;
    bool viewMode_ = false;
    bool firstExercise_ = true;
    bool solutionShown_ = false;
    std::optional<CheckedEntries> checked_;
    PerQuantity<BoxExplanation> explanations_{};
    std::optional<KindHistory> weakSpots_;
    std::optional<KindDrawReason> drawReason_;
};

} // namespace phasorama
