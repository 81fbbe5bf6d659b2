// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

#include "locale_format.h"
#include "phasorama_version.h"
#include "qstring_of.h"

#include "phasorama/kinds.h"

#include <QByteArray>
#include <QCoreApplication>

#include <array>

namespace phasorama::texts {

namespace {

// The context under which the window's own texts are translated, the one its layout uses.
constexpr const char* kWindow = "TfKelvane";

constexpr std::array<const char*, kStepCount> kStepCaptions = {
    QT_TRANSLATE_NOOP("TfKelvane", "Start"),
    QT_TRANSLATE_NOOP("TfKelvane", "Check"),
    QT_TRANSLATE_NOOP("TfKelvane", "View"),
    QT_TRANSLATE_NOOP("TfKelvane", "Next"),
};

// The engine's tables hold their texts as views; the catalogue is searched by the whole text.
QString TranslateTableText(const char* context, std::string_view text) {
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

// As Qt shows an item's text where it has no room for its key letter: "&&" is a plain "&".
QString WithoutKeyLetter(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

} // namespace

QString UnitWord(Quantity q) {
    // The quantity table marks its unit words for the window's context.
    return TranslateTableText(kWindow, QuantityInfoOf(q).unit.words);
}

QString UnitSymbol(Quantity q) {
    return QStringOf(QuantityInfoOf(q).unit.symbol);
}

QString BoxCaption(Quantity q) {
    return QStringOf(QuantityInfoOf(q).caption);
}

QString QuantityHint(Quantity q) {
    // The quantity table marks its hints for the window's context, whose layout shows them.
    return TranslateTableText(kWindow, QuantityInfoOf(q).hint);
}

QString QuantityRowName(Quantity q) {
    return QStringLiteral("%1 \u2014 %2").arg(BoxCaption(q), QuantityHint(q));
}

QString GivenValue(const QString& caption, const QString& value, const QString& unitWord) {
    return QCoreApplication::translate("TfKelvane", "%1 = %2 %3").arg(caption, value, unitWord);
}

QString ExerciseSpoken(const QString& heading, const QStringList& givens) {
    return QCoreApplication::translate("TfKelvane", "%1 Given: %2.")
        .arg(heading, givens.join(QCoreApplication::translate("TfKelvane", ", ")));
}

QString VerdictSpoken(bool allRight, int correctedBoxes, int carriedBoxes, bool phaseRight) {
    if (allRight) {
        return QCoreApplication::translate("TfKelvane", "Right. Every box and the phase relation "
                                                        "are right.");
    }
    // A count after a colon reads right for one box and for many, in every language.
    QString boxes =
        correctedBoxes == 0
            ? QCoreApplication::translate("TfKelvane", "No box corrected.")
            : QCoreApplication::translate("TfKelvane", "Boxes corrected: %1.").arg(correctedBoxes);
    if (carriedBoxes > 0) {
        // Kept as typed, since they follow rightly from a wrong box; the student should know
        // there is more to read than the corrections.
        boxes += QLatin1Char(' ') +
                 QCoreApplication::translate("TfKelvane", "Carried forward from a slip: %1.")
                     .arg(carriedBoxes);
    }
    const QString phase =
        phaseRight ? QCoreApplication::translate("TfKelvane", "The phase relation is right.")
                   : QCoreApplication::translate("TfKelvane", "The phase relation is wrong.");
    return QCoreApplication::translate("TfKelvane", "Wrong. %1 %2").arg(boxes, phase);
}

QString ScoreSpoken(const QString& questions, const QString& correct, const QString& success) {
    if (questions.isEmpty()) {
        return QCoreApplication::translate("TfKelvane", "No question answered yet.");
    }
    if (correct.isEmpty()) {
        return QCoreApplication::translate("TfKelvane", "Questions: %1.").arg(questions);
    }
    return QCoreApplication::translate("TfKelvane", "Questions: %1, correct: %2, success: %3.")
        .arg(questions, correct, success);
}

QString StepCaption(Step step) {
    return QCoreApplication::translate(kWindow, kStepCaptions.at(static_cast<std::size_t>(step)));
}

QString PhaseName(PhaseRelation phase) {
    // The items of the phase list, in the order of their values.
    static constexpr std::array<const char*, 3> kPhases = {
        QT_TRANSLATE_NOOP("TfKelvane", "in phase"),
        QT_TRANSLATE_NOOP("TfKelvane", "leads"),
        QT_TRANSLATE_NOOP("TfKelvane", "lags"),
    };
    return QCoreApplication::translate("TfKelvane", kPhases.at(static_cast<std::size_t>(phase)));
}

QString KindName(CircuitKind kind) {
    // The kind table's names are marked for the "CircuitKind" context.
    return TranslateTableText("CircuitKind", KindInfoOf(kind).name);
}

QString KindMenuItem(CircuitKind kind) {
    return TranslateTableText("CircuitKind", KindInfoOf(kind).menuItem);
}

QString KindRowName(CircuitKind kind) {
    return WithoutKeyLetter(KindMenuItem(kind));
}

QString MistakeSentence(const Mistake& mistake) {
    return WithLocaleNumbers(TranslateTableText("Mistake", mistake.sentence));
}

QString FormulaNote(const Formula& formula) {
    return QCoreApplication::translate("TfKelvane", "Formula: %1")
        .arg(WithLocaleNumbers(TranslateTableText("Formula", formula.text)));
}

QString ExactValueNote(const QString& exactValue) {
    return QCoreApplication::translate(
               "TfKelvane",
               "From the unrounded stated values the exact value is %1; the value above "
               "follows from the stated values as shown.")
        .arg(exactValue);
}

QString CarriedNote(const QString& entry, const QString& fromCaption, const QString& fromEntry,
                    const QString& rightValue) {
    return QCoreApplication::translate(
               "TfKelvane", "%1 follows rightly from your %2 = %3; with the right %2 it is %4.")
        .arg(entry, fromCaption, fromEntry, rightValue);
}

QString Heading(CircuitKind kind) {
    return QCoreApplication::translate("TfKelvane", "Phasorama: %1 circuit.")
        .arg(texts::KindName(kind));
}

QString PiNote(const QString& value) {
    return QCoreApplication::translate("TfKelvane", "π = %1").arg(value);
}

QString RmsFactorNote(const QString& value) {
    return QCoreApplication::translate("TfKelvane", "1 / √2 = %1").arg(value);
}

QString InvalidSettingsTitle() {
    return QCoreApplication::translate("TfKelvane", "Invalid settings");
}

QString NoKindSelected() {
    return QCoreApplication::translate("TfKelvane", "No circuit type selected!");
}

QString AboutTitle() {
    return QCoreApplication::translate("TfKelvane", "About \"Kelvane\"");
}

QString AboutText() {
    return QCoreApplication::translate("TfKelvane", "Phasorama: Electronics exercice generator.\n"
                                                    "Version %1")
        .arg(QString::fromLatin1(kVersion));
}

QString ElectronicsHelpCaption() {
    return QCoreApplication::translate("TfKelvane", "Phasorama - Electronics Help.");
}

QString ProgramHelpCaption() {
    return QCoreApplication::translate("TfKelvane", "Phasorama - Program Help.");
}

QString UnsavedTitle() {
    return QCoreApplication::translate("TfKelvane", "Unsaved answers");
}

QString UnsavedQuestion(int questions) {
    return QCoreApplication::translate("TfKelvane",
                                       "Answered questions not yet in a saved report: %1. Save a "
                                       "report before the test ends?")
        .arg(questions);
}

QString SaveReportButton() {
    return QCoreApplication::translate("TfKelvane", "Save report...");
}

} // namespace phasorama::texts
