// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a phasor diagram of an exercise shows: the phasors of the circuit, their sum, the angle
// between current and voltage, and the two waves over time. Plain geometry, in the units of the
// quantities; scaling to the window is the drawing's business.
#pragma once

#include "phasorama/checking.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"

#include <optional>
#include <vector>

namespace phasorama {

// The values a diagram is drawn from; a value left out is not drawn.
using KnownValues = PerQuantity<std::optional<double>>;

// Only what the exercise states, so that the diagram gives nothing away before a check.
KnownValues GivenValues(const Exercise& exercise);
// Every value of the circuit, from the solution.
KnownValues SolutionValues(const Exercise& exercise);
// The stated values and whatever the student's entries read as numbers; an empty or
// unreadable box is left out.
KnownValues StudentValues(const Exercise& exercise, const Entries& entries,
                          const NumberFormat& format);
// The stated values and the entries a check has read.
KnownValues StudentValues(const Exercise& exercise, const EntryNumbers& numbers);

struct Point {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Phasor {
    Quantity quantity = Quantity::V;
    // The RMS value.
    double magnitude = 0.0;
    // Counter-clockwise from the reference, which lies along the positive x axis.
    double angleDegrees = 0.0;
    // The phasor drawn from the origin ends here.
    Point tip;
};

struct PhasorDiagram {
    // The current in a series circuit or a lone component, which all components share; the
    // voltage in a parallel circuit.
    Quantity reference = Quantity::I;
    std::optional<Phasor> referencePhasor;
    // The voltages of a series circuit or the branch currents of a parallel one, in Quantity
    // order, each one whose value is known.
    std::vector<Phasor> components;
    // The total voltage (series) or current (parallel) as the sum of the components, present
    // only when every component of the circuit is known. Drawn from the student's components
    // it shows what their total should have been.
    std::optional<Phasor> sum;
    // The total as its box holds it, which for the student's values may differ from the sum.
    std::optional<double> enteredTotal;
    // The angle by which the voltage leads the current, signed: positive when the current
    // lags. Known with the sum.
    std::optional<double> thetaDegrees;
    std::optional<PhaseRelation> relation;
    // v(t) and i(t) over two periods, x in seconds and y in volts or amperes, with the
    // amplitude taken as the RMS value / 0.707 and ω as 6.28 · f. A wave whose value or angle
    // is not known is empty.
    std::vector<Point> voltageWave;
    std::vector<Point> currentWave;
};

// A phasor of this magnitude at this angle; the right angles are exact, so that a vertical
// phasor has no stray x.
Phasor Along(Quantity q, double magnitude, double angleDegrees);

// How many points each wave has over its two periods, both ends included.
inline constexpr int kWaveSamples = 241;

// A wave of this RMS value and phase over two periods of the frequency, kWaveSamples points;
// empty where the frequency is not positive or a value is not finite.
std::vector<Point> Wave(double rms, double phaseDegrees, double frequency);

// The diagram of the exercise's circuit drawn from these values. The time axis follows the
// exercise's frequency, which the student always has (as f, T or the ω of the sine).
PhasorDiagram BuildPhasorDiagram(const Exercise& exercise, const KnownValues& values);

} // namespace phasorama
