// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phasor window as it follows the real main window through the cycle: only the givens
// before a check, the solution after it and in view mode, the student's own set dashed after
// a check with wrong entries; and the picture it saves.
#include "main/tfkelvane.h"
#include "phasors/phasor_canvas.h"
#include "phasors/tfphasors.h"
#include "ui_test_support.h"

#include "support/error_report.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

struct Part {
    Quantity quantity;
    double angleDegrees;
};

// Where each part of a circuit stands to its reference: along it, ahead by 90° or behind.
std::vector<Part> PartsOf(CircuitKind kind) {
    const std::vector<Part> series = {
        {Quantity::VR, 0.0}, {Quantity::VL, 90.0}, {Quantity::VC, -90.0}};
    const std::vector<Part> parallel = {
        {Quantity::IR, 0.0}, {Quantity::IL, -90.0}, {Quantity::IC, 90.0}};
    std::vector<Part> parts;
    for (const Part& part : kind == CircuitKind::ParallelRLC ? parallel : series) {
        if (KindHasQuantity(kind, part.quantity)) {
            parts.push_back(part);
        }
    }
    return parts;
}

bool Close(double a, double b, double relative) {
    return std::abs(a - b) <= relative * std::max({std::abs(a), std::abs(b), 1e-12});
}

const PhasorScene& SceneIn(const TfKelvane& window) {
    return window.phasorWindow()->canvas().scene();
}

void OnlyKind(TfKelvane& window, CircuitKind wanted) {
    for (const CircuitKind kind : kAllKinds) {
        if (kind != wanted) {
            KindItem(window, kind)->trigger();
        }
    }
    Press(window); // checks the first exercise, drawn among all kinds
    Press(window); // one of the wanted kind
}

// Every part at its place and of its solution's value, and the sum of them the total.
void ExpectWholeSolution(const PhasorDiagram& diagram, const Exercise& exercise) {
    const std::vector<Part> parts = PartsOf(exercise.kind);
    QCOMPARE(diagram.components.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Phasor& phasor = diagram.components[i];
        const double magnitude = exercise.solution[parts[i].quantity];
        const double radians = parts[i].angleDegrees / kDegreesPerRadian;
        QCOMPARE(phasor.quantity, parts[i].quantity);
        QCOMPARE(phasor.magnitude, magnitude);
        QVERIFY(std::abs(phasor.tip.x - magnitude * std::cos(radians)) <= 1e-9 * magnitude);
        QVERIFY(std::abs(phasor.tip.y - magnitude * std::sin(radians)) <= 1e-9 * magnitude);
    }
    const bool parallel = exercise.kind == CircuitKind::ParallelRLC;
    QVERIFY(diagram.sum);
    QVERIFY(Close(diagram.sum->magnitude, exercise.solution[parallel ? Quantity::I : Quantity::V],
                  1e-6));
    // The θ box of an RC or C circuit asks for the angle's size alone.
    QVERIFY(diagram.thetaDegrees && diagram.relation);
    QVERIFY(std::abs(std::abs(*diagram.thetaDegrees) - std::abs(exercise.solution[Quantity::P])) <
            1e-6);
    QCOMPARE(*diagram.relation, exercise.phase);
}

} // namespace

class PhasorWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void followsTheCycle_data();
    void followsTheCycle();
    void savesThePictureAsPng();
};

void PhasorWindowTest::followsTheCycle_data() {
    QTest::addColumn<CircuitKind>("kind");
    for (const CircuitKind kind : kAllKinds) {
        QTest::addRow("%d", static_cast<int>(kind)) << kind;
    }
}

void PhasorWindowTest::followsTheCycle() {
    QFETCH(CircuitKind, kind);
    TfKelvane window(static_cast<std::uint32_t>(40 + static_cast<int>(kind)));
    OnlyKind(window, kind);
    QCOMPARE(window.phasorWindow(), nullptr); // nothing made until asked for
    QAction* const item = Item(window, "mOptionsPhasors");
    item->trigger();
    QVERIFY(window.phasorWindow()->isVisible());
    QVERIFY(item->isChecked());

    // Before a check: what the givens fix, nothing the student is to find.
    const Exercise exercise = window.exercise();
    const bool parallel = kind == CircuitKind::ParallelRLC;
    {
        const PhasorScene& scene = SceneIn(window);
        QCOMPARE(scene.exercise.solution, exercise.solution);
        QVERIFY(!scene.solutionShown);
        QVERIFY(scene.right.components.empty());
        QVERIFY(!scene.right.sum && !scene.right.thetaDegrees && !scene.right.enteredTotal);
        const bool voltageGiven = exercise.given[Quantity::VS];
        const bool currentGiven = exercise.given[Quantity::I];
        QCOMPARE(scene.right.referencePhasor.has_value(), parallel ? voltageGiven : currentGiven);
        QCOMPARE(scene.givenTotal.has_value(), parallel ? currentGiven : voltageGiven);
        QCOMPARE(!scene.right.voltageWave.empty(), voltageGiven);
        QCOMPARE(!scene.right.currentWave.empty(), currentGiven);
        QVERIFY(!scene.student);
    }

    // A check with the total half as large again: the student's set is drawn, and the total
    // as typed stands along the typed θ.
    EnterRightAnswers(window);
    const Quantity total = parallel ? Quantity::I : Quantity::V;
    const Quantity wrong = exercise.given[total] ? PartsOf(kind).front().quantity : total;
    const QString typed =
        QString::fromStdString(FormatResult(exercise.solution[wrong] * 1.5, NumberFormatOf()));
    Box(window, wrong)->setText(typed);
    Press(window);
    {
        const PhasorScene& scene = SceneIn(window);
        QVERIFY(scene.solutionShown);
        ExpectWholeSolution(scene.right, exercise);
        QVERIFY(scene.student);
        const double typedValue = typed.toDouble();
        if (wrong == total) {
            QVERIFY(scene.typedTotal);
            QCOMPARE(scene.typedTotal->magnitude, typedValue);
            // θ was typed right, to 4 decimals: the typed total points where the right one does.
            QVERIFY(std::abs(scene.typedTotal->angleDegrees - scene.right.sum->angleDegrees) <
                    1e-4);
            // The student's parts are the right ones, so their sum is the right total.
            QVERIFY(Close(scene.student->sum->magnitude, scene.right.sum->magnitude, 1e-4));
        } else {
            QCOMPARE(scene.student->components.front().magnitude, typedValue);
        }
    }

    // The next exercise shows its givens only again.
    Press(window);
    QVERIFY(!SceneIn(window).solutionShown);
    QVERIFY(!SceneIn(window).student);

    // View results fills in the whole solution, with no student's set.
    Item(window, "mOptionsView")->trigger();
    Press(window);
    QVERIFY(SceneIn(window).solutionShown);
    ExpectWholeSolution(SceneIn(window).right, window.exercise());
    QVERIFY(!SceneIn(window).student);
    Item(window, "mOptionsView")->trigger();

    // A check with every entry right draws no second set.
    Press(window);
    EnterRightAnswers(window);
    Press(window);
    QCOMPARE(window.score().correctCount, 1);
    QVERIFY(SceneIn(window).solutionShown);
    QVERIFY(!SceneIn(window).student);

    // Closed by the student, the menu's mark follows.
    window.phasorWindow()->close();
    QVERIFY(!item->isChecked());
}

void PhasorWindowTest::savesThePictureAsPng() {
    TfKelvane window(77);
    EnterRightAnswers(window);
    Press(window);
    const PhasorScene scene = SceneOf(window.exercise(), true, std::nullopt);
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(12, 34, 56));
    const QImage picture = RenderPhasorPicture(scene, QSize(400, 300), palette, NumberFormatOf());

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("phasors.png"));
    SavePhasorPicture(picture, path);
    QImage saved;
    QVERIFY(saved.load(path, "PNG"));
    QCOMPARE(saved.size(), QSize(400, 300));
    QCOMPARE(saved.pixelColor(0, 0), QColor(12, 34, 56));
    // The phasors and waves are drawn on the Base.
    int drawn = 0;
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            drawn += saved.pixelColor(x, y) != QColor(12, 34, 56) ? 1 : 0;
        }
    }
    QVERIFY2(drawn > 2000, qPrintable(QString::number(drawn)));

    QVERIFY_THROWS_EXCEPTION(
        ProgramError, SavePhasorPicture(picture, folder.filePath(QStringLiteral("no/such.png"))));
}

QTEST_MAIN(PhasorWindowTest)
#include "phasor_window_test.moc"
