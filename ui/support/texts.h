// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the main window writes at run time, each through Qt's translation. The captions,
// hints and menu items laid out in the .ui files are translated by the layout itself.
#pragma once

#include "phasorama/mistakes.h"
#include "phasorama/model.h"
#include "phasorama/session.h"

#include <QString>
#include <QStringList>

namespace phasorama::texts {

// The main button's caption in each step of the cycle.
QString StepCaption(Step step);

// As the phase list names it: "in phase", "leads", "lags".
QString PhaseName(PhaseRelation phase);
QString KindName(CircuitKind kind);
// The Circuits menu's item of the kind, "&" before its key letter, and the same without it, as
// the statistics name the kind's row.
QString KindMenuItem(CircuitKind kind);
QString KindRowName(CircuitKind kind);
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
// Where the exact solution differs from the corrected value, which follows from the stated
// values as shown.
QString ExactValueNote(const QString& exactValue);
// Why a wrong entry is kept: it follows from the slip before it, and what it is with the right
// input.
QString CarriedNote(const QString& entry, const QString& fromCaption, const QString& fromEntry,
                    const QString& rightValue);

// The unit of a quantity as a word, for what a screen reader speaks: "ohms", "degrees".
QString UnitWord(Quantity q);
// "Ω", "µF": the unit as written after a value.
QString UnitSymbol(Quantity q);
// A box's quantity as its caption names it: "VS", "f", "θ".
QString BoxCaption(Quantity q);
// The hint of a quantity's box, with its unit symbol: "Resistance (Ω)".
QString QuantityHint(Quantity q);
// The quantity's row of the statistics, the worksheet and the report: its caption and its hint,
// "Z — Total impedance (Ω)".
QString QuantityRowName(Quantity q);

// What a screen reader hears of a new exercise and at the repeat key: the heading and the
// given values ("f = 50 hertz"), each given as the window shows it.
QString GivenValue(const QString& caption, const QString& value, const QString& unitWord);
QString ExerciseSpoken(const QString& heading, const QStringList& givens);

// A box's caption as a screen reader should say it: the letters of "XL" apart ("X L"), since a
// speech synthesizer reads "IR" as a word and German "XL" as a Roman forty; θ by its name.
QString SpokenCaption(Quantity q);
// A text written for the eye, made for the ear: the captions spelled as SpokenCaption does,
// "·" as "times", "√" as "square root of", "²" as "squared", " / " and " - " as words, the supply's
// "140·sin(628t)" as "140 times sine of 628 t", and "Ω" as "ohms".
QString SpokenText(QString text);

// The boxes carried forward from one wrong box.
struct CarriedGroup {
    Quantity from = Quantity::VS;
    QList<Quantity> boxes;
};

// What a screen reader hears after a check: the verdict, which boxes were corrected, which
// were carried forward from which slip, and the phase relation chosen against the right one.
QString VerdictSpoken(bool allRight, const QList<Quantity>& corrected,
                      const QList<CarriedGroup>& carried, PhaseRelation chosen,
                      PhaseRelation right);
// The phase list's accessible description after a check found its choice wrong.
QString PhaseMarkedWrong(PhaseRelation chosen, PhaseRelation right);
// What the main button does after View results was switched: "The button now reads View."
QString ButtonNowReads(const QString& caption);
// A solution shown for an exercise that was not checked, which counts nothing.
QString SolutionNotCounted();
// The mode that F2 adds to the exercise while view mode is on.
QString ViewModeIsOn();
// A checkable menu item after a toggle: "Series RLC: on."
QString ToggledItem(const QString& item, bool on);
// After Save report has written the file.
QString ReportSaved(const QString& fileName);
// No box is left to go to after a check, or there was no check.
QString NoCorrectedBox();
// The score as the score row shows it: nothing yet, the questions alone, or all three.
QString ScoreSpoken(const QString& questions, const QString& correct, const QString& success);

// The help window's caption for each help command.
QString ElectronicsHelpCaption();
QString ProgramHelpCaption();

// The question before a test with answered questions is given up, and its button that saves.
QString UnsavedTitle();
QString UnsavedQuestion(int questions);
QString SaveReportButton();
// Why the exercise's kind was drawn under weak-spot practice.
QString DrawReasonLine(const KindDrawReason& reason);
QString ForgetProgressTitle();
QString ForgetProgressQuestion();
QString ProgressProblemTitle();

} // namespace phasorama::texts
