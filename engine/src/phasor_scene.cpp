// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/phasor_scene.h"

#include "phasorama/kinds.h"

#include <algorithm>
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

namespace {

// The largest value the drawing takes, far beyond any circuit of the program's; beyond it,
// and beyond a thousand times the right values, a student's value is named, not drawn.
constexpr double kLargestDrawn = 1e12;
constexpr double kLargestShare = 1e3;

double Size(const Phasor& phasor) {
    return std::hypot(phasor.tip.x, phasor.tip.y);
}

bool Finite(const Phasor& phasor) {
    return std::isfinite(phasor.magnitude) && std::isfinite(phasor.tip.x) &&
           std::isfinite(phasor.tip.y) && Size(phasor) <= kLargestDrawn;
}

// Leaves in the phasors that pass the test.
template <typename Test> void Keep(std::vector<Phasor>& phasors, const Test& test) {
    phasors.erase(std::remove_if(phasors.begin(), phasors.end(),
                                 [&test](const Phasor& p) { return !test(p); }),
                  phasors.end());
}

// The right values that can be drawn, and the largest of them.
void KeepRightValues(const PhasorScene& scene, DrawnPhasors& drawn) {
    drawn.right = scene.right;
    Keep(drawn.right.components, Finite);
    if (drawn.right.sum && !Finite(*drawn.right.sum)) {
        drawn.right.sum.reset();
    }
    if (scene.givenTotal && Finite(*scene.givenTotal)) {
        drawn.givenTotal = scene.givenTotal;
    }
    double largest = 0.0;
    for (const Phasor& phasor : drawn.right.components) {
        largest = std::max(largest, Size(phasor));
    }
    for (const auto& total : {drawn.right.sum, drawn.givenTotal}) {
        if (total) {
            largest = std::max(largest, Size(*total));
        }
    }
    drawn.largestRight = largest;
}

// The student's values within reach of the right ones; the others are kept to be named.
void KeepStudentValues(const PhasorScene& scene, DrawnPhasors& drawn) {
    const double largest = drawn.largestRight;
    const double limit =
        largest > 0.0 ? std::min(kLargestDrawn, kLargestShare * largest) : kLargestDrawn;
    const auto fits = [limit](const Phasor& phasor) {
        return Finite(phasor) && Size(phasor) <= limit;
    };
    if (scene.student) {
        PhasorDiagram student = *scene.student;
        for (const Phasor& phasor : student.components) {
            if (!fits(phasor)) {
                drawn.notDrawn.push_back(phasor);
            }
        }
        Keep(student.components, fits);
        if (student.sum && !fits(*student.sum)) {
            student.sum.reset();
        }
        drawn.student = std::move(student);
    }
    if (scene.typedTotal) {
        if (fits(*scene.typedTotal)) {
            drawn.typedTotal = scene.typedTotal;
        } else {
            drawn.notDrawn.push_back(*scene.typedTotal);
        }
    }
}

bool SamePhasor(const Phasor& a, const Phasor& b) {
    return !Differs(a.magnitude, b.magnitude) && !Differs(a.angleDegrees, b.angleDegrees);
}

void LeaveOutTheRightOnes(DrawnPhasors& drawn) {
    const PhasorDiagram& right = drawn.right;
    if (drawn.student) {
        Keep(drawn.student->components, [&right](const Phasor& phasor) {
            return std::none_of(
                right.components.begin(), right.components.end(), [&phasor](const Phasor& other) {
                    return other.quantity == phasor.quantity && SamePhasor(other, phasor);
                });
        });
        if (drawn.student->sum && right.sum && SamePhasor(*drawn.student->sum, *right.sum)) {
            drawn.student->sum.reset();
        }
    }
    if (drawn.typedTotal && right.sum && SamePhasor(*drawn.typedTotal, *right.sum)) {
        drawn.typedTotal.reset();
    }
}

// Every phasor of the total's unit that the drawing holds, in drawing order.
std::vector<Point> PhasorTips(const DrawnPhasors& drawn) {
    std::vector<Point> tips;
    const auto add = [&tips](const PhasorDiagram& diagram) {
        for (const Phasor& phasor : diagram.components) {
            tips.push_back(phasor.tip);
        }
        if (diagram.sum) {
            tips.push_back(diagram.sum->tip);
        }
    };
    add(drawn.right);
    if (drawn.student) {
        add(*drawn.student);
    }
    for (const auto& total : {drawn.givenTotal, drawn.typedTotal}) {
        if (total) {
            tips.push_back(total->tip);
        }
    }
    return tips;
}

} // namespace

bool Differs(double a, double b) {
    return std::abs(a - b) > 0.005 * std::max(std::abs(a), std::abs(b));
}

DrawnPhasors DrawnPhasorsOf(const PhasorScene& scene) {
    DrawnPhasors drawn;
    KeepRightValues(scene, drawn);
    KeepStudentValues(scene, drawn);
    LeaveOutTheRightOnes(drawn);
    return drawn;
}

bool AnyDashed(const DrawnPhasors& drawn) {
    return (drawn.student && (!drawn.student->components.empty() || drawn.student->sum)) ||
           drawn.typedTotal;
}

PhasorExtent ExtentOf(const DrawnPhasors& drawn) {
    std::vector<Point> tips = PhasorTips(drawn);
    PhasorExtent extent;
    double largest = 0.0;
    for (const Point& tip : tips) {
        largest = std::max(largest, std::hypot(tip.x, tip.y));
    }
    extent.largest = largest > 0.0 ? largest : 1.0;
    extent.referenceLength = 0.55 * extent.largest;
    tips.push_back({extent.referenceLength, 0.0});
    for (const Point& tip : tips) {
        extent.left = std::min(extent.left, tip.x);
        extent.right = std::max(extent.right, tip.x);
        extent.bottom = std::min(extent.bottom, tip.y);
        extent.top = std::max(extent.top, tip.y);
    }
    return extent;
}

PhasorMapping FitExtent(const PhasorExtent& extent, Point centre, double roomX, double roomY) {
    // A drawing along one axis still gets a little height, so that its scale stays finite.
    const double minimumSpan = 0.05 * extent.largest;
    const double width = std::max(extent.Width(), minimumSpan);
    const double height = std::max(extent.Height(), minimumSpan);
    PhasorMapping map;
    map.scale = std::min(roomX / width, roomY / height);
    if (!std::isfinite(map.scale) || !(map.scale > 0.0)) {
        map.scale = 1.0;
    }
    map.origin = {centre.x - (extent.left + width / 2.0) * map.scale,
                  centre.y + (extent.bottom + height / 2.0) * map.scale};
    return map;
}

std::vector<Point> DrawnTips(const DrawnPhasors& drawn, double referenceLength) {
    std::vector<Point> tips;
    if (drawn.right.referencePhasor) {
        tips.push_back({referenceLength, 0.0});
    }
    const std::vector<Point> rest = PhasorTips(drawn);
    tips.insert(tips.end(), rest.begin(), rest.end());
    return tips;
}

std::optional<ArrowHead> ArrowHeadOf(Point from, Point to) {
    const double alongX = to.x - from.x;
    const double alongY = to.y - from.y;
    const double length = std::hypot(alongX, alongY);
    if (!(length >= 1.0)) {
        return std::nullopt;
    }
    const Point unit{alongX / length, alongY / length};
    const Point across{-unit.y, unit.x};
    const double head = std::min(10.0, length / 3.0);
    const double half = head * 0.45;
    return ArrowHead{
        to,
        {to.x - unit.x * head + across.x * half, to.y - unit.y * head + across.y * half},
        {to.x - unit.x * head - across.x * half, to.y - unit.y * head - across.y * half}};
}

std::vector<std::string_view> GivenSymbols(const DrawnPhasors& drawn) {
    std::vector<std::string_view> symbols;
    const PhasorDiagram& right = drawn.right;
    const bool parallel = right.reference == Quantity::V;
    const std::optional<Phasor>& voltage = parallel ? right.referencePhasor : drawn.givenTotal;
    const std::optional<Phasor>& current = parallel ? drawn.givenTotal : right.referencePhasor;
    if (voltage) {
        symbols.emplace_back("V");
    }
    if (!right.voltageWave.empty()) {
        symbols.emplace_back("v(t)");
    }
    if (current) {
        symbols.emplace_back("I");
    }
    if (!right.currentWave.empty()) {
        symbols.emplace_back("i(t)");
    }
    return symbols;
}

} // namespace phasorama
