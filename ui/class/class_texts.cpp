// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_texts.h"

#include <QCoreApplication>

#include <array>

namespace phasorama::texts {

namespace {

// The hints of the main window's boxes, in Quantity order, under the window's own context so
// that they share its translations.
constexpr std::array<const char*, kQuantityCount> kHints = {
    QT_TRANSLATE_NOOP("TfKelvane", "AC supply voltage (V)"),
    QT_TRANSLATE_NOOP("TfKelvane", "AC supply frequency (Hz)"),
    QT_TRANSLATE_NOOP("TfKelvane", "AC supply period (s)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Resistance (Ω)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Inductance (H)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Capacitance (µF)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Inductive Reactance (Ω)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Capacitive Reactance (Ω)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Total impedance (Ω)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Conductance (S)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Inductive susceptance (S)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Capacitive susceptance (S)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Admittance (S)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Voltage across resistor (V)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Voltage across inductor (V)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Voltage across capacitor (V)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Total voltage (V)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Current through resistor (A)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Current through inductor (A)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Current through capacitor (A)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Total current (A)"),
    QT_TRANSLATE_NOOP("TfKelvane", "Phase angle (°)"),
};

constexpr std::array<const char*, 3> kPhases = {
    QT_TRANSLATE_NOOP("TfKelvane", "in phase"),
    QT_TRANSLATE_NOOP("TfKelvane", "leads"),
    QT_TRANSLATE_NOOP("TfKelvane", "lags"),
};

} // namespace

QString CodeProblemText(CodeProblem problem, const QString& typed) {
    QString why;
    switch (problem) {
    case CodeProblem::Empty:
        why = QCoreApplication::translate("ClassTexts", "No code was typed.");
        break;
    case CodeProblem::WrongLength:
        why = QCoreApplication::translate("ClassTexts", "A code has six characters.");
        break;
    case CodeProblem::UnknownCharacter:
        why = QCoreApplication::translate(
            "ClassTexts",
            "A code holds only the digits 2 to 9 and the letters other than I and O.");
        break;
    case CodeProblem::CheckFails:
        why = QCoreApplication::translate("ClassTexts",
                                          "A character is mistyped, or two are swapped.");
        break;
    case CodeProblem::NoKinds:
        why = QCoreApplication::translate("ClassTexts", "The code enables no circuit.");
        break;
    case CodeProblem::NumberTooLarge:
        why = QCoreApplication::translate("ClassTexts", "A number code is at most 4294967295.");
        break;
    }
    return QCoreApplication::translate("ClassTexts", "\"%1\" is not an exercise code. %2\nType the "
                                                     "six characters, such as K7M2QL, or a number.")
        .arg(typed, why);
}

QString CodeLine(const ExerciseCode& code, bool holds) {
    const QString text = QString::fromStdString(CodeText(code));
    if (holds) {
        return QCoreApplication::translate("ClassTexts", "Code: %1").arg(text);
    }
    return QCoreApplication::translate("ClassTexts", "Code: %1 (circuits changed since)").arg(text);
}

QString TitleWithCode(const QString& title, const ExerciseCode& code) {
    return QCoreApplication::translate("ClassTexts", "%1 - code %2")
        .arg(title, QString::fromStdString(CodeText(code)));
}

QString QuantitySymbol(Quantity q) {
    switch (q) {
    case Quantity::F:
        return QStringLiteral("f");
    case Quantity::P:
        return QStringLiteral("\u03B8");
    default: {
        const std::string_view name = QuantityName(q);
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    }
}

QString QuantityLabel(Quantity q) {
    return QStringLiteral("%1 \u2014 %2")
        .arg(QuantitySymbol(q), QCoreApplication::translate("TfKelvane", kHints.at(IndexOf(q))));
}

QString PhaseName(PhaseRelation phase) {
    return QCoreApplication::translate("TfKelvane", kPhases.at(static_cast<std::size_t>(phase)));
}

} // namespace phasorama::texts
