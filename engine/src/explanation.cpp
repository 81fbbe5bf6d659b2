// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/explanation.h"

namespace phasorama {

// Turns the outcome of a check into one explanation per box. A corrected box gets the entry, the
// correction, a recognised mistake, the formula and the exact value; a box with only a carried
// value gets a CarriedBox, and the others keep the default.
PerQuantity<BoxExplanation> ExplainCheck(const Exercise& exercise, const CheckedEntries& checked,
                                         const CheckOutcome& outcome) {
    PerQuantity<BoxExplanation> explanations{};
    for (const Quantity q : kAllQuantities) {
        if (outcome.corrections[q]) {
            const Mistake* mistake = nullptr;
            // Without a number there is nothing to compare, so the mistake stays null.
            if (checked.numbers[q]) {
                mistake = NameMistake(exercise, q, *checked.numbers[q]);
            }
            explanations[q] = CorrectedBox{checked.entries[q], *outcome.corrections[q], mistake,
                                           FormulaFor(exercise, q), outcome.exactValues[q]};
        } else if (outcome.carried[q]) {
            explanations[q] = CarriedBox{checked.entries[q], *outcome.carried[q]};
        }
    }
    return explanations;
}

} // namespace phasorama
