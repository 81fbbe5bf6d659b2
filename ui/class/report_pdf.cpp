// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/report_pdf.h"

#include "class/class_texts.h"
#include "class/page_drawing.h"
#include "class/page_table.h"
#include "support/error_report.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"
#include "support/texts.h"

#include <QCoreApplication>
#include <QPdfWriter>

#include <vector>

namespace phasorama {

namespace {

// Draws the report of a test as a PDF, from the top of the first page to the statistics at the
// end. WriteReportPdf sets up the writer, wraps it in a Pages and passes that to DrawHeader,
// DrawQuestions and DrawStatistics in turn; they share its drawing position, so the order of calls
// is the order on paper. The tables are first built as lists of text rows, then measured by
// SizeColumns and drawn by Table with the same fonts.
QString ScoreText(const Score& score, const NumberFormat& format) {
    const QString success = score.questionCount > 0 ? QStringOf(score.PercentageText(format))
                                                    : QStringLiteral("\u2014");
    // The success text is put in last, so nothing in it can be taken for a place marker by a later
    // arg. With no questions, its place is held by the dash chosen above.
    return QCoreApplication::translate("Paper", "Questions: %1, fully right: %2, success: %3")
        .arg(score.questionCount)
        .arg(score.correctCount)
        .arg(success);
}

// Builds the table of one question: a row of headings, a row for each box, then the phase
// relation, so 3 boxes make 5 rows. Each row has five cells, matching the five column flags in
// DrawQuestions.
QList<QStringList> QuestionRows(const ReportQuestion& question, const QString& groupSeparator) {
    QList<QStringList> rows{{QCoreApplication::translate("Paper", "Quantity"),
                             QCoreApplication::translate("Paper", "Entry"),
                             QCoreApplication::translate("Paper", "Right value"),
                             QCoreApplication::translate("Paper", "Verdict"),
                             QCoreApplication::translate("Paper", "Mistake")}};
    for (const ReportBox& box : question.boxes) {
        rows.append({texts::QuantityRowName(box.quantity),
                     ShownEntry(QStringOf(box.entry), groupSeparator), QStringOf(box.rightValue),
                     texts::VerdictName(box.verdict), texts::MistakeCell(box)});
    }
    // The empty last cell keeps this row as wide as the others, since a phase relation has no
    // mistake to name here.
    rows.append({QCoreApplication::translate("Paper", "Phase relation"),
                 texts::PhaseName(question.chosen), texts::PhaseName(question.rightPhase),
                 texts::RightOrWrongName(question.phaseRight), QString()});
    return rows;
}

// "Name (class)", or the name alone.
QString StudentText(const ReportHeader& header) {
    if (header.group.isEmpty()) {
        return header.student;
    }
    // Both texts go in with one call to arg, which replaces the markers in a single pass, so a
    // name that holds "%2" is printed as it was typed.
    return QCoreApplication::translate("Paper", "%1 (%2)").arg(header.student, header.group);
}

// The fonts of a report: its title, the headings of its parts and tables, and its text.
struct ReportFonts {
    QFont title;
    QFont heading;
    QFont body;
};

// Name and class get a line only when they are filled in, so a report without them starts with its
// date and time.
void DrawHeader(Pages& pages, const ReportHeader& header, const ReportFonts& fonts,
                const NumberFormat& format) {
    pages.Line(QCoreApplication::translate("Paper", "Report of a test"), fonts.title);
    pages.Down(2);
    if (!header.student.isEmpty()) {
        pages.Line(QCoreApplication::translate("Paper", "Name: %1").arg(header.student),
                   fonts.body);
    }
    if (!header.group.isEmpty()) {
        pages.Line(QCoreApplication::translate("Paper", "Class: %1").arg(header.group), fonts.body);
    }
    pages.Line(QCoreApplication::translate("Paper", "Date and time: %1").arg(header.dateTime),
               fonts.body);
    pages.Line(texts::CodeLine(header.code, header.codeHolds), fonts.body);
    pages.Line(ScoreText(header.score, format), fonts.body);
    pages.Down(4);
}

// Goes over the questions twice: first to gather all rows for measuring, then to draw. The columns
// must be known before the first table is drawn, as a later question may hold the widest text.
void DrawQuestions(Pages& pages, const TestSession& session, const ReportFonts& fonts,
                   const QLocale& locale) {
    const NumberFormat format = NumberFormatOf(locale);
    const std::vector<ReportQuestion> questions = ReportQuestions(session, format);
    // One set of columns for every question, sized to the words of all of them.
    QList<QStringList> allRows;
    for (const ReportQuestion& question : questions) {
        // Appending a list to a list adds its rows one by one, so allRows stays a flat list. The
        // heading row comes along with each question, so the headings are measured too.
        allRows.append(QuestionRows(question, locale.groupSeparator()));
    }
    // One flag for each cell of a QuestionRows row, in the same order; a column added there needs
    // a flag here.
    const Columns columns =
        SizeColumns(pages, allRows, fonts.body, fonts.heading, {true, false, false, false, true});
    for (const ReportQuestion& question : questions) {
        // Room is asked for before the heading is drawn, so that heading and table can start
        // together.
        pages.Ensure(pages.mm(20));
        // The first arg fills %1 with the number; the second fills %2 and %3 together, with the
        // circuit and the outcome.
        pages.Line(QCoreApplication::translate("Paper", "Question %1: %2 \u2014 %3")
                       .arg(question.number)
                       .arg(texts::CircuitHeading(question.kind),
                            question.allRight
                                ? QCoreApplication::translate("Paper", "fully right")
                                : QCoreApplication::translate("Paper", "not fully right")),
                   fonts.heading);
        // The rows are built again with the same group separator as in the measuring pass; another
        // one here could give entries that the columns were not sized for.
        Table(pages, QuestionRows(question, locale.groupSeparator()), columns, fonts.heading,
              fonts.body);
        pages.Down(1);
        DrawWorking(pages, question.working, format);
        pages.Down(4);
    }
}

QList<QStringList> KindRows(const TestStatistics& statistics) {
    QList<QStringList> kinds{{QCoreApplication::translate("Paper", "Circuit"),
                              QCoreApplication::translate("Paper", "Questions"),
                              QCoreApplication::translate("Paper", "Fully right")}};
    for (const CircuitKind kind : kAllKinds) {
        const KindTally tally = statistics.OfKind(kind);
        kinds.append({texts::KindRowName(kind), QString::number(tally.questions),
                      QString::number(tally.fullyRight)});
    }
    const KindTally total = statistics.Total();
    // The total comes from the statistics themselves, not from adding up the rows above.
    kinds.append({QCoreApplication::translate("Paper", "All circuits"),
                  QString::number(total.questions), QString::number(total.fullyRight)});
    return kinds;
}

QList<QStringList> QuantityRows(const TestStatistics& statistics) {
    QList<QStringList> quantities{{QCoreApplication::translate("Paper", "Quantity"),
                                   QCoreApplication::translate("Paper", "Asked"),
                                   QCoreApplication::translate("Paper", "Wrong"),
                                   QCoreApplication::translate("Paper", "Carried forward")}};
    for (const Quantity q : kAllQuantities) {
        const Tally tally = statistics.OfQuantity(q);
        // Quantities that were not asked are left out, so a test on few quantities gives a short
        // table.
        if (tally.asked > 0) {
            quantities.append({texts::QuantityRowName(q), QString::number(tally.asked),
                               QString::number(tally.wrong),
                               QString::number(tally.carriedForward)});
        }
    }
    if (!statistics.Questions().empty()) {
        const Tally phase = statistics.OfPhase();
        // The phase relation has no count of carried forward answers here, and the empty cell
        // keeps the row at four columns.
        quantities.append({QCoreApplication::translate("Paper", "Phase relation"),
                           QString::number(phase.asked), QString::number(phase.wrong), QString()});
    }
    return quantities;
}

void DrawStatistics(Pages& pages, const TestStatistics& statistics, const ReportFonts& fonts) {
    pages.Ensure(pages.mm(40));
    pages.Line(QCoreApplication::translate("Paper", "Statistics"), fonts.title);
    pages.Down(2);
    const QList<QStringList> kinds = KindRows(statistics);
    // Each of the two tables is sized on its own, with three flags here and four below, one for
    // each column of its rows.
    Table(pages, kinds, SizeColumns(pages, kinds, fonts.body, fonts.heading, {true, false, false}),
          fonts.heading, fonts.body);
    pages.Down(4);
    const QList<QStringList> quantities = QuantityRows(statistics);
    Table(pages, quantities,
          SizeColumns(pages, quantities, fonts.body, fonts.heading, {true, false, false, false}),
          fonts.heading, fonts.body);
}

} // namespace

void WriteReportPdf(QIODevice& output, const TestSession& session, const ReportHeader& header,
                    const QLocale& locale) {
    // The writer only borrows the output, so the caller keeps the device alive until this function
    // returns.
    QPdfWriter writer(&output);
    // Comes before Pages gets the writer, because the page layout has to be in place when painting
    // on a QPdfWriter begins.
    SetUpPdf(writer, locale,
             QCoreApplication::translate("Paper", "Phasorama report %1")
                 .arg(QStringOf(CodeText(header.code))));
    const QString student = StudentText(header);
    // The function given to Pages holds header and student by reference, so both must outlive it.
    // As student is declared before pages, it is destroyed after it, and the writer later still.
    Pages pages(writer, [&header, &student](int page) {
        const QString what =
            student.isEmpty() ? QCoreApplication::translate("Paper", "report")
                              : QCoreApplication::translate("Paper", "report of %1").arg(student);
        return PageHeader(what, header.code, header.codeHolds, page);
    });
    // The fonts are asked of pages, so they can be made only once it exists; the three parts below
    // share them.
    const ReportFonts fonts{pages.Font(14, true), pages.Font(10, true), pages.Font(9)};
    DrawHeader(pages, header, fonts, NumberFormatOf(locale));
    DrawQuestions(pages, session, fonts, locale);
    DrawStatistics(pages, session.statistics(), fonts);
}

} // namespace phasorama
