// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasors/phasor_canvas.h"

#include "support/locale_format.h"

#include "phasors/label_placer.h"
#include "phasors/picture_file.h"
#include "support/error_report.h"
#include "support/looks.h"
#include "support/qstring_of.h"
#include "support/texts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace phasorama {

namespace {

// Colours that mean the same in every theme and every circuit: the resistor's part, the
// inductor's, the capacitor's, the voltage (v and V, in the phasors and the waves alike) and
// the current (i and I), each made lighter or darker until it reads on the Base.
struct Colours {
    QColor base;
    QColor text;
    QColor grid;
    QColor resistor;
    QColor inductor;
    QColor capacitor;
    QColor voltage;
    QColor current;
};

QColor Readable(QColor colour, const QColor& base) {
    const bool darkBase = base.lightnessF() < 0.5F;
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
    colours.voltage = Readable(QColor(200, 30, 60), colours.base);
    colours.current = colours.text;
    return colours;
}

// A component's voltage or current in its component's colour; the circuit's voltage in the
// voltage's and its current in the current's, whichever of them is the reference.
QColor ColourOf(Quantity q, const Colours& colours) {
    const std::optional<Component> component = ComponentOf(q);
    if (!component) {
        return q == Quantity::I ? colours.current : colours.voltage;
    }
    switch (*component) {
    case Component::Resistor:
        return colours.resistor;
    case Component::Inductor:
        return colours.inductor;
    case Component::Capacitor:
        return colours.capacitor;
    }
    return colours.voltage;
}

QString Name(Quantity q) {
    const std::string_view name = QuantityName(q);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString Unit(Quantity q) {
    return QStringOf(QuantityInfoOf(q).unit.symbol);
}

// At most 10 significant digits: beyond them, and for tiny values, the exponent form, so that
// no label runs out of the window whatever was typed.
QString Number(double value, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        return QStringLiteral("?");
    }
    const double size = std::abs(value);
    if (size < 1e9 && (size >= 1e-4 || RoundResult(value) == 0.0)) {
        return QString::fromStdString(FormatResult(value, format));
    }
    QString text = QString::asprintf("%.6g", value);
    text.replace(QLatin1Char('.'), QString::fromStdString(format.decimalSeparator));
    return text;
}

QString ValueLabel(const Phasor& phasor, const NumberFormat& format) {
    return QStringLiteral("%1 = %2 %3")
        .arg(Name(phasor.quantity), Number(phasor.magnitude, format), Unit(phasor.quantity));
}

QString StudentLabel(const Phasor& phasor, const NumberFormat& format) {
    return QCoreApplication::translate("TfPhasors", "%1 (yours) = %2 %3")
        .arg(Name(phasor.quantity), Number(phasor.magnitude, format), Unit(phasor.quantity));
}

} // namespace

QString ThetaCaption(double theta, PhaseRelation relation, const NumberFormat& format) {
    // As the θ box asks for it: its own sign, none added; the relation tells the direction.
    return QCoreApplication::translate("TfPhasors", "\u03B8 = %1\u00B0 (current %2)")
        .arg(Number(RoundResult(theta), format), texts::PhaseName(relation));
}

namespace {

// A dotted guide along an axis: it lies on the pixel grid, so it is drawn without
// antialiasing, which would cost more than the rest of the drawing for a line of dots.
void DrawGuide(QPainter& painter, QPointF from, QPointF to, const QColor& colour,
               Qt::PenStyle style = Qt::DotLine) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1.0, style));
    painter.drawLine(from, to);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width,
               bool dashed) {
    QPen pen(colour, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(from, to);
    const std::optional<ArrowHead> head = ArrowHeadOf({from.x(), from.y()}, {to.x(), to.y()});
    if (!head) {
        return;
    }
    QPainterPath arrowHead;
    arrowHead.moveTo(to);
    arrowHead.lineTo(head->left.x, head->left.y);
    arrowHead.lineTo(head->right.x, head->right.y);
    arrowHead.closeSubpath();
    painter.setPen(QPen(colour, 1.0));
    if (dashed) {
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setBrush(colour);
    }
    painter.drawPath(arrowHead);
    painter.setBrush(Qt::NoBrush);
}

QPointF Direction(Point tip) {
    const double length = std::hypot(tip.x, tip.y);
    if (!(length > 0.0) || !std::isfinite(length)) {
        return {1.0, 0.0};
    }
    return {tip.x / length, -tip.y / length};
}

// θ's value and what it means, on a line of its own above the phasors; the diagram gets what
// is left below it.
QRectF PaintThetaCaption(QPainter& painter, const QRectF& whole, const PhasorScene& scene,
                         const PhasorDiagram& right, const Colours& colours,
                         const NumberFormat& format, std::vector<QRectF>& texts) {
    const QFontMetricsF metrics(painter.font());
    const QString caption = ThetaCaption(scene.thetaShown, *right.relation, format);
    const QRectF box(whole.left(), whole.top(), metrics.horizontalAdvance(caption) + 2.0,
                     metrics.height());
    painter.setPen(colours.text);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, caption);
    texts.push_back(box);
    QRectF area = whole;
    area.setTop(box.bottom() + 2.0);
    return area;
}

// Where the diagram's units go on the canvas.
struct Scale {
    PhasorMapping map;
    // The largest phasor of the total's unit.
    double largest = 1.0;
    // The reference has a unit of its own; it is drawn along the axis at a fixed share of the
    // largest phasor, and its value tells its size.
    double referenceLength = 0.55;
    QPointF operator()(Point p) const {
        const Point at = map(p);
        return {at.x, at.y};
    }
    QPointF Origin() const { return (*this)({0.0, 0.0}); }
};

// Every phasor in the area, with room beside them for their labels.
Scale ScaleFor(const DrawnPhasors& drawable, const QRectF& area, const QFontMetricsF& metrics) {
    const PhasorExtent extent = ExtentOf(drawable);
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("VR (yours) = 000.0000 V"));
    const double roomX =
        std::max(20.0, area.width() - 2.0 * std::min(labelWidth, area.width() / 3.0));
    const double roomY = std::max(20.0, area.height() - 3.0 * metrics.height());
    Scale scale;
    scale.largest = extent.largest;
    scale.referenceLength = extent.referenceLength;
    scale.map = FitExtent(extent, {area.center().x(), area.center().y()}, roomX, roomY);
    return scale;
}

// What every step of drawing the phasors shares.
struct DiagramPainter {
    QPainter& painter;
    LabelPlacer& labels;
    const Scale& scale;
    const Colours& colours;
    const NumberFormat& format;

    QPointF At(Point p) const { return scale(p); }
    QPointF Origin() const { return scale.Origin(); }
};

void PaintReference(const DiagramPainter& d, const Phasor& reference) {
    const Point tip{d.scale.referenceLength, 0.0};
    const QColor colour = ColourOf(reference.quantity, d.colours);
    DrawArrow(d.painter, d.Origin(), d.At(tip), colour, 2.0, false);
    d.labels.Place(d.At(tip), {0.2, 1.0}, ValueLabel(reference, d.format), colour);
}

// The right set's components, each with its value.
void PaintRightComponents(const DiagramPainter& d, const PhasorDiagram& diagram) {
    for (const Phasor& phasor : diagram.components) {
        const QColor colour = ColourOf(phasor.quantity, d.colours);
        DrawArrow(d.painter, d.Origin(), d.At(phasor.tip), colour, 2.5, false);
        // Along the reference the label goes above the axis, whose own label is below. A part
        // at right angles has its label on the left, leaving the right to the sum and to the
        // student's values.
        const QPointF side = std::abs(phasor.tip.y) < 1e-12 * d.scale.largest
                                 ? QPointF(0.2, -1.0)
                                 : QPointF(-1.0, Direction(phasor.tip).y());
        d.labels.Place(d.At(phasor.tip), side, ValueLabel(phasor, d.format), colour);
    }
}

// The student's components dashed, each named only where it is not the right one.
void PaintStudentComponents(const DiagramPainter& d, const PhasorDiagram& diagram,
                            const PhasorDiagram& right) {
    for (const Phasor& phasor : diagram.components) {
        const QColor colour = ColourOf(phasor.quantity, d.colours);
        DrawArrow(d.painter, d.Origin(), d.At(phasor.tip), colour, 1.5, true);
        const auto same =
            std::find_if(right.components.begin(), right.components.end(),
                         [&](const Phasor& other) { return other.quantity == phasor.quantity; });
        // Named where the value differs; a right value at a wrong angle shows by its line.
        if (same == right.components.end() || Differs(same->magnitude, phasor.magnitude)) {
            // Beside the tip, clear of the right value's label at the end of the phasor.
            const QPointF side =
                Direction(phasor.tip).x() < -0.3 ? QPointF(-1.0, 0.0) : QPointF(1.0, 0.0);
            d.labels.Place(d.At(phasor.tip), side, StudentLabel(phasor, d.format), colour);
        }
    }
}

// The dotted guides from a sum's tip to the axes: its resistive and its net reactive part.
std::array<QLineF, 2> GuidesTo(const Scale& scale, Point tip) {
    return {QLineF(scale(Point{tip.x, 0.0}), scale(tip)),
            QLineF(scale(Point{0.0, tip.y}), scale(tip))};
}

// The sum and how the components make it: the resistive part and the net reactive part. Only
// the right sum is named.
void PaintSum(const DiagramPainter& d, const Phasor& sum, bool dashed) {
    for (const QLineF& guide : GuidesTo(d.scale, sum.tip)) {
        DrawGuide(d.painter, guide.p1(), guide.p2(), d.colours.grid);
    }
    const QColor colour = ColourOf(sum.quantity, d.colours);
    DrawArrow(d.painter, d.Origin(), d.At(sum.tip), colour, dashed ? 1.5 : 3.0, dashed);
    if (!dashed) {
        const QPointF along = Direction(sum.tip);
        d.labels.Place(d.At(sum.tip), QPointF(along.x() < -0.3 ? -1.0 : 1.0, along.y()),
                       ValueLabel(sum, d.format), colour);
    }
}

void PaintGivenTotal(const DiagramPainter& d, const Phasor& total) {
    const QColor colour = ColourOf(total.quantity, d.colours);
    DrawArrow(d.painter, d.Origin(), d.At(total.tip), colour, 3.0, false);
    const QPointF along = Direction(total.tip);
    d.labels.Place(d.At(total.tip), QPointF(along.x() < -0.3 ? -1.0 : 1.0, along.y() - 0.5),
                   ValueLabel(total, d.format), colour);
}

// The total as the student typed it, where it is not the right one.
void PaintTypedTotal(const DiagramPainter& d, const Phasor& typed,
                     const std::optional<Phasor>& rightSum) {
    if (rightSum && !Differs(typed.magnitude, rightSum->magnitude) &&
        !Differs(typed.angleDegrees, rightSum->angleDegrees)) {
        return;
    }
    const QColor colour = ColourOf(typed.quantity, d.colours);
    DrawArrow(d.painter, d.Origin(), d.At(typed.tip), colour, 1.5, true);
    d.labels.Place(d.At(typed.tip), Direction(typed.tip), StudentLabel(typed, d.format), colour);
}

// The arc from the reference to the sum, carrying θ's symbol; the value and what it means
// stand above the diagram.
void PaintThetaArc(const DiagramPainter& d, const Phasor& sum) {
    const double sumAngle = sum.angleDegrees;
    if (std::abs(sumAngle) <= 0.01) {
        return;
    }
    const double scale = d.scale.map.scale;
    const double radius = std::clamp(0.35 * sum.magnitude * scale, 18.0, 70.0);
    const QPointF origin = d.Origin();
    d.painter.setPen(QPen(d.colours.text, 1.2));
    d.painter.drawArc(QRectF(origin.x() - radius, origin.y() - radius, 2 * radius, 2 * radius), 0,
                      static_cast<int>(std::lround(sumAngle * 16.0)));
    const double middle = sumAngle / 2.0 / kDegreesPerRadian;
    const Point at{(radius + 4.0) / scale * std::cos(middle),
                   (radius + 4.0) / scale * std::sin(middle)};
    d.labels.Place(d.At(at), QPointF(1.0, 0.0), QStringLiteral("\u03B8"), d.colours.text);
}

// Every phasor's line as it is drawn, known before any label is placed, so that no label is
// put across a phasor drawn after it.
std::vector<QLineF> PhasorLines(const DrawnPhasors& drawable, const Scale& scale) {
    std::vector<QLineF> lines;
    for (const Point& tip : DrawnTips(drawable, scale.referenceLength)) {
        lines.emplace_back(scale.Origin(), scale(tip));
    }
    return lines;
}

// The widest pen of a phasor with the arrowhead's half width on either side.
constexpr double kPhasorLineWidth = 6.0;
// A dotted guide's pen, with a pixel to spare on either side.
constexpr double kGuideLineWidth = 3.0;

// The dotted guides from each sum's tip to the axes, which PaintSum draws: no label may stand
// across them either.
std::vector<QLineF> SumGuides(const DrawnPhasors& drawable, const Scale& scale) {
    const double axis = scale.Origin().y();
    std::vector<QLineF> guides;
    for (const std::optional<Phasor>* sum :
         {&drawable.right.sum, drawable.student ? &drawable.student->sum : nullptr}) {
        if (sum == nullptr || !*sum) {
            continue;
        }
        for (const QLineF& guide : GuidesTo(scale, (*sum)->tip)) {
            // A sum on an axis has no guide of its own: what is drawn there is the axis.
            const bool onAxis =
                std::abs(guide.y1() - axis) < 0.5 && std::abs(guide.y2() - axis) < 0.5;
            if (guide.length() >= 1.0 && !onAxis) {
                guides.push_back(guide);
            }
        }
    }
    return guides;
}

void PaintDiagram(QPainter& painter, const QRectF& whole, const PhasorScene& scene,
                  const DrawnPhasors& drawable, const Colours& colours, const NumberFormat& format,
                  std::vector<QRectF>& texts, std::vector<QLineF>& phasorLines) {
    const PhasorDiagram& right = drawable.right;
    const bool showTheta = right.thetaDegrees && right.relation && right.sum;
    const QRectF area =
        showTheta ? PaintThetaCaption(painter, whole, scene, right, colours, format, texts) : whole;
    const Scale scale = ScaleFor(drawable, area, QFontMetricsF(painter.font()));
    // The reference axis.
    DrawGuide(painter, QPointF(area.left(), scale.map.origin.y),
              QPointF(area.right(), scale.map.origin.y), colours.grid);

    LabelPlacer labels(painter, area);
    for (const QLineF& line : PhasorLines(drawable, scale)) {
        labels.AvoidLine(line, kPhasorLineWidth);
        phasorLines.push_back(line);
    }
    for (const QLineF& guide : SumGuides(drawable, scale)) {
        labels.AvoidLine(guide, kGuideLineWidth);
        phasorLines.push_back(guide);
    }
    const DiagramPainter d{painter, labels, scale, colours, format};
    if (right.referencePhasor) {
        PaintReference(d, *right.referencePhasor);
    }
    PaintRightComponents(d, right);
    if (right.sum) {
        PaintSum(d, *right.sum, false);
    }
    if (drawable.givenTotal) {
        PaintGivenTotal(d, *drawable.givenTotal);
    }
    if (drawable.student) {
        PaintStudentComponents(d, *drawable.student, right);
        if (drawable.student->sum) {
            PaintSum(d, *drawable.student->sum, true);
        }
    }
    if (drawable.typedTotal) {
        PaintTypedTotal(d, *drawable.typedTotal, right.sum);
    }
    if (showTheta) {
        PaintThetaArc(d, *right.sum);
    }
    texts.insert(texts.end(), labels.taken().begin(), labels.taken().end());
}

// The frame of the waves: two periods long, with the middle line as the time axis.
struct WaveFrame {
    QRectF area;
    QRectF frame;
    double nameWidth = 0.0;
    double Middle() const { return frame.center().y(); }
};

WaveFrame WaveFrameIn(const QRectF& area, const QFontMetricsF& metrics) {
    WaveFrame waves;
    waves.area = area;
    waves.nameWidth = metrics.horizontalAdvance(QStringLiteral("v(t) ")) + 4.0;
    waves.frame = QRectF(area.left() + waves.nameWidth, area.top(), area.width() - waves.nameWidth,
                         std::max(10.0, area.height() - metrics.height() - 2.0));
    return waves;
}

// The time axis with its marks at 0, T and 2T.
void PaintTimeAxis(QPainter& painter, LabelPlacer& labels, const WaveFrame& waves,
                   const Colours& colours, const QFontMetricsF& metrics) {
    const QRectF& frame = waves.frame;
    DrawGuide(painter, QPointF(frame.left(), waves.Middle()),
              QPointF(frame.right(), waves.Middle()), colours.grid, Qt::SolidLine);
    const std::array<QString, 3> marks = {QStringLiteral("0"), QStringLiteral("T"),
                                          QStringLiteral("2T")};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double x = frame.left() + frame.width() * static_cast<double>(i) / 2.0;
        DrawGuide(painter, QPointF(x, frame.top()), QPointF(x, frame.bottom()), colours.grid);
        labels.Place(QPointF(x, waves.area.bottom() - metrics.height() / 2.0), QPointF(0.0, 0.0),
                     marks[i], colours.text);
    }
}

// One wave in a unit of its own, its peaks at the share of the frame's half height.
void PaintWave(QPainter& painter, LabelPlacer& labels, const WaveFrame& waves,
               const std::vector<Point>& wave, double share, const QColor& colour,
               const QString& name) {
    if (wave.empty()) {
        return;
    }
    double amplitude = 0.0;
    for (const Point& p : wave) {
        amplitude = std::max(amplitude, std::abs(p.y));
    }
    const double span = wave.back().x - wave.front().x;
    if (!(amplitude > 0.0) || !std::isfinite(amplitude) || !(span > 0.0) || !std::isfinite(span)) {
        return;
    }
    const QRectF& frame = waves.frame;
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(wave.size()));
    for (const Point& p : wave) {
        line << QPointF(frame.left() + (p.x - wave.front().x) / span * frame.width(),
                        waves.Middle() - p.y / amplitude * share * frame.height() / 2.0);
    }
    // Two pixels wide as three thin lines side by side: a wide antialiased stroke costs four
    // times as much, and the waves are redrawn at every press.
    painter.setPen(QPen(colour, 1.0));
    for (const QPointF& shift : {QPointF(0.0, 0.0), QPointF(0.0, 1.0), QPointF(1.0, 0.0)}) {
        painter.drawPolyline(line.translated(shift));
    }
    labels.Place(QPointF(waves.area.left() + waves.nameWidth / 2.0,
                         waves.Middle() - share * frame.height() / 2.0),
                 QPointF(0.0, 0.0), name, colour);
}

void PaintWaves(QPainter& painter, const QRectF& area, const PhasorDiagram& right,
                const Colours& colours, std::vector<QRectF>& texts) {
    const QFontMetricsF metrics(painter.font());
    const WaveFrame waves = WaveFrameIn(area, metrics);
    LabelPlacer labels(painter, area);
    PaintTimeAxis(painter, labels, waves, colours, metrics);
    // Each wave has its own unit; the voltage fills more of the height, so the two part.
    PaintWave(painter, labels, waves, right.voltageWave, 0.9, colours.voltage,
              QStringLiteral("v(t)"));
    PaintWave(painter, labels, waves, right.currentWave, 0.55, colours.current,
              QStringLiteral("i(t)"));
    texts.insert(texts.end(), labels.taken().begin(), labels.taken().end());
}

// Before a check: which phasors and waves the givens put in the drawing.
QString GivensNote(const DrawnPhasors& drawable) {
    QStringList drawn;
    for (const std::string_view symbol : GivenSymbols(drawable)) {
        drawn << QString::fromLatin1(symbol.data(), static_cast<qsizetype>(symbol.size()));
    }
    if (drawn.isEmpty()) {
        return QCoreApplication::translate("TfPhasors",
                                           "The given values fix no phasor before the check.");
    }
    return QCoreApplication::translate("TfPhasors", "Drawn from the given values: %1.")
        .arg(drawn.join(QStringLiteral(", ")));
}

// What the notes above the drawing say, one a line.
QStringList NotesOf(const PhasorScene& scene, const DrawnPhasors& drawable,
                    const NumberFormat& format) {
    QStringList notes;
    if (!scene.solutionShown) {
        notes << GivensNote(drawable);
    } else if (AnyDashed(drawable)) {
        notes << QCoreApplication::translate("TfPhasors",
                                             "Solid: the right values. Dashed: your values.");
    }
    if (!drawable.notDrawn.empty()) {
        QStringList named;
        for (const Phasor& phasor : drawable.notDrawn) {
            named << StudentLabel(phasor, format);
        }
        notes << QCoreApplication::translate("TfPhasors", "Too large to draw: %1")
                     .arg(named.join(QStringLiteral(", ")));
    }
    return notes;
}

// The notes above the drawing, one a line; what is left below them.
QRectF PaintNotes(QPainter& painter, const QRectF& inner, const PhasorScene& scene,
                  const DrawnPhasors& drawable, const Colours& colours, const NumberFormat& format,
                  std::vector<QRectF>& texts) {
    const QStringList notes = NotesOf(scene, drawable, format);
    const QFontMetricsF metrics(painter.font());
    double top = inner.top();
    painter.setPen(colours.text);
    for (const QString& note : notes) {
        const QString shown = metrics.elidedText(note, Qt::ElideRight, inner.width());
        const QRectF box(inner.left(), top, metrics.horizontalAdvance(shown) + 2.0,
                         metrics.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, shown);
        texts.push_back(box);
        top += metrics.height() + 4.0;
    }
    QRectF rest = inner;
    rest.setTop(top);
    return rest;
}

struct Areas {
    QRectF diagram;
    QRectF waves;
};

Areas Split(const QRectF& inner) {
    const double top = inner.top();
    const double rest = inner.height();
    Areas areas;
    if (inner.width() >= 1.6 * rest) {
        // A wide, low window: the diagram and the waves side by side.
        const double diagramWidth = std::round(inner.width() * 0.62);
        areas.diagram = QRectF(inner.left(), top, diagramWidth, rest);
        areas.waves = QRectF(areas.diagram.right() + 16.0, top,
                             inner.right() - areas.diagram.right() - 16.0, rest);
    } else {
        const double waveHeight = std::max(60.0, rest * 0.3);
        areas.diagram =
            QRectF(inner.left(), top, inner.width(), std::max(40.0, rest - waveHeight - 10.0));
        areas.waves = QRectF(inner.left(), areas.diagram.bottom() + 10.0, inner.width(),
                             inner.bottom() - areas.diagram.bottom() - 10.0);
    }
    return areas;
}

} // namespace

QStringList PhasorNotes(const PhasorScene& scene, const NumberFormat& format) {
    return NotesOf(scene, DrawnPhasorsOf(scene), format);
}

QColor PhasorColour(Quantity q, const QPalette& palette) {
    return ColourOf(q, ColoursOf(palette));
}

std::vector<QRectF> PaintPhasors(QPainter& painter, const QRect& area, const PhasorScene& scene,
                                 const QPalette& palette, const NumberFormat& format,
                                 std::vector<QLineF>* phasorLines) {
    const Colours colours = ColoursOf(palette);
    std::vector<QRectF> texts;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, colours.base);

    const DrawnPhasors drawable = DrawnPhasorsOf(scene);
    const QRectF inner = QRectF(area).adjusted(10, 8, -10, -8);
    const Areas areas = Split(PaintNotes(painter, inner, scene, drawable, colours, format, texts));
    std::vector<QLineF> lines;
    PaintDiagram(painter, areas.diagram, scene, drawable, colours, format, texts, lines);
    if (phasorLines != nullptr) {
        *phasorLines = std::move(lines);
    }
    PaintWaves(painter, areas.waves, drawable.right, colours, texts);
    painter.restore();
    return texts;
}

QImage RenderPhasorPicture(const PhasorScene& scene, QSize size, const QPalette& palette,
                           const NumberFormat& format, const QStringList& caption) {
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics = QPainter(&probe).fontMetrics();
    const int captionHeight =
        caption.isEmpty() ? 0 : static_cast<int>(caption.size()) * metrics.height() + 12;
    QImage picture(QSize(size.width(), size.height() + captionHeight),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(palette.color(QPalette::Base));
    QPainter painter(&picture);
    if (captionHeight > 0) {
        // The heading and the givens, so that the picture says which exercise it shows.
        painter.setPen(palette.color(QPalette::Text));
        int y = 6;
        for (const QString& line : caption) {
            painter.drawText(QRect(10, y, size.width() - 20, metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(line, Qt::ElideRight, size.width() - 20));
            y += metrics.height();
        }
    }
    PaintPhasors(painter, QRect(QPoint(0, captionHeight), size), scene, palette, format);
    return picture;
}

void SavePhasorPicture(const QImage& picture, const QString& path) {
    SavePngFile(picture, path);
}

} // namespace phasorama

PhasorCanvas::PhasorCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhasorCanvas::SetScene(phasorama::PhasorScene scene) {
    scene_ = std::move(scene);
    stale_ = true;
    update();
}

QImage PhasorCanvas::Picture(const QStringList& caption) const {
    return phasorama::RenderPhasorPicture(scene_, size(), palette(), phasorama::NumberFormatOf(),
                                          caption);
}

void PhasorCanvas::paintEvent(QPaintEvent* /*event*/) {
    // The drawing changes only with the scene, the size or the palette; a window passing over
    // the canvas or uncovering it costs a copy, not a new drawing. The buffer is kept while
    // the size stays, so that a press does not allocate two megabytes anew.
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.size() != size() * ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        stale_ = true;
    }
    if (stale_ || drawnPalette_ != palette()) {
        QPainter painter(&drawn_);
        labels_ = phasorama::PaintPhasors(painter, rect(), scene_, palette(),
                                          phasorama::NumberFormatOf());
        drawnPalette_ = palette();
        stale_ = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_);
}
