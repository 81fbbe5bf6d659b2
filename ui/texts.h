// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the main window writes at run time, each through Qt's translation. The captions,
// hints and menu items laid out in the .ui files are translated by the layout itself.
#pragma once

#include "phasorama/mistakes.h"
#include "phasorama/model.h"
#include "phasorama/session.h"

#include <QString>

namespace phasorama::texts {

// The main button's caption in each step of the cycle.
QString StepCaption(Step step);

QString KindName(CircuitKind kind);
// "Phasorama: series RLC circuit." and so on.
QString Heading(CircuitKind kind);

// The notes of the rounded constants the exercises use, with the values as the window writes
// every number ("3.14", "0,707").
QString PiNote(const QString& value);
QString RmsFactorNote(const QString& value);

// The box of a press with no circuit kind enabled.
QString InvalidSettingsTitle();
QString NoKindSelected();

QString AboutTitle();
// Two lines: what the program is, and its version as the build was configured with it.
QString AboutText();

// What a corrected box's tool tip adds: the sentence naming the mistake the entry matches, and
// the formula by which the box is found.
QString MistakeSentence(const Mistake& mistake);
QString FormulaNote(const Formula& formula);

// The help window's caption for each help command.
QString ElectronicsHelpCaption();
QString ProgramHelpCaption();

} // namespace phasorama::texts
