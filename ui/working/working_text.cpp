// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "working/working_text.h"

#include "support/error_report.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"
#include "support/texts.h"

#include <QByteArray>
#include <QCoreApplication>

#include <utility>

namespace phasorama {

namespace {

// For a text marked with QT_TRANSLATE_NOOP under this context.
QString Tr(const char* text) {
    return QCoreApplication::translate("Working", text);
}

// The formula table's texts are translated under its own context, by the whole text.
QString TranslatedFormula(const Formula& formula) {
    // translate expects a zero-terminated string, which data() and size() alone don't promise; the
    // QByteArray copy adds the zero and lives until the lookup is done.
    const QByteArray source(formula.text.data(), static_cast<qsizetype>(formula.text.size()));
    return QCoreApplication::translate("Formula", source.constData());
}

QString Unit(Quantity q) {
    return QStringOf(QuantityInfoOf(q).unit.symbol);
}

// A value with its unit as the eye reads it: "94.2 Ω", "32.5°".
QString WithUnit(const QString& value, Quantity q) {
    const QString unit = Unit(q);
    return unit == QStringLiteral("\u00B0") ? value + unit : value + QLatin1Char(' ') + unit;
}

QString WithUnitWord(const QString& value, Quantity q) {
    return value + QLatin1Char(' ') + texts::UnitWord(q);
}

QString Caption(Quantity q) {
    return QStringOf(QuantityInfoOf(q).caption);
}

QString PhaseSentence(PhaseRelation phase) {
    switch (phase) {
    case PhaseRelation::InPhase:
        return QCoreApplication::translate("Working", "The current is in phase with the voltage.");
    case PhaseRelation::Leads:
        return QCoreApplication::translate("Working", "The current leads the voltage.");
    case PhaseRelation::Lags:
        return QCoreApplication::translate("Working", "The current lags the voltage.");
    }
    // Reached only by a value outside the three cases; WorkingLines then ends with an empty line.
    return {};
}

} // namespace

// Reads from left to right in one pass. At each position the first table entry that matches wins,
// so an entry that begins with another one must stand above it. Minus, plus, equals and the
// division sign match only with a space on both sides: "a - -5" becomes "a minus -5", the sign of
// the number being kept.
QString FormulaInWords(const QString& typeset) {
    // Longest first, so that 10⁻⁶ is read before its minus and √( before √.
    const std::pair<QString, QString> words[] = {
        {QStringLiteral("10\u207B\u2076"),
         QCoreApplication::translate("Working", "10 to the power of minus 6")},
        {QStringLiteral("10\u2076"),
         QCoreApplication::translate("Working", "10 to the power of 6")},
        {QStringLiteral("\u221A("), QCoreApplication::translate("Working", "the square root of (")},
        {QStringLiteral("\u221A"), QCoreApplication::translate("Working", "the square root of ")},
        {QStringLiteral("\u00B2"),
         QLatin1Char(' ') + QCoreApplication::translate("Working", "squared")},
        {QStringLiteral(" \u00B7 "),
         QLatin1Char(' ') + QCoreApplication::translate("Working", "times") + QLatin1Char(' ')},
        {QStringLiteral("\u00B7"),
         QLatin1Char(' ') + QCoreApplication::translate("Working", "times") + QLatin1Char(' ')},
        {QStringLiteral(" / "), QLatin1Char(' ') +
                                    QCoreApplication::translate("Working", "divided by") +
                                    QLatin1Char(' ')},
        {QStringLiteral(" - "),
         QLatin1Char(' ') + QCoreApplication::translate("Working", "minus") + QLatin1Char(' ')},
        {QStringLiteral(" + "),
         QLatin1Char(' ') + QCoreApplication::translate("Working", "plus") + QLatin1Char(' ')},
        {QStringLiteral(" = "),
         QLatin1Char(' ') + QCoreApplication::translate("Working", "equals") + QLatin1Char(' ')},
        {QStringLiteral("arctan"), QCoreApplication::translate("Working", "arc tangent of ")},
        {QStringLiteral("\u03B8"), QCoreApplication::translate("Working", "theta")},
        {QStringLiteral("\u03C9"), QCoreApplication::translate("Working", "omega")},
        {QStringLiteral("\u00B0"),
         QLatin1Char(' ') + QCoreApplication::translate("Working", "degrees")},
    };
    QString spoken;
    qsizetype i = 0;
    while (i < typeset.size()) {
        bool replaced = false;
        for (const auto& [sign, word] : words) {
            if (QStringView(typeset).mid(i).startsWith(sign)) {
                spoken += word;
                // Steps over the whole sign in the source. The words put in are not searched
                // again, so a translation may itself contain a sign from the table.
                i += sign.size();
                replaced = true;
                break;
            }
        }
        // Letters, digits, brackets and whatever else the table lacks pass through unchanged.
        if (!replaced) {
            spoken += typeset[i];
            ++i;
        }
    }
    // Joins double spaces left by neighbouring replacements and trims both ends: "XL = " comes
    // back as "XL equals", so a caller that appends a value has to add the space itself.
    return spoken.simplified();
}

// Builds formula, numbers and result as one chain, joined by equals signs. The step's formula
// pointer is dereferenced unchecked, so it must be set.
WorkingLine StepLine(const WorkingStep& step, const NumberFormat& format) {
    const QString formula = WithLocaleNumbers(TranslatedFormula(*step.formula));
    const QString result = QString::fromStdString(step.result);
    // θ = 0° states its result already.
    if (step.withNumbers.empty() && step.formula->inputs == 0) {
        return {formula, FormulaInWords(formula)};
    }
    QString line = formula;
    const QString withNumbers = QString::fromStdString(
        PutInNumbers(formula.toStdString(), step.inputs, step.formula->inputs, format));
    // A box that copies another, as Z = R does, needs no line of numbers.
    if (!withNumbers.isEmpty() && withNumbers != result) {
        line += QStringLiteral(" = ") + withNumbers;
    }
    QString typeset = line + QStringLiteral(" = ") + WithUnit(result, step.quantity);
    // The result is added after the conversion because its unit is spoken as a word, not as a
    // symbol. "XL = 6.28 · 50" turns into "XL equals 6.28 times 50", then "equals", the result and
    // the unit word follow.
    QString spoken = FormulaInWords(line) + QLatin1Char(' ') +
                     QCoreApplication::translate("Working", "equals") + QLatin1Char(' ') +
                     WithUnitWord(result, step.quantity);
    if (step.fromWrittenNumbers) {
        const QString written = QString::fromStdString(*step.fromWrittenNumbers);
        // The macro only marks the literal for the translation tools; the lookup happens in Tr,
        // whose context must be the same "Working". One literal thus serves both versions.
        const char* note = QT_TRANSLATE_NOOP(
            "Working", "(from the numbers as written: %1, which counts as right too)");
        typeset += QLatin1Char(' ') + Tr(note).arg(WithUnit(written, step.quantity));
        spoken += QLatin1Char(' ') + Tr(note).arg(WithUnitWord(written, step.quantity));
    }
    return {typeset, spoken};
}

WorkingLine StepMarkLine(const WorkingStep& step, const NumberFormat& format) {
    // As the error box and the report show an entry: a paste of a megabyte is shortened, and
    // what cannot be seen is named.
    const QString typed = QString::fromStdString(step.entry);
    // The shortened form is for display only; the tests below use the text as typed.
    const QString entry = ShownEntry(typed, QString::fromStdString(format.groupSeparator));
    switch (step.mark) {
    case StepMark::Slip: {
        const QString text =
            typed.trimmed().isEmpty()
                ? QCoreApplication::translate("Working",
                                              "Your box was empty: here the working went astray.")
                : QCoreApplication::translate(
                      "Working", "Your entry %1 is wrong: here the working went astray.")
                      .arg(entry);
        return {text, text};
    }
    case StepMark::CarriedForward: {
        // The formula's right side with the student's own values put in.
        const QString withTheirs = QString::fromStdString(step.followedWithNumbers);
        const QString left = Caption(step.quantity) + QStringLiteral(" = ");
        // Avoids saying the same number twice: if Z copies R and the student typed 40 in both, the
        // line reads "Z = 40 Ω", not "Z = 40 = 40 Ω".
        const QString equation =
            withTheirs == typed.trimmed() ? left : left + withTheirs + QStringLiteral(" = ");
        const char* sentence =
            QT_TRANSLATE_NOOP("Working", "From your %1: %2, as you entered (carried forward).");
        // Both values go in with a single arg call, so a "%2" inside either of them is not
        // mistaken for a place marker.
        const QString typeset =
            Tr(sentence).arg(Caption(step.carriedFrom), equation + WithUnit(entry, step.quantity));
        // Only the equation is put into words; the student's entry is added afterwards as shown,
        // followed by the unit word.
        const QString spoken = Tr(sentence).arg(Caption(step.carriedFrom),
                                                FormulaInWords(equation) + QLatin1Char(' ') +
                                                    WithUnitWord(entry, step.quantity));
        return {typeset, spoken};
    }
    case StepMark::Unchecked:
    case StepMark::Right:
        break;
    }
    // An empty line tells WorkingLines that there is nothing to add below the step.
    return {};
}

std::vector<WorkingLine> WorkingLines(const Working& working, const NumberFormat& format) {
    std::vector<WorkingLine> lines;
    QStringList givens;
    QStringList givensSpoken;
    for (const WorkingGiven& given : working.givens) {
        const QString value = QString::fromStdString(given.value);
        givens << Caption(given.quantity) + QStringLiteral(" = ") + WithUnit(value, given.quantity);
        givensSpoken << Caption(given.quantity) + QLatin1Char(' ') +
                            QCoreApplication::translate("Working", "equals") + QLatin1Char(' ') +
                            WithUnitWord(value, given.quantity);
    }
    // Omega is kept apart from the list of givens and carries its unit in the text itself; when
    // empty it is left out.
    if (!working.omega.empty()) {
        const QString omega = QString::fromStdString(working.omega);
        givens << QStringLiteral("\u03C9 = %1 1/s").arg(omega);
        givensSpoken
            << QCoreApplication::translate("Working", "omega equals %1 per second").arg(omega);
    }
    lines.push_back(
        {QCoreApplication::translate("Working", "Given: %1").arg(givens.join(QStringLiteral(", "))),
         QCoreApplication::translate("Working", "Given: %1")
             .arg(givensSpoken.join(QStringLiteral(", ")))});
    // Counts steps, not lines. With three steps and a slip in the second, the result has six
    // lines: the givens, 1, 2, the mark, 3 and the phase relation.
    int number = 0;
    for (const WorkingStep& step : working.steps) {
        const WorkingLine line = StepLine(step, format);
        ++number;
        // The number goes in first and the text last: a percent sign with a digit in the text
        // would otherwise be taken for a marker by the next arg.
        lines.push_back({QStringLiteral("%1. %2").arg(number).arg(line.typeset),
                         QStringLiteral("%1. %2").arg(number).arg(line.spoken)});
        const WorkingLine mark = StepMarkLine(step, format);
        if (!mark.typeset.isEmpty()) {
            // The indent sets the mark under its step for the eye; the spoken version does without
            // it.
            lines.push_back({QStringLiteral("    ") + mark.typeset, mark.spoken});
        }
    }
    const QString phase = PhaseSentence(working.phase);
    lines.push_back({phase, phase});
    return lines;
}

} // namespace phasorama
