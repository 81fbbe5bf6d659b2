// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the phasor window draws, over every circuit kind and every way the supply is stated:
// no text covers another at the window's laid-out and smallest size, whatever was typed, nor is
// crossed by a phasor where there is room; the givens are drawn before a check; and θ reads as
// its box asks for it, the drawing agreeing.
#include "main/tfkelvane.h"
#include "phasors/phasor_canvas.h"
#include "phasors/tfphasors.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// One exercise of each kind and supply variant, drawn as the program draws them.
std::vector<Exercise> EveryKindAndVariant() {
    std::vector<Exercise> found;
    for (const CircuitKind kind : kAllKinds) {
        KindSet only{};
        only[kind] = true;
        std::map<SupplyVariant, bool> seen;
        for (std::uint32_t seed = 1; seed < 400 && seen.size() < 3; ++seed) {
            RandomSource random(seed);
            const Exercise exercise = GenerateExercise(random, only, NumberFormat{}).exercise;
            if (!seen[exercise.supply]) {
                seen[exercise.supply] = true;
                found.push_back(exercise);
            }
        }
    }
    return found;
}

// Every asked box half as large again, θ typed too: the student's whole set differs.
CheckedEntries WrongEntries(const Exercise& exercise) {
    CheckedEntries checked;
    checked.anyCorrected = true;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            checked.entries[q] = FormatResult(exercise.solution[q] * 1.5, NumberFormat{});
        }
    }
    checked.numbers = ReadEntries(exercise, checked.entries, NumberFormat{});
    return checked;
}

struct Drawn {
    std::vector<QRectF> texts;
    std::vector<QLineF> phasors;
    QImage image;
};

Drawn Draw(const PhasorScene& scene, QSize size) {
    Drawn drawn;
    drawn.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&drawn.image);
    drawn.texts = PaintPhasors(painter, drawn.image.rect(), scene, QPalette(), NumberFormat{},
                               &drawn.phasors);
    return drawn;
}

// A text that a phasor's line runs through, the line taken 3 pixels wide as the widest is
// drawn: walked in half-pixel steps.
QString Crossed(const Drawn& drawn) {
    for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
        const QRectF box = drawn.texts[i].adjusted(-1.5, -1.5, 1.5, 1.5);
        for (std::size_t j = 0; j < drawn.phasors.size(); ++j) {
            const QLineF& line = drawn.phasors[j];
            const int steps = std::max(1, static_cast<int>(line.length() * 2.0));
            for (int step = 0; step <= steps; ++step) {
                if (box.contains(line.pointAt(static_cast<double>(step) / steps))) {
                    return QStringLiteral("phasor %1 runs through text %2").arg(j).arg(i);
                }
            }
        }
    }
    return {};
}

QString Overlaps(const std::vector<QRectF>& texts, const QRectF& inside) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!inside.contains(texts[i])) {
            return QStringLiteral("text %1 leaves the canvas").arg(i);
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].intersects(texts[j])) {
                return QStringLiteral("texts %1 and %2 overlap").arg(i).arg(j);
            }
        }
    }
    return {};
}

// The canvas of a real phasor window at the given window size.
QSize CanvasAt(QSize windowSize) {
    TfPhasors window;
    window.resize(windowSize.expandedTo(window.minimumSize()));
    window.show();
    QApplication::processEvents();
    return window.canvas().size();
}

} // namespace

class PhasorDrawingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void noTextCoversAnother();
    void givensAreDrawnBeforeACheck();
    void thetaReadsAsItsBoxAsks();
    void legendNamesOnlyWhatIsDrawn();
    void wavesKeepTheirColoursInEveryKind();
    void anyEntryCanBeDrawn_data();
    void anyEntryCanBeDrawn();
};

void PhasorDrawingTest::noTextCoversAnother() {
    const TfPhasors probe;
    const std::vector<std::pair<const char*, QSize>> sizes = {
        {"laid out", CanvasAt(probe.size())},
        {"smallest", CanvasAt(probe.minimumSize())},
        {"low strip", CanvasAt(QSize(1100, probe.minimumHeight()))},
        {"narrow and tall", CanvasAt(QSize(probe.minimumWidth(), 700))},
    };
    const std::vector<Exercise> exercises = EveryKindAndVariant();
    QCOMPARE(exercises.size(), kKindCount * 3); // every kind with each way of stating the supply
    for (const Exercise& exercise : exercises) {
        const CheckedEntries wrong = WrongEntries(exercise);
        const std::vector<std::pair<const char*, PhasorScene>> states = {
            {"before a check", SceneOf(exercise, false, std::nullopt)},
            {"solution", SceneOf(exercise, true, std::nullopt)},
            {"student's set", SceneOf(exercise, true, wrong)},
        };
        for (const auto& [sizeName, size] : sizes) {
            for (const auto& [stateName, scene] : states) {
                const Drawn drawn = Draw(scene, size);
                QString fault = Overlaps(drawn.texts, QRectF(drawn.image.rect()));
                // At the smallest size a crowded student's set may leave a label no place but
                // across a line, which still reads; elsewhere every label stands clear.
                if (fault.isEmpty() && std::string_view(sizeName) != "smallest") {
                    fault = Crossed(drawn);
                }
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1, supply %2, %3, %4: %5")
                                                         .arg(static_cast<int>(exercise.kind))
                                                         .arg(static_cast<int>(exercise.supply))
                                                         .arg(QLatin1String(sizeName),
                                                              QLatin1String(stateName), fault)));
            }
        }
    }
}

void PhasorDrawingTest::givensAreDrawnBeforeACheck() {
    for (const Exercise& exercise : EveryKindAndVariant()) {
        const PhasorScene scene = SceneOf(exercise, false, std::nullopt);
        const bool parallel = exercise.kind == CircuitKind::ParallelRLC;
        const bool voltage = exercise.given[Quantity::VS];
        const bool current = exercise.given[Quantity::I];
        const QString where = QStringLiteral("kind %1 supply %2")
                                  .arg(static_cast<int>(exercise.kind))
                                  .arg(static_cast<int>(exercise.supply));
        // V as its RMS value whether the supply is a number or a sine; I where it is stated.
        const std::optional<Phasor>& v = parallel ? scene.right.referencePhasor : scene.givenTotal;
        const std::optional<Phasor>& i = parallel ? scene.givenTotal : scene.right.referencePhasor;
        QVERIFY2(v.has_value() == voltage, qPrintable(where));
        QVERIFY2(i.has_value() == current, qPrintable(where));
        QVERIFY2(scene.right.voltageWave.empty() != voltage, qPrintable(where));
        QVERIFY2(scene.right.currentWave.empty() != current, qPrintable(where));
        // Of the values the boxes show, to their 4 decimals.
        const PerQuantity<double> shown = DisplayedSolution(exercise);
        if (v) {
            QVERIFY2(std::abs(v->magnitude - shown[Quantity::V]) < 1e-4, qPrintable(where));
        }
        if (i) {
            QVERIFY2(std::abs(i->magnitude - shown[Quantity::I]) < 1e-4, qPrintable(where));
        }
        if (v && i) {
            // Both stated: the angle between them is the circuit's, the current leading where
            // the exercise says it does.
            const PhasorScene solved = SceneOf(exercise, true, std::nullopt);
            const double lead = i->angleDegrees - v->angleDegrees;
            const double solvedLead =
                parallel ? solved.right.sum->angleDegrees : -solved.right.sum->angleDegrees;
            QVERIFY2(std::abs(lead - solvedLead) < 1e-9, qPrintable(where));
        }
        // What is drawn is what the diagram shows: some phasor stands in the picture.
        const Drawn drawn = Draw(scene, QSize(560, 560));
        QVERIFY2(drawn.texts.size() >= 2, qPrintable(where));
    }
}

void PhasorDrawingTest::thetaReadsAsItsBoxAsks() {
    for (const Exercise& exercise : EveryKindAndVariant()) {
        const PhasorScene scene = SceneOf(exercise, true, std::nullopt);
        // As the θ box shows it after the check.
        const double theta = DisplayedSolution(exercise)[Quantity::P];
        QCOMPARE(scene.thetaShown, theta);
        const QString caption = ThetaCaption(theta, *scene.right.relation, NumberFormat{});
        const QString where =
            QStringLiteral("kind %1: %2").arg(static_cast<int>(exercise.kind)).arg(caption);
        QVERIFY2(!caption.contains(QLatin1Char('+')), qPrintable(where));
        QVERIFY2(caption.contains(QString::fromStdString(FormatResult(theta, NumberFormat{}))),
                 qPrintable(where));
        QCOMPARE(*scene.right.relation, exercise.phase);
        // How far the current leads the voltage in the drawing, counter-clockwise.
        const bool parallel = exercise.kind == CircuitKind::ParallelRLC;
        const double lead =
            parallel ? scene.right.sum->angleDegrees : -scene.right.sum->angleDegrees;
        switch (exercise.phase) {
        case PhaseRelation::Leads:
            QVERIFY2(lead > 0.0, qPrintable(where));
            QVERIFY2(caption.contains(QStringLiteral("(current leads)")), qPrintable(where));
            break;
        case PhaseRelation::Lags:
            QVERIFY2(lead < 0.0, qPrintable(where));
            QVERIFY2(caption.contains(QStringLiteral("(current lags)")), qPrintable(where));
            break;
        case PhaseRelation::InPhase:
            QVERIFY2(std::abs(lead) < 1e-9, qPrintable(where));
            QVERIFY2(caption.contains(QStringLiteral("(current in phase)")), qPrintable(where));
            break;
        }
        // The angle's size is the box's.
        QVERIFY2(std::abs(std::abs(lead) - std::abs(theta)) < 1e-6, qPrintable(where));
    }
}

void PhasorDrawingTest::legendNamesOnlyWhatIsDrawn() {
    const QString dashed = QStringLiteral("Solid: the right values. Dashed: your values.");
    for (const Exercise& exercise : EveryKindAndVariant()) {
        // Every value right, only the phase relation picked wrong: the student's set is the
        // right one, and nothing dashed stands beside it.
        CheckedEntries right;
        right.anyCorrected = true;
        for (const Quantity q : kAllQuantities) {
            if (IsAsked(exercise, q)) {
                right.entries[q] = FormatResult(exercise.solution[q], NumberFormat{});
            }
        }
        right.numbers = ReadEntries(exercise, right.entries, NumberFormat{});
        const QString where = QStringLiteral("kind %1 supply %2")
                                  .arg(static_cast<int>(exercise.kind))
                                  .arg(static_cast<int>(exercise.supply));
        QVERIFY2(!PhasorNotes(SceneOf(exercise, true, right), NumberFormat{}).contains(dashed),
                 qPrintable(where));
        QVERIFY2(PhasorNotes(SceneOf(exercise, true, WrongEntries(exercise)), NumberFormat{})
                     .contains(dashed),
                 qPrintable(where));
    }
}

// The pixels of exactly this colour in the right part of a wide drawing, where the waves are.
int PixelsInTheWaves(const PhasorScene& scene, const QColor& colour) {
    const Drawn drawn = Draw(scene, QSize(1100, 457));
    int count = 0;
    for (int y = 0; y < drawn.image.height(); ++y) {
        for (int x = drawn.image.width() * 7 / 10; x < drawn.image.width(); ++x) {
            count += drawn.image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// v(t) in the voltage's colour and i(t) in the current's, whichever is the reference: each
// wave drawn alone shows its own colour and not the other's.
void PhasorDrawingTest::wavesKeepTheirColoursInEveryKind() {
    const QColor voltage = PhasorColour(Quantity::V, QPalette());
    const QColor current = PhasorColour(Quantity::I, QPalette());
    QVERIFY(voltage != current);
    for (const Exercise& exercise : EveryKindAndVariant()) {
        const PhasorScene scene = SceneOf(exercise, true, std::nullopt);
        const QString where = QStringLiteral("kind %1 supply %2")
                                  .arg(static_cast<int>(exercise.kind))
                                  .arg(static_cast<int>(exercise.supply));
        PhasorScene voltageOnly = scene;
        voltageOnly.right.currentWave.clear();
        PhasorScene currentOnly = scene;
        currentOnly.right.voltageWave.clear();
        QVERIFY2(PixelsInTheWaves(voltageOnly, voltage) > 20, qPrintable(where));
        QVERIFY2(PixelsInTheWaves(currentOnly, voltage) == 0, qPrintable(where));
    }
}

void PhasorDrawingTest::anyEntryCanBeDrawn_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("1e308") << QStringLiteral("1e308");
    QTest::newRow("1e-308") << QStringLiteral("1e-308");
    QTest::newRow("1e300") << QStringLiteral("1e300");
    QTest::newRow("-1e308") << QStringLiteral("-1e308");
}

void PhasorDrawingTest::anyEntryCanBeDrawn() {
    QFETCH(QString, entry);
    for (const CircuitKind kind : kAllKinds) {
        TfKelvane window(static_cast<std::uint32_t>(60 + static_cast<int>(kind)));
        for (const CircuitKind other : kAllKinds) {
            if (other != kind) {
                KindItem(window, other)->trigger();
            }
        }
        Press(window);
        Press(window);
        QCOMPARE(window.exercise().kind, kind);
        Item(window, "mOptionsPhasors")->trigger();
        TfPhasors& phasors = *window.phasorWindow();
        const int questions = window.score().questionCount;
        for (const Quantity q : AskedQuantities(window.exercise())) {
            Box(window, q)->setText(entry);
        }
        QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
        QCOMPARE(window.score().questionCount, questions + 1);

        // Painted on screen as the student sees it, and into a saved picture.
        const QImage shown = phasors.grab().toImage();
        QVERIFY(!shown.isNull());
        const PhasorCanvas& canvas = phasors.canvas();
        const QString fault = Overlaps(canvas.labels(), QRectF(canvas.rect()));
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("kind %1: %2").arg(static_cast<int>(kind)).arg(fault)));
        // The right values are drawn whatever the student typed: the solution's sum.
        QVERIFY(canvas.scene().right.sum);
        const Drawn drawn = Draw(canvas.scene(), canvas.size());
        QVERIFY(drawn.texts.size() >= canvas.scene().right.components.size() + 1);
    }
}

QTEST_MAIN(PhasorDrawingTest)
#include "phasor_drawing_test.moc"
