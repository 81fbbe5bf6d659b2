// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/report.h"

#include "phasorama/checking.h"
#include "phasorama/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace phasorama {
namespace {

using Q = Quantity;

// Plays tests through TestSession and checks what remains of them: the history of checked
// questions, the report made from it, and the code that gives the same exercises again. A question
// is drawn, shown and then checked; Check is what puts it into the history, and ReportQuestions
// turns that history into one item per question with a verdict for each box. ResetScore and
// StartWithCode leave the history empty. Entries are written, checked and reported in the same
// point format, so their texts can be compared directly.
const NumberFormat kPoint{".", ","};

// Draws and shows the next exercise, as a press of the main button does.
const Exercise& Next(TestSession& session) {
    const Exercise& exercise = session.DrawExercise(kPoint);
    session.ExerciseShown(kPoint);
    // Handed on by reference, so a test that needs an exercise after the next draw keeps its own
    // copy.
    return exercise;
}

// Every asked box right but the impedance, which is left empty.
Entries MostlyRight(const Exercise& exercise) {
    Entries entries;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            entries[q] = FormatResult(exercise.solution[q], kPoint);
        }
    }
    // Cleared after the loop, which would otherwise have filled it in. An asked box left empty
    // counts as wrong.
    entries[Q::Z].clear();
    return entries;
}

TEST(SessionHistoryTest, KeepsEveryCheckedQuestionUntilTheNextTest) {
    TestSession session(ShortCode(321, kAllKindsEnabled));
    std::vector<Exercise> checked;
    for (int i = 0; i < 3; ++i) {
        const Exercise& exercise = Next(session);
        checked.push_back(exercise);
        // Only the middle question gets entries, so a history or report in the wrong order would
        // show.
        const Entries entries = i == 1 ? MostlyRight(exercise) : Entries{};
        session.Check(entries, PhaseRelation::Lags, kPoint);
    }
    // Shown solutions are not questions.
    session.ToggleViewMode();
    Next(session);
    session.ToggleViewMode();

    ASSERT_EQ(session.history().size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(session.history()[i].exercise.solution, checked[i].solution);
        EXPECT_EQ(session.history()[i].chosen, PhaseRelation::Lags);
    }
    EXPECT_EQ(session.history()[1].entries, MostlyRight(checked[1]));

    const std::vector<ReportQuestion> report = ReportQuestions(session, kPoint);
    ASSERT_EQ(report.size(), 3U);
    const ReportQuestion& second = report[1];
    // Questions are numbered from 1, so index 1 holds number 2.
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.kind, checked[1].kind);
    EXPECT_FALSE(second.allRight);
    for (const ReportBox& box : second.boxes) {
        SCOPED_TRACE(std::string(QuantityName(box.quantity)));
        // The givens come first because they are not judged: Z or any other box is right or wrong
        // only if it was asked.
        if (checked[1].given[box.quantity]) {
            EXPECT_EQ(box.verdict, BoxVerdict::Given);
        } else if (box.quantity == Q::Z) {
            EXPECT_EQ(box.verdict, BoxVerdict::Wrong);
            EXPECT_EQ(box.entry, "");
            EXPECT_EQ(box.rightValue, FormatResult(checked[1].solution[Q::Z], kPoint));
        } else {
            EXPECT_EQ(box.verdict, BoxVerdict::Right);
            // Equal as text, since both sides come from the same value and the same format.
            EXPECT_EQ(box.entry, box.rightValue);
        }
    }

    session.ResetScore();
    EXPECT_TRUE(session.history().empty());
    EXPECT_TRUE(ReportQuestions(session, kPoint).empty());
}

TEST(SessionHistoryTest, ReportNamesTheMistakeOfAWrongEntry) {
    // A series RL circuit whose impedance the student wrote as R + XL, the sum instead of the
    // root of the squares.
    KindSet rl{};
    // With a single kind enabled the exercise is an RL circuit whatever the seed.
    rl[CircuitKind::ResistorInductor] = true;
    TestSession session(ShortCode(77, rl));
    const Exercise& exercise = Next(session);
    Entries entries = MostlyRight(exercise);
    // With R = 30 and XL = 40 this writes 70, where the right impedance is 50.
    entries[Q::Z] = FormatResult(exercise.solution[Q::R] + exercise.solution[Q::XL], kPoint);
    session.Check(entries, exercise.phase, kPoint);
    const std::vector<ReportQuestion> report = ReportQuestions(session, kPoint);
    ASSERT_EQ(report.size(), 1U);
    // Without this flag the test would pass silently if the report had no box for Z.
    bool sawZ = false;
    for (const ReportBox& box : report[0].boxes) {
        if (box.quantity == Q::Z) {
            sawZ = true;
            EXPECT_EQ(box.verdict, BoxVerdict::Wrong);
            ASSERT_NE(box.mistake, nullptr);
            // The mistake is a pointer, so this asks for the same object and not merely an equal
            // one. The entry is parsed again because the mistake is looked up from the typed
            // number, already rounded.
            EXPECT_EQ(NameMistake(exercise, Q::Z, *ParseEntry(box.entry, kPoint)), box.mistake);
        }
    }
    EXPECT_TRUE(sawZ);
    // The phase is judged apart from the boxes, so a wrong Z does not touch it.
    EXPECT_TRUE(report[0].phaseRight);
}

TEST(SessionHistoryTest, ReportTellsACarriedForwardBoxFromAWrongOne) {
    // A series RL circuit stating R, L and the voltage, whose inductive reactance was doubled,
    // and an impedance worked rightly from that wrong reactance: the slip is in XL, Z only
    // follows from it.
    KindSet rl{};
    rl[CircuitKind::ResistorInductor] = true;
    std::uint32_t seed = 0;
    // Which quantities are stated depends on the seed, so the first suitable one is searched for.
    // The loop has no upper limit and relies on such an exercise turning up.
    for (;; ++seed) {
        TestSession trial(ShortCode(seed, rl));
        const Exercise& drawn = trial.DrawExercise(kPoint);
        if (drawn.given[Q::R] && drawn.given[Q::L] && !drawn.given[Q::I]) {
            break;
        }
    }
    // A fresh session with the seed found draws the trial's first exercise again.
    TestSession session(ShortCode(seed, rl));
    const Exercise& exercise = Next(session);
    const PerQuantity<double> shown = DisplayedSolution(exercise);
    Entries entries;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            entries[q] = FormatResult(shown[q], kPoint);
        }
    }
    // Rounded before use, so that Z below is worked from exactly the number the XL box shows. With
    // R = 30 and XL = 40 the entries become XL = 80 and Z = √(900 + 6400) = 85.44, against a right
    // Z of 50.
    const double wrongXL = RoundResult(2 * shown[Q::XL]);
    entries[Q::XL] = FormatResult(wrongXL, kPoint);
    entries[Q::Z] = FormatResult(std::sqrt(shown[Q::R] * shown[Q::R] + wrongXL * wrongXL), kPoint);
    const CheckOutcome outcome = session.Check(entries, exercise.phase, kPoint);
    // Makes sure the case has arisen; the comparisons below would also hold if no box were carried
    // forward.
    ASSERT_TRUE(outcome.carried[Q::Z].has_value());

    const std::vector<ReportQuestion> report = ReportQuestions(session, kPoint);
    ASSERT_EQ(report.size(), 1U);
    for (const ReportBox& box : report[0].boxes) {
        SCOPED_TRACE(std::string(QuantityName(box.quantity)));
        if (box.verdict == BoxVerdict::Given) {
            continue;
        }
        // Checked in both directions: a box is reported as carried forward exactly when Check
        // carried it, and as wrong exactly when Check corrected it.
        EXPECT_EQ(box.verdict == BoxVerdict::CarriedForward,
                  outcome.carried[box.quantity].has_value());
        EXPECT_EQ(box.verdict == BoxVerdict::Wrong, outcome.corrections[box.quantity].has_value());
        // Even for a carried box the right value is the exercise's own, not the one that follows
        // from the wrong XL.
        EXPECT_EQ(box.rightValue, FormatResult(shown[box.quantity], kPoint));
        EXPECT_EQ(box.entry, entries[box.quantity]);
    }
    EXPECT_FALSE(report[0].allRight);
}

TEST(SessionCodeTest, ANewTestGetsACodeThatGivesItsExercisesAgain) {
    TestSession session(ShortCode(5, kAllKindsEnabled));
    Next(session);
    session.ToggleKind(CircuitKind::PureResistor);
    session.ToggleKind(CircuitKind::ParallelRLC);
    Next(session);
    // The kinds were changed after the first draw, so the code the test began with no longer
    // describes it.
    EXPECT_FALSE(session.codeHolds());

    // The new code takes up the kinds as they are enabled now, without the two switched off above.
    session.ResetScore();
    const ExerciseCode code = session.code();
    EXPECT_TRUE(session.codeHolds());
    EXPECT_FALSE(code.kinds[CircuitKind::PureResistor]);
    EXPECT_FALSE(code.kinds[CircuitKind::ParallelRLC]);
    std::vector<PerQuantity<double>> drawn;
    drawn.reserve(5);
    for (int i = 0; i < 5; ++i) {
        drawn.push_back(Next(session).solution);
    }

    // The code goes through its text form and back, so this also covers what a user would copy and
    // type.
    TestSession again(*ReadCode(CodeText(code)).code);
    for (const PerQuantity<double>& solution : drawn) {
        EXPECT_EQ(Next(again).solution, solution);
    }
}

TEST(SessionCodeTest, StartingWithACodeResetsTheTestAndTakesItsKinds) {
    KindSet onlyC{};
    onlyC[CircuitKind::PureCapacitor] = true;
    TestSession session(99);
    Next(session);
    session.Check(Entries{}, PhaseRelation::InPhase, kPoint);
    // Switched on before the code is started, to show further down that the view mode outlasts the
    // reset.
    session.ToggleViewMode();

    const ExerciseCode code = ShortCode(1234, onlyC);
    session.StartWithCode(code);
    EXPECT_EQ(session.code(), code);
    EXPECT_EQ(session.enabledKinds(), onlyC);
    EXPECT_EQ(session.step(), Step::Start);
    EXPECT_EQ(session.score(), Score{});
    EXPECT_TRUE(session.history().empty());
    EXPECT_TRUE(session.viewMode());
    // The code's test from its first exercise, whatever the session drew before.
    TestSession fresh(code);
    // One session is in view mode and the other is not, yet both must draw the same exercise.
    EXPECT_EQ(Next(session).solution, Next(fresh).solution);
    // Drawing from a code leaves the code as it was.
    EXPECT_EQ(session.code(), code);
}

TEST(SessionCodeTest, TheFirstTestOfARunHasTheCodeOfItsSeed) {
    EXPECT_EQ(TestSession(42).code(), ShortCode(42, kAllKindsEnabled));
    EXPECT_EQ(TestSession(20261222).code(), NumberCode(20261222));
    // The window's first ResetScore, before anything is drawn, keeps that code.
    TestSession session(42);
    session.ResetScore();
    EXPECT_EQ(session.code(), ShortCode(42, kAllKindsEnabled));
}

} // namespace
} // namespace phasorama
