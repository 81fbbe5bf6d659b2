// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/texts.h"

#include "phasorama_version.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"

#include "phasorama/kinds.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace phasorama::texts {

namespace {

// The context under which the window's own texts are translated, the one its layout uses.
constexpr const char* kWindow = "TfKelvane";

// StepCaption indexes this by the step's value, so the order must be that of Step's values.
// QT_TRANSLATE_NOOP only marks the words for the catalogue; the lookup waits until StepCaption is
// called, when a translator can be installed.
constexpr std::array<const char*, kStepCount> kStepCaptions = {
    QT_TRANSLATE_NOOP("TfKelvane", "Start"),
    QT_TRANSLATE_NOOP("TfKelvane", "Check"),
    QT_TRANSLATE_NOOP("TfKelvane", "View"),
    QT_TRANSLATE_NOOP("TfKelvane", "Next"),
};

// The engine's tables hold their texts as views; the catalogue is searched by the whole text.
QString TranslateTableText(const char* context, std::string_view text) {
    // A view need not end in a null, and translate() reads a C string. The byte array copies
    // exactly the view's characters and adds the null.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

// As Qt shows an item's text where it has no room for its key letter: "&&" is a plain "&".
QString WithoutKeyLetter(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" gives way to the character after it: "&Series" becomes "Series", and "A && B"
        // becomes "A & B", since the second "&" is copied without being looked at again. An "&" at
        // the very end has nothing to mark and stays.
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

// Not translated, unlike the unit's word: the symbol is taken from the table as it stands.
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

// Both parts go in with one arg() call, which fills the markers in a single pass; with chained
// calls a "%2" inside the caption would be taken for the marker.
QString QuantityRowName(Quantity q) {
    return QStringLiteral("%1 \u2014 %2").arg(BoxCaption(q), QuantityHint(q));
}

// The order and the equals sign belong to the translatable text, so a catalogue can arrange the
// three parts as its language needs.
QString GivenValue(const QString& caption, const QString& value, const QString& unitWord) {
    return QCoreApplication::translate("TfKelvane", "%1 = %2 %3").arg(caption, value, unitWord);
}

// The heading brings its own full stop. With the givens "f = 50 hertz" and "R = 10 ohms" the end
// reads "Given: f = 50 hertz, R = 10 ohms." The separator is translated too, and is the same one
// SpokenList uses.
QString ExerciseSpoken(const QString& heading, const QStringList& givens) {
    return QCoreApplication::translate("TfKelvane", "%1 Given: %2.")
        .arg(heading, givens.join(QCoreApplication::translate("TfKelvane", ", ")));
}

QString SpokenCaption(Quantity q) {
    if (q == Quantity::P) {
        return QCoreApplication::translate("TfKelvane", "theta");
    }
    QString caption = BoxCaption(q);
    // A single letter is already said by its name, so only longer captions are spelled out.
    if (caption.size() < 2) {
        return caption;
    }
    QStringList letters;
    // as_const keeps the loop from detaching the shared string, which a range-for over a non-const
    // QString would do.
    for (const QChar letter : std::as_const(caption)) {
        letters << QString(letter);
    }
    return letters.join(QLatin1Char(' '));
}

namespace {

// Each caption of the table as a whole word, with the quantity it names. Whole words only, so
// that the letters of a longer word stay as they are. Made once: the captions are the
// table's, the same in every language.
const std::vector<std::pair<QRegularExpression, Quantity>>& CaptionWords() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and the patterns are compiled once.
    static const std::vector<std::pair<QRegularExpression, Quantity>> words = [] {
        std::vector<std::pair<QRegularExpression, Quantity>> made;
        for (const QuantityInfo& row : kQuantities) {
            const QString caption = QStringOf(row.caption);
            // SpokenCaption returns one-letter captions unchanged, so replacing them would do
            // nothing. Theta is the exception: one character, but spoken as a word.
            if (caption.size() < 2 && row.quantity != Quantity::P) {
                continue;
            }
            // Without the Unicode option, \b knows only ASCII word characters. Theta is not one of
            // them, so "\bθ\b" would fail to match a theta standing between spaces; it is searched
            // for without boundaries. For the others the boundaries let "XL" match in "XL = 5" but
            // not in "XLS".
            made.emplace_back(
                QRegularExpression(
                    row.quantity == Quantity::P
                        ? QRegularExpression::escape(caption)
                        : QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(caption))),
                row.quantity);
        }
        return made;
    }();
    return words;
}

// The products: a sine's argument and the dots between factors.
void SpeakProducts(QString& text) {
    // Must run before the plain dots are replaced, since the pattern needs the dot in front of
    // "sin". The group captures the number before "t", with either decimal sign: "628" in
    // "·sin(628t)".
    static const QRegularExpression sine(QStringLiteral("\u00b7\\s*sin\\(([0-9.,]+)t\\)"));
    // arg() puts the back reference \1 where the translation has its %1, and replace() then fills
    // it with the captured number. A catalogue can thus move the number within the phrase.
    text.replace(sine,
                 QLatin1Char(' ') + QCoreApplication::translate("TfKelvane", "times sine of %1 t")
                                        .arg(QStringLiteral("\\1")));
    // Dots with spaces go first and take their spaces along. Were the bare dots below replaced
    // first, "R · I" would end up with two spaces on each side of "times".
    text.replace(QStringLiteral(" \u00b7 "), QLatin1Char(' ') +
                                                 QCoreApplication::translate("TfKelvane", "times") +
                                                 QLatin1Char(' '));
    text.replace(QChar(0x00b7), QLatin1Char(' ') +
                                    QCoreApplication::translate("TfKelvane", "times") +
                                    QLatin1Char(' '));
}

// The microfarads' powers of ten, "10⁻⁶" and "10⁶": a synthesizer drops superscripts and says
// "ten".
void SpeakPowersOfTen(QString& text) {
    // The group holds the superscript minus, or is empty where the power is positive. Other
    // exponents are not matched.
    static const QRegularExpression power(QStringLiteral("10(\u207b?)\u2076"));
    // Searched afresh after each replacement, since the new words shift the positions behind them.
    // The loop ends because the spoken form no longer matches the pattern; a translation must not
    // write the power with superscripts again.
    for (QRegularExpressionMatch found = power.match(text); found.hasMatch();
         found = power.match(text)) {
        const QString spoken =
            found.captured(1).isEmpty()
                ? QCoreApplication::translate("TfKelvane", "10 to the power of 6")
                : QCoreApplication::translate("TfKelvane", "10 to the power of minus 6");
        // The positions come from the match on the text as it is before this change, so the words
        // must be chosen before it.
        text.replace(found.capturedStart(), found.capturedLength(), spoken);
    }
}

// Roots, ohms, squares, quotients and differences.
void SpeakSymbols(QString& text) {
    // Spaces after the sign are swallowed and one is put back, so "√2" and "√ 2" both become
    // "square root of 2".
    static const QRegularExpression root(QStringLiteral("\u221a\\s*"));
    text.replace(root,
                 QCoreApplication::translate("TfKelvane", "square root of") + QLatin1Char(' '));
    // This is the Greek capital omega, U+03A9. The separate ohm sign, U+2126, is another character
    // and is not matched, so texts passed here must use the Greek letter.
    text.replace(QChar(0x03a9), QCoreApplication::translate("TfKelvane", "ohms"));
    // Only a space in front is added, so that "R²)" becomes "R squared)" and what follows keeps
    // its own spacing.
    text.replace(QChar(0x00b2),
                 QLatin1Char(' ') + QCoreApplication::translate("TfKelvane", "squared"));
    // The spaces are part of what is searched for: a slash inside a unit, the sign of "-5" and a
    // hyphen within a word stay as they are.
    text.replace(QStringLiteral(" / "), QLatin1Char(' ') +
                                            QCoreApplication::translate("TfKelvane", "divided by") +
                                            QLatin1Char(' '));
    text.replace(QStringLiteral(" - "), QLatin1Char(' ') +
                                            QCoreApplication::translate("TfKelvane", "minus") +
                                            QLatin1Char(' '));
}

} // namespace

// Captions come first, while the text holds only what was passed in, so the words added by the
// later steps are never searched for captions. "Z = √(R² + XL²)" first gets "X L" and ends as "Z =
// square root of (R squared + X L squared)".
QString SpokenText(QString text) {
    for (const auto& [word, quantity] : CaptionWords()) {
        text.replace(word, SpokenCaption(quantity));
    }
    SpeakProducts(text);
    SpeakPowersOfTen(text);
    SpeakSymbols(text);
    return text;
}

namespace {

// Keeps the order of the boxes given. An empty list gives an empty text, so VerdictSpoken chooses
// another sentence when nothing was corrected.
QString SpokenList(const QList<Quantity>& boxes) {
    QStringList names;
    for (const Quantity q : boxes) {
        names << SpokenCaption(q);
    }
    return names.join(QCoreApplication::translate("TfKelvane", ", "));
}

} // namespace

// Joins up to three parts behind "Wrong.": corrections, one sentence for each carried group, and
// the phase relation. With XL corrected, Z carried from it, and "leads" chosen for "lags", it says
// "Wrong. Corrected: X L. Carried forward from your X L: Z. Phase relation: you chose leads, it
// lags."
QString VerdictSpoken(bool allRight, const QList<Quantity>& corrected,
                      const QList<CarriedGroup>& carried, PhaseRelation chosen,
                      PhaseRelation right) {
    // The other arguments are not looked at here, so the caller must count the phase relation into
    // allRight as well.
    if (allRight) {
        return QCoreApplication::translate("TfKelvane", "Right. Every box and the phase relation "
                                                        "are right.");
    }
    // Corrections can be missing in a wrong answer, as when only the phase relation is wrong; that
    // is said outright rather than left silent.
    QString boxes =
        corrected.isEmpty()
            ? QCoreApplication::translate("TfKelvane", "No box corrected.")
            : QCoreApplication::translate("TfKelvane", "Corrected: %1.").arg(SpokenList(corrected));
    // Kept as typed, since they follow rightly from a wrong box; the student should know
    // there is more to read than the corrections. The same words as at the box.
    for (const CarriedGroup& group : carried) {
        boxes += QLatin1Char(' ') +
                 QCoreApplication::translate("TfKelvane", "Carried forward from your %1: %2.")
                     .arg(SpokenCaption(group.from), SpokenList(group.boxes));
    }
    const QString phase =
        chosen == right
            ? QCoreApplication::translate("TfKelvane", "The phase relation is right.")
            : QCoreApplication::translate("TfKelvane", "Phase relation: you chose %1, it %2.")
                  .arg(PhaseName(chosen), PhaseName(right));
    return QCoreApplication::translate("TfKelvane", "Wrong. %1 %2").arg(boxes, phase);
}

// Does not compare the two, so it is for the caller to use it only when they differ.
QString PhaseMarkedWrong(PhaseRelation chosen, PhaseRelation right) {
    return QCoreApplication::translate("TfKelvane", "Marked wrong: you chose %1, the current %2.")
        .arg(PhaseName(chosen), PhaseName(right));
}

QString ButtonNowReads(const QString& caption) {
    return QCoreApplication::translate("TfKelvane", "The button now reads %1.").arg(caption);
}

QString SolutionNotCounted() {
    return QCoreApplication::translate("TfKelvane",
                                       "Solution shown; this exercise is not counted.");
}

QString ViewModeIsOn() {
    return QCoreApplication::translate("TfKelvane", "View results is on.");
}

// Two whole sentences instead of one with "on" or "off" put in, so each can be translated as its
// language needs.
QString ToggledItem(const QString& item, bool on) {
    return on ? QCoreApplication::translate("TfKelvane", "%1: on.").arg(item)
              : QCoreApplication::translate("TfKelvane", "%1: off.").arg(item);
}

QString ReportSaved(const QString& fileName) {
    return QCoreApplication::translate("TfKelvane", "Report saved as %1.").arg(fileName);
}

QString NoCorrectedBox() {
    return QCoreApplication::translate("TfKelvane", "No corrected box.");
}

// Which fields are empty decides the sentence, tested from the left: without questions the other
// two are ignored, and without a correct count the success is not read. The texts are spoken as
// passed, with no number formatted here.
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

// at() checks the index, so a step beyond the table throws std::out_of_range instead of reading
// past its end.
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

// The "&" is kept, for the menu to turn into the key letter.
QString KindMenuItem(CircuitKind kind) {
    return TranslateTableText("CircuitKind", KindInfoOf(kind).menuItem);
}

// Stripped after translation, because a translation may put its "&" before another letter.
QString KindRowName(CircuitKind kind) {
    return WithoutKeyLetter(KindMenuItem(kind));
}

// Translated first, then given the locale's numbers: the catalogue is searched by the sentence
// exactly as the table holds it, and a changed decimal sign would miss it. FormulaNote keeps the
// same order.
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

// The markers are filled by number, not by their place in the sentence, and %2 appears twice. With
// entry 25, caption XL, its entry 20 and right value 30 it reads "Carried forward from your XL =
// 20: 25 follows rightly from it; with the right XL it is 30."
QString CarriedNote(const QString& entry, const QString& fromCaption, const QString& fromEntry,
                    const QString& rightValue) {
    return QCoreApplication::translate(
               "TfKelvane",
               "Carried forward from your %2 = %3: %1 follows rightly from it; with the right %2 "
               "it is %4.")
        .arg(entry, fromCaption, fromEntry, rightValue);
}

QString Heading(CircuitKind kind) {
    return QCoreApplication::translate("TfKelvane", "Phasorama: %1 circuit.")
        .arg(texts::KindName(kind));
}

// Qt reads the source text as UTF-8, so the "π" here and the "√" below need a build that keeps
// string literals in UTF-8.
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
    // The month in the language of the interface, which is English where the locale has no
    // catalogue of the program: "December" under French, "Dezember" under German.
    const QLocale locale(QCoreApplication::translate(
        "TfKelvane", "en", "the language of this catalogue, as a locale name such as de or fr"));
    // The standalone form is the month's name without a day beside it, which some languages
    // inflect differently; the month counts from 1. QString::number writes the year without the
    // group separator a locale could add, as in "2,026".
    const QString released =
        QStringLiteral("%1 %2").arg(locale.standaloneMonthName(kReleaseMonth, QLocale::LongFormat),
                                    QString::number(kReleaseYear));
    //: %1 is the version number, %2 the month and year of its release, as "December 2026".
    return QCoreApplication::translate("TfKelvane", "Phasorama: Electronics exercice generator.\n"
                                                    "Version %1 of %2")
        .arg(QString::fromLatin1(kVersion), released);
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

// The number stands after a colon, so the sentence fits one question as well as many and needs no
// plural forms.
QString UnsavedQuestion(int questions) {
    return QCoreApplication::translate("TfKelvane",
                                       "Answered questions not yet in a saved report: %1. Save a "
                                       "report before the test ends?")
        .arg(questions);
}

QString SaveReportButton() {
    return QCoreApplication::translate("TfKelvane", "Save report...");
}

QString DrawReasonLine(const KindDrawReason& reason) {
    const QLocale locale;
    // Turns a share of one into a whole percentage, halves rounded away from zero: 0.1429 gives 14
    // and 0.125 gives 13. Both chances are rounded on their own, so two close ones can read alike.
    const auto percent = [&locale](double share) {
        return locale.toString(static_cast<int>(std::lround(share * 100.0)));
    };
    const QString kind = texts::KindName(reason.kind);
    // No share at all means the kind was not practised. A share of zero is a value and goes on to
    // the second sentence, as "0 % of your boxes".
    if (!reason.wrongShare) {
        return QCoreApplication::translate("TfKelvane",
                                           "Drawn for your weak spots: you have not practised "
                                           "the %1 circuit yet, so it comes up with a chance of "
                                           "%2 % instead of %3 %.")
            .arg(kind, percent(reason.chance), percent(reason.evenChance));
    }
    // The percent signs followed by a space are no markers for arg() and stay as text. The markers
    // count differently from the sentence above: here the share is %1 and the kind %2.
    return QCoreApplication::translate("TfKelvane",
                                       "Drawn for your weak spots: %1 % of your boxes in the %2 "
                                       "circuit were wrong, so it comes up with a chance of "
                                       "%3 % instead of %4 %.")
        .arg(percent(*reason.wrongShare), kind, percent(reason.chance), percent(reason.evenChance));
}

QString ForgetProgressTitle() {
    return QCoreApplication::translate("TfKelvane", "Forget my progress");
}

QString ForgetProgressQuestion() {
    return QCoreApplication::translate("TfKelvane",
                                       "Forget every test kept of your progress? The progress "
                                       "starts again empty; this cannot be undone.");
}

QString ProgressProblemTitle() {
    return QCoreApplication::translate("TfKelvane", "Progress");
}

} // namespace phasorama::texts
