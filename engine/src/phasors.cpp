// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/phasors.h"

#include "phasorama/kinds.h"
#include "phasorama/solvers.h"

#include <array>
#include <cmath>
#include <utility>

namespace phasorama {

namespace {

using Q = Quantity;

// Turns an exercise and the values known about it into phasors and sine waves. GivenValues,
// SolutionValues and StudentValues each choose which quantities count as known, and
// BuildPhasorDiagram draws from that choice, leaving out what is missing. It places the parts with
// Along, adds their tips, and converts the sum back with FromTip. Angles are in degrees throughout
// and become radians only for sine and cosine.
double Radians(double degrees) {
    return degrees / kDegreesPerRadian;
}

// The inverse of Along: a tip at (3, 4) gives magnitude 5 at about 53.13°. A tip at the origin
// gives magnitude 0 at angle 0.
Phasor FromTip(Quantity q, Point tip) {
    return Phasor{q, std::hypot(tip.x, tip.y), std::atan2(tip.y, tip.x) * kDegreesPerRadian, tip};
}

struct Part {
    Quantity quantity;
    double angleDegrees;
};

// In a series circuit the voltages stand to the common current: VR along it, VL ahead by 90°,
// VC behind. In a parallel circuit the currents stand to the common voltage the other way
// round: IL lags it, IC leads.
constexpr std::array<Part, 3> kSeriesParts = {{{Q::VR, 0.0}, {Q::VL, 90.0}, {Q::VC, -90.0}}};
constexpr std::array<Part, 3> kParallelParts = {{{Q::IR, 0.0}, {Q::IL, -90.0}, {Q::IC, 90.0}}};

} // namespace

Phasor Along(Quantity q, double magnitude, double angleDegrees) {
    double x = 0.0;
    double y = 0.0;
    // The axis angles are handled exactly, because the cosine of 90° does not come out as a true 0
    // in floating point and would leave a trace of x in VL or IC, and so in the sum.
    if (angleDegrees == 0.0) {
        x = magnitude;
    } else if (angleDegrees == 90.0) {
        y = magnitude;
    } else if (angleDegrees == -90.0) {
        y = -magnitude;
    } else {
        x = magnitude * std::cos(Radians(angleDegrees));
        y = magnitude * std::sin(Radians(angleDegrees));
    }
    return Phasor{q, magnitude, angleDegrees, Point{x, y}};
}

std::vector<Point> Wave(double rms, double phaseDegrees, double frequency) {
    std::vector<Point> samples;
    // Written as a negated comparison so that a NaN frequency is refused as well as zero or a
    // negative one.
    if (!(frequency > 0.0) || !std::isfinite(rms) || !std::isfinite(phaseDegrees)) {
        return samples;
    }
    const double amplitude = rms / kRmsFactor;
    const double omega = kTwoPi * frequency;
    // Two full periods: 0.04 s at 50 Hz. Dividing by one less than the sample count puts the last
    // sample exactly at the end.
    const double span = 2.0 / frequency;
    samples.reserve(kWaveSamples);
    for (int i = 0; i < kWaveSamples; ++i) {
        const double t = span * i / (kWaveSamples - 1);
        samples.push_back({t, amplitude * std::sin(omega * t + Radians(phaseDegrees))});
    }
    return samples;
}

KnownValues GivenValues(const Exercise& exercise) {
    KnownValues values;
    for (const Quantity q : kAllQuantities) {
        if (exercise.given[q]) {
            values[q] = exercise.solution[q];
        }
    }
    return values;
}

KnownValues SolutionValues(const Exercise& exercise) {
    KnownValues values;
    // The labels must agree with the boxes, which show the solution of the values as shown.
    const PerQuantity<double> displayed = DisplayedSolution(exercise);
    for (const Quantity q : kAllQuantities) {
        if (KindHasQuantity(exercise.kind, q)) {
            values[q] = displayed[q];
        }
    }
    return values;
}

KnownValues StudentValues(const Exercise& exercise, const Entries& entries,
                          const NumberFormat& format) {
    EntryNumbers numbers;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            numbers[q] = ParseEntry(entries[q], format);
        }
    }
    return StudentValues(exercise, numbers);
}

KnownValues StudentValues(const Exercise& exercise, const EntryNumbers& numbers) {
    KnownValues values = GivenValues(exercise);
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            // An entry that is empty or could not be read stays unknown rather than becoming 0.
            values[q] = numbers[q];
        }
    }
    return values;
}

PhasorDiagram BuildPhasorDiagram(const Exercise& exercise, const KnownValues& values) {
    const bool parallel = KindInfoOf(exercise.kind).shape == Shape::Parallel;
    const std::array<Part, 3>& parts = parallel ? kParallelParts : kSeriesParts;
    const Quantity total = parallel ? Q::I : Q::V;

    PhasorDiagram diagram;
    diagram.reference = parallel ? Q::V : Q::I;
    if (values[diagram.reference]) {
        diagram.referencePhasor = Along(diagram.reference, *values[diagram.reference], 0.0);
    }
    diagram.enteredTotal = values[total];

    Point sum;
    bool allKnown = true;
    for (const Part& part : parts) {
        if (!KindHasQuantity(exercise.kind, part.quantity)) {
            continue;
        }
        // An unknown part prevents the sum, but the parts that are known are still drawn. A part
        // the kind lacks was skipped above without clearing allKnown, so an RL circuit gets its
        // sum without VC.
        if (!values[part.quantity]) {
            allKnown = false;
            continue;
        }
        const Phasor phasor = Along(part.quantity, *values[part.quantity], part.angleDegrees);
        sum.x += phasor.tip.x;
        sum.y += phasor.tip.y;
        diagram.components.push_back(phasor);
    }
    if (allKnown) {
        diagram.sum = FromTip(total, sum);
        // The sum of a series circuit is the voltage, ahead of the current by θ; that of a
        // parallel one is the current, behind the voltage by θ.
        const double theta = parallel ? -diagram.sum->angleDegrees : diagram.sum->angleDegrees;
        // Positive when the voltage leads: a parallel current at -30° gives θ = 30°.
        diagram.thetaDegrees = theta;
        diagram.relation = SignedPhase(theta);
    }

    // Taken from the solution even when drawing a student's values, so a mistyped frequency does
    // not stretch the waves.
    const double frequency = exercise.solution[Q::F];
    if (diagram.referencePhasor) {
        std::vector<Point> wave = Wave(diagram.referencePhasor->magnitude, 0.0, frequency);
        (parallel ? diagram.voltageWave : diagram.currentWave) = std::move(wave);
    }
    if (diagram.sum) {
        std::vector<Point> wave =
            Wave(diagram.sum->magnitude, diagram.sum->angleDegrees, frequency);
        (parallel ? diagram.currentWave : diagram.voltageWave) = std::move(wave);
    }
    return diagram;
}

} // namespace phasorama
