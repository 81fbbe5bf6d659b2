// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/worksheet.h"

#include "class/class_texts.h"
#include "class/page_drawing.h"
#include "support/error_report.h"
#include "support/error_texts.h"
#include "support/file_reading.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"
#include "support/texts.h"

#include "phasorama/data_files.h"

#include <QCoreApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

namespace phasorama {

namespace {

// Pictures larger than this are no diagram of ours.
constexpr qint64 kDiagramLimit = qint64{16} * 1024 * 1024;

// ReadRegularFile gets the size limit and the text for its failure, and bytes that QImage cannot
// decode end in ProgramError. So the image returned is never null, which DiagramsOf counts on.
QImage ReadDiagram(const QString& dataFolder, CircuitKind kind) {
    const QString path = dataFolder + QLatin1Char('/') + QString::fromStdString(DiagramFile(kind));
    const QByteArray bytes = ReadRegularFile(path, kDiagramLimit, texts::CannotLoadPicture);
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        throw ProgramError(texts::CannotLoadPicture(FullPath(path)).toStdString());
    }
    return image;
}

// The measures of one exercise on the worksheet, in millimetres. The boxes are large enough for
// "1133,3333" in an ordinary hand, and every line is thick enough to survive a photocopier.
constexpr double kHeadingHeight = 6;
// The upper part of an exercise from left to right: the diagram takes up to 46 mm, the givens
// start at 50 mm, and the phase relation fills the last 44 mm of the width. A change to one of
// these must leave the others their room.
constexpr double kDiagramWidth = 46;
constexpr double kDiagramHeight = 28;
constexpr double kGivensAt = 50;
constexpr double kPhaseColumn = 44;
constexpr double kGivenGap = 0.6;
constexpr std::size_t kGridColumns = 3;
constexpr double kAnswerRow = 9.4;
constexpr double kAnswerBoxWidth = 36;
constexpr double kAnswerBoxHeight = 8.4;
constexpr double kCaptionWidth = 11;
constexpr double kTickBox = 4.5;
constexpr double kTickRow = 6.5;
constexpr double kExerciseGap = 4;
constexpr double kLineWidth = 0.3;

// Rounds up, so that a last row holding fewer than three still counts: 7 asked give (7 + 2) / 3 =
// 3 rows, 6 give 8 / 3 = 2, and none gives 0.
int GridRows(const SheetExercise& item) {
    return static_cast<int>((item.asked.size() + kGridColumns - 1) / kGridColumns);
}

QString GivenLine(const SheetValue& given) {
    return QCoreApplication::translate("Paper", "%1 = %2")
        .arg(texts::QuantityRowName(given.quantity), QStringOf(given.value));
}

// A value and its unit as the window writes them: "0,5 A", but "90°" with the degree sign
// close to its number.
QString ValueWithUnit(Quantity q, const QString& value) {
    const QString unit = texts::UnitSymbol(q);
    return unit == QStringLiteral("\u00B0") ? value + unit : value + QLatin1Char(' ') + unit;
}

// The givens beside the diagram, with the phase relation's boxes to tick on their right.
double GivensWidth(const Pages& pages) {
    return pages.width() - pages.mm(kGivensAt + kPhaseColumn + 2);
}

// Measures what DrawGivens will draw, with the same texts, fonts, width and gaps. The two must
// change together, or the answer grid could run into the givens.
double GivensHeight(Pages& pages, const SheetExercise& item, const QFont& body, const QFont& bold) {
    double height =
        pages.HeightOf(QCoreApplication::translate("Paper", "Given:"), bold, GivensWidth(pages)) +
        pages.mm(kGivenGap);
    for (const SheetValue& given : item.givens) {
        height += pages.HeightOf(GivenLine(given), body, GivensWidth(pages)) + pages.mm(kGivenGap);
    }
    return height;
}

double PhaseHeight(Pages& pages, const QFont& body) {
    return pages.HeightOf(QCoreApplication::translate("Paper", "Phase relation of the current:"),
                          body, pages.mm(kPhaseColumn)) +
           3 * pages.mm(kTickRow);
}

struct SheetFonts {
    QFont heading;
    QFont body;
    QFont bold;
};

SheetFonts FontsOf(const Pages& pages) {
    return {pages.Font(12, true), pages.Font(9.5), pages.Font(9.5, true)};
}

// The height of the upper part: the diagram, the givens and the phase relation side by side.
double UpperHeight(Pages& pages, const SheetExercise& item, const SheetFonts& fonts) {
    return std::max({pages.mm(kDiagramHeight), GivensHeight(pages, item, fonts.body, fonts.bold),
                     PhaseHeight(pages, fonts.body)});
}

// The height of the exercise on paper, in pixels, gap below included.
double ExerciseHeight(Pages& pages, const SheetExercise& item) {
    // With an upper part of 28 mm and 7 asked quantities this is 6 + 28 + 2 + 3 * 9.4 + 4 = 68.2
    // mm. DrawExercise must take the same steps down the page.
    return pages.mm(kHeadingHeight) + UpperHeight(pages, item, FontsOf(pages)) + pages.mm(2) +
           GridRows(item) * pages.mm(kAnswerRow) + pages.mm(kExerciseGap);
}

QString SheetHeading(const SheetExercise& item) {
    return QCoreApplication::translate("Paper", "Exercise %1: %2")
        .arg(item.number)
        .arg(texts::CircuitHeading(item.kind));
}

// The diagram at the left, below the heading at y0, as large as its room allows.
void DrawDiagram(Pages& pages, const QImage& diagram, double y0) {
    // The height is the smaller of the room's 28 mm and what the full 46 mm of width would give,
    // and the width follows from it, so the proportions stay: 920 x 400 pixels become 46 x 20 mm,
    // 400 x 400 become 28 x 28 mm. max(1, ...) keeps a zero size from being a divisor.
    const double imageHeight =
        std::min(pages.mm(kDiagramHeight),
                 pages.mm(kDiagramWidth) * diagram.height() / std::max(1, diagram.width()));
    pages.painter().drawImage(
        QRectF(0, y0, imageHeight * diagram.width() / std::max(1, diagram.height()), imageHeight),
        diagram);
}

// The givens beside the diagram, from y0 down.
void DrawGivens(Pages& pages, const SheetExercise& item, const SheetFonts& fonts, double y0) {
    const double x = pages.mm(kGivensAt);
    pages.DownBy(y0 - pages.y());
    pages.DownBy(pages.Draw(QCoreApplication::translate("Paper", "Given:"), fonts.bold, x,
                            GivensWidth(pages)) +
                 pages.mm(kGivenGap));
    for (const SheetValue& given : item.givens) {
        pages.DownBy(pages.Draw(GivenLine(given), fonts.body, x, GivensWidth(pages)) +
                     pages.mm(kGivenGap));
    }
}

// The phase relation, to be ticked, at the right of the givens, from y0 down.
void DrawPhaseBoxes(Pages& pages, const SheetFonts& fonts, double y0) {
    QPainter& painter = pages.painter();
    const double px = pages.width() - pages.mm(kPhaseColumn);
    // The givens have moved the current line down, so this step can be negative: it goes back up
    // to y0 to set the boxes beside them.
    pages.DownBy(y0 - pages.y());
    pages.DownBy(pages.Draw(QCoreApplication::translate("Paper", "Phase relation of the current:"),
                            fonts.body, px, pages.mm(kPhaseColumn)));
    for (const PhaseRelation phase :
         {PhaseRelation::InPhase, PhaseRelation::Leads, PhaseRelation::Lags}) {
        const double cy = pages.y();
        // Centres the 4.5 mm box in its 6.5 mm row, with 1 mm free above and below; the words
        // beside it are centred in the same row and so line up with it.
        painter.drawRect(QRectF(px, cy + (pages.mm(kTickRow) - pages.mm(kTickBox)) / 2,
                                pages.mm(kTickBox), pages.mm(kTickBox)));
        painter.setFont(fonts.body);
        painter.drawText(QRectF(px + pages.mm(kTickBox + 2), cy,
                                pages.mm(kPhaseColumn - kTickBox - 2), pages.mm(kTickRow)),
                         Qt::AlignLeft | Qt::AlignVCenter, texts::PhaseName(phase));
        pages.Down(kTickRow);
    }
}

// The answer grid at the current line: every asked quantity's symbol, an empty box and its
// unit, three to a row.
void DrawAnswerGrid(Pages& pages, const SheetExercise& item, const SheetFonts& fonts) {
    QPainter& painter = pages.painter();
    const double column = pages.width() / static_cast<double>(kGridColumns);
    // Filled row by row: i = 5 lands in column 5 % 3 = 2 of row 5 / 3 = 1. The current line stays
    // at the grid's top throughout, and DrawExercise moves it past the grid.
    for (std::size_t i = 0; i < item.asked.size(); ++i) {
        const Quantity q = item.asked[i].quantity;
        const double cx = static_cast<double>(i % kGridColumns) * column;
        const std::size_t row = i / kGridColumns;
        const double cy = pages.y() + static_cast<double>(row) * pages.mm(kAnswerRow);
        const QRectF box(cx + pages.mm(kCaptionWidth), cy, pages.mm(kAnswerBoxWidth),
                         pages.mm(kAnswerBoxHeight));
        painter.setFont(fonts.bold);
        painter.drawText(QRectF(cx, box.top(), pages.mm(kCaptionWidth - 1.5), box.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("Paper", "%1 =").arg(texts::BoxCaption(q)));
        painter.drawRect(box);
        painter.setFont(fonts.body);
        painter.drawText(QRectF(box.right() + pages.mm(1.5), box.top(),
                                cx + column - box.right() - pages.mm(1.5), box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, texts::UnitSymbol(q));
    }
}

// Draws from the current line down and leaves it ExerciseHeight lower, so the next exercise on the
// page starts where PackExercises reckoned. It asks for no new page itself: the caller has to have
// chosen one with room.
void DrawExercise(Pages& pages, const SheetExercise& item, const QImage& diagram) {
    const SheetFonts fonts = FontsOf(pages);
    pages.painter().setPen(QPen(Qt::black, pages.mm(kLineWidth)));
    const double top = pages.y();
    pages.Draw(SheetHeading(item), fonts.heading, 0, pages.width());
    const double y0 = top + pages.mm(kHeadingHeight);
    DrawDiagram(pages, diagram, y0);
    DrawGivens(pages, item, fonts, y0);
    DrawPhaseBoxes(pages, fonts, y0);
    // The phase boxes end at a height of their own, which may be above the end of the givens, so
    // the line is set anew below the tallest part.
    pages.DownBy(y0 + UpperHeight(pages, item, fonts) + pages.mm(2) - pages.y());
    DrawAnswerGrid(pages, item, fonts);
    pages.DownBy(top + ExerciseHeight(pages, item) - pages.y());
}

// The asked values come as ready text in item; format serves only the working. Cells are placed
// four to a row from a fixed line, as in DrawAnswerGrid, and the line moves past them afterwards.
void DrawKey(Pages& pages, const SheetExercise& item, const NumberFormat& format) {
    const QFont heading = pages.Font(10, true);
    const QFont body = pages.Font(9);
    const int columns = 4;
    const double rowHeight = pages.mm(5.5);
    const int rows = static_cast<int>((item.asked.size() + columns - 1) / columns);
    // Asks for room for the heading, the rows and the phase relation's line together, so that a
    // page break does not part them: 8 + (2 + 1) * 5.5 = 24.5 mm for 5 to 8 values. The working's
    // length is not in this sum.
    pages.Ensure(pages.mm(8) + (rows + 1) * rowHeight);
    pages.Line(SheetHeading(item), heading);
    pages.Down(1);
    const double column = pages.width() / columns;
    for (std::size_t i = 0; i < item.asked.size(); ++i) {
        const double cx = static_cast<double>(i % columns) * column;
        const std::size_t row = i / columns;
        const double cy = pages.y() + static_cast<double>(row) * rowHeight;
        pages.painter().setFont(body);
        pages.painter().drawText(
            QRectF(cx, cy, column, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("Paper", "%1 = %2")
                .arg(texts::BoxCaption(item.asked[i].quantity),
                     ValueWithUnit(item.asked[i].quantity, QStringOf(item.asked[i].value))));
    }
    pages.DownBy(rows * rowHeight);
    pages.Line(QCoreApplication::translate("Paper", "Phase relation of the current: %1")
                   .arg(texts::PhaseName(item.phase)),
               body);
    pages.Down(1);
    DrawWorking(pages, item.working, format);
    pages.Down(4);
}

// Every diagram the exercises show, each read once.
PerKind<QImage> DiagramsOf(const std::vector<SheetExercise>& sheet, const QString& dataFolder) {
    PerKind<QImage> diagrams;
    for (const SheetExercise& item : sheet) {
        // A null image marks a kind not read yet. ReadDiagram throws instead of returning one, so
        // a kind that comes up again finds its picture here.
        if (diagrams[item.kind].isNull()) {
            diagrams[item.kind] = ReadDiagram(dataFolder, item.kind);
        }
    }
    return diagrams;
}

// The exercises from the top of the first page, a line for the student's name above them.
void DrawExercises(Pages& pages, const std::vector<SheetExercise>& sheet,
                   const PerKind<QImage>& diagrams) {
    pages.Line(
        QCoreApplication::translate("Paper", "Name: ______________________   Date: ______________"),
        pages.Font(10));
    pages.Down(4);
    // The heights are measured before the packing, and room() is asked only after the name line
    // and its gap are down, because they leave the first page less room than the others.
    std::vector<double> heights;
    heights.reserve(sheet.size());
    for (const SheetExercise& item : sheet) {
        heights.push_back(ExerciseHeight(pages, item));
    }
    // In their order where they fit; a smaller one later on fills what a larger one leaves.
    const std::vector<std::vector<std::size_t>> onPages =
        PackExercises(heights, pages.room(), pages.pageRoom());
    for (std::size_t page = 0; page < onPages.size(); ++page) {
        // The first page is already open with the name line on it, so only later ones are begun
        // here.
        if (page > 0) {
            pages.NewPage();
        }
        for (const std::size_t i : onPages[page]) {
            DrawExercise(pages, sheet[i], diagrams[sheet[i].kind]);
        }
    }
}

// Keeps the exercises in their order, which the packed pages may not, and leaves it to DrawKey to
// ask for the room it needs.
void DrawAnswerKey(Pages& pages, const std::vector<SheetExercise>& sheet,
                   const NumberFormat& format) {
    pages.Line(QCoreApplication::translate("Paper", "Answer key"), pages.Font(14, true));
    pages.Down(3);
    for (const SheetExercise& item : sheet) {
        DrawKey(pages, item, format);
    }
}

} // namespace

// Goes through all blocks once for each page, which is enough, since room only shrinks on the way:
// what was too high stays too high. Take heights 60, 90 and 40 with 110 on the first page and 120
// after it: 60 leaves 50, 90 is passed over, 40 fits, and 90 opens the second page, giving {{0,
// 2}, {1}}. No heights give no pages.
std::vector<std::vector<std::size_t>> PackExercises(const std::vector<double>& heights,
                                                    double firstPage, double page) {
    std::vector<std::vector<std::size_t>> pages;
    std::vector<bool> placed(heights.size(), false);
    std::size_t left = heights.size();
    double room = firstPage;
    while (left > 0) {
        // Every round places at least one block, because an empty page takes the first one left,
        // and so the loop ends. The reference stays valid, as pages grows only here, at the start
        // of a round.
        std::vector<std::size_t>& current = pages.emplace_back();
        for (std::size_t i = 0; i < heights.size(); ++i) {
            // The first exercise on a page goes there even when nothing is small enough.
            if (!placed[i] && (heights[i] <= room || current.empty())) {
                placed[i] = true;
                current.push_back(i);
                room -= heights[i];
                --left;
            }
        }
        room = page;
    }
    return pages;
}

void DrawWorksheet(QPagedPaintDevice& device, const ExerciseCode& code, int count,
                   const QLocale& locale, const QString& dataFolder, WorksheetParts parts) {
    const std::vector<SheetExercise> sheet =
        WorksheetExercises(code, count, NumberFormatOf(locale));
    const bool exercises = parts != WorksheetParts::KeyOnly;
    const bool key = parts != WorksheetParts::ExercisesOnly;
    // Read ahead of Pages, so that a missing picture stops the worksheet before drawing starts;
    // the key alone shows no diagrams and needs no picture files.
    const PerKind<QImage> diagrams = exercises ? DiagramsOf(sheet, dataFolder) : PerKind<QImage>{};
    bool inKey = !exercises;
    // The header is made from inKey, which the lambda holds by reference: inKey must be declared
    // before pages and have its value before the page it is meant for begins.
    Pages pages(device, [&code, &inKey](int page) {
        return PageHeader(inKey ? QCoreApplication::translate("Paper", "answer key")
                                : QCoreApplication::translate("Paper", "worksheet"),
                          code, true, page);
    });
    if (exercises) {
        DrawExercises(pages, sheet, diagrams);
    }
    if (!key) {
        return;
    }
    if (exercises) {
        // Set before NewPage(), so that the key's first page already carries the key's header. A
        // key on its own starts on the page that is open from the beginning.
        inKey = true;
        pages.NewPage();
    }
    DrawAnswerKey(pages, sheet, NumberFormatOf(locale));
}

void WriteWorksheetPdf(QIODevice& output, const ExerciseCode& code, int count,
                       const QLocale& locale, const QString& dataFolder, WorksheetParts parts) {
    QPdfWriter writer(&output);
    // The writer has to be set up before DrawWorksheet, which takes its measures from the device
    // as it finds it. The writer does not own output.
    SetUpPdf(writer, locale,
             QCoreApplication::translate("Paper", "Phasorama worksheet %1")
                 .arg(QStringOf(CodeText(code))));
    DrawWorksheet(writer, code, count, locale, dataFolder, parts);
}

} // namespace phasorama
