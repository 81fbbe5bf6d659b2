// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/class_summary.h"

#include "class/csv_writer.h"
#include "class/page_drawing.h"
#include "class/page_table.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"
#include "support/texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPdfWriter>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace phasorama {

namespace {

// Turns the marking of a class into its summary, as CSV bytes or as a PDF. Both outputs start from
// TablesOf, which adds the reports up into one ClassSums and then forms rows of finished text, so
// spreadsheet and paper show the same figures. The writers after that only lay rows out and
// calculate nothing. Altered and broken reports follow the tables as plain lines. The headings and
// labels written here are looked up in the "Paper" translation context, and percentages follow the
// number format of the locale passed in.
QString Share(int part, int whole, const NumberFormat& format) {
    // A circuit kind that no report asked about has a whole of 0; it shows a dash, since no
    // percentage exists for it.
    if (whole == 0) {
        return QStringLiteral("\u2014");
    }
    Score share;
    share.questionCount = whole;
    share.correctCount = part;
    return QStringOf(share.PercentageText(format));
}

QString Altered() {
    return QCoreApplication::translate("Paper", "altered");
}

// Rows of cell text, ready to write. The first row of each table holds its column headings, so a
// table without data still has a size of 1.
struct ClassTables {
    QList<QStringList> students;
    QList<QStringList> kinds;
    QList<QStringList> quantities;
    QList<QStringList> mistakes;
};

// What the reports of the class add up to.
struct ClassSums {
    // The braces value-initialise the tallies, which AddUp then only ever adds to.
    PerKind<KindTally> kinds{};
    PerQuantity<QuantityTally> quantities{};
    // Being a map, this keeps the mistakes sorted by their text, and MistakeRows relies on that
    // order for ties.
    std::map<QString, int> mistakes;
};

// The student's name, or for a report without one (written before reports named their
// student) its file's name, so that every row tells whose it is.
QString WhoseReport(const MarkedReport& report) {
    if (!report.name.isEmpty()) {
        return report.name;
    }
    // The brackets set a file name apart from a student's name: a nameless report read from
    // marks/anna.pdf is listed as (anna.pdf).
    return QStringLiteral("(%1)").arg(QFileInfo(report.file).fileName());
}

// Adds one report to the running sums, so it must be called exactly once for each report.
void AddUp(ClassSums& sums, const MarkedReport& report) {
    for (const CircuitKind kind : kAllKinds) {
        sums.kinds[kind].questions += report.kinds[kind].questions;
        sums.kinds[kind].fullyRight += report.kinds[kind].fullyRight;
    }
    for (const Quantity q : kAllQuantities) {
        sums.quantities[q].asked += report.quantities[q].asked;
        sums.quantities[q].right += report.quantities[q].right;
    }
    for (const auto& [mistake, times] : report.mistakes) {
        // A mistake not met before is inserted with a count of 0 first, so 2 times in one report
        // and 3 in another end as 5.
        sums.mistakes[mistake] += times;
    }
}

// Gives one row per report in the order of the marking, without merging reports of the same
// student. A column added here also needs a flag in the students list of DrawTables.
QList<QStringList> StudentRows(const ClassMarking& marking, const NumberFormat& format) {
    QList<QStringList> rows{{QCoreApplication::translate("Paper", "Name"),
                             QCoreApplication::translate("Paper", "Class"),
                             QCoreApplication::translate("Paper", "Code"),
                             QCoreApplication::translate("Paper", "Questions"),
                             QCoreApplication::translate("Paper", "Fully right"),
                             QCoreApplication::translate("Paper", "Success"),
                             QCoreApplication::translate("Paper", "Marking")}};
    for (const MarkedReport& report : marking.reports) {
        // The cells must stay in the order of the headings above. The last one is left empty for a
        // report without alterations.
        rows.append({WhoseReport(report), report.group, report.code,
                     QString::number(report.score.questionCount),
                     QString::number(report.score.correctCount),
                     Share(report.score.correctCount, report.score.questionCount, format),
                     report.alterations.isEmpty() ? QString() : Altered()});
    }
    return rows;
}

QList<QStringList> KindRows(const ClassSums& sums, const NumberFormat& format) {
    QList<QStringList> rows{{QCoreApplication::translate("Paper", "Circuit"),
                             QCoreApplication::translate("Paper", "Questions"),
                             QCoreApplication::translate("Paper", "Fully right"),
                             QCoreApplication::translate("Paper", "Share right")}};
    // Kinds without questions keep their row, unlike the quantities below, so this table has the
    // same length for every class.
    for (const CircuitKind kind : kAllKinds) {
        const KindTally& tally = sums.kinds[kind];
        rows.append({texts::KindRowName(kind), QString::number(tally.questions),
                     QString::number(tally.fullyRight),
                     Share(tally.fullyRight, tally.questions, format)});
    }
    return rows;
}

QList<QStringList> QuantityRows(const ClassSums& sums, const NumberFormat& format) {
    QList<QStringList> rows{{QCoreApplication::translate("Paper", "Quantity"),
                             QCoreApplication::translate("Paper", "Asked"),
                             QCoreApplication::translate("Paper", "Right"),
                             QCoreApplication::translate("Paper", "Share right")}};
    for (const Quantity q : kAllQuantities) {
        const QuantityTally& tally = sums.quantities[q];
        // Quantities that were never asked are left out, so Share gets a whole above 0 here.
        if (tally.asked > 0) {
            rows.append({texts::QuantityRowName(q), QString::number(tally.asked),
                         QString::number(tally.right), Share(tally.right, tally.asked, format)});
        }
    }
    return rows;
}

// The mistakes made most first; those made as often in their order by name.
QList<QStringList> MistakeRows(const ClassSums& sums) {
    // A map cannot be reordered by its counts, so the pairs are copied out, still sorted by name.
    // The stable sort then compares counts alone and leaves ties as they stood: A 2, B 5, C 2
    // becomes B, A, C.
    std::vector<std::pair<QString, int>> sorted(sums.mistakes.begin(), sums.mistakes.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    QList<QStringList> rows{{QCoreApplication::translate("Paper", "Mistake"),
                             QCoreApplication::translate("Paper", "Times")}};
    for (const auto& [mistake, times] : sorted) {
        rows.append({mistake, QString::number(times)});
    }
    return rows;
}

ClassTables TablesOf(const ClassMarking& marking, const NumberFormat& format) {
    // The sums must be complete before the rows are formed, because the rows hold text that is not
    // updated afterwards.
    ClassSums sums;
    for (const MarkedReport& report : marking.reports) {
        AddUp(sums, report);
    }
    return {StudentRows(marking, format), KindRows(sums, format), QuantityRows(sums, format),
            MistakeRows(sums)};
}

QStringList AlteredLines(const ClassMarking& marking) {
    QStringList lines;
    for (const MarkedReport& report : marking.reports) {
        if (!report.alterations.isEmpty()) {
            // All three values go in through one arg call, so a "%2" inside a student's name is
            // not mistaken for a placeholder.
            lines << QCoreApplication::translate("Paper", "%1 (%2): %3")
                         .arg(report.name, report.file,
                              report.alterations.join(QStringLiteral("; ")));
        }
    }
    return lines;
}

// Each flag list has one entry per column of its table: seven, four, four and two. SizeColumns
// takes the body font before the heading font while Table takes them the other way round; both are
// QFont, so the compiler would not notice a swap.
void DrawTables(Pages& pages, const ClassTables& tables, const QFont& heading, const QFont& body) {
    Table(pages, tables.students,
          SizeColumns(pages, tables.students, body, heading,
                      {true, true, false, false, false, false, false}),
          heading, body);
    pages.Down(5);
    Table(pages, tables.kinds,
          SizeColumns(pages, tables.kinds, body, heading, {true, false, false, false}), heading,
          body);
    pages.Down(5);
    Table(pages, tables.quantities,
          SizeColumns(pages, tables.quantities, body, heading, {true, false, false, false}),
          heading, body);
    pages.Down(5);
    // A size of 1 means only the headings are there, so the table and the gap after it are
    // skipped.
    if (tables.mistakes.size() > 1) {
        Table(pages, tables.mistakes,
              SizeColumns(pages, tables.mistakes, body, heading, {true, false}), heading, body);
        pages.Down(5);
    }
}

// The reports the marking found altered, and those it could not mark.
void DrawExceptions(Pages& pages, const ClassMarking& marking, const QFont& heading,
                    const QFont& body) {
    const QStringList altered = AlteredLines(marking);
    pages.Line(QCoreApplication::translate("Paper", "Altered reports"), heading);
    // The heading about altered reports is printed even when there are none, so that the reader
    // sees they were looked for. The section on broken reports appears only when it has lines.
    if (altered.isEmpty()) {
        pages.Line(QCoreApplication::translate("Paper", "None."), body);
    }
    for (const QString& line : altered) {
        pages.Line(line, body);
    }
    pages.Down(4);
    if (!marking.broken.isEmpty()) {
        pages.Line(QCoreApplication::translate("Paper", "Reports not marked"), heading);
        for (const QString& line : marking.broken) {
            pages.Line(line, body);
        }
    }
}

} // namespace

QByteArray MarkingCsv(const ClassMarking& marking, const QLocale& locale) {
    const ClassTables tables = TablesOf(marking, NumberFormatOf(locale));
    CsvWriter csv(locale);
    // The order of this list is the order of the tables in the file, the same as in DrawTables. A
    // mistakes table without data still writes its heading row here.
    for (const QList<QStringList>* table :
         {&tables.students, &tables.kinds, &tables.quantities, &tables.mistakes}) {
        for (const QStringList& row : *table) {
            csv.Row(row);
        }
        // An empty row parts one table from the next, as their column counts differ.
        csv.Row({});
    }
    csv.Row({QCoreApplication::translate("Paper", "Altered reports")});
    for (const QString& line : AlteredLines(marking)) {
        csv.Row({line});
    }
    csv.Row({});
    // Unlike on paper, this title is written even if no report was broken.
    csv.Row({QCoreApplication::translate("Paper", "Reports not marked")});
    for (const QString& line : marking.broken) {
        csv.Row({line});
    }
    return csv.bytes();
}

void WriteMarkingPdf(QIODevice& output, const ClassMarking& marking, const QLocale& locale) {
    const ClassTables tables = TablesOf(marking, NumberFormatOf(locale));
    QPdfWriter writer(&output);
    SetUpPdf(writer, locale, QCoreApplication::translate("Paper", "Phasorama class summary"));
    // Gives the line of text for a page number, such as "Phasorama — class summary — page 3"
    // before translation.
    Pages pages(writer, [](int page) {
        return QCoreApplication::translate("Paper", "Phasorama \u2014 class summary \u2014 page %1")
            .arg(page);
    });
    const QFont heading = pages.Font(10, true);
    const QFont body = pages.Font(9);
    pages.Line(QCoreApplication::translate("Paper", "Class summary"), pages.Font(14, true));
    pages.Down(3);
    DrawTables(pages, tables, heading, body);
    DrawExceptions(pages, marking, heading, body);
}

} // namespace phasorama
