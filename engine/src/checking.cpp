// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/checking.h"

#include "phasorama/kinds.h"
#include "phasorama/solvers.h"

#include <cmath>

namespace phasorama {

namespace {

using Q = Quantity;

// A stated value as the student reads it in its box.
double AsShown(double value) {
    const NumberFormat point{".", ""};
    return ConvertEntry(FormatResult(value, point), point);
}

} // namespace

bool IsAsked(const Exercise& exercise, Quantity q) {
    return KindHasQuantity(exercise.kind, q) && !exercise.given[q];
}

bool IsRightValue(double entry, double solution) {
    if (entry == RoundResult(solution)) {
        return true;
    }
    const double scaled = solution * 10000.0;
    const double below = std::floor(scaled);
    if (std::fabs(scaled - (below + 0.5)) > kHalfwayTolerance * std::fabs(scaled)) {
        return false;
    }
    return entry == below / 10000.0 || entry == (below + 1.0) / 10000.0;
}

std::optional<SolvedCircuit> SolveFromShownGivens(const Exercise& exercise) {
    const PerQuantity<double>& exact = exercise.solution;
    SolvedCircuit shown;
    PerQuantity<double>& v = shown.values;
    for (const Quantity q : {Q::R, Q::L, Q::C, Q::I}) {
        if (exercise.given[q]) {
            v[q] = AsShown(exact[q]);
        }
    }
    if (exercise.given[Q::T]) {
        v[Q::T] = AsShown(exact[Q::T]);
        v[Q::F] = 1.0 / v[Q::T];
    } else if (exercise.given[Q::F]) {
        v[Q::F] = AsShown(exact[Q::F]);
        v[Q::T] = 1.0 / v[Q::F];
    } else {
        // A sine supply shows a whole ω, from which the frequency follows as generated.
        v[Q::F] = exact[Q::F];
        v[Q::T] = exact[Q::T];
    }
    if (exercise.given[Q::VS]) {
        v[Q::VS] = AsShown(exact[Q::VS]);
        v[Q::V] = exercise.supply == SupplyVariant::Sine ? kRmsFactor * v[Q::VS] : v[Q::VS];
    }
    shown.phase = exercise.phase;
    SolveKind(exercise.kind, v, shown.phase);
    CompleteSolution(v, exercise.kind);
    const bool finite =
        std::all_of(v.begin(), v.end(), [](double value) { return std::isfinite(value); });
    if (!finite || !(v[Q::Z] > 0.0)) {
        return std::nullopt;
    }
    return shown;
}

CheckOutcome CheckAnswers(const Exercise& exercise, const Entries& entries, PhaseRelation chosen,
                          const NumberFormat& format) {
    // Every entry is read first: a text that is not a number must leave nothing half decided.
    PerQuantity<std::optional<double>> numbers;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q) && !entries[q].empty()) {
            numbers[q] = ConvertEntry(entries[q], format);
        }
    }

    const std::optional<SolvedCircuit> shown = SolveFromShownGivens(exercise);
    const auto right = [&exercise, &shown](Quantity q, double entry) {
        return IsRightValue(entry, exercise.solution[q]) ||
               (shown && IsRightValue(entry, shown->values[q]));
    };

    CheckOutcome outcome;
    for (const Quantity q : kAllQuantities) {
        if (!IsAsked(exercise, q)) {
            continue;
        }
        if (!numbers[q] || !right(q, *numbers[q])) {
            outcome.corrections[q] = FormatResult(exercise.solution[q], format);
            outcome.allRight = false;
        }
    }
    if (chosen != exercise.phase && !(shown && chosen == shown->phase)) {
        outcome.phaseRight = false;
        outcome.allRight = false;
    }
    return outcome;
}

} // namespace phasorama
