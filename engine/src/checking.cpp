#include "phasorama/checking.h"

namespace phasorama {

bool IsAsked(const Exercise& exercise, Quantity q) {
    return KindHasQuantity(exercise.kind, q) && !exercise.given[q];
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

    CheckOutcome outcome;
    for (const Quantity q : kAllQuantities) {
        if (!IsAsked(exercise, q)) {
            continue;
        }
        const double right = RoundResult(exercise.solution[q]);
        if (!numbers[q] || *numbers[q] != right) {
            outcome.corrections[q] = FormatResult(exercise.solution[q], format);
            outcome.allRight = false;
        }
    }
    if (chosen != exercise.phase) {
        outcome.phaseRight = false;
        outcome.allRight = false;
    }
    return outcome;
}

} // namespace phasorama
