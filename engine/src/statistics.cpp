// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/statistics.h"

namespace phasorama {

// Reduces a checked exercise to yes-or-no marks that the tallies can count. A correction or a
// carried value is marked only for a quantity that was asked.
CheckedQuestion CheckedQuestionOf(const Exercise& exercise, const CheckOutcome& outcome) {
    CheckedQuestion question;
    question.kind = exercise.kind;
    question.fullyRight = outcome.allRight;
    for (const Quantity q : kAllQuantities) {
        question.asked[q] = IsAsked(exercise, q);
        question.wrong[q] = question.asked[q] && outcome.corrections[q].has_value();
        question.carriedForward[q] = question.asked[q] && outcome.carried[q].has_value();
    }
    question.phaseWrong = !outcome.phaseRight;
    return question;
}

// Counts afresh from the stored questions on each call, so no running total has to be kept in step
// with them.
KindTally TestStatistics::OfKind(CircuitKind kind) const {
    KindTally tally;
    for (const CheckedQuestion& question : questions_) {
        if (question.kind == kind) {
            ++tally.questions;
            tally.fullyRight += question.fullyRight ? 1 : 0;
        }
    }
    return tally;
}

KindTally TestStatistics::Total() const {
    KindTally tally;
    for (const CheckedQuestion& question : questions_) {
        ++tally.questions;
        tally.fullyRight += question.fullyRight ? 1 : 0;
    }
    return tally;
}

// The three counts are taken separately, so wrong does not include the carried answers unless a
// question is marked as both.
Tally TestStatistics::OfQuantity(Quantity q) const {
    Tally tally;
    for (const CheckedQuestion& question : questions_) {
        tally.asked += question.asked[q] ? 1 : 0;
        tally.wrong += question.wrong[q] ? 1 : 0;
        tally.carriedForward += question.carriedForward[q] ? 1 : 0;
    }
    return tally;
}

// Every question counts as asking for the phase, so asked equals the number of questions;
// carriedForward is not counted here.
Tally TestStatistics::OfPhase() const {
    Tally tally;
    for (const CheckedQuestion& question : questions_) {
        ++tally.asked;
        tally.wrong += question.phaseWrong ? 1 : 0;
    }
    return tally;
}

} // namespace phasorama
