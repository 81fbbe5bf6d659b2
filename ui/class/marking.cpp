// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/marking.h"

#include "class/class_texts.h"
#include "class/csv_writer.h"
#include "support/error_report.h"
#include "support/file_reading.h"
#include "support/qstring_of.h"
#include "support/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>

namespace phasorama {

namespace {

// Reports are small; anything larger is no report of ours.
constexpr qint64 kReportLimit = qint64{4} * 1024 * 1024;
// Exercises shown with View results are drawn but not reported: this many may lie between
// two reported questions.
constexpr int kMostSkippedDraws = 2000;

// Throws, so callers may go on as if the check had passed: FindExercise ends on this call without
// a return, and ReadQuestionRow dereferences the quantity right after it.
[[noreturn]] void NotAReport(const QString& why) {
    // The message travels as UTF-8 in the exception, and MarkReports turns it back with fromUtf8,
    // so translated reasons keep their accents.
    throw ProgramError(why.toStdString());
}

// A text of the report in English and in every language the program has a catalogue for.
class Spellings {
public:
    // Loads every catalogue found in the resources but installs none in the application, so the
    // language of the interface stays as it is. A catalogue that fails to load is left out, and
    // its language is then not recognised.
    Spellings() {
        const QDir folder(QStringLiteral(":/i18n"));
        for (const QString& file :
             folder.entryList({QStringLiteral("phasorama_*.qm")}, QDir::Files)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(folder.filePath(file))) {
                translators_.push_back(std::move(translator));
            }
        }
    }

    // Blanks at the ends and upper or lower case do not matter: " Right" is taken for "right". The
    // English source is tried first, as it needs no catalogue.
    bool Is(const QString& text, const char* context, const char* source) const {
        const QString trimmed = text.trimmed();
        if (trimmed.compare(QLatin1String(source), Qt::CaseInsensitive) == 0) {
            return true;
        }
        return std::any_of(translators_.begin(), translators_.end(), [&](const auto& translator) {
            const QString spelled = translator->translate(context, source);
            // A catalogue without this text answers with an empty string; without the test for it,
            // an empty cell would match any such text.
            return !spelled.isEmpty() && trimmed.compare(spelled, Qt::CaseInsensitive) == 0;
        });
    }

private:
    // Held by pointer because a QTranslator is a QObject, which can be neither copied nor moved
    // into the vector.
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// The catalogues are loaded once, at the first question asked of them, since several labels are
// compared for each row of a report.
const Spellings& KnownSpellings() {
    static const Spellings spellings;
    return spellings;
}

bool IsPaper(const QString& text, const char* source) {
    return KnownSpellings().Is(text, "Paper", source);
}

// The context given here has to be the one the catalogues file these three texts under, or only
// the English words are found. An unknown or empty text gives nothing, which MarkQuestion notes as
// an alteration.
std::optional<PhaseRelation> PhaseOf(const QString& text) {
    static constexpr std::array<std::pair<const char*, PhaseRelation>, 3> kPhases = {{
        {"in phase", PhaseRelation::InPhase},
        {"leads", PhaseRelation::Leads},
        {"lags", PhaseRelation::Lags},
    }};
    for (const auto& [source, phase] : kPhases) {
        if (KnownSpellings().Is(text, "TfKelvane", source)) {
            return phase;
        }
    }
    return std::nullopt;
}

// Unlike the labels, a caption is compared exactly, case included, with what BoxCaption gives;
// only blanks around it are ignored.
std::optional<Quantity> QuantityOfCaption(const QString& text) {
    for (const Quantity q : kAllQuantities) {
        if (texts::BoxCaption(q) == text.trimmed()) {
            return q;
        }
    }
    return std::nullopt;
}

// Reads character by character, with one flag for being inside quotes, where separators and line
// breaks belong to the field. For example "a;""b""";c with a semicolon as separator gives the two
// cells a;"b" and c. Each finished field passes through CsvCellText, which takes off the
// apostrophe CsvWriter put before a would-be formula.
QList<QStringList> ParseCsv(const QString& text, QChar separator) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote stands for one quote, so the second is skipped here; tested after
            // the closing quote, it would end the field too early.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            row << CsvCellText(field);
            // Rows end at the line feed alone, so the carriage return before it is dropped; inside
            // quotes it is kept as text.
            field.clear();
        } else if (c == QLatin1Char('\r')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            row << CsvCellText(field);
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // Keeps a last row that has no line break after it. A text that ends with a line break leaves
    // both empty, so no extra row appears.
    if (!field.isEmpty() || !row.isEmpty()) {
        row << CsvCellText(field);
        rows << row;
    }
    return rows;
}

// Entry and verdict are kept as the report writes them; they are interpreted later, against the
// drawn exercise.
struct ReportedBox {
    Quantity quantity = Quantity::Z;
    QString entry;
    QString verdict;
};

// The rows that share one question number, gathered by ReadQuestionRow. phaseSeen tells a missing
// phase row from one whose cells are empty.
struct ReportedQuestion {
    int number = 0;
    std::vector<ReportedBox> givens;
    std::vector<ReportedBox> asked;
    QString chosen;
    QString phaseVerdict;
    bool phaseSeen = false;
};

// A row may be shorter than the column asked for; the missing cell then reads as empty instead of
// going out of bounds.
QString Field(const QStringList& row, qsizetype i) {
    return i < row.size() ? row[i] : QString();
}

// Accepts a whole number with blanks around it, so " 12 " gives 12, while "", "1,5" and "Total"
// give nothing. ReadReport relies on that to find the end of the question table.
std::optional<int> Count(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Whether the stated verdict is the one the marking gives.
bool VerdictIs(const QString& stated, BoxVerdict verdict) {
    // Each verdict is compared with its own label, so a stated text that is none of the labels
    // agrees with no verdict.
    switch (verdict) {
    case BoxVerdict::Given:
        return IsPaper(stated, "given");
    case BoxVerdict::Right:
        return IsPaper(stated, "right");
    case BoxVerdict::Wrong:
        return IsPaper(stated, "wrong");
    case BoxVerdict::CarriedForward:
        return IsPaper(stated, "carried forward");
    }
    return false;
}

// What the report states above and around its questions.
struct ReportedHeader {
    QString name;
    QString group;
    // The code and the two counts stay empty until their rows are read. ReadReport refuses a
    // report that lacks one of them, which is why MarkReport and CompareScore may dereference them
    // unchecked.
    std::optional<ExerciseCode> code;
    std::optional<int> statedQuestions;
    std::optional<int> statedRight;
    QString statedSuccess;
    bool successSeen = false;
};

struct ReportReading {
    ReportedHeader header;
    std::vector<ReportedQuestion> questions;
};

// Separator and number format are chosen together, since a comma cannot serve as decimal sign and
// plain separator at once.
struct CsvDialect {
    QChar separator;
    NumberFormat format;
};

// Where the decimal comma is written, fields are parted by semicolons. The first line's
// label holds neither sign, so the first of them after it parts the fields; the name
// beside it may hold either.
CsvDialect DialectOf(const QString& text) {
    // In "Name;A, B" the semicolon stands at 4 and the comma at 6, so semicolons part the fields
    // and entries are read with a decimal comma. With neither sign in the line, the comma dialect
    // is taken.
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    const qsizetype comma = firstLine.indexOf(QLatin1Char(','));
    const qsizetype semicolon = firstLine.indexOf(QLatin1Char(';'));
    const bool semicolons = semicolon >= 0 && (comma < 0 || semicolon < comma);
    return semicolons ? CsvDialect{QLatin1Char(';'), NumberFormat{",", "."}}
                      : CsvDialect{QLatin1Char(','), NumberFormat{".", ","}};
}

// One row of the question table: a box of the numbered question, or its phase relation.
void ReadQuestionRow(const QStringList& row, int number, std::vector<ReportedQuestion>& questions) {
    // A changed number opens a new question. The first may carry any number, and each later one
    // must be one higher: 1, 1, 2 passes, while 1, 3 or 2, 1 is refused. The order matters because
    // FindExercise draws forward only.
    if (questions.empty() || questions.back().number != number) {
        if (!questions.empty() && number != questions.back().number + 1) {
            NotAReport(
                QCoreApplication::translate("Marking", "Its questions are not numbered in order."));
        }
        questions.push_back({number, {}, {}, {}, {}, false});
    }
    ReportedQuestion& question = questions.back();
    const QString what = Field(row, 2);
    // Tested before the captions, because this row names no quantity and would be refused as an
    // unknown one below.
    if (IsPaper(what, "Phase relation")) {
        question.chosen = Field(row, 3);
        question.phaseVerdict = Field(row, 5);
        question.phaseSeen = true;
        return;
    }
    const std::optional<Quantity> q = QuantityOfCaption(what);
    if (!q) {
        NotAReport(QCoreApplication::translate(
                       "Marking", "It names a quantity the program does not know: \"%1\".")
                       .arg(what));
    }
    ReportedBox box{*q, Field(row, 3), Field(row, 5)};
    // The verdict column alone decides between given and asked. A box with an empty or unknown
    // verdict counts as asked, so MarkBoxes can set that verdict against its own.
    if (IsPaper(box.verdict, "given")) {
        question.givens.push_back(box);
    } else {
        question.asked.push_back(box);
    }
}

// One row before the question table; true when it is the table's heading.
bool ReadHeaderRow(const QStringList& row, ReportedHeader& header) {
    // Rows with other labels are passed over without complaint, and a label that comes twice keeps
    // its later value. Whole texts are compared, so "Questions" is not taken for the heading
    // "Question".
    const QString key = Field(row, 0);
    if (IsPaper(key, "Name")) {
        header.name = Field(row, 1).trimmed();
    } else if (IsPaper(key, "Class")) {
        header.group = Field(row, 1).trimmed();
    } else if (IsPaper(key, "Code")) {
        const CodeReading reading = ReadCode(Field(row, 1).toStdString());
        if (!reading.code) {
            NotAReport(QCoreApplication::translate("Marking", "Its code \"%1\" is none.")
                           .arg(Field(row, 1)));
        }
        header.code = reading.code;
    } else if (IsPaper(key, "Questions")) {
        // A count that is no whole number is stored as absent, and ReadReport then treats the
        // score as missing.
        header.statedQuestions = Count(Field(row, 1));
    } else if (IsPaper(key, "Fully right")) {
        header.statedRight = Count(Field(row, 1));
    } else if (IsPaper(key, "Success")) {
        header.statedSuccess = Field(row, 1).trimmed();
        header.successSeen = true;
    } else if (IsPaper(key, "Question")) {
        return true;
    }
    return false;
}

// The report's rows up to the end of its question table; what follows the table is not read.
ReportReading ReadReport(const QList<QStringList>& rows) {
    // Works in two stages: header rows until the heading of the table, then question rows. The
    // heading itself is consumed by the first stage and is not read as a question.
    ReportReading reading;
    bool inQuestions = false;
    for (const QStringList& row : rows) {
        if (!inQuestions) {
            inQuestions = ReadHeaderRow(row, reading.header);
            continue;
        }
        const std::optional<int> number = Count(Field(row, 0));
        // Six cells are needed because the verdict is read from index 5. The first shorter row, or
        // one that does not start with a number, ends the table.
        if (row.size() < 6 || !number) {
            break;
        }
        ReadQuestionRow(row, *number, reading.questions);
    }
    const ReportedHeader& header = reading.header;
    // Checked after the loop, since the header rows may come in any order and their absence is
    // known only at the end.
    if (!header.code) {
        NotAReport(QCoreApplication::translate("Marking",
                                               "It is no report of Phasorama: it has no code."));
    }
    if (!header.statedQuestions || !header.statedRight || !header.successSeen) {
        NotAReport(QCoreApplication::translate("Marking", "Its score is missing."));
    }
    return reading;
}

// The number of givens is compared first, so an exercise with three givens does not pass for a
// report that lists two of them. The values are compared as text in the report's own number
// format, which gives both sides the same rounding and needs no tolerance.
bool HasStatedGivens(const Exercise& exercise, const ReportedQuestion& question,
                     const NumberFormat& format) {
    int givenCount = 0;
    for (const Quantity q : kGivableQuantities) {
        givenCount += exercise.given[q] ? 1 : 0;
    }
    if (givenCount != static_cast<int>(question.givens.size())) {
        return false;
    }
    return std::all_of(
        question.givens.begin(), question.givens.end(), [&](const ReportedBox& given) {
            return exercise.given[given.quantity] &&
                   (given.quantity == Quantity::VS
                        ? QStringOf(SupplyTextForView(exercise, format)) == given.entry
                        : QStringOf(FormatResult(exercise.solution[given.quantity], format)) ==
                              given.entry);
        });
}

// The next exercise of the code with the stated givens: those shown with View results in
// between are passed over.
Exercise FindExercise(TestSession& session, const ReportedQuestion& question,
                      const NumberFormat& format, const QString& where) {
    // Drawing moves the session on, and the next question continues from there. If question 1 was
    // the third draw, question 2 is searched from the fourth, so the questions must be handled in
    // the report's order. The limit applies to each question afresh and ends the search when the
    // givens fit no exercise.
    for (int draw = 0; draw < kMostSkippedDraws; ++draw) {
        const Exercise& exercise = session.DrawExercise(format);
        if (HasStatedGivens(exercise, question, format)) {
            return exercise;
        }
    }
    NotAReport(QCoreApplication::translate(
                   "Marking", "The givens of %1 are not those of its code's exercises; the "
                              "report was altered, its circuits were changed during the test, "
                              "or it was written by an earlier version of the program, which "
                              "drew the exercises of a few codes otherwise.")
                   .arg(where));
}

// The asked boxes of one question as the report states them.
struct StatedAnswers {
    // Value-initialised, so a box the report does not list has an empty entry and verdict and
    // counts as not reported.
    Entries entries{};
    PerQuantity<QString> verdicts{};
    PerQuantity<bool> reported{};
};

// Indexes the asked rows by quantity for the checks that follow. If a quantity is listed twice,
// its last row stands.
StatedAnswers StatedAnswersOf(const ReportedQuestion& question) {
    StatedAnswers stated;
    for (const ReportedBox& box : question.asked) {
        stated.entries[box.quantity] = box.entry.toStdString();
        stated.verdicts[box.quantity] = box.verdict;
        stated.reported[box.quantity] = true;
    }
    return stated;
}

// Each asked box's verdict tallied and set against the one the report states.
void MarkBoxes(const Exercise& exercise, const CheckOutcome& outcome, const StatedAnswers& stated,
               const NumberFormat& format, const QString& where, MarkedReport& marked) {
    for (const Quantity q : kAllQuantities) {
        if (!IsAsked(exercise, q)) {
            continue;
        }
        BoxVerdict verdict = BoxVerdict::Right;
        // Carried forward is asked before the corrections, so it wins where a box has both marks;
        // a box with neither is right.
        if (outcome.carried[q]) {
            verdict = BoxVerdict::CarriedForward;
        } else if (outcome.corrections[q]) {
            verdict = BoxVerdict::Wrong;
            // A mistake can be named only for an entry that reads as a number and that NameMistake
            // recognises; any other wrong box is tallied without one.
            if (const std::optional<double> typed = ParseEntry(stated.entries[q], format)) {
                if (const Mistake* mistake = NameMistake(exercise, q, *typed)) {
                    ++marked.mistakes[texts::MistakeSentence(*mistake)];
                }
            }
        }
        ++marked.quantities[q].asked;
        // A box carried forward counts as asked but not as right: one right and one carried
        // forward give 2 asked, 1 right.
        marked.quantities[q].right += verdict == BoxVerdict::Right ? 1 : 0;
        // A box the report leaves out has no verdict to compare. It is still tallied, and
        // AsksDiffer has made MarkQuestion note its absence.
        if (stated.reported[q] && !VerdictIs(stated.verdicts[q], verdict)) {
            marked.alterations << QCoreApplication::translate("Marking",
                                                              "%1, %2: stated \"%3\", marked %4")
                                      .arg(where, texts::BoxCaption(q),
                                           stated.verdicts[q].trimmed(),
                                           texts::VerdictName(verdict));
        }
    }
}

// Looks both ways: an asked box missing from the report counts as a difference, and so does a
// reported box the exercise does not ask.
bool AsksDiffer(const Exercise& exercise, const StatedAnswers& stated) {
    return std::any_of(kAllQuantities.begin(), kAllQuantities.end(), [&](const Quantity q) {
        return IsAsked(exercise, q) != stated.reported[q];
    });
}

// One question marked again on the exercise its code draws.
void MarkQuestion(const ReportedQuestion& question, TestSession& session,
                  const NumberFormat& format, MarkedReport& marked) {
    const QString where =
        QCoreApplication::translate("Marking", "question %1").arg(question.number);
    // Throws when no exercise fits, which gives up the whole report, not this question alone. The
    // findings below are only noted as alterations, and marking goes on.
    const Exercise exercise = FindExercise(session, question, format, where);
    const StatedAnswers stated = StatedAnswersOf(question);
    const std::optional<PhaseRelation> chosen = PhaseOf(question.chosen);
    if (!question.phaseSeen || !chosen) {
        marked.alterations << QCoreApplication::translate(
                                  "Marking", "%1: the phase relation chosen is missing or none")
                                  .arg(where);
    }
    const bool asksDiffer = AsksDiffer(exercise, stated);
    if (asksDiffer) {
        marked.alterations << QCoreApplication::translate(
                                  "Marking", "%1: its boxes are not those the exercise asks")
                                  .arg(where);
    }
    CheckOutcome outcome;
    try {
        // In phase merely fills the parameter when no relation was read. The result for the phase
        // is then not compared below, and the question cannot count as fully right.
        outcome =
            CheckAnswers(exercise, stated.entries, chosen.value_or(PhaseRelation::InPhase), format);
    } catch (const InvalidFloat&) {
        // The program never checks such an entry, so none of its reports holds one.
        marked.alterations
            << QCoreApplication::translate("Marking", "%1: an entry is no number").arg(where);
        // Leaves before the tallies and the score, so the question is not counted at all. With ten
        // questions stated and one such entry, nine are marked, and CompareScore reports that
        // difference too.
        return;
    }
    MarkBoxes(exercise, outcome, stated, format, where, marked);
    if (chosen && !IsPaper(question.phaseVerdict, outcome.phaseRight ? "right" : "wrong")) {
        marked.alterations << QCoreApplication::translate(
                                  "Marking", "%1, phase relation: stated \"%2\", marked %3")
                                  .arg(where, question.phaseVerdict.trimmed(),
                                       texts::RightOrWrongName(outcome.phaseRight));
    }
    // A question counts only if the check passed, the boxes are those asked and a phase relation
    // was chosen; an altered set of boxes cannot earn a full mark.
    const bool allRight = outcome.allRight && !asksDiffer && chosen.has_value();
    marked.score.Count(allRight);
    ++marked.kinds[exercise.kind].questions;
    marked.kinds[exercise.kind].fullyRight += allRight ? 1 : 0;
}

// The stated score set against the marked one.
void CompareScore(const ReportedHeader& header, const NumberFormat& format, MarkedReport& marked) {
    // The percentage is compared as text in the report's number format, and only once a question
    // has been counted; for an empty table the two counts decide.
    if (*header.statedQuestions != marked.score.questionCount ||
        *header.statedRight != marked.score.correctCount ||
        (marked.score.questionCount > 0 &&
         header.statedSuccess != QStringOf(marked.score.PercentageText(format)))) {
        marked.alterations << QCoreApplication::translate(
                                  "Marking", "score: stated %1 of %2 questions fully right (%3), "
                                             "marked %4 of %5")
                                  .arg(*header.statedRight)
                                  .arg(*header.statedQuestions)
                                  .arg(header.statedSuccess)
                                  .arg(marked.score.correctCount)
                                  .arg(marked.score.questionCount);
    }
}

} // namespace

MarkedReport MarkReport(const QByteArray& csv, const QString& file) {
    QString text = QString::fromUtf8(csv);
    // A byte order mark left in place would become part of the first label, which would then match
    // no known spelling.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    const CsvDialect dialect = DialectOf(text);
    const ReportReading reading = ReadReport(ParseCsv(text, dialect.separator));

    MarkedReport marked;
    marked.file = file;
    marked.name = reading.header.name;
    marked.group = reading.header.group;
    marked.code = QStringOf(CodeText(*reading.header.code));
    // One session serves the whole report and starts at the code's first exercise, so the loop
    // below must keep the order of the questions.
    TestSession session(*reading.header.code);
    for (const ReportedQuestion& question : reading.questions) {
        MarkQuestion(question, session, dialect.format, marked);
    }
    // Comes last, because it needs the score that all the questions have added up.
    CompareScore(reading.header, dialect.format, marked);
    return marked;
}

ClassMarking MarkReports(const QStringList& files) {
    ClassMarking marking;
    for (const QString& file : files) {
        // The try stands inside the loop, so a failure costs one file. Each file ends up either in
        // reports or in broken, and a report joins the list only after it is marked completely.
        try {
            const QByteArray bytes = ReadRegularFile(file, kReportLimit, [](const QString& path) {
                return QCoreApplication::translate("Marking", "The report %1 cannot be read.")
                    .arg(path);
            });
            marking.reports.push_back(MarkReport(bytes, file));
        } catch (const std::exception& error) {
            marking.broken << QCoreApplication::translate("Marking", "%1: %2")
                                  .arg(file, QString::fromUtf8(error.what()));
        }
    }
    return marking;
}

} // namespace phasorama
