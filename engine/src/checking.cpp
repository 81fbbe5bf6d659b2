// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/checking.h"

#include "phasorama/formulas.h"
#include "phasorama/kinds.h"
#include "phasorama/solvers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace phasorama {

namespace {

using Q = Quantity;

} // namespace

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

PerQuantity<double> DisplayedSolution(const Exercise& exercise) {
    if (const std::optional<SolvedCircuit> shown = SolveFromShownGivens(exercise)) {
        return shown->values;
    }
    return exercise.solution;
}

namespace {

// The 4-decimal step, and half of it: how far a rounded value may lie from what it rounds.
constexpr double kStep = 1e-4;
constexpr double kHalfStep = 5e-5;
// Slack for the last bits of the double arithmetic behind both a value and its bounds.
constexpr double kRelativeSlack = 1e-12;
// θ converted to degrees with π = 3.14, as the window's note on π allows, against the exact
// factor the solution uses.
constexpr double kAngleFactorWithNote = (180.0 / 3.14) / kDegreesPerRadian;

struct Range {
    double low = 0.0;
    double high = 0.0;
};

bool Halfway(double x) {
    const double scaled = x / kStep;
    const double below = std::floor(scaled);
    return std::fabs(scaled - (below + 0.5)) <= kHalfwayTolerance * std::fabs(scaled);
}

// Everything a student may use for a value: the value itself or its 4-decimal rounding, and
// at a halfway point either neighbour.
Range UsedAs(double x) {
    const double rounded = RoundResult(x);
    Range range{std::min(x, rounded), std::max(x, rounded)};
    if (Halfway(x)) {
        const double below = std::floor(x / kStep);
        range.low = std::min(range.low, below * kStep);
        range.high = std::max(range.high, (below + 1.0) * kStep);
    }
    return range;
}

// Up to four ranges an input may take; overlapping ones are merged, so that the combinations
// to try stay few.
struct Candidates {
    std::array<Range, 4> ranges{};
    std::array<bool, 4> wrong{};
    int count = 0;

    void Add(Range range, bool fromWrongEntry) {
        for (int i = 0; i < count; ++i) {
            Range& kept = ranges[static_cast<std::size_t>(i)];
            if (wrong[static_cast<std::size_t>(i)] == fromWrongEntry && range.low <= kept.high &&
                kept.low <= range.high) {
                kept = {std::min(kept.low, range.low), std::max(kept.high, range.high)};
                return;
            }
        }
        if (count < static_cast<int>(ranges.size())) {
            ranges[static_cast<std::size_t>(count)] = range;
            wrong[static_cast<std::size_t>(count)] = fromWrongEntry;
            ++count;
        }
    }
};

// Whether an entry equals, at 4 decimals, a value within the range.
bool MatchesAtFourDecimals(double entry, Range range) {
    const double slack =
        kRelativeSlack * std::max(std::fabs(range.low), std::fabs(range.high)) + 1e-15;
    const auto meets = [&](double rounded) {
        return rounded + kHalfStep >= range.low - slack &&
               rounded - kHalfStep <= range.high + slack;
    };
    if (meets(RoundResult(entry))) {
        return true;
    }
    // An entry typed at a halfway point, as 0.004550, rounds either way, as a halfway solution
    // does.
    if (Halfway(entry)) {
        const double below = std::floor(entry / kStep);
        return meets(below * kStep) || meets((below + 1.0) * kStep);
    }
    return false;
}

class Marking {
public:
    Marking(const Exercise& exercise, const std::optional<SolvedCircuit>& shown,
            const PerQuantity<std::optional<double>>& numbers)
        : exercise_(exercise), shown_(shown), numbers_(numbers), base_(FormulaInputsOf(exercise)),
          steps_(StepsFromGivens(exercise)) {}

    // Decides every box by the rule for a right entry: an entry may lean on another only once
    // that one is known to be right, so the boxes are gone through until nothing changes.
    void MarkRight() {
        for (const Quantity q : kAllQuantities) {
            if (numbers_[q] && IsAsked(exercise_, q) && EqualsSolution(q, *numbers_[q])) {
                right_[q] = true;
            }
        }
        bool changed = true;
        while (changed) {
            changed = false;
            for (const Quantity q : kAllQuantities) {
                if (numbers_[q] && IsAsked(exercise_, q) && !right_[q] && Reached(q)) {
                    right_[q] = true;
                    changed = true;
                }
            }
        }
    }

    bool Right(Quantity q) const { return right_[q]; }

    // The wrong input box that q's entry follows from by the box's own formula, or nothing.
    std::optional<Quantity> FollowsFrom(Quantity q) const {
        const Formula* formula = FormulaFor(exercise_, q);
        if (formula == nullptr || !numbers_[q] || right_[q]) {
            return std::nullopt;
        }
        return Search(*formula, *numbers_[q], true);
    }

private:
    bool EqualsSolution(Quantity q, double entry) const {
        const double rounded = RoundResult(entry);
        return IsRightValue(entry, exercise_.solution[q]) ||
               IsRightValue(rounded, exercise_.solution[q]) ||
               (shown_ && (IsRightValue(entry, shown_->values[q]) ||
                           IsRightValue(rounded, shown_->values[q])));
    }

    // Only formulas that work forward from the stated values count: one that comes back to a
    // box from values found after it, as XL = V / I where I followed from XL, would let the
    // rounding of those values loosen the box's own.
    bool Forward(const Formula& formula) const {
        return std::all_of(kAllQuantities.begin(), kAllQuantities.end(), [&](Quantity input) {
            return !Contains(formula.inputs, input) || steps_[input] < steps_[formula.quantity];
        });
    }

    bool Reached(Quantity q) const {
        const double entry = *numbers_[q];
        for (const Formula& formula : FormulaTable()) {
            if (formula.quantity == q && formula.inputs != 0 && AppliesTo(formula, exercise_) &&
                Forward(formula) && Search(formula, entry, false)) {
                return true;
            }
        }
        return false;
    }

    Candidates CandidatesOf(Quantity input, bool withWrongEntries) const {
        Candidates candidates;
        // A stated value is used as shown, or as the exercise was drawn with it: a period
        // shown as 0.0167 gives 1 / 0.0167 or 60 Hz, not anything in between. A value the
        // student finds may be kept on the calculator or written down at 4 decimals.
        const bool stated = exercise_.given[input];
        const auto use = [stated](double x) { return stated ? Range{x, x} : UsedAs(x); };
        candidates.Add(use(exercise_.solution[input]), false);
        if (shown_) {
            candidates.Add(use(shown_->values[input]), false);
        }
        if (numbers_[input] && IsAsked(exercise_, input)) {
            if (right_[input]) {
                candidates.Add(UsedAs(*numbers_[input]), false);
            } else if (withWrongEntries) {
                candidates.Add(UsedAs(*numbers_[input]), true);
            }
        }
        return candidates;
    }

    // Tries every combination of the inputs' candidates; with wrong entries, only those that
    // use at least one, and the answer names the first such input. A combination's range
    // comes from the corners of its box of inputs: each formula is monotone in each input
    // over the ranges rounding spans.
    std::optional<Quantity> Search(const Formula& formula, double entry,
                                   bool withWrongEntries) const {
        std::array<Quantity, 3> inputs{};
        std::array<Candidates, 3> candidates{};
        std::size_t n = 0;
        for (const Quantity q : kAllQuantities) {
            if (Contains(formula.inputs, q) && n < inputs.size()) {
                inputs[n] = q;
                candidates[n] = CandidatesOf(q, withWrongEntries);
                ++n;
            }
        }
        std::array<int, 3> pick{};
        while (true) {
            std::optional<Quantity> wrongInput;
            for (std::size_t i = 0; i < n; ++i) {
                if (!wrongInput && candidates[i].wrong[static_cast<std::size_t>(pick[i])]) {
                    wrongInput = inputs[i];
                }
            }
            if (wrongInput || !withWrongEntries) {
                if (const std::optional<Range> range =
                        RangeOf(formula, inputs, candidates, pick, n);
                    range && Accepts(formula, entry, *range)) {
                    return withWrongEntries ? wrongInput
                                            : std::optional<Quantity>(formula.quantity);
                }
            }
            std::size_t i = 0;
            while (i < n && ++pick[i] == candidates[i].count) {
                pick[i] = 0;
                ++i;
            }
            if (i == n) {
                return std::nullopt;
            }
        }
    }

    std::optional<Range> RangeOf(const Formula& formula, const std::array<Quantity, 3>& inputs,
                                 const std::array<Candidates, 3>& candidates,
                                 const std::array<int, 3>& pick, std::size_t n) const {
        FormulaInputs corner = base_;
        std::optional<Range> range;
        for (unsigned bits = 0; bits < (1U << n); ++bits) {
            for (std::size_t i = 0; i < n; ++i) {
                const Range& r = candidates[i].ranges[static_cast<std::size_t>(pick[i])];
                corner.values[inputs[i]] = ((bits >> i) & 1U) != 0 ? r.high : r.low;
            }
            const double value = formula.evaluate(corner);
            if (!std::isfinite(value)) {
                continue;
            }
            range = range ? Range{std::min(range->low, value), std::max(range->high, value)}
                          : Range{value, value};
        }
        return range;
    }

    static bool Accepts(const Formula& formula, double entry, Range range) {
        if (MatchesAtFourDecimals(entry, range)) {
            return true;
        }
        return formula.quantity == Quantity::P &&
               MatchesAtFourDecimals(entry, Range{range.low * kAngleFactorWithNote,
                                                  range.high * kAngleFactorWithNote});
    }

    const Exercise& exercise_;
    const std::optional<SolvedCircuit>& shown_;
    const PerQuantity<std::optional<double>>& numbers_;
    FormulaInputs base_;
    PerQuantity<int> steps_;
    PerQuantity<bool> right_{};
};

} // namespace

EntryNumbers ReadEntries(const Exercise& exercise, const Entries& entries,
                         const NumberFormat& format) {
    EntryNumbers numbers;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q) && !entries[q].empty()) {
            numbers[q] = ParseEntry(entries[q], format);
            if (!numbers[q]) {
                throw InvalidEntry(q, entries[q]);
            }
        }
    }
    return numbers;
}

CheckOutcome CheckAnswers(const Exercise& exercise, const Entries& entries, PhaseRelation chosen,
                          const NumberFormat& format) {
    // Every entry is read first: a text that is not a number must leave nothing half decided.
    const EntryNumbers numbers = ReadEntries(exercise, entries, format);
    return CheckAnswers(exercise, entries, numbers, chosen, format);
}

CheckOutcome CheckAnswers(const Exercise& exercise, const Entries& entries,
                          const EntryNumbers& numbers, PhaseRelation chosen,
                          const NumberFormat& format) {
    const std::optional<SolvedCircuit> shown = SolveFromShownGivens(exercise);
    const PerQuantity<double>& displayed = shown ? shown->values : exercise.solution;
    Marking marking(exercise, shown, numbers);
    marking.MarkRight();

    CheckOutcome outcome;
    for (const Quantity q : kAllQuantities) {
        if (!IsAsked(exercise, q) || marking.Right(q)) {
            continue;
        }
        outcome.allRight = false;
        const std::string right = FormatResult(displayed[q], format);
        if (const std::optional<Quantity> from = marking.FollowsFrom(q)) {
            outcome.carried[q] = CarriedForward{*from, entries[*from], right};
            continue;
        }
        outcome.corrections[q] = right;
        if (RoundResult(exercise.solution[q]) != RoundResult(displayed[q])) {
            outcome.exactValues[q] = FormatResult(exercise.solution[q], format);
        }
    }
    if (chosen != exercise.phase && !(shown && chosen == shown->phase)) {
        outcome.phaseRight = false;
        outcome.allRight = false;
    }
    return outcome;
}

} // namespace phasorama
