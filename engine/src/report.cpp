// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/report.h"

#include "phasorama/checking.h"
#include "phasorama/kinds.h"

#include <optional>

namespace phasorama {

namespace {

// A stated supply voltage is written as the exercise states it, perhaps as a sine.
std::string GivenText(const Exercise& exercise, Quantity q, const NumberFormat& format) {
    if (q == Quantity::VS) {
        return SupplyTextForView(exercise, format);
    }
    // At most four decimals, without trailing zeros: 12.34567 gives 12.3457 and 2.5 stays 2.5,
    // with the point replaced by the format's decimal separator.
    return FormatResult(exercise.solution[q], format);
}

// The working of a checked question, following the student's entries; an entry that no longer
// reads as a number in this format (the locale changed since the check) leaves the working
// without the student's marks.
Working WorkingFollowing(const CheckedAnswer& answer, const NumberFormat& format) {
    try {
        const CheckedEntries checked{answer.entries,
                                     ReadEntries(answer.exercise, answer.entries, format), false};
        // This call stands inside the try as well, so an InvalidFloat thrown here also leads to
        // the plain working below.
        return WorkingOf(answer.exercise, format, &checked, &answer.outcome);
    } catch (const InvalidFloat&) {
        return WorkingOf(answer.exercise, format);
    }
}

} // namespace

// Goes through the session's history in order and numbers the questions from 1; an empty history
// gives an empty list. Within a question the given boxes come before the asked ones.
std::vector<ReportQuestion> ReportQuestions(const TestSession& session,
                                            const NumberFormat& format) {
    std::vector<ReportQuestion> questions;
    int number = 0;
    for (const CheckedAnswer& answer : session.history()) {
        const Exercise& exercise = answer.exercise;
        const PerQuantity<double> displayed = DisplayedSolution(exercise);
        ReportQuestion question;
        question.number = ++number;
        question.kind = exercise.kind;
        for (const Quantity q : kGivableQuantities) {
            if (exercise.given[q]) {
                const std::string value = GivenText(exercise, q, format);
                // Nothing was typed into a given box, so the same text serves as entry and right
                // value.
                question.boxes.push_back({q, BoxVerdict::Given, value, value, nullptr});
            }
        }
        for (const Quantity q : kAllQuantities) {
            if (!IsAsked(exercise, q)) {
                continue;
            }
            // A box counts as right until the stored outcome says otherwise; the entry is kept
            // exactly as it was typed.
            ReportBox box{q, BoxVerdict::Right, answer.entries[q],
                          FormatResult(displayed[q], format), nullptr};
            // Carried values are looked up first: a quantity that also had a correction would be
            // reported as carried forward, with no mistake named.
            if (const auto& carried = answer.outcome.carried[q]) {
                box.verdict = BoxVerdict::CarriedForward;
                box.rightValue = carried->rightValue;
            } else if (const auto& correction = answer.outcome.corrections[q]) {
                box.verdict = BoxVerdict::Wrong;
                box.rightValue = *correction;
                // ParseEntry returns nothing instead of throwing, so an entry such as "2,5" read
                // with a decimal point stays marked wrong, only without a named mistake.
                if (const std::optional<double> typed = ParseEntry(box.entry, format)) {
                    box.mistake = NameMistake(exercise, q, *typed);
                }
            }
            question.boxes.push_back(std::move(box));
        }
        question.chosen = answer.chosen;
        question.rightPhase = exercise.phase;
        question.phaseRight = answer.outcome.phaseRight;
        question.allRight = answer.outcome.allRight;
        question.working = WorkingFollowing(answer, format);
        questions.push_back(std::move(question));
    }
    return questions;
}

// Draws the exercises one after another from a single session started with the code; a count of
// zero or less gives an empty sheet.
std::vector<SheetExercise> WorksheetExercises(const ExerciseCode& code, int count,
                                              const NumberFormat& format) {
    TestSession session(code);
    std::vector<SheetExercise> sheet;
    for (int number = 1; number <= count; ++number) {
        const Exercise& exercise = session.DrawExercise(format);
        const PerQuantity<double> displayed = DisplayedSolution(exercise);
        SheetExercise item;
        item.number = number;
        item.kind = exercise.kind;
        for (const Quantity q : kGivableQuantities) {
            if (exercise.given[q]) {
                item.givens.push_back({q, GivenText(exercise, q, format)});
            }
        }
        for (const Quantity q : kAllQuantities) {
            if (IsAsked(exercise, q)) {
                // The answers are formatted from the displayed solution, as in the report, so both
                // show the same digits for the same exercise and format.
                item.asked.push_back({q, FormatResult(displayed[q], format)});
            }
        }
        item.phase = exercise.phase;
        item.working = WorkingOf(exercise, format);
        sheet.push_back(std::move(item));
    }
    return sheet;
}

} // namespace phasorama
