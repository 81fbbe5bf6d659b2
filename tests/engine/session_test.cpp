// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/session.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace phasorama {

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of Step and not in the unnamed one below. The enumerator's value is the index, so the names must
// keep the order of the enumerators and cover them all.
void PrintTo(Step step, std::ostream* out) {
    constexpr const char* kNames[] = {"Start", "Check", "View", "Next"};
    *out << kNames[static_cast<int>(step)];
}

// As for Step, so that a failed comparison prints the action's name, also where the action is
// wrapped in an optional.
void PrintTo(PressAction action, std::ostream* out) {
    constexpr const char* kNames[] = {"Refuse", "Generate", "Check", "View"};
    *out << kNames[static_cast<int>(action)];
}

namespace {

// One format for drawing, checking and the expected texts, since the tests compare formatted
// strings for equality.
const NumberFormat kPoint{".", ","};

// Runs what the window runs for the action the session chose: a generation that reaches the
// screen, a check of boxes left empty, or the solution.
void Perform(TestSession& session, PressAction action) {
    switch (action) {
    case PressAction::Refuse:
        break;
    case PressAction::Generate:
        // Drawing alone leaves the step where it was. The step moves on with ExerciseShown, so a
        // completed generation needs both calls in this order.
        session.DrawExercise(kPoint);
        session.ExerciseShown(kPoint);
        break;
    case PressAction::Check:
        // Empty boxes still make a counted question, but not a right one: the score goes from {1,
        // 1} to {2, 1}.
        session.Check(Entries{}, PhaseRelation::InPhase, kPoint);
        break;
    case PressAction::View:
        session.ShowSolution(kPoint);
        break;
    }
}

PressAction PressAndPerform(TestSession& session) {
    // Press only chooses the action from the present step and the enabled kinds, and moves nothing
    // by itself. The step changes when Perform runs the action.
    const PressAction action = session.Press();
    Perform(session, action);
    return action;
}

// A session brought to the step with view mode as asked, by the presses a student makes.
TestSession Reach(Step step, bool viewMode) {
    // A fixed seed keeps the drawn exercises the same from run to run.
    TestSession session(2024);
    // View mode has to be on before the generation to land in Next, but must come after it to land
    // in View. For View the press leads to Check and the switch then to View; switched first, the
    // press would go straight to Next. Check with view mode on cannot be reached this way.
    const bool viewFirst = viewMode && (step == Step::Start || step == Step::Next);
    if (viewFirst) {
        session.ToggleViewMode();
    }
    if (step == Step::Start) {
        return session;
    }
    PressAndPerform(session); // Generate
    if (step == Step::View) {
        session.ToggleViewMode();
    } else if (step == Step::Next && !viewMode) {
        // Without view mode Next is reached only through a check, so such a session already has
        // one question in its score.
        PressAndPerform(session); // Check
    }
    return session;
}

// Press and TestNew end in an action, the other two leave the row's action empty.
enum class Event { Press, ViewModeSwitched, TestNew, KindToggled };

TEST(TestSession, Transitions) {
    struct Row {
        Step before;
        bool viewMode;
        bool anyKind;
        Event event;
        std::optional<PressAction> action; // for a press: what it runs
        Step after;
    };
    using S = Step;
    using A = PressAction;
    // Each row is independent and starts from a session of its own. For example, {Next, view mode,
    // a kind enabled, Press} generates and stays in Next, because view mode shows the solution at
    // once and leaves nothing to check.
    const Row rows[] = {
        // No kind enabled: every press is refused, whatever the step.
        {S::Start, false, false, Event::Press, A::Refuse, S::Start},
        {S::Check, false, false, Event::Press, A::Refuse, S::Check},
        {S::View, true, false, Event::Press, A::Refuse, S::View},
        {S::Next, false, false, Event::Press, A::Refuse, S::Next},
        {S::Next, true, false, Event::Press, A::Refuse, S::Next},
        // The cycle.
        {S::Start, false, true, Event::Press, A::Generate, S::Check},
        {S::Start, true, true, Event::Press, A::Generate, S::Next},
        {S::Next, false, true, Event::Press, A::Generate, S::Check},
        {S::Next, true, true, Event::Press, A::Generate, S::Next},
        {S::Check, false, true, Event::Press, A::Check, S::Next},
        {S::View, true, true, Event::Press, A::View, S::Next},
        // View mode changes only the step that waits for it.
        {S::Check, false, true, Event::ViewModeSwitched, {}, S::View},
        {S::Start, false, true, Event::ViewModeSwitched, {}, S::Start},
        {S::Next, false, true, Event::ViewModeSwitched, {}, S::Next},
        {S::View, true, true, Event::ViewModeSwitched, {}, S::Next},
        {S::Start, true, true, Event::ViewModeSwitched, {}, S::Start},
        {S::Next, true, true, Event::ViewModeSwitched, {}, S::Next},
        // Test > New starts again, then presses.
        {S::Check, false, true, Event::TestNew, A::Generate, S::Check},
        {S::View, true, true, Event::TestNew, A::Generate, S::Next},
        {S::Next, false, false, Event::TestNew, A::Refuse, S::Start},
        // A kind's item changes no step.
        {S::Check, false, true, Event::KindToggled, {}, S::Check},
        {S::View, true, true, Event::KindToggled, {}, S::View},
    };
    // The loop variable must be a reference into the array: the trace gets the row's index,
    // counted from 0, by subtracting the array's start from its address.
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "row " << (&row - rows) << ": step " << static_cast<int>(row.before)
                     << ", view mode " << row.viewMode << ", a kind enabled " << row.anyKind);
        TestSession session = Reach(row.before, row.viewMode);
        // A session in the wrong starting state would make the checks below meaningless, so a
        // mismatch ends the whole test here.
        ASSERT_EQ(session.step(), row.before);
        ASSERT_EQ(session.viewMode(), row.viewMode);
        if (!row.anyKind) {
            // A new session has the kinds enabled, so one toggle each switches them all off. This
            // comes after Reach, whose own presses would otherwise be refused.
            for (const CircuitKind kind : kAllKinds) {
                session.ToggleKind(kind);
            }
        }
        // A copy, so that it keeps the old solution when a generation replaces the session's
        // exercise.
        const Exercise before = session.exercise();
        // Taken after Reach, because the way to Next may already have counted a check.
        const int questions = session.score().questionCount;

        std::optional<PressAction> action;
        switch (row.event) {
        case Event::Press:
            action = PressAndPerform(session);
            break;
        case Event::ViewModeSwitched:
            session.ToggleViewMode();
            EXPECT_EQ(session.viewMode(), !row.viewMode);
            break;
        case Event::TestNew:
            // The reset goes back to Start, so the press that follows generates even from Check,
            // where a plain press would check.
            session.ResetScore();
            EXPECT_EQ(session.step(), Step::Start);
            action = PressAndPerform(session);
            break;
        case Event::KindToggled:
            session.ToggleKind(CircuitKind::SeriesRLC);
            EXPECT_FALSE(session.enabledKinds()[CircuitKind::SeriesRLC]);
            break;
        }
        // Two empty optionals compare equal, which covers the events that run no action.
        EXPECT_EQ(action, row.action);
        EXPECT_EQ(session.step(), row.after);
        // Only a check counts, and only a generation changes the exercise.
        const bool checked = action == PressAction::Check;
        // From Check a press raises the count from 0 to 1. From Next without view mode it begins
        // at 1 and a generation leaves it there. A new test expects 0 whatever went before.
        EXPECT_EQ(session.score().questionCount,
                  row.event == Event::TestNew ? 0 : questions + (checked ? 1 : 0));
        if (action != PressAction::Generate) {
            EXPECT_EQ(session.exercise().solution, before.solution);
        } else {
            EXPECT_NE(session.exercise().solution, before.solution);
        }
    }
}

TEST(TestSession, FocusAfterAGeneration) {
    TestSession session(5);
    // The exercise made while the window is created leaves the focus alone.
    session.DrawExercise(kPoint);
    // Drawing does not use up the first exercise; showing it outside view mode does, as the next
    // two expectations tell.
    EXPECT_TRUE(session.firstExercise());
    EXPECT_EQ(session.ExerciseShown(kPoint), FocusTarget::Stay);
    EXPECT_FALSE(session.firstExercise());
    // This moves the session to Next, from where a student would ask for another exercise.
    PressAndPerform(session); // Check
    session.DrawExercise(kPoint);
    EXPECT_EQ(session.ExerciseShown(kPoint), FocusTarget::FirstAskedBox);

    // In view mode the button takes it, and the first exercise is not used up.
    TestSession viewing(5);
    viewing.ToggleViewMode();
    viewing.DrawExercise(kPoint);
    EXPECT_EQ(viewing.ExerciseShown(kPoint), FocusTarget::MainButton);
    EXPECT_TRUE(viewing.firstExercise());
    // The first exercise shown in view mode did not count as the first, so the next one shown
    // without view mode still leaves the focus where it is.
    viewing.ToggleViewMode();
    viewing.DrawExercise(kPoint);
    EXPECT_EQ(viewing.ExerciseShown(kPoint), FocusTarget::Stay);
}

TEST(TestSession, ADrawnExerciseNotShownKeepsTheStep) {
    // As when its diagram cannot be loaded: the same press generates again.
    TestSession session(6);
    // ExerciseShown is left out on purpose here: it is the call that moves the step and clears the
    // first-exercise state.
    session.DrawExercise(kPoint);
    EXPECT_EQ(session.step(), Step::Start);
    EXPECT_EQ(session.Press(), PressAction::Generate);
    EXPECT_TRUE(session.firstExercise());
}

TEST(TestSession, ViewModeSuppliesTheVoltageWhereOnlyTheCurrentWasStated) {
    TestSession session(7);
    session.ToggleViewMode();
    // In view mode the step returns to Next after each generation, so all 40 presses generate and
    // none checks.
    for (int round = 0; round < 40; ++round) {
        PressAndPerform(session);
        const Exercise& e = session.exercise();
        EXPECT_EQ(e.supplyText, SupplyTextForView(e, kPoint));
        EXPECT_FALSE(e.supplyText.empty());
    }
}

TEST(TestSession, ScoreRowFollowsChecksViewModeAndNewTests) {
    TestSession session(8);
    PressAndPerform(session); // Generate
    EXPECT_EQ(session.scoreRow(), ScoreRow::Empty);

    Entries right;
    const Exercise& e = session.exercise();
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(e, q)) {
            right[q] = FormatResult(e.solution[q], kPoint);
        }
    }
    // Called directly, since PressAndPerform would check empty boxes. The phase is the exercise's
    // own, so nothing is wrong and the question counts as right.
    const CheckOutcome outcome = session.Check(right, e.phase, kPoint);
    EXPECT_TRUE(outcome.allRight);
    // The first number counts the questions, the second the right ones. The extra parentheses keep
    // the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(session.score(), (Score{1, 1}));
    EXPECT_EQ(session.scoreRow(), ScoreRow::Full);

    session.ToggleViewMode();
    EXPECT_EQ(session.scoreRow(), ScoreRow::QuestionsOnly);
    session.ToggleViewMode(); // switching off restores nothing
    EXPECT_EQ(session.scoreRow(), ScoreRow::QuestionsOnly);
    EXPECT_EQ(session.score(), (Score{1, 1}));

    PressAndPerform(session); // Generate
    PressAndPerform(session); // Check, empty boxes
    EXPECT_EQ(session.score(), (Score{2, 1}));
    // A new check brings the full row back, which switching view mode off did not.
    EXPECT_EQ(session.scoreRow(), ScoreRow::Full);

    session.ResetScore();
    EXPECT_EQ(session.score(), Score{});
    EXPECT_EQ(session.scoreRow(), ScoreRow::Empty);
}

TEST(TestSession, AnEntryThatIsNotANumberChangesNothing) {
    TestSession session(9);
    PressAndPerform(session);
    Entries entries;
    entries[Quantity::Z] = "abc";
    // The exception has to leave before anything is recorded: the step stays at Check, so the
    // student can correct the entry and check again without a question being counted.
    EXPECT_THROW(session.Check(entries, PhaseRelation::InPhase, kPoint), InvalidFloat);
    EXPECT_EQ(session.step(), Step::Check);
    EXPECT_EQ(session.score(), Score{});
    EXPECT_EQ(session.scoreRow(), ScoreRow::Empty);
}

TEST(TestSession, StatisticsCountChecksOnlySinceTheLastNewTest) {
    TestSession session(8);
    PressAndPerform(session); // Generate
    Entries unreadable;
    // The text goes into a box the exercise asks for, whichever that is for the drawn kind.
    unreadable[FirstAskedQuantity(session.exercise())] = "abc";
    EXPECT_THROW(session.Check(unreadable, PhaseRelation::InPhase, kPoint), InvalidFloat);
    EXPECT_TRUE(session.statistics().Questions().empty());

    PressAndPerform(session); // Check, empty boxes
    // Kept by value, because the session moves on to other exercises later in the test.
    const CircuitKind firstKind = session.exercise().kind;
    ASSERT_EQ(session.statistics().Questions().size(), 1U);
    EXPECT_EQ(session.statistics().OfKind(firstKind), (KindTally{1, 0}));

    // A solution shown in view mode is no question.
    session.ToggleViewMode();
    PressAndPerform(session); // Generate, shown whole
    PressAndPerform(session); // Generate
    session.ToggleViewMode();
    EXPECT_EQ(session.statistics().Total(), (KindTally{1, 0}));

    PressAndPerform(session); // Generate
    PressAndPerform(session); // Check
    EXPECT_EQ(session.statistics().Total(), (KindTally{2, 0}));

    // One call clears the score and the statistics together.
    session.ResetScore();
    EXPECT_TRUE(session.statistics().Questions().empty());
}

TEST(TestSession, TheSolutionIsShownAfterACheckTheViewActionAndInViewMode) {
    TestSession session(11);
    EXPECT_FALSE(session.solutionShown());
    struct Row {
        const char* what;
        bool toggleViewMode;
        bool shown;
    };
    // The rows share one session and run in order, each starting where the last one ended: Check,
    // Next, Check, then the switch to View and Next, Next, Next, and after switching back, Check.
    // Moving a row changes what the later presses do.
    const Row rows[] = {
        {"generated", false, false},
        {"checked", false, true},
        {"generated", false, false},
        {"switched to view mode, View", true, true},
        {"generated in view mode", false, true},
        {"generated in view mode", false, true},
        {"switched back, generated", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.toggleViewMode) {
            session.ToggleViewMode();
        }
        PressAndPerform(session);
        EXPECT_EQ(session.solutionShown(), row.shown);
        EXPECT_EQ(session.Scene().solutionShown, row.shown);
    }
    // A drawn exercise whose diagram could not be shown shows none of the last one's solution.
    PressAndPerform(session); // Check
    ASSERT_TRUE(session.solutionShown() && session.checked());
    // Drawn without ExerciseShown, yet the shown solution, the kept check and the student's
    // phasors must all be gone by now.
    session.DrawExercise(kPoint);
    EXPECT_FALSE(session.solutionShown());
    EXPECT_FALSE(session.checked());
    EXPECT_FALSE(session.Scene().student);
}

TEST(TestSession, ACheckKeepsItsEntriesReadOnceAndWhatEachBoxTells) {
    TestSession session(12);
    PressAndPerform(session); // Generate
    const Exercise& e = session.exercise();
    Entries entries;
    const PerQuantity<double> shown = DisplayedSolution(e);
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(e, q)) {
            entries[q] = FormatResult(shown[q], kPoint);
        }
    }
    const Quantity wrong = FirstAskedQuantity(e);
    // Set after the loop, which would overwrite it with the right text. 12345.5 has an exact
    // binary value, so the number read from it can be compared for equality.
    entries[wrong] = "12345.5";
    const CheckOutcome outcome = session.Check(entries, e.phase, kPoint);
    ASSERT_TRUE(session.checked());
    EXPECT_EQ(session.checked()->entries, entries);
    EXPECT_EQ(session.checked()->numbers, ReadEntries(e, entries, kPoint));
    EXPECT_EQ(session.checked()->numbers[wrong], 12345.5);
    EXPECT_TRUE(session.checked()->anyCorrected);
    for (const Quantity q : kAllQuantities) {
        const BoxExplanation& box = session.explanations()[q];
        // A box has nothing to explain exactly when it was neither corrected nor marked as
        // carried.
        EXPECT_EQ(std::holds_alternative<std::monostate>(box),
                  !outcome.corrections[q] && !outcome.carried[q])
            << QuantityName(q);
    }
    const auto* corrected = std::get_if<CorrectedBox>(&session.explanations()[wrong]);
    ASSERT_NE(corrected, nullptr);
    EXPECT_EQ(corrected->entry, "12345.5");
    // The diagram draws the student's set from the same numbers as the texts read anew give.
    const PhasorScene scene = session.Scene();
    ASSERT_TRUE(scene.student);
    const PhasorDiagram typed = BuildPhasorDiagram(e, StudentValues(e, entries, kPoint));
    // The sizes must agree before the loop below indexes both lists.
    ASSERT_EQ(scene.student->components.size(), typed.components.size());
    for (std::size_t i = 0; i < typed.components.size(); ++i) {
        EXPECT_EQ(scene.student->components[i].magnitude, typed.components[i].magnitude);
    }
    EXPECT_EQ(scene.student->enteredTotal, typed.enteredTotal);

    // Every box right: nothing to explain and no second set in the diagram.
    PressAndPerform(session); // Generate
    const Exercise& next = session.exercise();
    Entries right;
    const PerQuantity<double> nextShown = DisplayedSolution(next);
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(next, q)) {
            right[q] = FormatResult(nextShown[q], kPoint);
        }
    }
    EXPECT_TRUE(session.Check(right, next.phase, kPoint).allRight);
    EXPECT_FALSE(session.checked()->anyCorrected);
    for (const BoxExplanation& box : session.explanations()) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(box));
    }
    EXPECT_FALSE(session.Scene().student);
}

// The supply box, the corrections and the phasor labels of one exercise, seen through each way
// the whole solution reaches the screen, all from the one solution the boxes show.
TEST(TestSession, EverythingShownFollowsOneSolution) {
    int exactDiffers = 0;
    for (const CircuitKind kind : kAllKinds) {
        KindSet only{};
        // With a single kind in the code, each seed has to draw that kind.
        only[kind] = true;
        // Counts the supply variants met, indexed by the variant's value, which therefore has to
        // stay below 3.
        std::array<int, 3> seen{};
        for (std::uint32_t seed = 1; seed <= 120; ++seed) {
            TestSession viewing(ShortCode(seed, only));
            // The same code gives both sessions the same exercise, so the corrections of one can
            // be compared with the solution shown in the other.
            TestSession checking(ShortCode(seed, only));
            viewing.DrawExercise(kPoint);
            viewing.ExerciseShown(kPoint);
            viewing.ShowSolution(kPoint);
            checking.DrawExercise(kPoint);
            checking.ExerciseShown(kPoint);
            // Empty entries leave each asked box wrong, so each one gets a correction to compare.
            const CheckOutcome outcome = checking.Check(Entries{}, PhaseRelation::InPhase, kPoint);
            const Exercise& e = viewing.exercise();
            ASSERT_EQ(e.kind, kind);
            ++seen[static_cast<std::size_t>(e.supply)];
            const PerQuantity<double> shown = DisplayedSolution(e);
            const std::string where =
                "kind " + std::to_string(static_cast<int>(kind)) + ", seed " + std::to_string(seed);
            if (!e.given[Quantity::VS]) {
                EXPECT_EQ(e.supplyText, FormatResult(shown[Quantity::VS], kPoint)) << where;
                // Adds 1 where the exact voltage and the displayed one differ as formatted text,
                // and 0 where they agree.
                exactDiffers += FormatResult(e.solution[Quantity::VS], kPoint) !=
                                FormatResult(shown[Quantity::VS], kPoint);
            }
            for (const Quantity q : kAllQuantities) {
                if (IsAsked(e, q)) {
                    ASSERT_TRUE(outcome.corrections[q]) << where;
                    EXPECT_EQ(*outcome.corrections[q], FormatResult(shown[q], kPoint)) << where;
                }
            }
            const PhasorScene scene = viewing.Scene();
            for (const Phasor& phasor : scene.right.components) {
                EXPECT_DOUBLE_EQ(phasor.magnitude, shown[phasor.quantity]) << where;
            }
            ASSERT_TRUE(scene.right.referencePhasor) << where;
            EXPECT_DOUBLE_EQ(scene.right.referencePhasor->magnitude, shown[scene.right.reference])
                << where;
        }
        // Without this the checks above could pass while a kind never met one of the supplies in
        // its 120 seeds.
        for (const int count : seen) {
            EXPECT_GT(count, 0) << "kind " << static_cast<int>(kind) << " lacks a supply";
        }
    }
    // The seeds reach exercises whose exact supply voltage differs from the one shown.
    EXPECT_GT(exactDiffers, 0);
}

TEST(TestSession, OnlyEnabledKindsAreDrawn) {
    TestSession session(10);
    for (const CircuitKind kind : kAllKinds) {
        if (kind != CircuitKind::PureCapacitor) {
            session.ToggleKind(kind);
        }
    }
    // View mode makes each press a generation; without it every second press would be a check and
    // the ASSERT below would fail.
    session.ToggleViewMode();
    for (int round = 0; round < 30; ++round) {
        ASSERT_EQ(PressAndPerform(session), PressAction::Generate);
        ASSERT_EQ(session.exercise().kind, CircuitKind::PureCapacitor);
    }
    session.ToggleKind(CircuitKind::PureCapacitor);
    // Press alone is enough here, as it only chooses. Enabling the kind again lifts the refusal
    // with no other step needed.
    EXPECT_EQ(session.Press(), PressAction::Refuse);
    session.ToggleKind(CircuitKind::PureCapacitor);
    EXPECT_EQ(session.Press(), PressAction::Generate);
}

} // namespace
} // namespace phasorama
