// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/working.h"

#include "phasorama/kinds.h"

#include <algorithm>
#include <cctype>

namespace phasorama {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The quantity among those the formula reads whose caption is this word.
std::optional<Quantity> ReadQuantityNamed(std::string_view word, QuantityMask reads) {
    for (const QuantityInfo& row : kQuantities) {
        if (Contains(reads, row.quantity) && row.caption == word) {
            return row.quantity;
        }
    }
    return std::nullopt;
}

std::string NumberPutIn(double value, const NumberFormat& format) {
    std::string text = FormatResult(value, format);
    // A negative value inside a formula is bracketed, so that "- -3" never shows.
    return value < 0.0 && text != "0" ? "(" + text + ")" : text;
}

double Unrounded(double x) {
    return x;
}

} // namespace

std::string_view RightSide(std::string_view formulaText) {
    const std::size_t equals = formulaText.find(" = ");
    return equals == std::string_view::npos ? formulaText : formulaText.substr(equals + 3);
}

std::string PutInNumbers(std::string_view formulaText, const FormulaInputs& inputs,
                         QuantityMask reads, const NumberFormat& format) {
    static constexpr std::string_view kOmega = "\u03C9";
    const std::string_view text = RightSide(formulaText);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsAsciiLetter(c)) {
            std::size_t end = i;
            while (end < text.size() && IsAsciiLetter(text[end])) {
                ++end;
            }
            const std::string_view word = text.substr(i, end - i);
            const std::optional<Quantity> q = ReadQuantityNamed(word, reads);
            out += q ? NumberPutIn(inputs.values[*q], format) : std::string(word);
            i = end;
        } else if (text.substr(i, kOmega.size()) == kOmega) {
            out += NumberPutIn(inputs.omega, format);
            i += kOmega.size();
        } else if ((c == '.' || c == ',') && i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() &&
                   IsDigit(text[i + 1])) {
            // A constant of the formula, such as 6.28, in the reader's notation.
            out += format.decimalSeparator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

Working WorkingOf(const Exercise& exercise, const NumberFormat& format,
                  const CheckedEntries* checked, const CheckOutcome* outcome) {
    Working working;
    working.phase = exercise.phase;
    const FormulaInputs stated = FormulaInputsOf(exercise);
    for (const Quantity q : kAllQuantities) {
        if (exercise.given[q]) {
            working.givens.push_back({q, FormatResult(AsShown(exercise.solution[q]), format)});
        }
    }
    if (exercise.supply == SupplyVariant::Sine) {
        working.omega = FormatResult(stated.omega, format);
    }

    // Each box from the stated values as shown, carried at full precision as the program's own
    // solution is; every number written is that value at 4 decimals.
    FormulaInputs found = stated;
    found.values = WorkStepByStep(exercise, Unrounded);
    // The result is written as the window writes the solution, so that the working and the key
    // never differ by a last digit where a value lies halfway between two.
    const PerQuantity<double> displayed = DisplayedSolution(exercise);

    // A box comes after every box it reads, since it lies farther from the stated values.
    const PerQuantity<int> steps = StepsFromGivens(exercise);
    std::vector<Quantity> order;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q) && steps[q] != kUnreached && FormulaFor(exercise, q) != nullptr) {
            order.push_back(q);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&steps](Quantity a, Quantity b) { return steps[a] < steps[b]; });

    // The student's values where the check found them wrong, for the boxes that follow them.
    FormulaInputs followed = found;
    for (const Quantity q : order) {
        const Formula& formula = *FormulaFor(exercise, q);
        WorkingStep step;
        step.quantity = q;
        step.formula = &formula;
        step.inputs = found;
        step.withNumbers =
            formula.inputs == 0 && RightSide(formula.text).find("\u03C9") == std::string_view::npos
                ? std::string()
                : PutInNumbers(formula.text, found, formula.inputs, format);
        step.value = RoundResult(found.values[q]);
        if (IsRightValue(step.value, displayed[q])) {
            step.value = RoundResult(displayed[q]);
        }
        step.result = FormatResult(step.value, format);
        FormulaInputs written = found;
        for (const Quantity input : kAllQuantities) {
            written.values[input] = RoundResult(found.values[input]);
        }
        const double fromWritten = formula.evaluate(written);
        if (RoundResult(fromWritten) != step.value) {
            step.fromWrittenNumbers = FormatResult(fromWritten, format);
        }
        if (checked != nullptr && outcome != nullptr) {
            const std::optional<double>& number = checked->numbers[q];
            if (outcome->carried[q]) {
                step.mark = StepMark::CarriedForward;
                step.entry = checked->entries[q];
                step.carriedFrom = outcome->carried[q]->from;
                step.followedWithNumbers =
                    PutInNumbers(formula.text, followed, formula.inputs, format);
                followed.values[q] = number.value_or(found.values[q]);
            } else if (outcome->corrections[q]) {
                step.mark = StepMark::Slip;
                step.entry = checked->entries[q];
                followed.values[q] = number.value_or(found.values[q]);
            } else {
                step.mark = StepMark::Right;
            }
        }
        working.steps.push_back(std::move(step));
    }
    return working;
}

} // namespace phasorama
