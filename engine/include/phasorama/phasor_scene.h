// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the phasor window draws for the exercise on screen: which values it may show at this
// point of the cycle, the student's own set after a check that found wrong entries, and the
// total the student typed, drawn where the student's angle puts it.
#pragma once

#include "phasorama/checking.h"
#include "phasorama/model.h"
#include "phasorama/phasors.h"

#include <optional>

namespace phasorama {

struct PhasorScene {
    Exercise exercise;
    // Only what is given before the solution is shown; the whole solution after.
    PhasorDiagram right;
    bool solutionShown = false;
    // θ as its box shows it once the solution is shown, signed as the box asks for it.
    double thetaShown = 0.0;
    // After a check with at least one corrected box: the diagram of the student's values.
    std::optional<PhasorDiagram> student;
    // The total of the student's set as typed, along the student's θ where it reads as a
    // number, else along the sum of the student's components; nothing where the total box
    // was left empty.
    std::optional<Phasor> typedTotal;
    // Before the solution is shown: the total that the givens state (V where the supply
    // voltage is given, I in a parallel circuit), along the reference where the current is
    // not given, else at the angle the givens fix between them. Its wave is in the diagram.
    std::optional<Phasor> givenTotal;
};

// solutionShown: a check or the View action has filled the boxes, or view mode showed the
// exercise whole. checked: what the student handed in, when the last action was a check.
PhasorScene SceneOf(const Exercise& exercise, bool solutionShown,
                    const std::optional<CheckedEntries>& checked);

} // namespace phasorama
