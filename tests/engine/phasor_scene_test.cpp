// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the phasor diagram may show at each point of the cycle, over known circuits: the givens
// alone before the solution, the whole solution after, and after a check with a wrong entry
// the student's own set with the typed total along the typed θ.
#include "phasorama/checking.h"
#include "phasorama/phasor_scene.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;
using testing::Solved;

const NumberFormat kPoint{".", ","};

CheckedEntries Checked(const Exercise& e,
                       const std::vector<std::pair<Quantity, std::string>>& typed,
                       bool anyCorrected = true) {
    CheckedEntries checked;
    const PerQuantity<double> shown = DisplayedSolution(e);
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(e, q)) {
            checked.entries[q] = FormatResult(shown[q], kPoint);
        }
    }
    for (const auto& [q, text] : typed) {
        checked.entries[q] = text;
    }
    checked.numbers = ReadEntries(e, checked.entries, kPoint);
    checked.anyCorrected = anyCorrected;
    return checked;
}

// RC series: V leads nothing, the current leads by θ = 46.7° and the θ box asks for its size.
Exercise SeriesRC() {
    return Solved(CircuitKind::ResistorCapacitor,
                  {{Q::VS, 100.0}, {Q::F, 50.0}, {Q::R, 30.0}, {Q::C, 100.0}});
}

// Parallel RLC with the current stated: the total is I, behind the voltage by θ.
Exercise ParallelWithCurrent() {
    return Solved(CircuitKind::ParallelRLC,
                  {{Q::I, 2.0}, {Q::F, 50.0}, {Q::R, 100.0}, {Q::L, 0.5}, {Q::C, 20.0}});
}

TEST(PhasorScene, BeforeTheSolutionOnlyTheGivensAreDrawn) {
    for (const Exercise& e : {SeriesRC(), ParallelWithCurrent()}) {
        SCOPED_TRACE(std::string(KindName(e.kind)));
        const PhasorScene scene = SceneOf(e, false, std::nullopt);
        EXPECT_FALSE(scene.solutionShown);
        EXPECT_TRUE(scene.right.components.empty());
        EXPECT_FALSE(scene.right.sum || scene.student || scene.typedTotal);
        // The stated total, V of the series circuit or I of the parallel one, as its box shows it.
        ASSERT_TRUE(scene.givenTotal);
        const Quantity total = e.kind == CircuitKind::ParallelRLC ? Q::I : Q::V;
        EXPECT_EQ(scene.givenTotal->quantity, total);
        EXPECT_NEAR(scene.givenTotal->magnitude, DisplayedSolution(e)[total], 1e-9);
        // With nothing to measure it against, it lies along the reference.
        EXPECT_EQ(scene.givenTotal->angleDegrees, 0.0);
        // Even a check's entries show nothing before the solution is.
        const PhasorScene checked = SceneOf(e, false, Checked(e, {{Q::Z, "1"}}));
        EXPECT_FALSE(checked.student || checked.typedTotal);
    }
}

TEST(PhasorScene, AfterACheckTheTypedTotalStandsAlongTheTypedTheta) {
    struct Case {
        const char* what;
        Exercise exercise;
        std::vector<std::pair<Quantity, std::string>> typed;
        // Counter-clockwise from the reference; nothing where no typed total is drawn.
        std::optional<double> angle;
        bool anyCorrected = true;
    };
    const Exercise rc = SeriesRC();
    const double rcSum = SceneOf(rc, true, std::nullopt).right.sum->angleDegrees;
    const Case cases[] = {
        // The RC θ box asks for the size: the typed 30 takes the solution's sign, behind I.
        {"RC, θ typed", rc, {{Q::V, "150"}, {Q::P, "30"}}, -30.0},
        // Without a θ the total follows the sum of the student's components, here the right ones.
        {"RC, θ empty", rc, {{Q::V, "150"}, {Q::P, ""}}, rcSum},
        {"RC, total empty", rc, {{Q::V, ""}, {Q::P, "30"}}, std::nullopt},
        {"RC, nothing corrected", rc, {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckedEntries checked = Checked(c.exercise, c.typed, c.anyCorrected);
        const PhasorScene scene = SceneOf(c.exercise, true, checked);
        EXPECT_TRUE(scene.solutionShown);
        EXPECT_EQ(scene.thetaShown, DisplayedSolution(c.exercise)[Q::P]);
        EXPECT_EQ(scene.student.has_value(), c.anyCorrected);
        ASSERT_EQ(scene.typedTotal.has_value(), c.angle.has_value());
        if (c.angle) {
            EXPECT_EQ(scene.typedTotal->quantity, Q::V);
            EXPECT_EQ(scene.typedTotal->magnitude, 150.0);
            // The student's components are the right ones at 4 decimals.
            EXPECT_NEAR(scene.typedTotal->angleDegrees, *c.angle, 1e-4);
        }
    }
}

TEST(PhasorScene, ParallelTypedTotalCurrentLagsByTheTypedTheta) {
    const Exercise e =
        Solved(CircuitKind::ParallelRLC,
               {{Q::VS, 100.0}, {Q::F, 50.0}, {Q::R, 100.0}, {Q::L, 0.5}, {Q::C, 20.0}});
    const double rightTheta = SceneOf(e, true, std::nullopt).right.thetaDegrees.value();
    const PhasorScene scene = SceneOf(e, true, Checked(e, {{Q::I, "3"}, {Q::P, "20"}}));
    ASSERT_TRUE(scene.typedTotal);
    EXPECT_EQ(scene.typedTotal->quantity, Q::I);
    EXPECT_EQ(scene.typedTotal->magnitude, 3.0);
    // The total current stands at −θ from the voltage, θ taking the sign the solution's θ has in
    // the diagram.
    const double sign = rightTheta * e.solution[Q::P] < 0.0 ? -1.0 : 1.0;
    EXPECT_NEAR(scene.typedTotal->angleDegrees, -sign * 20.0, 1e-9);
}

} // namespace
} // namespace phasorama
