// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a drawing of the phasor scene holds and where it goes, before any pixel is painted:
// the values left out and named, the box the drawing must fit, the scale that fits it, the
// arrowheads and the legend of what the givens drew.
#include "phasorama/checking.h"
#include "phasorama/phasor_scene.h"
#include "solved_exercise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;
using testing::Solved;

Exercise SeriesRLC() {
    return Solved(CircuitKind::SeriesRLC,
                  {{Q::VS, 100.0}, {Q::F, 50.0}, {Q::R, 30.0}, {Q::L, 0.2}, {Q::C, 100.0}});
}

// The scene of the whole solution with a student's set whose components are the right ones
// except those given here.
PhasorScene WithStudent(const std::vector<Phasor>& studentComponents,
                        std::optional<Phasor> typedTotal = std::nullopt) {
    PhasorScene scene = SceneOf(SeriesRLC(), true, std::nullopt);
    PhasorDiagram student = scene.right;
    student.sum.reset();
    student.components = studentComponents;
    scene.student = student;
    scene.typedTotal = typedTotal;
    return scene;
}

TEST(PhasorDrawing, RightValuesAreDrawnAndTheStudentsOnlyWhereTheyDiffer) {
    const PhasorScene solved = SceneOf(SeriesRLC(), true, std::nullopt);
    ASSERT_EQ(solved.right.components.size(), 3U);
    const Phasor& vr = solved.right.components[0];
    const Phasor wrongVr = Along(vr.quantity, vr.magnitude * 2.0, vr.angleDegrees);
    const Phasor turnedVr = Along(vr.quantity, vr.magnitude, vr.angleDegrees + 30.0);
    // Within half a per cent the dashed line would lie on the solid one.
    const Phasor nearVr = Along(vr.quantity, vr.magnitude * 1.001, vr.angleDegrees);
    struct Case {
        const char* what;
        std::vector<Phasor> student;
        std::size_t dashed;
    };
    const std::vector<Case> cases = {
        {"the right set", solved.right.components, 0},
        {"a wrong magnitude", {wrongVr, solved.right.components[1]}, 1},
        {"a wrong angle", {turnedVr}, 1},
        {"a value the drawing cannot tell apart", {nearVr}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawnPhasors drawn = DrawnPhasorsOf(WithStudent(c.student));
        EXPECT_EQ(drawn.right.components.size(), 3U);
        ASSERT_TRUE(drawn.student);
        EXPECT_EQ(drawn.student->components.size(), c.dashed);
        EXPECT_EQ(AnyDashed(drawn), c.dashed > 0);
        EXPECT_TRUE(drawn.notDrawn.empty());
    }
    // A typed total on the right sum is not drawn again; one beside it is.
    ASSERT_TRUE(solved.right.sum);
    EXPECT_FALSE(DrawnPhasorsOf(WithStudent({}, solved.right.sum)).typedTotal);
    const Phasor other = Along(Q::V, solved.right.sum->magnitude * 0.5, 10.0);
    const DrawnPhasors withTotal = DrawnPhasorsOf(WithStudent({}, other));
    EXPECT_TRUE(withTotal.typedTotal);
    EXPECT_TRUE(AnyDashed(withTotal));
}

TEST(PhasorDrawing, ValuesTooLargeToDrawAreNamedInsteadAndLeaveTheScaleAlone) {
    const PhasorScene solved = SceneOf(SeriesRLC(), true, std::nullopt);
    const double largest = DrawnPhasorsOf(solved).largestRight;
    ASSERT_GT(largest, 0.0);
    const double inf = std::numeric_limits<double>::infinity();
    for (const Phasor& huge : {Along(Q::VR, largest * 1e4, 0.0), Along(Q::VR, inf, 0.0),
                               Phasor{Q::VR, std::nan(""), 0.0, {std::nan(""), 0.0}}}) {
        SCOPED_TRACE(huge.magnitude);
        const DrawnPhasors drawn =
            DrawnPhasorsOf(WithStudent({huge}, Along(Q::V, largest * 1e5, 0.0)));
        ASSERT_TRUE(drawn.student);
        EXPECT_TRUE(drawn.student->components.empty());
        EXPECT_FALSE(drawn.typedTotal);
        ASSERT_EQ(drawn.notDrawn.size(), 2U);
        EXPECT_EQ(drawn.notDrawn[0].quantity, Q::VR);
        EXPECT_EQ(drawn.notDrawn[1].quantity, Q::V);
        EXPECT_DOUBLE_EQ(ExtentOf(drawn).largest, largest);
    }
    // A hundred times the right values is still drawn, and the scale takes it in.
    const DrawnPhasors large = DrawnPhasorsOf(WithStudent({Along(Q::VR, largest * 100.0, 0.0)}));
    EXPECT_TRUE(large.notDrawn.empty());
    EXPECT_DOUBLE_EQ(ExtentOf(large).largest, largest * 100.0);
}

// Every tip, the origin and the reference inside the room, and the room used along one side.
void ExpectFits(const DrawnPhasors& drawn, Point centre, double roomX, double roomY) {
    const PhasorExtent extent = ExtentOf(drawn);
    const PhasorMapping map = FitExtent(extent, centre, roomX, roomY);
    ASSERT_TRUE(std::isfinite(map.scale));
    ASSERT_GT(map.scale, 0.0);
    const double slack = 1e-6;
    std::vector<Point> tips = DrawnTips(drawn, extent.referenceLength);
    tips.push_back({0.0, 0.0});
    tips.push_back({extent.referenceLength, 0.0});
    for (const Point& tip : tips) {
        const Point at = map(tip);
        EXPECT_GE(at.x, centre.x - roomX / 2.0 - slack);
        EXPECT_LE(at.x, centre.x + roomX / 2.0 + slack);
        EXPECT_GE(at.y, centre.y - roomY / 2.0 - slack);
        EXPECT_LE(at.y, centre.y + roomY / 2.0 + slack);
    }
    const double usedX = std::max(extent.Width(), 0.05 * extent.largest) * map.scale;
    const double usedY = std::max(extent.Height(), 0.05 * extent.largest) * map.scale;
    EXPECT_TRUE(std::abs(usedX - roomX) < 1e-6 || std::abs(usedY - roomY) < 1e-6);
}

TEST(PhasorDrawing, TheScaleKeepsEveryPhasorInsideTheRoomAndUsesIt) {
    const Point centre{300.0, 200.0};
    for (const Exercise& e :
         {SeriesRLC(),
          Solved(CircuitKind::ParallelRLC,
                 {{Q::I, 2.0}, {Q::F, 50.0}, {Q::R, 100.0}, {Q::L, 0.5}, {Q::C, 20.0}}),
          Solved(CircuitKind::ResistorCapacitor,
                 {{Q::VS, 100.0}, {Q::F, 50.0}, {Q::R, 30.0}, {Q::C, 100.0}})}) {
        SCOPED_TRACE(std::string(KindName(e.kind)));
        for (const bool shown : {false, true}) {
            const DrawnPhasors drawn = DrawnPhasorsOf(SceneOf(e, shown, std::nullopt));
            ExpectFits(drawn, centre, 400.0, 300.0);
            ExpectFits(drawn, centre, 120.0, 500.0);
        }
    }
    // A student's phasor pointing the other way widens the box to the left of the origin.
    const DrawnPhasors backwards = DrawnPhasorsOf(WithStudent({Along(Q::VR, 50.0, 180.0)}));
    EXPECT_LT(ExtentOf(backwards).left, -49.0);
    ExpectFits(backwards, centre, 400.0, 300.0);
}

TEST(PhasorDrawing, AnEmptyDrawingStillGetsAUsableScale) {
    const DrawnPhasors nothing;
    const PhasorExtent extent = ExtentOf(nothing);
    EXPECT_DOUBLE_EQ(extent.largest, 1.0);
    const PhasorMapping map = FitExtent(extent, {10.0, 10.0}, 100.0, 100.0);
    EXPECT_TRUE(std::isfinite(map.scale));
    EXPECT_GT(map.scale, 0.0);
    // A room of no size falls back to a scale that still draws.
    EXPECT_DOUBLE_EQ(FitExtent(extent, {0.0, 0.0}, 0.0, 0.0).scale, 1.0);
}

TEST(PhasorDrawing, WorldUpIsCanvasUp) {
    PhasorMapping map;
    map.origin = {100.0, 100.0};
    map.scale = 2.0;
    EXPECT_EQ(map({10.0, 10.0}), (Point{120.0, 80.0}));
    EXPECT_EQ(map({-10.0, -5.0}), (Point{80.0, 110.0}));
}

TEST(PhasorDrawing, ArrowheadsPointAlongTheirLine) {
    for (const double degrees : {0.0, 45.0, 90.0, 135.0, 180.0, 270.0, 315.0}) {
        SCOPED_TRACE(degrees);
        const double radians = degrees * std::acos(-1.0) / 180.0;
        const Point from{50.0, 50.0};
        const Point to{from.x + 100.0 * std::cos(radians), from.y + 100.0 * std::sin(radians)};
        const std::optional<ArrowHead> head = ArrowHeadOf(from, to);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->tip, to);
        // The two back corners sit either side of the line, level with each other, behind
        // the tip by the head's full length of 10 pixels.
        const Point back{(head->left.x + head->right.x) / 2.0,
                         (head->left.y + head->right.y) / 2.0};
        EXPECT_NEAR(to.x - back.x, 10.0 * std::cos(radians), 1e-9);
        EXPECT_NEAR(to.y - back.y, 10.0 * std::sin(radians), 1e-9);
        EXPECT_NEAR(std::hypot(head->left.x - head->right.x, head->left.y - head->right.y), 9.0,
                    1e-9);
    }
    // A short line gets a head a third of its length; one under a pixel gets none.
    const std::optional<ArrowHead> small = ArrowHeadOf({0.0, 0.0}, {6.0, 0.0});
    ASSERT_TRUE(small);
    EXPECT_NEAR(small->left.x, 4.0, 1e-12);
    EXPECT_FALSE(ArrowHeadOf({0.0, 0.0}, {0.5, 0.0}));
    EXPECT_FALSE(ArrowHeadOf({0.0, 0.0}, {std::nan(""), 0.0}));
}

TEST(PhasorDrawing, DrawingOrderPutsTheReferenceFirstAndTheTotalsLast) {
    const PhasorScene solved = SceneOf(SeriesRLC(), true, std::nullopt);
    const Phasor typed = Along(Q::V, 40.0, 20.0);
    const DrawnPhasors drawn = DrawnPhasorsOf(WithStudent({Along(Q::VR, 77.0, 0.0)}, typed));
    const std::vector<Point> tips = DrawnTips(drawn, 12.5);
    ASSERT_TRUE(drawn.right.referencePhasor);
    // Reference, three components, the sum, the student's component, the typed total.
    ASSERT_EQ(tips.size(), 7U);
    EXPECT_EQ(tips.front(), (Point{12.5, 0.0}));
    EXPECT_EQ(tips[1], solved.right.components[0].tip);
    EXPECT_EQ(tips[4], solved.right.sum->tip);
    EXPECT_EQ(tips[5], (Point{77.0, 0.0}));
    EXPECT_EQ(tips.back(), typed.tip);
}

TEST(PhasorDrawing, TheLegendOfTheGivensListsOnlyWhatIsDrawn) {
    using Symbols = std::vector<std::string_view>;
    const DrawnPhasors series = DrawnPhasorsOf(SceneOf(SeriesRLC(), false, std::nullopt));
    // The stated supply voltage: its phasor and its wave; the current is not known yet.
    EXPECT_EQ(GivenSymbols(series), (Symbols{"V", "v(t)"}));
    DrawnPhasors bare = series;
    bare.givenTotal.reset();
    bare.right.voltageWave.clear();
    EXPECT_TRUE(GivenSymbols(bare).empty());
    bare.right.referencePhasor = Along(Q::I, 1.0, 0.0);
    bare.right.currentWave = {{0.0, 0.0}, {1.0, 1.0}};
    EXPECT_EQ(GivenSymbols(bare), (Symbols{"I", "i(t)"}));
    // In a parallel circuit the reference is the voltage.
    bare.right.reference = Q::V;
    EXPECT_EQ(GivenSymbols(bare), (Symbols{"V", "i(t)"}));
}

} // namespace
} // namespace phasorama
