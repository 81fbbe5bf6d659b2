// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/practice.h"

#include <stdexcept>

namespace phasorama {

namespace {

// How wrong a kind is taken to be before the student has met it.
constexpr double kUntriedShare = 0.5;

// Draws resolve chances to a thousandth of a percent.
constexpr int kDrawSteps = 100000;

double WrongShare(const BoxHistory& history) {
    return history.asked > 0 ? static_cast<double>(history.wrong) / history.asked : kUntriedShare;
}

} // namespace

KindHistory KindHistoryOf(const TestStatistics& statistics) {
    KindHistory history{};
    for (const CheckedQuestion& question : statistics.Questions()) {
        BoxHistory& boxes = history[question.kind];
        for (const Quantity q : kAllQuantities) {
            boxes.asked += question.asked[q] ? 1 : 0;
            boxes.wrong += question.wrong[q] ? 1 : 0;
        }
        ++boxes.asked;
        boxes.wrong += question.phaseWrong ? 1 : 0;
    }
    return history;
}

PerKind<double> WeakSpotChances(const KindHistory& history, const KindSet& enabled) {
    PerKind<double> chances{};
    int count = 0;
    double totalShare = 0.0;
    for (const CircuitKind kind : kAllKinds) {
        if (enabled[kind]) {
            ++count;
            totalShare += WrongShare(history[kind]);
        }
    }
    if (count == 0) {
        return chances;
    }
    const double even = 1.0 / count;
    for (const CircuitKind kind : kAllKinds) {
        if (!enabled[kind]) {
            continue;
        }
        const double weighted = totalShare > 0.0 ? WrongShare(history[kind]) / totalShare : even;
        chances[kind] = kEvenPart * even + (1.0 - kEvenPart) * weighted;
    }
    return chances;
}

CircuitKind DrawKindByChance(RandomSource& random, const PerKind<double>& chances) {
    const double draw = (random.Random(kDrawSteps) + 0.5) / kDrawSteps;
    double sum = 0.0;
    std::optional<CircuitKind> last;
    for (const CircuitKind kind : kAllKinds) {
        if (chances[kind] <= 0.0) {
            continue;
        }
        last = kind;
        sum += chances[kind];
        if (draw < sum) {
            return kind;
        }
    }
    if (!last) {
        throw std::invalid_argument("no circuit kind has a chance to be drawn");
    }
    // What rounding leaves over the sum of the chances goes to the last kind.
    return *last;
}

} // namespace phasorama
