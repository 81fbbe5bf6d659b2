// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/solvers.h"

#include "phasorama/kinds.h"

#include <cmath>

namespace phasorama {

namespace {

constexpr double kNoSolution = -1.0;

// With V and I stated, V / I must leave room for the missing part, and an impedance that only
// equals a resistance or a reactance leaves none. The compared values come from the drawn ones
// through a few roundings, a few parts in 10^16 (0.707 x 200 / 0.7 is 202.00000000000003, not
// the 202 ohms it stands for); the drawn values' few decimals keep any real difference at 6
// parts in 10^8 or more (the closest pair: the squares of a series circuit of 130 V, 0.3 A,
// 70 Hz, 1 H and 363 µF). A relative margin of 10^-11 lies far from both.
constexpr double kEqualUpToRounding = 1e-11;

// Whether the positive value below lies under the positive value above by more than rounding.
bool ClearlyBelow(double below, double above) {
    return above - below > kEqualUpToRounding * above;
}

double Squared(double x) {
    return x * x;
}

// How a reactive component's reactance follows from its value at a frequency, and back.
struct ReactiveComponent {
    double (*reactance)(double F, double value);
    double (*value)(double F, double reactance);
    PhaseRelation phase;
};

constexpr ReactiveComponent kInductor{InductiveReactance, Inductance, PhaseRelation::Lags};
constexpr ReactiveComponent kCapacitor{CapacitiveReactance, Capacitance, PhaseRelation::Leads};

// Whichever of V and I is missing follows from Z.
void CompleteVoltageOrCurrent(double& V, double& I, double Z) {
    if (V == 0.0) {
        V = I * Z;
    } else if (I == 0.0) {
        I = V / Z;
    }
}

// A lone inductor or capacitor: its reactance is the impedance, and the angle is 90°.
void SolveComponentAlone(const ReactiveComponent& component, double& V, double& I, double& F,
                         double& value, double& X, double& Z, double& P, PhaseRelation& phase) {
    if (value == 0.0) {
        X = V / I;
        value = component.value(F, X);
    } else {
        X = component.reactance(F, value);
    }
    Z = X;
    CompleteVoltageOrCurrent(V, I, Z);
    P = 90.0;
    phase = component.phase;
}

// A resistor in series with one inductor or capacitor; the angle is positive and only the
// phase relation tells its direction.
void SolveResistorWith(const ReactiveComponent& component, double& V, double& I, double& F,
                       double& R, double& value, double& X, double& Z, double& P,
                       PhaseRelation& phase) {
    if (V == 0.0 || I == 0.0) {
        X = component.reactance(F, value);
        Z = std::sqrt(Squared(R) + Squared(X));
        CompleteVoltageOrCurrent(V, I, Z);
    } else {
        Z = V / I;
        if (R == 0.0) {
            X = component.reactance(F, value);
            if (ClearlyBelow(X, Z)) {
                R = std::sqrt(Squared(Z) - Squared(X));
            } else {
                Z = kNoSolution;
            }
        } else if (value == 0.0) {
            if (ClearlyBelow(R, Z)) {
                X = std::sqrt(Squared(Z) - Squared(R));
                value = component.value(F, X);
            } else {
                Z = kNoSolution;
            }
        }
    }
    if (Z != kNoSolution) {
        P = std::atan(X / R) * kDegreesPerRadian;
        phase = component.phase;
    }
}

} // namespace

double InductiveReactance(double F, double L) {
    return kTwoPi * F * L;
}
double Inductance(double F, double XL) {
    return XL / (kTwoPi * F);
}
double CapacitiveReactance(double F, double C) {
    return 1.0 / (kTwoPi * F * (C * 1e-6));
}
double Capacitance(double F, double XC) {
    return (1.0 / (kTwoPi * F * XC)) * 1e6;
}

PhaseRelation SignedPhase(double P) {
    if (P < 0.0) {
        return PhaseRelation::Leads;
    }
    if (P > 0.0) {
        return PhaseRelation::Lags;
    }
    return PhaseRelation::InPhase;
}

void SolveR(double& V, double& I, double& R, double& Z, double& P, PhaseRelation& phase) {
    if (R == 0.0) {
        Z = V / I;
        R = Z;
    } else {
        Z = R;
    }
    CompleteVoltageOrCurrent(V, I, Z);
    P = 0.0;
    phase = PhaseRelation::InPhase;
}

void SolveL(double& V, double& I, double& F, double& L, double& XL, double& Z, double& P,
            PhaseRelation& phase) {
    SolveComponentAlone(kInductor, V, I, F, L, XL, Z, P, phase);
}

void SolveC(double& V, double& I, double& F, double& C, double& XC, double& Z, double& P,
            PhaseRelation& phase) {
    SolveComponentAlone(kCapacitor, V, I, F, C, XC, Z, P, phase);
}

void SolveRL(double& V, double& I, double& F, double& R, double& L, double& XL, double& Z,
             double& P, PhaseRelation& phase) {
    SolveResistorWith(kInductor, V, I, F, R, L, XL, Z, P, phase);
}

void SolveRC(double& V, double& I, double& F, double& R, double& C, double& XC, double& Z,
             double& P, PhaseRelation& phase) {
    SolveResistorWith(kCapacitor, V, I, F, R, C, XC, Z, P, phase);
}

void SolveSeriesRLC(double& V, double& I, double& F, double& R, double& L, double& C, double& XL,
                    double& XC, double& Z, double& P, PhaseRelation& phase) {
    XL = InductiveReactance(F, L);
    XC = CapacitiveReactance(F, C);
    if (V == 0.0 || I == 0.0) {
        Z = std::sqrt(Squared(XL - XC) + Squared(R));
        CompleteVoltageOrCurrent(V, I, Z);
    } else if (R == 0.0) {
        Z = V / I;
        if (ClearlyBelow(Squared(XL - XC), Squared(Z))) {
            R = std::sqrt(Squared(Z) - Squared(XL - XC));
        } else {
            Z = kNoSolution;
        }
    } else {
        // With V, I and R stated the missing L or C is not sought: no exercise asks for it.
        Z = kNoSolution;
    }
    if (Z != kNoSolution) {
        P = std::atan((XL - XC) / R) * kDegreesPerRadian;
        phase = SignedPhase(P);
    }
}

void SolveParallelRLC(double& V, double& I, double& F, double& R, double& L, double& C, double& XL,
                      double& XC, double& Z, double& P, PhaseRelation& phase) {
    XL = InductiveReactance(F, L);
    const double bL = 1.0 / XL;
    XC = CapacitiveReactance(F, C);
    const double bC = 1.0 / XC;
    const double b = bL - bC;
    double g = 0.0;
    if (V == 0.0 || I == 0.0) {
        g = 1.0 / R;
        const double y = std::sqrt(Squared(b) + Squared(g));
        Z = 1.0 / y;
        CompleteVoltageOrCurrent(V, I, Z);
    } else if (R == 0.0) {
        Z = V / I;
        const double y = 1.0 / Z;
        if (ClearlyBelow(Squared(b), Squared(y))) {
            g = std::sqrt(Squared(y) - Squared(b));
            R = 1.0 / g;
        } else {
            Z = kNoSolution;
        }
    } else {
        // As in the series circuit, a missing L or C beside a stated R is not sought.
        Z = kNoSolution;
    }
    if (Z != kNoSolution) {
        P = std::atan(b / g) * kDegreesPerRadian;
        phase = SignedPhase(P);
    }
}

void SolveKind(CircuitKind kind, PerQuantity<double>& values, PhaseRelation& phase) {
    KindInfoOf(kind).solve(values, phase);
}

void CompleteSolution(PerQuantity<double>& v, CircuitKind kind) {
    using Q = Quantity;
    if (v[Q::VS] == 0.0) {
        v[Q::VS] = v[Q::V];
    }
    const KindInfo& row = KindInfoOf(kind);
    const bool resistor = row.components[Component::Resistor];
    const bool inductor = row.components[Component::Inductor];
    const bool capacitor = row.components[Component::Capacitor];
    if (resistor && v[Q::R] != 0.0) {
        v[Q::G] = 1.0 / v[Q::R];
    }
    if (inductor && v[Q::XL] != 0.0) {
        v[Q::BL] = 1.0 / v[Q::XL];
    }
    if (capacitor && v[Q::XC] != 0.0) {
        v[Q::BC] = 1.0 / v[Q::XC];
    }
    v[Q::Y] = 1.0 / v[Q::Z];
    if (row.shape == Shape::Parallel) {
        // Every branch has the full voltage.
        if (resistor && v[Q::R] != 0.0) {
            v[Q::VR] = v[Q::V];
            v[Q::IR] = v[Q::VR] / v[Q::R];
        }
        if (inductor && v[Q::XL] != 0.0) {
            v[Q::VL] = v[Q::V];
            v[Q::IL] = v[Q::VL] / v[Q::XL];
        }
        if (capacitor && v[Q::XC] != 0.0) {
            v[Q::VC] = v[Q::V];
            v[Q::IC] = v[Q::VC] / v[Q::XC];
        }
        return;
    }
    // Every component carries the full current.
    if (resistor) {
        v[Q::IR] = v[Q::I];
        v[Q::VR] = v[Q::R] * v[Q::IR];
    }
    if (inductor) {
        v[Q::IL] = v[Q::I];
        v[Q::VL] = v[Q::XL] * v[Q::IL];
    }
    if (capacitor) {
        v[Q::IC] = v[Q::I];
        v[Q::VC] = v[Q::XC] * v[Q::IC];
    }
}

} // namespace phasorama
