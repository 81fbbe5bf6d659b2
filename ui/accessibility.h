// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a check leaves for a screen reader as well as for the eye: each corrected box keeps
// what the student typed in its tool tip and accessible description, and the evaluation
// picture is named by the result. The next exercise takes all of it back.
#pragma once

#include "phasorama/engine.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace phasorama {

// Qt names a drop-down list by its current item on Linux. Here a list given an accessible
// name keeps it, and its item becomes its value. Installed before the first list is built.
void InstallNamedListAccessibility();

// Adds a line under the box's hint saying what was typed and what is right, and after it each
// line of the explanation (the mistake the entry shows, the formula of the box); called before
// the right value replaces the entry.
void NoteCorrection(QLineEdit& box, const QString& typed, const QString& right,
                    const QStringList& explanation = {});

// The box's hint as laid out, without the lines a check has added under it.
// Tells, in the box's tooltip and accessible description, why a wrong entry is kept: it
// follows rightly from a wrong entry before it.
void NoteCarriedForward(QLineEdit& box, const QString& note);

QString HintOf(const QLineEdit& box);

// Names the evaluation picture "Right" or "Wrong". The change of name is the one event a
// screen reader gets for the result: Qt's bridge to AT-SPI drops an Alert.
void AnnounceResult(QLabel& evaluation, bool allRight);

// Gives every box its hint alone again and the picture its laid-out name.
void ForgetCheck(const PerQuantity<QLineEdit*>& boxes, QLabel& evaluation);

} // namespace phasorama
