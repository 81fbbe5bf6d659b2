// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/class_texts.h"

#include "support/texts.h"

#include <QCoreApplication>

namespace phasorama::texts {

// Words the exercise codes, circuit headings and report cells in the user's language. The
// functions keep no state: each picks a sentence for the value it is given and fills in its
// placeholders. The "ClassTexts" context serves messages and headings, while the verdicts use
// "Paper", the context shared with the report.
QString CodeProblemText(const CodeReading& reading, const QString& typed) {
    // Stays empty for a problem the switch does not list; the message then goes straight from its
    // first sentence to the advice on what to type.
    QString why;
    switch (reading.problem) {
    case CodeProblem::Empty:
        why = QCoreApplication::translate("ClassTexts", "No code was typed.");
        break;
    case CodeProblem::WrongLength:
        why = QCoreApplication::translate("ClassTexts", "A code has six characters.");
        break;
    case CodeProblem::UnknownCharacter:
        why = QCoreApplication::translate("ClassTexts",
                                          "\"%1\" is not part of a code: a code holds only the "
                                          "digits 2 to 9 and the letters other than I and O.")
                  .arg(QString::fromStdString(reading.refused));
        break;
    case CodeProblem::CheckFails:
        why = QCoreApplication::translate("ClassTexts",
                                          "A character is mistyped, or two are swapped.");
        break;
    case CodeProblem::NoKinds:
        why = QCoreApplication::translate("ClassTexts", "The code enables no circuit.");
        break;
    case CodeProblem::NumberTooLarge:
        // The limit is 2^32 - 1, the largest unsigned 32-bit number.
        why = QCoreApplication::translate("ClassTexts", "A number code is at most 4294967295.");
        break;
    case CodeProblem::Sign:
        why = QCoreApplication::translate("ClassTexts",
                                          "A code has no sign or hyphen before or after it.");
        break;
    }
    // What was typed and the reason are filled in by one arg call, so a typed "%2" appears as it
    // is instead of being replaced by the reason.
    return QCoreApplication::translate("ClassTexts", "\"%1\" is not an exercise code. %2\nType the "
                                                     "six characters, such as K7M2QL, or a number.")
        .arg(QString::fromStdString(QuotedForMessage(typed.toStdString())), why);
}

// When holds is false the code is still shown, with a note that the circuits have changed since.
QString CodeLine(const ExerciseCode& code, bool holds) {
    const QString text = QString::fromStdString(CodeText(code));
    if (holds) {
        return QCoreApplication::translate("ClassTexts", "Code: %1").arg(text);
    }
    return QCoreApplication::translate("ClassTexts", "Code: %1 (circuits changed since)").arg(text);
}

QString TitleWithCode(const QString& title, const ExerciseCode& code) {
    // A single arg call again, so that a percent sign and digit in the title cannot take the place
    // of the code.
    return QCoreApplication::translate("ClassTexts", "%1 - code %2")
        .arg(title, QString::fromStdString(CodeText(code)));
}

QString CircuitHeading(CircuitKind kind) {
    return QCoreApplication::translate("ClassTexts", "%1 circuit").arg(texts::KindName(kind));
}

// The report's words are read back by the marking in every language, so they keep the
// report's context.
QString VerdictName(BoxVerdict verdict) {
    switch (verdict) {
    case BoxVerdict::Given:
        return QCoreApplication::translate("Paper", "given");
    case BoxVerdict::Right:
        return QCoreApplication::translate("Paper", "right");
    case BoxVerdict::Wrong:
        return QCoreApplication::translate("Paper", "wrong");
    case BoxVerdict::CarriedForward:
        return QCoreApplication::translate("Paper", "carried forward");
    }
    // Reached only by a value without a case above; it gives an empty text.
    return {};
}

// Uses the same source words and context as VerdictName, so both give the same translation.
// Changing one alone would let the report's words drift apart.
QString RightOrWrongName(bool right) {
    return right ? QCoreApplication::translate("Paper", "right")
                 : QCoreApplication::translate("Paper", "wrong");
}

QString MistakeCell(const ReportBox& box) {
    // The mistake is a pointer that may be null; the cell is then empty.
    return box.mistake != nullptr ? MistakeSentence(*box.mistake) : QString();
}

} // namespace phasorama::texts
