// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/report_csv.h"

#include "class/class_texts.h"
#include "class/csv_writer.h"
#include "support/error_report.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"
#include "support/texts.h"

#include <QCoreApplication>

namespace phasorama {

namespace {

// Turns a checked test into rows of text for a spreadsheet. ReportCsv makes one CsvWriter and
// passes it through four helpers, which add the report's details, the questions, the counts by
// circuit and the counts by quantity. The questions come from the session through ReportQuestions
// and the counts from its statistics, while the score is the one the caller put in the header.
// Rows are added in the order of the calls, so the sequence in ReportCsv is the layout of the
// table.
void HeaderRows(CsvWriter& csv, const ReportHeader& header, const NumberFormat& format) {
    csv.Row({QCoreApplication::translate("Paper", "Name"), header.student});
    csv.Row({QCoreApplication::translate("Paper", "Class"), header.group});
    csv.Row({QCoreApplication::translate("Paper", "Date and time"), header.dateTime});
    // The third field is passed even when the code holds, then as empty text, so this row has
    // three fields either way.
    csv.Row({QCoreApplication::translate("Paper", "Code"), QStringOf(CodeText(header.code)),
             header.codeHolds ? QString()
                              : QCoreApplication::translate("Paper", "circuits changed since")});
    csv.Row({QCoreApplication::translate("Paper", "Questions"),
             QString::number(header.score.questionCount)});
    csv.Row({QCoreApplication::translate("Paper", "Fully right"),
             QString::number(header.score.correctCount)});
    // With no questions there is no percentage to give, so the field stays empty; the PDF puts a
    // dash there.
    csv.Row({QCoreApplication::translate("Paper", "Success"),
             header.score.questionCount > 0 ? QStringOf(header.score.PercentageText(format))
                                            : QString()});
}

// A question takes one row for each box and one more for the phase relation, so 3 boxes make 4
// rows. Number and circuit are repeated on each row, which lets a row be sorted or filtered
// without losing its question.
void QuestionRows(CsvWriter& csv, const TestSession& session, const NumberFormat& format) {
    csv.Row({QCoreApplication::translate("Paper", "Question"),
             QCoreApplication::translate("Paper", "Circuit"),
             QCoreApplication::translate("Paper", "Quantity"),
             QCoreApplication::translate("Paper", "Entry"),
             QCoreApplication::translate("Paper", "Right value"),
             QCoreApplication::translate("Paper", "Verdict"),
             QCoreApplication::translate("Paper", "Mistake")});
    for (const ReportQuestion& question : ReportQuestions(session, format)) {
        const QString number = QString::number(question.number);
        const QString kind = texts::CircuitHeading(question.kind);
        for (const ReportBox& box : question.boxes) {
            csv.Row({number, kind, texts::BoxCaption(box.quantity),
                     ShortenedEntry(QStringOf(box.entry)), QStringOf(box.rightValue),
                     texts::VerdictName(box.verdict), texts::MistakeCell(box)});
        }
        // Fills the same seven columns as a box: the chosen relation under Entry, the right one
        // under Right value, and an empty field under Mistake.
        csv.Row({number, kind, QCoreApplication::translate("Paper", "Phase relation"),
                 texts::PhaseName(question.chosen), texts::PhaseName(question.rightPhase),
                 texts::RightOrWrongName(question.phaseRight), QString()});
    }
}

void KindRows(CsvWriter& csv, const TestStatistics& statistics) {
    csv.Row({QCoreApplication::translate("Paper", "Circuit"),
             QCoreApplication::translate("Paper", "Questions"),
             QCoreApplication::translate("Paper", "Fully right")});
    // A kind without questions still gets its row, with the counts the statistics give for it,
    // unlike the quantities below.
    for (const CircuitKind kind : kAllKinds) {
        const KindTally tally = statistics.OfKind(kind);
        csv.Row({texts::KindRowName(kind), QString::number(tally.questions),
                 QString::number(tally.fullyRight)});
    }
    const KindTally total = statistics.Total();
    csv.Row({QCoreApplication::translate("Paper", "All circuits"), QString::number(total.questions),
             QString::number(total.fullyRight)});
}

void QuantityRows(CsvWriter& csv, const TestStatistics& statistics) {
    csv.Row({QCoreApplication::translate("Paper", "Quantity"),
             QCoreApplication::translate("Paper", "Asked"),
             QCoreApplication::translate("Paper", "Wrong"),
             QCoreApplication::translate("Paper", "Carried forward")});
    for (const Quantity q : kAllQuantities) {
        const Tally tally = statistics.OfQuantity(q);
        // A quantity that was not asked gets no row, so the length of this block varies from test
        // to test.
        if (tally.asked > 0) {
            csv.Row({texts::BoxCaption(q), QString::number(tally.asked),
                     QString::number(tally.wrong), QString::number(tally.carriedForward)});
        }
    }
    if (!statistics.Questions().empty()) {
        const Tally phase = statistics.OfPhase();
        csv.Row({QCoreApplication::translate("Paper", "Phase relation"),
                 QString::number(phase.asked), QString::number(phase.wrong)});
    }
}

} // namespace

QByteArray ReportCsv(const TestSession& session, const ReportHeader& header,
                     const QLocale& locale) {
    // The format serves the values and the percentage. Counts go through QString::number, which
    // ignores the locale, so 1200 is written without a group separator.
    const NumberFormat format = NumberFormatOf(locale);
    CsvWriter csv(locale);
    HeaderRows(csv, header, format);
    csv.Row({});
    QuestionRows(csv, session, format);
    csv.Row({});
    KindRows(csv, session.statistics());
    csv.Row({});
    QuantityRows(csv, session.statistics());
    return csv.bytes();
}

} // namespace phasorama
