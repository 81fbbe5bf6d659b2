#include "phasorama/checking.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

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
            outcome.corrections[q] = FormatResult(exercise.solution[q], format.decimalSeparator);
            outcome.allRight = false;
        }
    }
    if (chosen != exercise.phase) {
        outcome.phaseRight = false;
        outcome.allRight = false;
    }
    return outcome;
}

void CountQuestion(Score& score, bool allRight) {
    ++score.questionCount;
    if (allRight) {
        ++score.correctCount;
    }
}

double SuccessPercentage(const Score& score) {
    // Widened so that no count a test can reach overflows the product.
    const std::int64_t hundredfold = std::int64_t{score.correctCount} * 100;
    const double share =
        static_cast<double>(hundredfold) / static_cast<double>(score.questionCount);
    return RoundHalfEven(share * 100.0) / 100.0;
}

std::string SuccessText(double percentage, std::string_view decimalSeparator) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            percentage, std::chars_format::general, 15);
    std::string text = error == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text + "%";
}

SuccessBand SuccessBandFor(double percentage) {
    if (percentage < 50.0) {
        return SuccessBand::Red;
    }
    if (percentage < 60.0) {
        return SuccessBand::Yellow;
    }
    return SuccessBand::Lime;
}

} // namespace phasorama
