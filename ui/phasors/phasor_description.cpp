// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasors/phasor_description.h"

#include "support/texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace phasorama {

namespace {

// Turns a phasor scene into one run of plain sentences. DescribePhasors chooses the sentences from
// what the scene holds, DiagramSpoken words a whole set of phasors, and PhasorSpoken words one of
// them. Each number passes through Number with the caller's format, so magnitudes, angles and θ
// are rounded and written by the same rules.
QString Number(double value, const NumberFormat& format) {
    return QString::fromStdString(FormatResult(value, format));
}

// "V R = 98.98 volts at 0 degrees".
QString PhasorSpoken(const Phasor& phasor, const NumberFormat& format) {
    // The four texts go into one arg call, which fills the places in a single pass, so a percent
    // sign inside one text is not taken for a place.
    return QCoreApplication::translate("TfPhasors", "%1 = %2 %3 at %4 degrees")
        .arg(texts::SpokenCaption(phasor.quantity), Number(phasor.magnitude, format),
             texts::UnitWord(phasor.quantity), Number(phasor.angleDegrees, format));
}

// One set of phasors as a sentence: the reference, the components and their sum, then θ.
QString DiagramSpoken(const PhasorDiagram& diagram, const NumberFormat& format) {
    QStringList phasors;
    if (diagram.referencePhasor) {
        phasors << QCoreApplication::translate("TfPhasors", "reference %1")
                       .arg(PhasorSpoken(*diagram.referencePhasor, format));
    }
    for (const Phasor& component : diagram.components) {
        phasors << PhasorSpoken(component, format);
    }
    if (diagram.sum) {
        phasors << QCoreApplication::translate("TfPhasors", "their sum %1")
                       .arg(PhasorSpoken(*diagram.sum, format));
    }
    // Returning here also leaves θ out, so an angle is not read without a phasor.
    if (phasors.isEmpty()) {
        return QCoreApplication::translate("TfPhasors", "no phasor.");
    }
    QString spoken = phasors.join(QStringLiteral("; ")) + QLatin1Char('.');
    // Both the angle and the relation must be present. The sign is dropped because the relation's
    // words carry the direction: -30 is read as 30 degrees.
    if (diagram.thetaDegrees && diagram.relation) {
        spoken += QLatin1Char(' ') +
                  QCoreApplication::translate("TfPhasors", "Theta = %1 degrees, the current %2.")
                      .arg(Number(std::abs(*diagram.thetaDegrees), format),
                           texts::PhaseName(*diagram.relation));
    }
    return spoken;
}

} // namespace

QString DescribePhasors(const PhasorScene& scene, const NumberFormat& format) {
    QStringList sentences;
    // Both branches read the same set, scene.right; only the heading tells the listener whether it
    // is the solution or just the givens.
    if (scene.solutionShown) {
        sentences << QCoreApplication::translate("TfPhasors", "Right values: %1")
                         .arg(DiagramSpoken(scene.right, format));
    } else {
        sentences << QCoreApplication::translate("TfPhasors", "Given values only: %1")
                         .arg(DiagramSpoken(scene.right, format));
        if (scene.givenTotal) {
            sentences << QCoreApplication::translate("TfPhasors", "The givens state %1.")
                             .arg(PhasorSpoken(*scene.givenTotal, format));
        }
        // Nothing computed is drawn before a check, so that the diagram gives no answer away.
        sentences << QCoreApplication::translate("TfPhasors",
                                                 "The rest is drawn once the solution is shown.");
    }
    // Independent of the branch above, so the student's set can follow either heading. The typed
    // total is read only together with that set.
    if (scene.student) {
        sentences << QCoreApplication::translate("TfPhasors", "Your values, dashed: %1")
                         .arg(DiagramSpoken(*scene.student, format));
        if (scene.typedTotal) {
            sentences << QCoreApplication::translate("TfPhasors", "Your total as typed: %1.")
                             .arg(PhasorSpoken(*scene.typedTotal, format));
        }
    }
    return sentences.join(QLatin1Char(' '));
}

} // namespace phasorama
