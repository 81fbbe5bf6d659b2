// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The solvers of the circuit kinds, one for each row of kKinds. Each computes, in place, those of
// its quantities that hold exactly 0; a Z of -1 afterwards means that no circuit fits the stated
// values.
#pragma once

#include "phasorama/model.h"

namespace phasorama {

// 2π as the exercises take it, and the factor from radians to degrees.
inline constexpr double kTwoPi = 6.28;
inline constexpr double kRmsFactor = 0.707;
inline constexpr double kDegreesPerRadian = 57.29577951308232;

// A reactance from its component's value at a frequency, and back; C in microfarads. Each is
// written in the order in which a student works it on a calculator, (6.28 × F) × L and so on,
// so that the solvers and the formulas shown beside a box agree to the last digit.
double InductiveReactance(double F, double L);
double Inductance(double F, double XL);
double CapacitiveReactance(double F, double C);
double Capacitance(double F, double XC);

// How the current stands to the voltage for an angle by which the voltage leads: a circuit at
// resonance, with an angle of 0, has them in phase.
PhaseRelation SignedPhase(double P);

void SolveR(double& V, double& I, double& R, double& Z, double& P, PhaseRelation& phase);
void SolveL(double& V, double& I, double& F, double& L, double& XL, double& Z, double& P,
            PhaseRelation& phase);
void SolveC(double& V, double& I, double& F, double& C, double& XC, double& Z, double& P,
            PhaseRelation& phase);
void SolveRL(double& V, double& I, double& F, double& R, double& L, double& XL, double& Z,
             double& P, PhaseRelation& phase);
void SolveRC(double& V, double& I, double& F, double& R, double& C, double& XC, double& Z,
             double& P, PhaseRelation& phase);
void SolveSeriesRLC(double& V, double& I, double& F, double& R, double& L, double& C, double& XL,
                    double& XC, double& Z, double& P, PhaseRelation& phase);
void SolveParallelRLC(double& V, double& I, double& F, double& R, double& L, double& C, double& XL,
                      double& XC, double& Z, double& P, PhaseRelation& phase);

// Runs the solver of the kind on the working values.
void SolveKind(CircuitKind kind, PerQuantity<double>& values, PhaseRelation& phase);

// Fills the supply voltage where none was stated, the conductance, susceptances, admittance
// and each component's voltage and current.
void CompleteSolution(PerQuantity<double>& values, CircuitKind kind);

} // namespace phasorama
