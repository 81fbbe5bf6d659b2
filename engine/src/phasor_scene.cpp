// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/phasor_scene.h"

#include "phasorama/kinds.h"

#include <cmath>

namespace phasorama {

namespace {

double SignedTheta(const Exercise& exercise) {
    return BuildPhasorDiagram(exercise, SolutionValues(exercise)).thetaDegrees.value_or(0.0);
}

// The supply voltage stated as a number or a sine fixes the total voltage's RMS value; the
// current stated fixes the current. Where both are, the givens fix the angle between them.
void AddGivenTotal(PhasorScene& scene) {
    const Exercise& exercise = scene.exercise;
    PhasorDiagram& right = scene.right;
    const bool parallel = KindInfoOf(exercise.kind).shape == Shape::Parallel;
    const Quantity total = parallel ? Quantity::I : Quantity::V;
    const bool totalGiven = parallel ? exercise.given[Quantity::I] : exercise.given[Quantity::VS];
    // As the boxes show them after a check, so that the labels do not change at the check.
    const PerQuantity<double> shown = DisplayedSolution(exercise);
    const double frequency = exercise.solution[Quantity::F];
    if (parallel && exercise.given[Quantity::VS] && !right.referencePhasor) {
        const double v = shown[Quantity::V];
        right.referencePhasor = Along(Quantity::V, v, 0.0);
        right.voltageWave = Wave(v, 0.0, frequency);
    }
    if (!totalGiven || right.sum) {
        return;
    }
    const double magnitude = shown[total];
    double angle = 0.0;
    if (right.referencePhasor) {
        // The angle by which the voltage leads the current, signed as the diagram draws it.
        const double theta = SignedTheta(exercise);
        angle = parallel ? -theta : theta;
    }
    scene.givenTotal = Along(total, magnitude, angle);
    (parallel ? right.currentWave : right.voltageWave) = Wave(magnitude, angle, frequency);
}

} // namespace

PhasorScene SceneOf(const Exercise& exercise, bool solutionShown,
                    const std::optional<CheckedEntries>& checked) {
    PhasorScene scene;
    scene.exercise = exercise;
    scene.solutionShown = solutionShown;
    scene.right = BuildPhasorDiagram(exercise, solutionShown ? SolutionValues(exercise)
                                                             : GivenValues(exercise));
    if (!solutionShown) {
        AddGivenTotal(scene);
        return scene;
    }
    scene.thetaShown = DisplayedSolution(exercise)[Quantity::P];
    if (!checked || !checked->anyCorrected) {
        return scene;
    }

    const KnownValues typed = StudentValues(exercise, checked->numbers);
    scene.student = BuildPhasorDiagram(exercise, typed);
    const PhasorDiagram& student = *scene.student;
    if (!student.enteredTotal) {
        return scene;
    }
    // The diagram's θ is the angle by which the voltage leads the current: the total voltage
    // of a series circuit stands at +θ from its current, the total current of a parallel one
    // at -θ. The θ box of an RC or C circuit asks for the angle without its sign, so a typed θ
    // takes the sign the solution's θ has in the diagram.
    const bool parallel = KindInfoOf(exercise.kind).shape == Shape::Parallel;
    const double rightTheta = scene.right.thetaDegrees.value_or(0.0);
    const double sign = rightTheta * exercise.solution[Quantity::P] < 0.0 ? -1.0 : 1.0;
    double angle = 0.0;
    if (typed[Quantity::P]) {
        const double theta = sign * *typed[Quantity::P];
        angle = parallel ? -theta : theta;
    } else if (student.sum) {
        angle = student.sum->angleDegrees;
    } else if (scene.right.sum) {
        angle = scene.right.sum->angleDegrees;
    }
    scene.typedTotal = Along(parallel ? Quantity::I : Quantity::V, *student.enteredTotal, angle);
    return scene;
}

} // namespace phasorama
