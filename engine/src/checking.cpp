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
#include <vector>

namespace phasorama {

namespace {

using Q = Quantity;

} // namespace

bool IsRightValue(double entry, double solution) {
    if (entry == RoundResult(solution)) {
        return true;
    }
    if (!ShowsHalfway(solution)) {
        return false;
    }
    const double below = std::floor(solution * 10000.0);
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

// Half of the 4-decimal step: how far a typed value may lie from what it was rounded from.
constexpr double kHalfStep = 5e-5;
// Slack for the last bits of the double arithmetic behind both a value and its bounds.
constexpr double kRelativeSlack = 1e-12;
// The factors that turn an angle into degrees besides the exact one, each against the exact
// factor: 180 / 3.14 (with the window's π), and the textbook's 57.3 and 57.2958.
constexpr std::array kOtherDegreeFactors = {(180.0 / 3.14) / kDegreesPerRadian,
                                            57.3 / kDegreesPerRadian, 57.2958 / kDegreesPerRadian};

struct Range {
    double low = 0.0;
    double high = 0.0;
};

// What a typed entry stands for when it is worked on: the entry itself and, where it is
// written at 4 decimals, every value that rounds to it, as the student may have kept the
// unrounded one on the calculator. An entry with more decimals stands for itself.
Range WorkedOnAs(double typed) {
    if (RoundResult(typed) != typed) {
        return {typed, typed};
    }
    return {typed - kHalfStep, typed + kHalfStep};
}

// Whether an entry's 4-decimal rounding is that of a value, with either neighbour at a
// halfway point, of the value or of the entry (0.00455 typed at a halfway value rounds either
// way, as a halfway solution does).
bool SameAtFourDecimals(double entry, double value) {
    if (IsRightValue(RoundResult(entry), value)) {
        return true;
    }
    if (!ShowsHalfway(entry)) {
        return false;
    }
    const double below = std::floor(entry * 10000.0);
    return IsRightValue(below / 10000.0, value) || IsRightValue((below + 1.0) / 10000.0, value);
}

// Whether an entry equals, at 4 decimals, a value within the range.
bool MatchesAtFourDecimals(double entry, Range range) {
    if (range.low == range.high) {
        return SameAtFourDecimals(entry, range.low);
    }
    const double slack =
        kRelativeSlack * std::max(std::fabs(range.low), std::fabs(range.high)) + 1e-15;
    const auto meets = [&](double rounded) {
        return rounded + kHalfStep >= range.low - slack &&
               rounded - kHalfStep <= range.high + slack;
    };
    if (meets(RoundResult(entry))) {
        return true;
    }
    if (ShowsHalfway(entry)) {
        const double below = std::floor(entry * 10000.0);
        return meets(below / 10000.0) || meets((below + 1.0) / 10000.0);
    }
    return false;
}

// The values one input of a formula may take in one reading of the stated values: that
// reading's value, the student's right entry, and with wrong entries the value a wrong entry
// was worked on as, with the wrong box it leads back to.
struct Candidates {
    std::array<Range, 4> ranges{};
    std::array<std::optional<Quantity>, 4> wrongFrom{};
    int count = 0;

    void Add(Range range, std::optional<Quantity> from = std::nullopt) {
        for (int i = 0; i < count; ++i) {
            const Range& kept = ranges[static_cast<std::size_t>(i)];
            if (kept.low == range.low && kept.high == range.high &&
                wrongFrom[static_cast<std::size_t>(i)] == from) {
                return;
            }
        }
        ranges[static_cast<std::size_t>(count)] = range;
        wrongFrom[static_cast<std::size_t>(count)] = from;
        ++count;
    }
};

// The readings of the stated values, as bits: the exact values, and the values as shown.
using Readings = unsigned;
constexpr Readings kExactReading = 1U;
constexpr Readings kShownReading = 2U;

class Marking {
public:
    Marking(const Exercise& exercise, const std::optional<SolvedCircuit>& shown,
            const PerQuantity<std::optional<double>>& numbers)
        : exercise_(exercise), shown_(shown), numbers_(numbers), base_(FormulaInputsOf(exercise)),
          workedFrom_(WorkedFrom(exercise)),
          // Where every given is shown as it is, the two readings are one.
          allReadings_(shown && shown->values != exercise.solution ? kExactReading | kShownReading
                                                                   : kExactReading) {}

    // Decides every box by the rule for a right entry: an entry may lean on another only once
    // that one is known to be right, and only in the readings it is right in, so the boxes are
    // gone through until nothing changes. A right entry stands in a reading when it is that
    // reading's value or some formula gives it in that reading.
    void MarkRight() {
        for (const Quantity q : kAllQuantities) {
            if (numbers_[q] && IsAsked(exercise_, q)) {
                rightIn_[q] = SolutionReadings(q, *numbers_[q]);
            }
        }
        // A box is tried again in a reading only once another entry has become right in it,
        // as nothing else changes what a formula can reach there.
        std::array<int, 2> additions{};
        PerQuantity<std::array<int, 2>> triedAt;
        std::fill(triedAt.begin(), triedAt.end(), std::array{-1, -1});
        bool changed = true;
        while (changed) {
            changed = false;
            for (const Quantity q : kAllQuantities) {
                if (!numbers_[q] || !IsAsked(exercise_, q)) {
                    continue;
                }
                Readings wanted = 0;
                for (std::size_t i = 0; i < additions.size(); ++i) {
                    const Readings reading = 1U << i;
                    if ((allReadings_ & ~rightIn_[q] & reading) != 0 &&
                        triedAt[q][i] != additions[i]) {
                        wanted |= reading;
                        triedAt[q][i] = additions[i];
                    }
                }
                if (wanted == 0) {
                    continue;
                }
                const Readings more = ReachedIn(q, *numbers_[q], wanted);
                for (std::size_t i = 0; i < additions.size(); ++i) {
                    if ((more & (1U << i)) != 0) {
                        ++additions[i];
                    }
                }
                if (more != 0) {
                    rightIn_[q] |= more;
                    changed = true;
                }
            }
        }
        for (const Quantity q : kAllQuantities) {
            right_[q] = rightIn_[q] != 0;
        }
    }

    bool Right(Quantity q) const { return right_[q]; }

    // Finds the right entries worked on from a wrong one: a slip small enough that a later box
    // still rounds to its right value leaves that box's unrounded value off, and the boxes
    // worked from it follow the slip, not the rounding.
    void TraceSlips() {
        for (const Quantity q : StepOrder()) {
            const Formula* formula = FormulaFor(exercise_, q);
            if (formula == nullptr || !right_[q]) {
                continue;
            }
            for (const Quantity input : kAllQuantities) {
                if (!Contains(formula->inputs, input) || !numbers_[input] ||
                    !IsAsked(exercise_, input)) {
                    continue;
                }
                if (!right_[input]) {
                    slipBehind_[q] = input;
                } else if (slipBehind_[input]) {
                    slipBehind_[q] = slipBehind_[input];
                }
                if (slipBehind_[q]) {
                    break;
                }
            }
        }
    }

    // Whether the value would be right in q's box, beside the entries as they stand.
    bool WouldBeRight(Quantity q, double value) const {
        return SolutionReadings(q, value) != 0 || ReachedIn(q, value, allReadings_) != 0;
    }

    // The wrong input box that q's entry follows from by the box's own formula, or nothing.
    std::optional<Quantity> FollowsFrom(Quantity q) const {
        const Formula* formula = FormulaFor(exercise_, q);
        if (formula == nullptr || !numbers_[q] || right_[q]) {
            return std::nullopt;
        }
        return Search(*formula, *numbers_[q], true);
    }

private:
    // The boxes in the order their formulas reach them from the stated values.
    std::vector<Quantity> StepOrder() const {
        const PerQuantity<int> steps = StepsFromGivens(exercise_);
        std::vector<Quantity> order(kAllQuantities.begin(), kAllQuantities.end());
        std::stable_sort(order.begin(), order.end(),
                         [&](Quantity a, Quantity b) { return steps[a] < steps[b]; });
        return order;
    }

    // The readings whose own value for q the entry is.
    Readings SolutionReadings(Quantity q, double entry) const {
        const double rounded = RoundResult(entry);
        const auto equals = [&](double value) {
            return IsRightValue(entry, value) || IsRightValue(rounded, value);
        };
        Readings readings = 0;
        if (equals(exercise_.solution[q])) {
            readings |= kExactReading;
        }
        if ((allReadings_ & kShownReading) != 0 && equals(shown_->values[q])) {
            readings |= kShownReading;
        }
        return readings;
    }

    const PerQuantity<double>& ValuesOf(Readings reading) const {
        return reading == kShownReading ? shown_->values : exercise_.solution;
    }

    // Only formulas that work forward count: one that comes back to a box from values found
    // from it, as XL = V / I where I followed from XL, would let the rounding of those values
    // loosen the box's own.
    bool Forward(const Formula& formula) const {
        return std::all_of(kAllQuantities.begin(), kAllQuantities.end(), [&](Quantity input) {
            return !Contains(formula.inputs, input) ||
                   (input != formula.quantity && !Contains(workedFrom_[input], formula.quantity));
        });
    }

    // The readings, of those wanted, in which some forward formula gives the entry.
    Readings ReachedIn(Quantity q, double entry, Readings wanted) const {
        Readings found = 0;
        for (const Formula& formula : FormulaTable()) {
            if (formula.quantity != q || formula.inputs == 0 || !AppliesTo(formula, exercise_) ||
                !Forward(formula)) {
                continue;
            }
            for (const Readings reading : {kExactReading, kShownReading}) {
                if ((wanted & reading & ~found) != 0 &&
                    SearchReading(formula, reading, entry, false)) {
                    found |= reading;
                }
            }
            if (found == wanted) {
                break;
            }
        }
        return found;
    }

    // A right entry joins only the readings it is right in: an entry worked from the shown
    // period must not meet the exact frequency in one formula. A wrong entry belongs to no
    // reading, and a slip is followed in either.
    Candidates CandidatesOf(Quantity input, Readings reading, bool withWrongEntries) const {
        const PerQuantity<double>& values = ValuesOf(reading);
        Candidates candidates;
        candidates.Add({values[input], values[input]});
        if (numbers_[input] && IsAsked(exercise_, input)) {
            const double typed = *numbers_[input];
            if ((rightIn_[input] & reading) != 0) {
                candidates.Add({typed, typed});
                if (withWrongEntries && slipBehind_[input]) {
                    candidates.Add(WorkedOnAs(typed), slipBehind_[input]);
                }
            } else if (withWrongEntries && rightIn_[input] == 0) {
                candidates.Add(WorkedOnAs(typed), input);
            }
        }
        return candidates;
    }

    // Tries both readings of the stated values, exact and as shown, never mixed within one
    // formula.
    std::optional<Quantity> Search(const Formula& formula, double entry,
                                   bool withWrongEntries) const {
        if (const auto found = SearchReading(formula, kExactReading, entry, withWrongEntries)) {
            return found;
        }
        if ((allReadings_ & kShownReading) != 0) {
            return SearchReading(formula, kShownReading, entry, withWrongEntries);
        }
        return std::nullopt;
    }

    // Tries every combination of the inputs' candidates; with wrong entries, only those that
    // use at least one, and the answer names the first such input. A combination's range
    // comes from the corners of its box of inputs: each formula is monotone in each input
    // over the ranges rounding spans.
    std::optional<Quantity> SearchReading(const Formula& formula, Readings reading, double entry,
                                          bool withWrongEntries) const {
        std::array<Quantity, 3> inputs{};
        std::array<Candidates, 3> candidates{};
        std::size_t n = 0;
        for (const Quantity q : kAllQuantities) {
            if (Contains(formula.inputs, q) && n < inputs.size()) {
                inputs[n] = q;
                candidates[n] = CandidatesOf(q, reading, withWrongEntries);
                ++n;
            }
        }
        std::array<int, 3> pick{};
        while (true) {
            std::optional<Quantity> wrongInput;
            for (std::size_t i = 0; i < n && !wrongInput; ++i) {
                wrongInput = candidates[i].wrongFrom[static_cast<std::size_t>(pick[i])];
            }
            if (wrongInput || !withWrongEntries) {
                if (const std::optional<Range> range =
                        RangeOf(formula, ValuesOf(reading), inputs, candidates, pick, n);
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

    std::optional<Range> RangeOf(const Formula& formula, const PerQuantity<double>& reading,
                                 const std::array<Quantity, 3>& inputs,
                                 const std::array<Candidates, 3>& candidates,
                                 const std::array<int, 3>& pick, std::size_t n) const {
        FormulaInputs corner = base_;
        corner.values = reading;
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
        // Every angle formula with inputs works through an arc tangent in radians.
        return formula.quantity == Quantity::P &&
               std::any_of(kOtherDegreeFactors.begin(), kOtherDegreeFactors.end(),
                           [&](double factor) {
                               return MatchesAtFourDecimals(
                                   entry, Range{range.low * factor, range.high * factor});
                           });
    }

    const Exercise& exercise_;
    const std::optional<SolvedCircuit>& shown_;
    const PerQuantity<std::optional<double>>& numbers_;
    FormulaInputs base_;
    PerQuantity<QuantityMask> workedFrom_;
    Readings allReadings_;
    PerQuantity<Readings> rightIn_{};
    PerQuantity<bool> right_{};
    PerQuantity<std::optional<Quantity>> slipBehind_{};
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
    marking.TraceSlips();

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
    // Where an angle of 0 would be right, the student cannot be told the current is out of
    // phase.
    const bool inPhaseHolds = chosen == PhaseRelation::InPhase && IsAsked(exercise, Quantity::P) &&
                              marking.WouldBeRight(Quantity::P, 0.0);
    if (chosen != exercise.phase && !(shown && chosen == shown->phase) && !inPhaseHolds) {
        outcome.phaseRight = false;
        outcome.allRight = false;
    }
    return outcome;
}

} // namespace phasorama
