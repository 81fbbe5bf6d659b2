// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An exercise built from the values it states and solved as generation solves it, for tests that
// need a known circuit rather than a drawn one.
#pragma once

#include "phasorama/model.h"
#include "phasorama/solvers.h"

#include <vector>

namespace phasorama::testing {

struct Stated {
    Quantity quantity;
    double value;
};

// F and T follow from whichever is stated, or from the sine's ω where neither is; a stated VS
// gives V as the supply states it.
inline Exercise Solved(CircuitKind kind, SupplyVariant supply, const std::vector<Stated>& stated,
                       double omega = 0.0) {
    using Q = Quantity;
    Exercise exercise;
    exercise.kind = kind;
    exercise.supply = supply;
    auto& v = exercise.values;
    for (const Stated& s : stated) {
        v[s.quantity] = s.value;
        exercise.given[s.quantity] = true;
    }
    if (exercise.given[Q::T]) {
        v[Q::F] = 1.0 / v[Q::T];
    } else {
        if (!exercise.given[Q::F]) {
            v[Q::F] = omega / kTwoPi;
        }
        v[Q::T] = 1.0 / v[Q::F];
    }
    if (exercise.given[Q::VS]) {
        v[Q::V] = supply == SupplyVariant::Sine ? kRmsFactor * v[Q::VS] : v[Q::VS];
    }
    SolveKind(kind, v, exercise.phase);
    CompleteSolution(v, kind);
    exercise.solution = v;
    return exercise;
}

// A sine supply VS·sin(ωt): f and T are the student's to find from ω.
inline Exercise SolvedSine(CircuitKind kind, double omega, const std::vector<Stated>& stated) {
    return Solved(kind, SupplyVariant::Sine, stated, omega);
}

// The same with the supply stated as its RMS voltage.
inline Exercise Solved(CircuitKind kind, const std::vector<Stated>& stated) {
    return Solved(kind, SupplyVariant::RmsVoltage, stated);
}

} // namespace phasorama::testing
