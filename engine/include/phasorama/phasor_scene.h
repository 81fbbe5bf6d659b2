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
#include <string_view>
#include <vector>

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

// What a drawing of the scene holds: the values that can be drawn, in the order they are
// drawn, with the student's values too large to draw left out and kept to be named. A
// student's value that matches the right one is left out too: dashed over the solid line, it
// would show nothing.
struct DrawnPhasors {
    PhasorDiagram right;
    std::optional<Phasor> givenTotal;
    std::optional<PhasorDiagram> student;
    std::optional<Phasor> typedTotal;
    std::vector<Phasor> notDrawn;
    // The longest of the right values drawn.
    double largestRight = 0.0;
};

DrawnPhasors DrawnPhasorsOf(const PhasorScene& scene);

// Whether anything of the student's is drawn, dashed.
bool AnyDashed(const DrawnPhasors& drawn);

// Whether two magnitudes or angles differ by more than the drawing or a label can tell.
bool Differs(double a, double b);

// The world box the drawing fits into the canvas, in the total's unit; it holds the origin
// and the reference, which is drawn along the axis at a fixed share of the longest phasor.
struct PhasorExtent {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    double largest = 1.0;
    double referenceLength = 0.55;
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

PhasorExtent ExtentOf(const DrawnPhasors& drawn);

// World points (y up) to canvas pixels (y down).
struct PhasorMapping {
    Point origin;
    double scale = 1.0;
    Point operator()(Point p) const { return {origin.x + p.x * scale, origin.y - p.y * scale}; }
};

// The largest scale at which the extent fits a room of roomX by roomY pixels, centred on
// centre.
PhasorMapping FitExtent(const PhasorExtent& extent, Point centre, double roomX, double roomY);

// Every phasor's tip in drawing order, the reference's first where there is one: the lines
// the labels must keep clear of.
std::vector<Point> DrawnTips(const DrawnPhasors& drawn, double referenceLength);

// A filled arrowhead at to, pointing away from from, in canvas pixels; none for a line too
// short to carry one.
struct ArrowHead {
    Point tip;
    Point left;
    Point right;
};
std::optional<ArrowHead> ArrowHeadOf(Point from, Point to);

// Before the solution is shown: the symbols of the phasors and waves that the givens put in
// the drawing, in the legend's order.
std::vector<std::string_view> GivenSymbols(const DrawnPhasors& drawn);

} // namespace phasorama
