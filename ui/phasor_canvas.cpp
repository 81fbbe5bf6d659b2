// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasor_canvas.h"

#include "locale_format.h"

#include "error_report.h"
#include "looks.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace phasorama {

namespace {

// Colours that mean the same in every theme: the resistor's part, the inductor's, the
// capacitor's and the total, each made lighter or darker until it reads on the Base.
struct Colours {
    // PaintPhasors fills the area with this colour, and Readable measures the contrast of the four
    // part colours against it; text and grid come from the palette unadjusted.
    QColor base;
    QColor text;
    QColor grid;
    QColor resistor;
    QColor inductor;
    QColor capacitor;
    QColor total;
};

// Moves the colour away from the base in steps of a factor of 1.12, lighter on a dark base and
// darker on a light one. A colour with enough contrast from the start comes back unchanged.
QColor Readable(QColor colour, const QColor& base) {
    const bool darkBase = base.lightnessF() < 0.5F;
    // The limit of 40 steps ends the loop even when the wanted contrast cannot be reached; the
    // last colour tried is then used as it is.
    for (int step = 0; step < 40 && ContrastRatio(colour, base) < kReadableContrast; ++step) {
        colour = darkBase ? colour.lighter(112) : colour.darker(112);
    }
    return colour;
}

Colours ColoursOf(const QPalette& palette) {
    Colours colours;
    colours.base = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.grid = palette.color(QPalette::Mid);
    colours.resistor = Readable(QColor(30, 110, 200), colours.base);
    colours.inductor = Readable(QColor(30, 150, 60), colours.base);
    colours.capacitor = Readable(QColor(200, 100, 0), colours.base);
    colours.total = Readable(QColor(200, 30, 60), colours.base);
    return colours;
}

QColor ColourOf(Quantity q, Quantity reference, const Colours& colours) {
    // This test has to come before the switch: the reference may be V, which would otherwise fall
    // to the default and get the colour of the total.
    if (q == reference) {
        return colours.text;
    }
    switch (q) {
    case Quantity::VR:
    case Quantity::IR:
        return colours.resistor;
    case Quantity::VL:
    case Quantity::IL:
        return colours.inductor;
    case Quantity::VC:
    case Quantity::IC:
        return colours.capacitor;
    default:
        return colours.total;
    }
}

QString Name(Quantity q) {
    const std::string_view name = QuantityName(q);
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Only the four voltages are told apart and everything else counts as a current, so callers must
// pass a voltage or a current, not an angle.
QString Unit(Quantity q) {
    switch (q) {
    case Quantity::VR:
    case Quantity::VL:
    case Quantity::VC:
    case Quantity::V:
        return QStringLiteral("V");
    default:
        return QStringLiteral("A");
    }
}

QString Number(double value, const NumberFormat& format) {
    return QString::fromStdString(FormatResult(value, format));
}

QString ValueLabel(const Phasor& phasor, const NumberFormat& format) {
    return QStringLiteral("%1 = %2 %3")
        .arg(Name(phasor.quantity), Number(phasor.magnitude, format), Unit(phasor.quantity));
}

QString StudentLabel(const Phasor& phasor, const NumberFormat& format) {
    // A free function has no tr() of its own, so the translation context is named here. The
    // numbered places let a translation change the order of name, value and unit.
    return QCoreApplication::translate("TfPhasors", "%1 (yours) = %2 %3")
        .arg(Name(phasor.quantity), Number(phasor.magnitude, format), Unit(phasor.quantity));
}

QString RelationText(PhaseRelation relation) {
    switch (relation) {
    case PhaseRelation::InPhase:
        return QCoreApplication::translate("TfPhasors", "in phase");
    case PhaseRelation::Leads:
        return QCoreApplication::translate("TfPhasors", "leads");
    case PhaseRelation::Lags:
        return QCoreApplication::translate("TfPhasors", "lags");
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn when a new relation is not handled above.
    return {};
}

QString ThetaLabel(double theta, PhaseRelation relation, const NumberFormat& format) {
    // The sign is chosen from the rounded value, so a tiny positive angle that is shown as zero
    // gets no plus. A negative angle brings its minus from the number itself.
    const double shown = RoundResult(theta);
    const QString sign = shown > 0.0 ? QStringLiteral("+") : QString();
    return QCoreApplication::translate("TfPhasors", "\u03B8 = %1\u00B0 (current %2)")
        .arg(sign + Number(shown, format), RelationText(relation));
}

// Where world points (in volts or amperes) land in the drawing; y grows upwards in the world.
struct Mapping {
    // The pixel position of the world's zero point; scale is the number of pixels per volt or
    // ampere.
    QPointF origin;
    double scale = 1.0;
    // Qt's y grows downwards, hence the subtraction. With the origin at (100, 200) and a scale of
    // 10, the point (3, 4) lands at (130, 160).
    QPointF operator()(Point p) const {
        return {origin.x() + p.x * scale, origin.y() - p.y * scale};
    }
};

// Takes both ends in pixels, not in world units, so callers map the tips first. The width and the
// dashes apply to the shaft; the head is a separate closed path.
void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width,
               bool dashed) {
    QPen pen(colour, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(from, to);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // An arrow shorter than a pixel gets no head. This also keeps a phasor of zero length from
    // dividing by zero below.
    if (length < 1.0) {
        return;
    }
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    // The head is 10 pixels long, or a third of a short arrow: a length of 15 gives a head of 5
    // that reaches 2.25 to either side of the shaft.
    const double head = std::min(10.0, length / 3.0);
    QPainterPath arrowHead;
    arrowHead.moveTo(to);
    arrowHead.lineTo(to - unit * head + across * head * 0.45);
    arrowHead.lineTo(to - unit * head - across * head * 0.45);
    arrowHead.closeSubpath();
    // A thin solid pen replaces the shaft's, so that the small head of a dashed arrow keeps an
    // unbroken outline. Dashed arrows have hollow heads and solid ones filled heads.
    painter.setPen(QPen(colour, 1.0));
    if (dashed) {
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setBrush(colour);
    }
    painter.drawPath(arrowHead);
    // drawPath fills with the current brush, so a brush left set here would also fill the open
    // curves that PaintWaves draws later with the same painter.
    painter.setBrush(Qt::NoBrush);
}

// A label beside a point, on the side the direction points to, kept inside the area.
QRectF DrawLabel(QPainter& painter, QPointF at, QPointF direction, const QString& text,
                 const QColor& colour, const QRectF& area) {
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 2.0, metrics.height());
    QPointF topLeft;
    // The direction is in screen terms, with positive y pointing down. A component below 0.3 in
    // size centres the label on that axis: (0.2, 1.0) puts it centred under the point, 4 pixels
    // below.
    if (std::abs(direction.x()) < 0.3) {
        topLeft.setX(at.x() - size.width() / 2.0);
    } else if (direction.x() > 0.0) {
        topLeft.setX(at.x() + 6.0);
    } else {
        topLeft.setX(at.x() - 6.0 - size.width());
    }
    if (std::abs(direction.y()) < 0.3) {
        topLeft.setY(at.y() - size.height() / 2.0);
    } else if (direction.y() > 0.0) {
        topLeft.setY(at.y() + 4.0);
    } else {
        topLeft.setY(at.y() - 4.0 - size.height());
    }
    // std::clamp needs an upper limit no smaller than the lower one, which the inner max ensures
    // when the text is wider than the area. Such a label starts at the left edge and runs over the
    // right one. The same holds for the height below.
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    const QRectF box(topLeft, size);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    return box;
}

// Gives a unit vector for DrawLabel, with y turned over to the screen's sense: the tip (3, 4)
// becomes (0.6, -0.8), which is up and to the right. A zero tip has no direction and counts as
// pointing right.
QPointF Direction(Point tip) {
    const double length = std::hypot(tip.x, tip.y);
    if (length <= 0.0) {
        return {1.0, 0.0};
    }
    return {tip.x / length, -tip.y / length};
}

bool Differs(double a, double b) {
    // Two values count as equal within half a percent of the larger one: 100 and 100.4 do (0.4
    // against 0.502), 100 and 101 do not (1 against 0.505). Two zeros are equal, while zero
    // differs from anything else.
    return std::abs(a - b) > 0.005 * std::max(std::abs(a), std::abs(b));
}

// Every phasor of the total's unit that the drawing holds, for the scale.
std::vector<Point> TipsToFit(const PhasorScene& scene) {
    std::vector<Point> tips;
    const auto add = [&tips](const PhasorDiagram& diagram) {
        for (const Phasor& phasor : diagram.components) {
            tips.push_back(phasor.tip);
        }
        if (diagram.sum) {
            tips.push_back(diagram.sum->tip);
        }
    };
    add(scene.right);
    // The student's values take part in the scale, so a wrong answer far larger than the right one
    // shrinks the drawing instead of running out of it.
    if (scene.student) {
        add(*scene.student);
    }
    if (scene.typedTotal) {
        tips.push_back(scene.typedTotal->tip);
    }
    return tips;
}

// First finds the box around the tips and derives one mapping from it, then draws with that
// mapping: the axis, the reference, the right set, the student's set, the typed total and last the
// angle. Anything drawn at a new tip must also enter that box, or it may fall outside the area.
void PaintDiagram(QPainter& painter, const QRectF& area, const PhasorScene& scene,
                  const Colours& colours, const NumberFormat& format) {
    const PhasorDiagram& right = scene.right;
    std::vector<Point> tips = TipsToFit(scene);
    double largest = 0.0;
    for (const Point& tip : tips) {
        largest = std::max(largest, std::hypot(tip.x, tip.y));
    }
    const bool onlyReference = !(largest > 0.0);
    // Without tips, or with only zero ones, a length of 1 stands in, so that the spans below stay
    // above zero and the scale stays finite.
    if (onlyReference) {
        largest = 1.0;
    }
    // The reference has a unit of its own; it is drawn along the axis at a fixed share of the
    // largest phasor, and its value tells its size.
    const double referenceLength = 0.55 * largest;
    // Added only after the largest length is known, since the reference's length is itself a share
    // of it.
    tips.push_back({referenceLength, 0.0});
    tips.push_back({0.0, 0.0});

    double left = 0.0;
    double rightEdge = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    for (const Point& tip : tips) {
        left = std::min(left, tip.x);
        rightEdge = std::max(rightEdge, tip.x);
        bottom = std::min(bottom, tip.y);
        top = std::max(top, tip.y);
    }
    // A circuit whose tips all lie on the axis has no height, and the scale would divide by zero.
    // With a largest phasor of 10 the height then counts as 0.5.
    const double minimumSpan = 0.05 * largest;
    const double width = std::max(rightEdge - left, minimumSpan);
    const double height = std::max(top - bottom, minimumSpan);
    const QFontMetricsF metrics(painter.font());
    // A sample of a long label, used to keep room on both sides of the drawing. The cap of a third
    // of the width per side leaves at least a third for the arrows in a narrow area.
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("VR (yours) = 000.0000 V"));
    const double roomX =
        std::max(20.0, area.width() - 2.0 * std::min(labelWidth, area.width() / 3.0));
    const double roomY = std::max(20.0, area.height() - 3.0 * metrics.height());
    Mapping map;
    // One scale serves both directions, or the angles would be distorted. For a box of 4 by 3 in a
    // room of 400 by 240 pixels, the smaller of 100 and 80 is taken.
    map.scale = std::min(roomX / width, roomY / height);
    // Puts the middle of the box at the middle of the area. With a box of 4 by 3 from zero and a
    // scale of 80, the origin lies 160 pixels left of the centre and 120 below it.
    map.origin = QPointF(area.center().x() - (left + width / 2.0) * map.scale,
                         area.center().y() + (bottom + height / 2.0) * map.scale);

    // The reference axis.
    painter.setPen(QPen(colours.grid, 1.0, Qt::DotLine));
    painter.drawLine(QPointF(area.left(), map.origin.y()), QPointF(area.right(), map.origin.y()));

    const QPointF origin = map({0.0, 0.0});
    if (right.referencePhasor) {
        const Point tip{referenceLength, 0.0};
        DrawArrow(painter, origin, map(tip), colours.text, 2.0, false);
        DrawLabel(painter, map(tip), {0.2, 1.0}, ValueLabel(*right.referencePhasor, format),
                  colours.text, area);
    }

    // The set to compare with is read only for dashed drawing, so the solid call may pass null; a
    // dashed call must pass a diagram.
    const auto drawSet = [&](const PhasorDiagram& diagram, bool dashed,
                             const PhasorDiagram* against) {
        for (const Phasor& phasor : diagram.components) {
            const QColor colour = ColourOf(phasor.quantity, diagram.reference, colours);
            DrawArrow(painter, origin, map(phasor.tip), colour, dashed ? 1.5 : 2.5, dashed);
            if (!dashed) {
                // Along the reference the label goes above the axis, whose own label is below.
                // A part at right angles has its label on the left, leaving the right to the
                // sum and to the student's values.
                const QPointF side = std::abs(phasor.tip.y) < 1e-12 * largest
                                         ? QPointF(0.2, -1.0)
                                         : QPointF(-1.0, Direction(phasor.tip).y());
                DrawLabel(painter, map(phasor.tip), side, ValueLabel(phasor, format), colour, area);
                continue;
            }
            // The student's value is named only where it is not the right one.
            const auto same = std::find_if(
                against->components.begin(), against->components.end(),
                [&](const Phasor& other) { return other.quantity == phasor.quantity; });
            // The test for a missing part must come first, as the end iterator cannot be read. A
            // part that the right diagram lacks is labelled like a wrong one.
            if (same == against->components.end() || Differs(same->magnitude, phasor.magnitude)) {
                // Beside the tip, clear of the right value's label at the end of the phasor.
                const QPointF side =
                    Direction(phasor.tip).x() < -0.3 ? QPointF(-1.0, 0.0) : QPointF(1.0, 0.0);
                DrawLabel(painter, map(phasor.tip), side, StudentLabel(phasor, format), colour,
                          area);
            }
        }
        if (diagram.sum) {
            // How the components make the sum: the resistive part and the net reactive part.
            painter.setPen(QPen(colours.grid, 1.0, Qt::DotLine));
            painter.drawLine(map({diagram.sum->tip.x, 0.0}), map(diagram.sum->tip));
            painter.drawLine(map({0.0, diagram.sum->tip.y}), map(diagram.sum->tip));
            DrawArrow(painter, origin, map(diagram.sum->tip), colours.total, dashed ? 1.5 : 3.0,
                      dashed);
            // The student's sum made from the entered parts stays without a label; the total the
            // student typed is drawn and named on its own further down.
            if (!dashed) {
                const QPointF along = Direction(diagram.sum->tip);
                // A nearly upright sum has its label on the right rather than centred, away from
                // the labels of the upright parts on the left.
                DrawLabel(painter, map(diagram.sum->tip),
                          QPointF(along.x() < -0.3 ? -1.0 : 1.0, along.y()),
                          ValueLabel(*diagram.sum, format), colours.total, area);
            }
        }
    };

    // Drawn before the student's set, so that the dashed arrows lie on top where the two coincide.
    drawSet(right, false, nullptr);
    if (scene.student) {
        drawSet(*scene.student, true, &right);
    }
    // The angle is compared as well, so a typed total of the right size but in the wrong direction
    // is still drawn. Without a right sum the first test settles the matter, and the sum is not
    // read.
    if (scene.typedTotal &&
        (!right.sum || Differs(scene.typedTotal->magnitude, right.sum->magnitude) ||
         Differs(scene.typedTotal->angleDegrees, right.sum->angleDegrees))) {
        DrawArrow(painter, origin, map(scene.typedTotal->tip), colours.total, 1.5, true);
        DrawLabel(painter, map(scene.typedTotal->tip), Direction(scene.typedTotal->tip),
                  StudentLabel(*scene.typedTotal, format), colours.total, area);
    }

    if (right.thetaDegrees && right.relation && right.sum) {
        // Written as its box asks for it, which for an RC or C circuit is without the sign
        // the diagram gives it; the relation beside it tells the direction.
        const double theta = scene.exercise.solution[Quantity::P];
        // The arc follows the signed angle of the sum as drawn, not the value shown in the text,
        // so it opens to the side where the arrow lies.
        const double sumAngle = right.sum->angleDegrees;
        // About a third of the arrow's length in pixels, held between 18 and 70: a magnitude of 5
        // at a scale of 80 would give 140 and is cut to 70.
        const double radius = std::clamp(0.35 * right.sum->magnitude * map.scale, 18.0, 70.0);
        if (std::abs(sumAngle) > 0.01) {
            painter.setPen(QPen(colours.total, 1.2));
            // Qt counts arcs in sixteenths of a degree, counter-clockwise from the right for
            // positive values, which agrees with the upward y of the world: 30 degrees become 480.
            painter.drawArc(
                QRectF(origin.x() - radius, origin.y() - radius, 2 * radius, 2 * radius), 0,
                static_cast<int>(std::lround(sumAngle * 16.0)));
        }
        // The arc carries the symbol; the value and what it means stand in the corner, where
        // no phasor runs into them.
        if (std::abs(sumAngle) > 0.01) {
            const double middle = sumAngle / 2.0 / kDegreesPerRadian;
            // The symbol sits at half the angle, 4 pixels outside the arc. The pixel distance is
            // divided by the scale because map multiplies by it again.
            const Point at{(radius + 4.0) / map.scale * std::cos(middle),
                           (radius + 4.0) / map.scale * std::sin(middle)};
            DrawLabel(painter, map(at), QPointF(1.0, 0.0), QStringLiteral("\u03B8"), colours.total,
                      area);
        }
        // Outside the test for a visible arc, so the angle and the relation are written even when
        // the angle is zero.
        painter.setPen(colours.total);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop,
                         ThetaLabel(theta, *right.relation, format));
    }
}

void PaintWaves(QPainter& painter, const QRectF& area, const PhasorScene& scene,
                const Colours& colours) {
    const QFontMetricsF metrics(painter.font());
    // Only the left, top and height of this rectangle are used; the frame below supplies the
    // width. The space left free holds the wave names at the side and the time marks underneath.
    const QRectF plot(area.left() + metrics.horizontalAdvance(QStringLiteral("v(t) ")) + 4.0,
                      area.top(), 0.0, area.height() - metrics.height() - 2.0);
    const QRectF frame(plot.left(), plot.top(), area.right() - plot.left(), plot.height());
    const double middle = frame.center().y();

    painter.setPen(QPen(colours.grid, 1.0));
    painter.drawLine(QPointF(frame.left(), middle), QPointF(frame.right(), middle));
    painter.setPen(QPen(colours.grid, 1.0, Qt::DotLine));
    // The marks fall at the start, middle and end of the frame, which is right only while the
    // waves in the scene span two periods.
    const std::array<QString, 3> marks = {QStringLiteral("0"), QStringLiteral("T"),
                                          QStringLiteral("2T")};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double x = frame.left() + frame.width() * static_cast<double>(i) / 2.0;
        // Set again on every round, because the text of the mark before has changed the pen.
        painter.setPen(QPen(colours.grid, 1.0, Qt::DotLine));
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        painter.setPen(colours.text);
        const double textWidth = metrics.horizontalAdvance(marks[i]);
        // Text drawn at a point starts on its baseline, so the descent is taken off the bottom.
        // The min keeps the last mark, which would be centred on the right edge, from being cut
        // off.
        painter.drawText(QPointF(std::min(x - textWidth / 2.0, area.right() - textWidth),
                                 area.bottom() - metrics.descent()),
                         marks[i]);
    }

    const PhasorDiagram& right = scene.right;
    // The colours match the diagram: the wave of the reference quantity has the text colour and
    // the other one that of the total.
    const bool parallel = right.reference == Quantity::V;
    const QColor voltageColour = parallel ? colours.text : colours.total;
    const QColor currentColour = parallel ? colours.total : colours.text;
    // Each wave has its own unit; the voltage fills more of the height, so the two part.
    const auto drawWave = [&](const std::vector<Point>& wave, double share, const QColor& colour,
                              const QString& name) {
        // Has to come before the span is computed, as front and back of an empty vector are
        // undefined.
        if (wave.empty()) {
            return;
        }
        double amplitude = 0.0;
        for (const Point& p : wave) {
            amplitude = std::max(amplitude, std::abs(p.y));
        }
        const double span = wave.back().x - wave.front().x;
        // A flat wave or one without duration is left out, since both values are divisors below.
        // Written as negations, the tests also reject a span that is not a number.
        if (!(amplitude > 0.0) || !(span > 0.0)) {
            return;
        }
        QPainterPath path;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            // Time is stretched to the full frame and the height is relative to the wave's own
            // peak. In a frame 100 pixels high, a share of 0.9 puts the peak 45 pixels from the
            // middle and 0.55 puts it 27.5.
            const QPointF at(frame.left() + (wave[i].x - wave.front().x) / span * frame.width(),
                             middle - wave[i].y / amplitude * share * frame.height() / 2.0);
            if (i == 0) {
                path.moveTo(at);
            } else {
                path.lineTo(at);
            }
        }
        painter.setPen(QPen(colour, 2.0));
        painter.drawPath(path);
        // The name stands in the left margin at the height of its wave's peak; different shares
        // therefore also keep the two names apart.
        painter.drawText(
            QPointF(area.left(), middle - share * frame.height() / 2.0 + metrics.ascent() / 2.0),
            name);
    };
    drawWave(right.voltageWave, 0.9, voltageColour, QStringLiteral("v(t)"));
    drawWave(right.currentWave, 0.55, currentColour, QStringLiteral("i(t)"));
}

} // namespace

void PaintPhasors(QPainter& painter, const QRect& area, const PhasorScene& scene,
                  const QPalette& palette, const NumberFormat& format) {
    const Colours colours = ColoursOf(palette);
    // Paired with the restore at the end, so the caller's painter gets back its pen, brush and
    // hints. An early return added between them would have to restore too.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // PhasorCanvas tells Qt that it paints its whole surface, so this fill must cover the full
    // area and not just the part inside the margins.
    painter.fillRect(area, colours.base);

    const QFontMetricsF metrics(painter.font());
    const QRectF inner = QRectF(area).adjusted(10, 8, -10, -8);
    QString note;
    // Tested first, so before the answers are checked this note appears even if the scene holds a
    // student's set.
    if (!scene.solutionShown) {
        note = QCoreApplication::translate(
            "TfPhasors", "Only the given values are drawn until the answers are checked.");
    } else if (scene.student) {
        note = QCoreApplication::translate("TfPhasors",
                                           "Solid: the right values. Dashed: your values.");
    }
    double top = inner.top();
    if (!note.isEmpty()) {
        painter.setPen(colours.text);
        painter.drawText(QRectF(inner.left(), top, inner.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, note);
        top += metrics.height() + 4.0;
    }
    // The waves get 30 percent of the height but at least 60 pixels, and the diagram the rest less
    // a gap of 10: 400 pixels give 120 and 270. In a very low area the diagram keeps its 40 pixels
    // and the waves take what is left, 30 out of 80.
    const double waveHeight = std::max(60.0, (inner.bottom() - top) * 0.3);
    const QRectF diagramArea(inner.left(), top, inner.width(),
                             std::max(40.0, inner.bottom() - top - waveHeight - 10.0));
    const QRectF waveArea(inner.left(), diagramArea.bottom() + 10.0, inner.width(),
                          inner.bottom() - diagramArea.bottom() - 10.0);
    PaintDiagram(painter, diagramArea, scene, colours, format);
    PaintWaves(painter, waveArea, scene, colours);
    painter.restore();
}

// Draws through the same PaintPhasors as the widget, so a picture and the screen agree for the
// same scene, size, palette and number format.
QImage RenderPhasorPicture(const PhasorScene& scene, QSize size, const QPalette& palette,
                           const NumberFormat& format) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // The memory of a new QImage is not initialised, so it is filled before anything is drawn.
    picture.fill(palette.color(QPalette::Base));
    QPainter painter(&picture);
    PaintPhasors(painter, picture.rect(), scene, palette, format);
    return picture;
}

void SavePhasorPicture(const QImage& picture, const QString& path) {
    // The format is named, so the file is a PNG whatever the path's extension. QImage reports a
    // failure only by its result, which becomes an exception here that the caller has to handle.
    if (!picture.save(path, "PNG")) {
        throw ProgramError(
            QCoreApplication::translate("TfPhasors", "The picture could not be saved as %1.")
                .arg(path)
                .toStdString());
    }
}

} // namespace phasorama

PhasorCanvas::PhasorCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Qt then does not clear the background before a paint event, which avoids flicker but obliges
    // paintEvent to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhasorCanvas::SetScene(phasorama::PhasorScene scene) {
    scene_ = std::move(scene);
    // Only schedules a repaint; the new scene appears when the event loop delivers the paint
    // event, and several calls before that can end in one repaint.
    update();
}

QImage PhasorCanvas::Picture() const {
    // Drawn afresh from the stored scene rather than copied from the screen, so it is up to date
    // even while a repaint is still waiting.
    return phasorama::RenderPhasorPicture(scene_, size(), palette(), phasorama::NumberFormatOf());
}

void PhasorCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The palette and the number format are fetched at each paint and not stored, so a change of
    // either shows at the next repaint without a new scene.
    phasorama::PaintPhasors(painter, rect(), scene_, palette(), phasorama::NumberFormatOf());
}
