// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/paper.h"

#include "class/class_texts.h"
#include "class/marking.h"
#include "support/error_report.h"
#include "support/error_texts.h"
#include "support/file_reading.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"
#include "support/texts.h"
#include "working/working_text.h"

#include "phasorama/data_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace phasorama {

namespace {

// Pictures larger than this are no diagram of ours.
constexpr qint64 kDiagramLimit = qint64{16} * 1024 * 1024;

// Fetches one circuit's picture from the data folder. The format is told from the bytes, and a
// file that can't be decoded gives a null image, which becomes a ProgramError naming the full
// path. DrawWorksheet calls this before it creates Pages, so a missing picture stops the job
// before the first page is begun.
QImage ReadDiagram(const QString& dataFolder, CircuitKind kind) {
    const QString path = dataFolder + QLatin1Char('/') + QString::fromStdString(DiagramFile(kind));
    const QByteArray bytes = ReadRegularFile(path, kDiagramLimit, texts::CannotLoadPicture);
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        throw ProgramError(texts::CannotLoadPicture(FullPath(path)).toStdString());
    }
    return image;
}

// Where the next line goes on the pages of one document, and the header every page carries.
class Pages {
public:
    // Painting begins here, so the device must already have its resolution, page size and margins:
    // the scale and the area are read once and kept. At 300 dpi one millimetre is 300 / 25.4,
    // about 11.8 pixels. The header function is called before the constructor returns, so whatever
    // it captures by reference must exist before the Pages object does. The device must outlive
    // this object, whose painter ends the document when it is destroyed.
    Pages(QPagedPaintDevice& device, std::function<QString(int)> header)
        : device_(device), painter_(&device), header_(std::move(header)),
          mm_(device.logicalDpiX() / 25.4), area_(0, 0, device.width(), device.height()) {
        // A printer that cannot be opened would otherwise take nothing and seem to print.
        if (!painter_.isActive()) {
            throw ProgramError(
                QCoreApplication::translate("Paper", "The pages cannot be printed or written.")
                    .toStdString());
        }
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        // The first page needs no newPage call, since the device stands on it as soon as painting
        // begins; just the header and the starting line are set.
        StartPage();
    }

    double mm(double millimetres) const { return millimetres * mm_; }
    double width() const { return area_.width(); }
    double y() const { return y_; }
    // The height left on this page, and on a page of its own below its header.
    double room() const { return area_.bottom() - y_; }
    // Reckoned from top_, which StartPage sets, so it is the room of a page that carries its
    // header but nothing else yet.
    double pageRoom() const { return area_.bottom() - top_; }
    void Down(double millimetres) { y_ += mm(millimetres); }
    // Takes device pixels where Down takes millimetres. A negative amount moves back up, which
    // DrawExercise uses to set blocks side by side.
    void DownBy(double pixels) { y_ += pixels; }
    QPainter& painter() { return painter_; }
    QPaintDevice* device() const { return &device_; }

    // A new page unless the height still fits on this one.
    void Ensure(double height) {
        // The second condition keeps a block taller than a whole page from causing an empty one:
        // if the current line is already at the top, a new page would offer no more room, so the
        // block starts where it is.
        if (y_ + height > area_.bottom() && y_ > top_) {
            NewPage();
        }
    }

    void NewPage() {
        device_.newPage();
        // The number goes up before StartPage, because the header printed there shows it.
        ++page_;
        StartPage();
    }

    QFont Font(double points, bool bold = false) const {
        // Built on the application's own font, so a QGuiApplication must exist. The size is in
        // points and becomes pixels when it is measured or drawn for a device.
        QFont font = QGuiApplication::font();
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    // The height the text takes when wrapped to the width.
    double HeightOf(const QString& text, const QFont& font, double width) const {
        // The metrics are made for the device and not the screen. At 300 dpi a text takes several
        // times the pixels it takes on a usual screen, so screen metrics would give heights far
        // too small for the page.
        const QFontMetricsF metrics(font, &device_);
        return metrics
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    // Draws the text wrapped at x within width from the current line; returns its height.
    double Draw(const QString& text, const QFont& font, double x, double width,
                Qt::Alignment alignment = Qt::AlignLeft) {
        // The current line stays where it is, so several texts can be drawn side by side at the
        // same height. A caller that wants to go on below the text adds the returned height with
        // DownBy.
        const double height = HeightOf(text, font, width);
        painter_.setFont(font);
        painter_.drawText(QRectF(x, y_, width, height),
                          static_cast<int>(Qt::TextWordWrap) | static_cast<int>(alignment.toInt()),
                          text);
        return height;
    }

    // One line of text across the page, moving the current line below it.
    void Line(const QString& text, const QFont& font) {
        // The height is measured before drawing, so that a text that wraps to several lines moves
        // to the next page as a whole when it doesn't fit, and isn't cut at the page's foot.
        const double height = HeightOf(text, font, width());
        Ensure(height);
        Draw(text, font, 0, width());
        y_ += height;
    }

private:
    // Runs once for each page and leaves the painter with the header's small font and a plain
    // black pen. Code that draws with the painter directly after a page change must therefore set
    // its own font and line width.
    void StartPage() {
        const QFont font = Font(8);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // One letter stands in for the height of a line, so the body starts at the same place on
        // each page, whatever the header says. The header is drawn without word wrap and stays on
        // one line.
        const double height = HeightOf(QStringLiteral("X"), font, width());
        painter_.drawText(QRectF(0, 0, width(), height), Qt::AlignLeft, header_(page_));
        painter_.drawLine(QPointF(0, height + mm(1)), QPointF(width(), height + mm(1)));
        // The rule lies 1 mm below the header text and the body starts 5 mm below it, which leaves
        // 4 mm between the rule and the first line.
        top_ = height + mm(5);
        y_ = top_;
    }

    QPagedPaintDevice& device_;
    QPainter painter_;
    std::function<QString(int)> header_;
    double mm_;
    QRectF area_;
    // Where the body begins below the header, in pixels. Ensure compares y_ with it to tell an
    // empty page from one in use.
    double top_ = 0;
    double y_ = 0;
    int page_ = 1;
};

// The last argument of CodeLine tells whether the code still holds: a worksheet passes true, a
// report passes what its own header says.
QString PageHeader(const QString& what, const ExerciseCode& code, bool holds, int page) {
    return QCoreApplication::translate("Paper", "Phasorama \u2014 %1 \u2014 %2 \u2014 page %3")
        .arg(what, texts::CodeLine(code, holds))
        .arg(page);
}

// The measures of one exercise on the worksheet, in millimetres. The boxes are large enough for
// "1133,3333" in an ordinary hand, and every line is thick enough to survive a photocopier.
constexpr double kHeadingHeight = 6;
// Width and height together bound the picture. The givens start at 50 mm, 4 mm to the right of the
// widest picture.
constexpr double kDiagramWidth = 46;
constexpr double kDiagramHeight = 28;
constexpr double kGivensAt = 50;
constexpr double kPhaseColumn = 44;
constexpr double kGivenGap = 0.6;
constexpr std::size_t kGridColumns = 3;
// The row is 1 mm higher than the box in it, which is the gap between boxes that stand one above
// the other.
constexpr double kAnswerRow = 9.4;
// Caption and box take 47 mm of a column. On A4 with 15 mm margins the page is 180 mm wide and a
// column 60 mm, so 13 mm are left for the gap and the unit. Widening a box takes that room from
// the unit.
constexpr double kAnswerBoxWidth = 36;
constexpr double kAnswerBoxHeight = 8.4;
constexpr double kCaptionWidth = 11;
constexpr double kTickBox = 4.5;
constexpr double kTickRow = 6.5;
constexpr double kExerciseGap = 4;
constexpr double kLineWidth = 0.3;

// Rounds up to whole rows: seven asked quantities give (7 + 2) / 3 = 3 rows, six give 2, and none
// gives 0.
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
    // The 2 mm keep the givens from touching the phase column. On a page 180 mm wide, 180 - (50 +
    // 44 + 2) leaves 84 mm for them.
    return pages.width() - pages.mm(kGivensAt + kPhaseColumn + 2);
}

// Adds up the same texts, fonts, widths and gaps that DrawExercise draws. A change to one must be
// made in the other too, or the answer grid will overlap the givens or leave a hole.
double GivensHeight(Pages& pages, const SheetExercise& item, const QFont& body, const QFont& bold) {
    double height =
        pages.HeightOf(QCoreApplication::translate("Paper", "Given:"), bold, GivensWidth(pages)) +
        pages.mm(kGivenGap);
    for (const SheetValue& given : item.givens) {
        height += pages.HeightOf(GivenLine(given), body, GivensWidth(pages)) + pages.mm(kGivenGap);
    }
    return height;
}

// The factor 3 stands for the three phase relations that DrawExercise lists with a tick box each.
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

// Measuring and drawing both take their fonts from here. If one of them used another size, the
// heights given to PackExercises would no longer match what lands on the page.
SheetFonts FontsOf(const Pages& pages) {
    return {pages.Font(12, true), pages.Font(9.5), pages.Font(9.5, true)};
}

// The height of the upper part: the diagram, the givens and the phase relation side by side.
double UpperHeight(Pages& pages, const SheetExercise& item, const SheetFonts& fonts) {
    // The tallest of the three columns decides. The diagram counts with its full 28 mm even when
    // the picture is scaled lower, so the height doesn't depend on the picture and can be known
    // without it.
    return std::max({pages.mm(kDiagramHeight), GivensHeight(pages, item, fonts.body, fonts.bold),
                     PhaseHeight(pages, fonts.body)});
}

// The height of the exercise on paper, in pixels, gap below included.
double ExerciseHeight(Pages& pages, const SheetExercise& item) {
    // The heading counts with a fixed 6 mm. With seven asked quantities and an upper part of 28 mm
    // the sum is 6 + 28 + 2 + 3 * 9.4 + 4 = 68.2 mm. DrawExercise ends by moving exactly this far,
    // so packing and drawing agree.
    return pages.mm(kHeadingHeight) + UpperHeight(pages, item, FontsOf(pages)) + pages.mm(2) +
           GridRows(item) * pages.mm(kAnswerRow) + pages.mm(kExerciseGap);
}

QString SheetHeading(const SheetExercise& item) {
    return QCoreApplication::translate("Paper", "Exercise %1: %2")
        .arg(item.number)
        .arg(texts::CircuitHeading(item.kind));
}

// Draws one exercise from the current line down without checking the room. DrawWorksheet has
// already assigned it to a page by its height; a page break in the middle would spoil the
// positions reckoned from the top.
void DrawExercise(Pages& pages, const SheetExercise& item, const QImage& diagram) {
    const SheetFonts fonts = FontsOf(pages);
    QPainter& painter = pages.painter();
    // Set for each exercise, because StartPage puts the plain pen back and tables change it as
    // well.
    painter.setPen(QPen(Qt::black, pages.mm(kLineWidth)));

    // All later positions are reckoned from this line, so moves made inside the exercise don't add
    // up to an error at its end.
    const double top = pages.y();
    pages.Draw(SheetHeading(item), fonts.heading, 0, pages.width());
    const double y0 = top + pages.mm(kHeadingHeight);
    // Scales the picture to fit 46 by 28 mm with its proportions kept. A picture of 400 by 200
    // pixels gives min(28, 46 * 200 / 400) = 23 mm high and 46 mm wide; a square one gives 28 by
    // 28. The max with 1 keeps the divisor from being zero.
    const double imageHeight =
        std::min(pages.mm(kDiagramHeight),
                 pages.mm(kDiagramWidth) * diagram.height() / std::max(1, diagram.width()));
    painter.drawImage(
        QRectF(0, y0, imageHeight * diagram.width() / std::max(1, diagram.height()), imageHeight),
        diagram);

    const double x = pages.mm(kGivensAt);
    // Draw left the current line at the heading, so this moves down by the heading's 6 mm to the
    // upper edge of the picture.
    pages.DownBy(y0 - pages.y());
    pages.DownBy(pages.Draw(QCoreApplication::translate("Paper", "Given:"), fonts.bold, x,
                            GivensWidth(pages)) +
                 pages.mm(kGivenGap));
    for (const SheetValue& given : item.givens) {
        pages.DownBy(pages.Draw(GivenLine(given), fonts.body, x, GivensWidth(pages)) +
                     pages.mm(kGivenGap));
    }

    // The phase relation, to be ticked, at the right of the givens.
    const double px = pages.width() - pages.mm(kPhaseColumn);
    // Jumps back up to the picture's upper edge, so that the phase relation starts level with the
    // givens and not below them.
    pages.DownBy(y0 - pages.y());
    pages.DownBy(pages.Draw(QCoreApplication::translate("Paper", "Phase relation of the current:"),
                            fonts.body, px, pages.mm(kPhaseColumn)));
    for (const PhaseRelation phase :
         {PhaseRelation::InPhase, PhaseRelation::Leads, PhaseRelation::Lags}) {
        const double cy = pages.y();
        // Centres the 4.5 mm box in its 6.5 mm row, 1 mm from each edge. The name beside it is
        // centred in the same row, so the two stay level.
        painter.drawRect(QRectF(px, cy + (pages.mm(kTickRow) - pages.mm(kTickBox)) / 2,
                                pages.mm(kTickBox), pages.mm(kTickBox)));
        painter.setFont(fonts.body);
        painter.drawText(QRectF(px + pages.mm(kTickBox + 2), cy,
                                pages.mm(kPhaseColumn - kTickBox - 2), pages.mm(kTickRow)),
                         Qt::AlignLeft | Qt::AlignVCenter, texts::PhaseName(phase));
        pages.Down(kTickRow);
    }
    // Goes to 2 mm below the tallest of the three columns. The current line stands at the end of
    // the phase relation here, which may be higher than the end of the givens or the picture.
    pages.DownBy(y0 + UpperHeight(pages, item, fonts) + pages.mm(2) - pages.y());

    // The answer grid: every asked quantity's symbol, an empty box and its unit, three to a row.
    const double column = pages.width() / static_cast<double>(kGridColumns);
    // The current line stays put during the loop, and each box finds its place from its index: the
    // fifth, i = 4, goes to column 4 % 3 = 1 and row 4 / 3 = 1, both counted from zero.
    for (std::size_t i = 0; i < item.asked.size(); ++i) {
        const Quantity q = item.asked[i].quantity;
        const double cx = static_cast<double>(i % kGridColumns) * column;
        const std::size_t row = i / kGridColumns;
        const double cy = pages.y() + static_cast<double>(row) * pages.mm(kAnswerRow);
        const QRectF box(cx + pages.mm(kCaptionWidth), cy, pages.mm(kAnswerBoxWidth),
                         pages.mm(kAnswerBoxHeight));
        painter.setFont(fonts.bold);
        // Right-aligned and ending 1.5 mm before the box, so that captions of different lengths
        // all stand close to their boxes.
        painter.drawText(QRectF(cx, box.top(), pages.mm(kCaptionWidth - 1.5), box.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("Paper", "%1 =").arg(texts::BoxCaption(q)));
        painter.drawRect(box);
        painter.setFont(fonts.body);
        // The unit gets what the column has left after the box and a 1.5 mm gap, 11.5 mm in a
        // column of 60 mm.
        painter.drawText(QRectF(box.right() + pages.mm(1.5), box.top(),
                                cx + column - box.right() - pages.mm(1.5), box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, texts::UnitSymbol(q));
    }
    // Ends exactly where ExerciseHeight says, gap included, so the next exercise starts where the
    // packing reckoned it would.
    pages.DownBy(top + ExerciseHeight(pages, item) - pages.y());
}

// The working line by line, below what it explains; the stated values and the phase relation
// stand there already.
void DrawWorking(Pages& pages, const Working& working, const NumberFormat& format) {
    const QFont small = pages.Font(8);
    const std::vector<WorkingLine> lines = WorkingLines(working, format);
    // Leaves out the first and the last line: of five, those with index 1, 2 and 3 are drawn. The
    // test adds to i and doesn't subtract from size(), which is unsigned and would wrap round to a
    // huge number for an empty list.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        pages.Line(lines[i].typeset, small);
    }
}

// Prints one exercise's answers: heading, values four to a row, the phase relation, then the
// working. The working goes through Line and may run onto the next page, while the part above it
// is kept together.
void DrawKey(Pages& pages, const SheetExercise& item, const NumberFormat& format) {
    const QFont heading = pages.Font(10, true);
    const QFont body = pages.Font(9);
    const int columns = 4;
    const double rowHeight = pages.mm(5.5);
    const int rows = static_cast<int>((item.asked.size() + columns - 1) / columns);
    // The values are drawn with the painter directly and get no page check of their own, so their
    // room is secured here. Seven answers make 2 rows, and 8 + 3 * 5.5 = 24.5 mm must be free; the
    // added row is for the phase relation.
    pages.Ensure(pages.mm(8) + (rows + 1) * rowHeight);
    pages.Line(SheetHeading(item), heading);
    pages.Down(1);
    const double column = pages.width() / columns;
    for (std::size_t i = 0; i < item.asked.size(); ++i) {
        const double cx = static_cast<double>(i % columns) * column;
        const std::size_t row = i / columns;
        const double cy = pages.y() + static_cast<double>(row) * rowHeight;
        // Line left the heading's bold font on the painter, and drawText uses whatever font is
        // set.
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

// Must run before a Pages object is made for the writer, since Pages reads the resolution and the
// printable area just once. With these margins an A4 page offers 180 by 267 mm.
void SetUpPdf(QPdfWriter& writer, const QLocale& locale, const QString& title) {
    writer.setResolution(300);
    writer.setPageSize(PaperSizeFor(locale));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Phasorama"));
}

} // namespace

// The territory decides and not the language: French as used in Canada gives Letter, English as
// used in the United Kingdom gives A4.
QPageSize PaperSizeFor(const QLocale& locale) {
    const QLocale::Territory territory = locale.territory();
    if (territory == QLocale::UnitedStates || territory == QLocale::Canada) {
        return {QPageSize::Letter};
    }
    return {QPageSize::A4};
}

// Fills page after page, going through the exercises in order and taking each one that still fits.
// Heights 60, 100 and 50 with 120 on the first page and 200 on the next: 60 goes in and leaves 60,
// 100 doesn't fit, 50 does, so the result is {0, 2} and {1}. An empty list gives no pages.
std::vector<std::vector<std::size_t>> PackExercises(const std::vector<double>& heights,
                                                    double firstPage, double page) {
    std::vector<std::vector<std::size_t>> pages;
    std::vector<bool> placed(heights.size(), false);
    std::size_t left = heights.size();
    double room = firstPage;
    while (left > 0) {
        // The reference is good for this round alone, as adding the next page may move the
        // vector's contents.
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
        // From the second page on the full height counts; the first has less, because other lines
        // already stand on it.
        room = page;
    }
    return pages;
}

// Takes any paged device and leaves its page layout alone, so PDF settings belong to the caller.
// The steps depend on their order: make the exercises, load the pictures, open the pages, draw the
// exercises, then the key.
void DrawWorksheet(QPagedPaintDevice& device, const ExerciseCode& code, int count,
                   const QLocale& locale, const QString& dataFolder, WorksheetParts parts) {
    // One list serves both the exercises and the key, so numbers and values agree between them.
    const std::vector<SheetExercise> sheet =
        WorksheetExercises(code, count, NumberFormatOf(locale));
    // Each part is left out just when the other one is asked for alone; any other setting prints
    // both.
    const bool exercises = parts != WorksheetParts::KeyOnly;
    const bool key = parts != WorksheetParts::ExercisesOnly;
    PerKind<QImage> diagrams;
    for (const SheetExercise& item : sheet) {
        // Reads each kind's picture once, however many exercises show it, and reads none for a key
        // printed alone. A failure throws here, before painting starts.
        if (exercises && diagrams[item.kind].isNull()) {
            diagrams[item.kind] = ReadDiagram(dataFolder, item.kind);
        }
    }
    // The header function holds this by reference and looks at it whenever a page starts. It is
    // declared before Pages because the first header is printed in the constructor; for a key
    // alone it must be true by then.
    bool inKey = !exercises;
    Pages pages(device, [&code, &inKey](int page) {
        return PageHeader(inKey ? QCoreApplication::translate("Paper", "answer key")
                                : QCoreApplication::translate("Paper", "worksheet"),
                          code, true, page);
    });
    if (exercises) {
        pages.Line(QCoreApplication::translate(
                       "Paper", "Name: ______________________   Date: ______________"),
                   pages.Font(10));
        pages.Down(4);
        std::vector<double> heights;
        heights.reserve(sheet.size());
        for (const SheetExercise& item : sheet) {
            // All heights are measured before the first exercise is drawn, because a later one may
            // be moved forward to fill a gap.
            heights.push_back(ExerciseHeight(pages, item));
        }
        // In their order where they fit; a smaller one later on fills what a larger one leaves.
        const std::vector<std::vector<std::size_t>> onPages =
            PackExercises(heights, pages.room(), pages.pageRoom());
        for (std::size_t page = 0; page < onPages.size(); ++page) {
            // The first group goes on the page that is already open, below the name line. The
            // others each start a page explicitly, as DrawExercise doesn't check the room itself.
            if (page > 0) {
                pages.NewPage();
            }
            for (const std::size_t i : onPages[page]) {
                DrawExercise(pages, sheet[i], diagrams[sheet[i].kind]);
            }
        }
    }
    if (!key) {
        return;
    }
    if (exercises) {
        // Has to change before NewPage, which prints the header at once; the other way round the
        // key's first page would be headed as a worksheet.
        inKey = true;
        pages.NewPage();
    }
    pages.Line(QCoreApplication::translate("Paper", "Answer key"), pages.Font(14, true));
    pages.Down(3);
    const NumberFormat format = NumberFormatOf(locale);
    for (const SheetExercise& item : sheet) {
        DrawKey(pages, item, format);
    }
}

void WriteWorksheetPdf(QIODevice& output, const ExerciseCode& code, int count,
                       const QLocale& locale, const QString& dataFolder, WorksheetParts parts) {
    QPdfWriter writer(&output);
    SetUpPdf(writer, locale,
             QCoreApplication::translate("Paper", "Phasorama worksheet %1")
                 .arg(QStringOf(CodeText(code))));
    // The painter lives inside this call, so painting is ended when it returns, while the writer
    // still exists.
    DrawWorksheet(writer, code, count, locale, dataFolder, parts);
}

namespace {

QString VerdictText(BoxVerdict verdict) {
    return texts::VerdictName(verdict);
}

QString RightOrWrong(bool right) {
    return texts::RightOrWrongName(right);
}

QString MistakeText(const ReportBox& box) {
    // A box without a recognised mistake has a null pointer here and gives an empty cell.
    return box.mistake != nullptr ? texts::MistakeSentence(*box.mistake) : QString();
}

QString ScoreText(const Score& score, const NumberFormat& format) {
    // Without questions there is no percentage to speak of, so a dash takes its place.
    const QString success = score.questionCount > 0 ? QStringOf(score.PercentageText(format))
                                                    : QStringLiteral("\u2014");
    return QCoreApplication::translate("Paper", "Questions: %1, fully right: %2, success: %3")
        .arg(score.questionCount)
        .arg(score.correctCount)
        .arg(success);
}

// The columns of a table, sized to the words they hold: a column that may wrap gets at least
// the width of its longest word, one that may not gets the width of its longest cell, up to
// a cap beyond which its cells are shortened with an ellipsis.
struct Columns {
    // In device pixels with the gap between columns included. Cells are therefore laid out in the
    // width less kCellGap.
    std::vector<double> widths;
    // One entry for each width, at the same index.
    std::vector<bool> wraps;
};

constexpr double kCellGap = 2; // millimetres between columns

double LongestWord(const QFontMetricsF& metrics, const QString& text) {
    // Static, so that the expression is compiled once and not for every cell.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    double longest = 0;
    // An empty text splits into one empty word and gives 0, as do blanks at either end.
    for (const QString& word : text.split(blanks)) {
        longest = std::max(longest, metrics.horizontalAdvance(word));
    }
    return longest;
}

Columns SizeColumns(const Pages& pages, const QList<QStringList>& rows, const QFont& font,
                    const QFont& headingFont, const std::vector<bool>& wraps) {
    const QFontMetricsF metrics(font, pages.device());
    const QFontMetricsF headingMetrics(headingFont, pages.device());
    // The number of flags sets the number of columns. A shorter row adds nothing to the columns it
    // lacks, and cells beyond the count aren't measured.
    const std::size_t count = wraps.size();
    std::vector<double> natural(count, 0);
    std::vector<double> least(count, 0);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QFontMetricsF& m = r == 0 ? headingMetrics : metrics;
        for (std::size_t c = 0; c < count && std::cmp_less(c, rows[r].size()); ++c) {
            const QString& cell = rows[r][static_cast<qsizetype>(c)];
            // The gap is added because Shown and DrawRow take it off again. The extra pixel leaves
            // room for rounding, so a cell measured to fit exactly isn't shortened or wrapped.
            natural[c] = std::max(natural[c], m.horizontalAdvance(cell) + pages.mm(kCellGap) + 1);
            least[c] = std::max(least[c], LongestWord(m, cell) + pages.mm(kCellGap) + 1);
        }
    }
    const double width = pages.width();
    // On a page 180 mm wide a column that may not wrap gets at most 54 mm here, so one long cell
    // can't squeeze out the wrapping columns.
    const double cap = width * 0.3;
    Columns columns{std::vector<double>(count, 0), wraps};
    double fixed = 0;
    double wrapNatural = 0;
    for (std::size_t c = 0; c < count; ++c) {
        if (!wraps[c]) {
            columns.widths[c] = std::min(natural[c], cap);
            fixed += columns.widths[c];
        } else {
            wrapNatural += natural[c];
        }
    }
    // What the fixed columns leave is shared among the wrapping ones; the max keeps it from being
    // negative when the fixed ones fill the page.
    const double rest = std::max(0.0, width - fixed);
    double given = 0;
    for (std::size_t c = 0; c < count; ++c) {
        if (wraps[c]) {
            // Shares go by natural width: with 120 mm left and natural widths of 100 and 200, the
            // columns get 40 and 80. The test avoids dividing by zero when nothing was measured,
            // as in a report without questions.
            const double share = wrapNatural > 0 ? rest * natural[c] / wrapNatural : 0;
            // A column takes no more than its longest cell needs, but at least its longest word.
            // With 120 left and natural widths of 30 and 60, the shares of 40 and 80 are cut to 30
            // and 60, and the remaining 30 goes to the last column below.
            columns.widths[c] = std::max({least[c], std::min(share, natural[c]), 0.0});
            given += columns.widths[c];
        }
    }
    // What is left over widens the last column, so the rule under a row spans the page.
    const double total = fixed + given;
    if (total < width && count > 0) {
        // The widened width is also the one Shown shortens by, so a capped last column may show
        // more of its text than the cap alone would allow.
        columns.widths[count - 1] += width - total;
    }
    return columns;
}

// One row of a table as it is drawn: each cell wrapped in its column or shortened with an
// ellipsis, and the height the tallest takes.
struct ShownRow {
    QStringList cells;
    double height = 0;
};

// Lays the row out without drawing it, so Table knows its height before it decides on a page
// break. A row with more cells than there are columns makes at() throw.
ShownRow Shown(const Pages& pages, const QStringList& cells, const Columns& columns,
               const QFont& font) {
    const QFontMetricsF metrics(font, pages.device());
    ShownRow row;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const auto c = static_cast<std::size_t>(i);
        const double w = columns.widths.at(c) - pages.mm(kCellGap);
        // A wrapping cell keeps its whole text and grows in height; any other is cut to its width
        // with an ellipsis.
        const QString cell =
            columns.wraps.at(c) ? cells[i] : metrics.elidedText(cells[i], Qt::ElideRight, w);
        row.cells << cell;
        row.height = std::max(row.height, pages.HeightOf(cell, font, w));
    }
    return row;
}

// The height a row takes with the rule under it.
double RowSpace(const Pages& pages, const ShownRow& row) {
    // The 1.5 mm are the 0.5 above the rule and the 1 below it that DrawRow moves by; the two
    // functions must change together.
    return row.height + pages.mm(1.5);
}

// Draws the row at the current line, with a rule under it.
void DrawRow(Pages& pages, const ShownRow& row, const Columns& columns, const QFont& font) {
    double x = 0;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        const double w = columns.widths.at(static_cast<std::size_t>(i));
        pages.Draw(row.cells[i], font, x, w - pages.mm(kCellGap));
        x += w;
    }
    // Goes below the tallest cell, so the rule clears the cells that wrapped furthest.
    pages.DownBy(row.height + pages.mm(0.5));
    pages.painter().setPen(QPen(Qt::black, pages.mm(0.15)));
    pages.painter().drawLine(QPointF(0, pages.y()), QPointF(pages.width(), pages.y()));
    // Text takes its colour from the pen too, and later lines shouldn't inherit the thin one used
    // for the rule.
    pages.painter().setPen(Qt::black);
    pages.Down(1);
}

// The first row is the table's heading: it stays with the row below it, and a table that runs
// onto the next page repeats it there, so every column keeps its name.
void Table(Pages& pages, const QList<QStringList>& rows, const Columns& columns,
           const QFont& heading, const QFont& body) {
    if (rows.isEmpty()) {
        return;
    }
    // Laid out once and drawn again on each page the table reaches, as its columns don't change.
    const ShownRow head = Shown(pages, rows.constFirst(), columns, heading);
    if (rows.size() == 1) {
        pages.Ensure(RowSpace(pages, head));
        DrawRow(pages, head, columns, heading);
        return;
    }
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const ShownRow row = Shown(pages, rows[r], columns, body);
        if (r == 1) {
            // Asks for heading and first row in one go; two separate checks could leave the
            // heading alone at the foot of a page.
            pages.Ensure(RowSpace(pages, head) + RowSpace(pages, row));
            DrawRow(pages, head, columns, heading);
        } else if (RowSpace(pages, row) > pages.room()) {
            pages.NewPage();
            DrawRow(pages, head, columns, heading);
        }
        DrawRow(pages, row, columns, body);
    }
}

// Gives a heading, one row for each box and a last row for the phase relation, all with five cells
// to match the five flags in WriteReportPdf. It is called twice for each question, once to size
// the columns and once to draw.
QList<QStringList> QuestionRows(const ReportQuestion& question, const QString& groupSeparator) {
    QList<QStringList> rows{{QCoreApplication::translate("Paper", "Quantity"),
                             QCoreApplication::translate("Paper", "Entry"),
                             QCoreApplication::translate("Paper", "Right value"),
                             QCoreApplication::translate("Paper", "Verdict"),
                             QCoreApplication::translate("Paper", "Mistake")}};
    for (const ReportBox& box : question.boxes) {
        rows.append({texts::QuantityRowName(box.quantity),
                     ShownEntry(QStringOf(box.entry), groupSeparator), QStringOf(box.rightValue),
                     VerdictText(box.verdict), MistakeText(box)});
    }
    rows.append({QCoreApplication::translate("Paper", "Phase relation"),
                 texts::PhaseName(question.chosen), texts::PhaseName(question.rightPhase),
                 RightOrWrong(question.phaseRight), QString()});
    return rows;
}

// "Name (class)", or the name alone.
QString StudentText(const ReportHeader& header) {
    if (header.group.isEmpty()) {
        return header.student;
    }
    return QCoreApplication::translate("Paper", "%1 (%2)").arg(header.student, header.group);
}

} // namespace

void WriteReportPdf(QIODevice& output, const TestSession& session, const ReportHeader& header,
                    const QLocale& locale) {
    const NumberFormat format = NumberFormatOf(locale);
    QPdfWriter writer(&output);
    SetUpPdf(writer, locale,
             QCoreApplication::translate("Paper", "Phasorama report %1")
                 .arg(QStringOf(CodeText(header.code))));
    // The header function refers to this text on every page, so it is kept in a variable declared
    // before Pages.
    const QString student = StudentText(header);
    Pages pages(writer, [&header, &student](int page) {
        const QString what =
            student.isEmpty() ? QCoreApplication::translate("Paper", "report")
                              : QCoreApplication::translate("Paper", "report of %1").arg(student);
        return PageHeader(what, header.code, header.codeHolds, page);
    });
    const QFont title = pages.Font(14, true);
    const QFont heading = pages.Font(10, true);
    const QFont body = pages.Font(9);
    pages.Line(QCoreApplication::translate("Paper", "Report of a test"), title);
    pages.Down(2);
    if (!header.student.isEmpty()) {
        pages.Line(QCoreApplication::translate("Paper", "Name: %1").arg(header.student), body);
    }
    if (!header.group.isEmpty()) {
        pages.Line(QCoreApplication::translate("Paper", "Class: %1").arg(header.group), body);
    }
    pages.Line(QCoreApplication::translate("Paper", "Date and time: %1").arg(header.dateTime),
               body);
    pages.Line(texts::CodeLine(header.code, header.codeHolds), body);
    pages.Line(ScoreText(header.score, format), body);
    pages.Down(4);

    // One list is used both for sizing and for drawing, so the columns are known to hold the rows
    // printed later.
    const std::vector<ReportQuestion> questions = ReportQuestions(session, format);
    // One set of columns for every question, sized to the words of all of them.
    QList<QStringList> allRows;
    for (const ReportQuestion& question : questions) {
        allRows.append(QuestionRows(question, locale.groupSeparator()));
    }
    const Columns columns =
        SizeColumns(pages, allRows, body, heading, {true, false, false, false, true});
    for (const ReportQuestion& question : questions) {
        // Keeps a question's heading from standing alone at the foot of a page. Table then makes
        // its own check for its heading and first row.
        pages.Ensure(pages.mm(20));
        pages.Line(QCoreApplication::translate("Paper", "Question %1: %2 \u2014 %3")
                       .arg(question.number)
                       .arg(texts::CircuitHeading(question.kind),
                            question.allRight
                                ? QCoreApplication::translate("Paper", "fully right")
                                : QCoreApplication::translate("Paper", "not fully right")),
                   heading);
        Table(pages, QuestionRows(question, locale.groupSeparator()), columns, heading, body);
        pages.Down(1);
        DrawWorking(pages, question.working, format);
        pages.Down(4);
    }

    // Reserves more than the title needs, so that the statistics don't begin with just a title at
    // the end of a page.
    pages.Ensure(pages.mm(40));
    pages.Line(QCoreApplication::translate("Paper", "Statistics"), title);
    pages.Down(2);
    const TestStatistics& statistics = session.statistics();
    QList<QStringList> kinds{{QCoreApplication::translate("Paper", "Circuit"),
                              QCoreApplication::translate("Paper", "Questions"),
                              QCoreApplication::translate("Paper", "Fully right")}};
    // Every kind gets a row, even with no questions, whereas the quantities further down are
    // listed only if they were asked.
    for (const CircuitKind kind : kAllKinds) {
        const KindTally tally = statistics.OfKind(kind);
        kinds.append({texts::KindRowName(kind), QString::number(tally.questions),
                      QString::number(tally.fullyRight)});
    }
    const KindTally total = statistics.Total();
    kinds.append({QCoreApplication::translate("Paper", "All circuits"),
                  QString::number(total.questions), QString::number(total.fullyRight)});
    Table(pages, kinds, SizeColumns(pages, kinds, body, heading, {true, false, false}), heading,
          body);
    pages.Down(4);
    QList<QStringList> quantities{{QCoreApplication::translate("Paper", "Quantity"),
                                   QCoreApplication::translate("Paper", "Asked"),
                                   QCoreApplication::translate("Paper", "Wrong"),
                                   QCoreApplication::translate("Paper", "Carried forward")}};
    for (const Quantity q : kAllQuantities) {
        const Tally tally = statistics.OfQuantity(q);
        if (tally.asked > 0) {
            quantities.append({texts::QuantityRowName(q), QString::number(tally.asked),
                               QString::number(tally.wrong),
                               QString::number(tally.carriedForward)});
        }
    }
    // The phase relation belongs to each question, so its row appears once there is at least one.
    // Its last cell is empty, as no carried-forward count is given for it.
    if (!statistics.Questions().empty()) {
        const Tally phase = statistics.OfPhase();
        quantities.append({QCoreApplication::translate("Paper", "Phase relation"),
                           QString::number(phase.asked), QString::number(phase.wrong), QString()});
    }
    Table(pages, quantities,
          SizeColumns(pages, quantities, body, heading, {true, false, false, false}), heading,
          body);
}

namespace {

class CsvWriter {
public:
    // Where the decimal sign is a comma, a semicolon separates the cells. A value such as 0,5 then
    // stays in one cell without quotes, and spreadsheets set to such a locale commonly expect this
    // separator.
    explicit CsvWriter(const QLocale& locale)
        : separator_(locale.decimalPoint() == QStringLiteral(",") ? QChar(';') : QChar(',')) {}

    // Rows may differ in length, so several tables can follow each other in one text. An empty
    // list writes a blank line, which the callers use between tables.
    void Row(const QStringList& cells) {
        QStringList fields;
        for (const QString& cell : cells) {
            fields << Field(cell);
        }
        text_ += fields.join(separator_) + QStringLiteral("\r\n");
    }

    // UTF-8 without a byte order mark, which toUtf8 doesn't add.
    QByteArray bytes() const { return text_.toUtf8(); }

private:
    QString Field(QString cell) const {
        // The guard comes before the quoting, so the apostrophe ends up inside the quotes and is
        // part of the cell's text. With a semicolon as separator, =A1;B becomes "'=A1;B".
        cell = CsvSafeCell(cell);
        // Quotes are needed when the text holds the separator, a quote or a line break. Blanks at
        // either end are quoted too, since some readers trim them otherwise.
        if (cell.contains(separator_) || cell.contains(QLatin1Char('"')) ||
            cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r')) ||
            cell.trimmed() != cell) {
            // A quote inside a quoted cell is written twice: 5" wide becomes "5"" wide".
            cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            return QLatin1Char('"') + cell + QLatin1Char('"');
        }
        return cell;
    }

    QChar separator_;
    QString text_;
};

} // namespace

namespace {

// Text a spreadsheet would read as a formula: it starts with one of the signs that begin one
// and is no plain number, or it is such a text with the apostrophe that guards it already.
bool TakenForFormula(QStringView cell) {
    // A loop, not a call per apostrophe: the cell may come from a file of any length.
    while (cell.startsWith(QLatin1Char('\''))) {
        cell = cell.mid(1);
    }
    if (cell.isEmpty() || !QStringLiteral("=+-@\t\r").contains(cell.front())) {
        return false;
    }
    // Accepts a point or a comma between the digits, so that signed numbers of either style pass,
    // with an exponent if there is one.
    static const QRegularExpression plainNumber(
        QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)*([eE][+-]?[0-9]+)?$"));
    return !plainNumber.match(cell).hasMatch();
}

} // namespace

// Adds one apostrophe, also to a text that already has one in front of a formula: =A1 becomes
// '=A1, and '=A1 becomes ''=A1. Without the second rule CsvCellText couldn't tell the two apart.
QString CsvSafeCell(const QString& cell) {
    return TakenForFormula(cell) ? QLatin1Char('\'') + cell : cell;
}

// Undoes CsvSafeCell by taking off one apostrophe, and only where that function would have put it:
// ''=A1 gives back '=A1, while a word that merely begins with an apostrophe keeps it.
QString CsvCellText(const QString& field) {
    return field.startsWith(QLatin1Char('\'')) && TakenForFormula(QStringView(field).mid(1))
               ? field.mid(1)
               : field;
}

QByteArray ReportCsv(const TestSession& session, const ReportHeader& header,
                     const QLocale& locale) {
    const NumberFormat format = NumberFormatOf(locale);
    CsvWriter csv(locale);
    csv.Row({QCoreApplication::translate("Paper", "Name"), header.student});
    csv.Row({QCoreApplication::translate("Paper", "Class"), header.group});
    csv.Row({QCoreApplication::translate("Paper", "Date and time"), header.dateTime});
    // The third cell stays empty while the code holds, so the row has the same length in either
    // case.
    csv.Row({QCoreApplication::translate("Paper", "Code"), QStringOf(CodeText(header.code)),
             header.codeHolds ? QString()
                              : QCoreApplication::translate("Paper", "circuits changed since")});
    csv.Row({QCoreApplication::translate("Paper", "Questions"),
             QString::number(header.score.questionCount)});
    csv.Row({QCoreApplication::translate("Paper", "Fully right"),
             QString::number(header.score.correctCount)});
    // With no questions the cell is left empty, where the PDF prints a dash.
    csv.Row({QCoreApplication::translate("Paper", "Success"),
             header.score.questionCount > 0 ? QStringOf(header.score.PercentageText(format))
                                            : QString()});
    csv.Row({});
    csv.Row({QCoreApplication::translate("Paper", "Question"),
             QCoreApplication::translate("Paper", "Circuit"),
             QCoreApplication::translate("Paper", "Quantity"),
             QCoreApplication::translate("Paper", "Entry"),
             QCoreApplication::translate("Paper", "Right value"),
             QCoreApplication::translate("Paper", "Verdict"),
             QCoreApplication::translate("Paper", "Mistake")});
    for (const ReportQuestion& question : ReportQuestions(session, format)) {
        // Number and circuit are repeated in every row of the question, so a row still tells where
        // it belongs after sorting or filtering.
        const QString number = QString::number(question.number);
        const QString kind = texts::CircuitHeading(question.kind);
        for (const ReportBox& box : question.boxes) {
            csv.Row({number, kind, texts::BoxCaption(box.quantity),
                     ShortenedEntry(QStringOf(box.entry)), QStringOf(box.rightValue),
                     VerdictText(box.verdict), MistakeText(box)});
        }
        // Has seven cells like the rows of the boxes, with an empty one for the mistake, so the
        // columns stay aligned.
        csv.Row({number, kind, QCoreApplication::translate("Paper", "Phase relation"),
                 texts::PhaseName(question.chosen), texts::PhaseName(question.rightPhase),
                 RightOrWrong(question.phaseRight), QString()});
    }
    csv.Row({});
    const TestStatistics& statistics = session.statistics();
    csv.Row({QCoreApplication::translate("Paper", "Circuit"),
             QCoreApplication::translate("Paper", "Questions"),
             QCoreApplication::translate("Paper", "Fully right")});
    for (const CircuitKind kind : kAllKinds) {
        const KindTally tally = statistics.OfKind(kind);
        csv.Row({texts::KindRowName(kind), QString::number(tally.questions),
                 QString::number(tally.fullyRight)});
    }
    const KindTally total = statistics.Total();
    csv.Row({QCoreApplication::translate("Paper", "All circuits"), QString::number(total.questions),
             QString::number(total.fullyRight)});
    csv.Row({});
    csv.Row({QCoreApplication::translate("Paper", "Quantity"),
             QCoreApplication::translate("Paper", "Asked"),
             QCoreApplication::translate("Paper", "Wrong"),
             QCoreApplication::translate("Paper", "Carried forward")});
    for (const Quantity q : kAllQuantities) {
        const Tally tally = statistics.OfQuantity(q);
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
    return csv.bytes();
}

} // namespace phasorama

namespace phasorama {

namespace {

// Borrows Score for the percentage, so shares are rounded and written just as a report's success
// is. The dash for a whole of zero comes first, so Score isn't asked for a share of nothing.
QString Share(int part, int whole, const NumberFormat& format) {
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

// Each list starts with its heading row, so a size of 1 means a table without content;
// WriteMarkingPdf uses this for the mistakes.
struct ClassTables {
    QList<QStringList> students;
    QList<QStringList> kinds;
    QList<QStringList> quantities;
    QList<QStringList> mistakes;
};

// The student's name, or for a report without one (written before reports named their
// student) its file's name, so that every row tells whose it is.
QString WhoseReport(const MarkedReport& report) {
    if (!report.name.isEmpty()) {
        return report.name;
    }
    // Shows the file's name without its folder; the brackets set it apart from a student's name.
    return QStringLiteral("(%1)").arg(QFileInfo(report.file).fileName());
}

// Goes through the reports once, adding a row for each student and summing the kinds, quantities
// and mistakes of the class. MarkingCsv and WriteMarkingPdf both build on the result, so their
// figures agree.
ClassTables TablesOf(const ClassMarking& marking, const NumberFormat& format) {
    ClassTables tables;
    tables.students.append({QCoreApplication::translate("Paper", "Name"),
                            QCoreApplication::translate("Paper", "Class"),
                            QCoreApplication::translate("Paper", "Code"),
                            QCoreApplication::translate("Paper", "Questions"),
                            QCoreApplication::translate("Paper", "Fully right"),
                            QCoreApplication::translate("Paper", "Success"),
                            QCoreApplication::translate("Paper", "Marking")});
    // The braces start the tallies at zero, which they need because the loop below just adds to
    // them.
    PerKind<KindTally> kinds{};
    PerQuantity<QuantityTally> quantities{};
    // The mistake's text is the key, so the same text from several reports is counted together. A
    // text seen for the first time starts at 0.
    std::map<QString, int> mistakes;
    for (const MarkedReport& report : marking.reports) {
        tables.students.append(
            {WhoseReport(report), report.group, report.code,
             QString::number(report.score.questionCount),
             QString::number(report.score.correctCount),
             Share(report.score.correctCount, report.score.questionCount, format),
             report.alterations.isEmpty() ? QString() : Altered()});
        for (const CircuitKind kind : kAllKinds) {
            kinds[kind].questions += report.kinds[kind].questions;
            kinds[kind].fullyRight += report.kinds[kind].fullyRight;
        }
        for (const Quantity q : kAllQuantities) {
            quantities[q].asked += report.quantities[q].asked;
            quantities[q].right += report.quantities[q].right;
        }
        for (const auto& [mistake, times] : report.mistakes) {
            mistakes[mistake] += times;
        }
    }
    tables.kinds.append({QCoreApplication::translate("Paper", "Circuit"),
                         QCoreApplication::translate("Paper", "Questions"),
                         QCoreApplication::translate("Paper", "Fully right"),
                         QCoreApplication::translate("Paper", "Share right")});
    for (const CircuitKind kind : kAllKinds) {
        tables.kinds.append({texts::KindRowName(kind), QString::number(kinds[kind].questions),
                             QString::number(kinds[kind].fullyRight),
                             Share(kinds[kind].fullyRight, kinds[kind].questions, format)});
    }
    tables.quantities.append({QCoreApplication::translate("Paper", "Quantity"),
                              QCoreApplication::translate("Paper", "Asked"),
                              QCoreApplication::translate("Paper", "Right"),
                              QCoreApplication::translate("Paper", "Share right")});
    for (const Quantity q : kAllQuantities) {
        // A quantity that no report asked gets no row, while the circuits above are all listed,
        // with a dash for the share where there were no questions.
        if (quantities[q].asked > 0) {
            tables.quantities.append({texts::QuantityRowName(q),
                                      QString::number(quantities[q].asked),
                                      QString::number(quantities[q].right),
                                      Share(quantities[q].right, quantities[q].asked, format)});
        }
    }
    // The map hands the mistakes over in order of their text, and the stable sort by falling count
    // keeps that order among equals. Counts of A 2, B 5 and C 2 give B, A, C, so the same reports
    // always give the same list.
    std::vector<std::pair<QString, int>> sorted(mistakes.begin(), mistakes.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    tables.mistakes.append({QCoreApplication::translate("Paper", "Mistake"),
                            QCoreApplication::translate("Paper", "Times")});
    for (const auto& [mistake, times] : sorted) {
        tables.mistakes.append({mistake, QString::number(times)});
    }
    return tables;
}

QStringList AlteredLines(const ClassMarking& marking) {
    QStringList lines;
    for (const MarkedReport& report : marking.reports) {
        if (!report.alterations.isEmpty()) {
            // All three texts are filled in by one call, so a percent sign with a digit in a name
            // or file name isn't taken for a place to fill.
            lines << QCoreApplication::translate("Paper", "%1 (%2): %3")
                         .arg(report.name, report.file,
                              report.alterations.join(QStringLiteral("; ")));
        }
    }
    return lines;
}

} // namespace

QByteArray MarkingCsv(const ClassMarking& marking, const QLocale& locale) {
    const ClassTables tables = TablesOf(marking, NumberFormatOf(locale));
    CsvWriter csv(locale);
    for (const QList<QStringList>* table :
         {&tables.students, &tables.kinds, &tables.quantities, &tables.mistakes}) {
        for (const QStringList& row : *table) {
            csv.Row(row);
        }
        // The tables have different numbers of columns; the blank line shows where one ends and
        // the next heading row begins.
        csv.Row({});
    }
    // This heading and the one for reports not marked are written even when nothing follows, so
    // the file keeps the same sections for any class.
    csv.Row({QCoreApplication::translate("Paper", "Altered reports")});
    for (const QString& line : AlteredLines(marking)) {
        // The whole line is a single cell. It may contain the separator, as the alterations are
        // joined with semicolons, and is then quoted by the writer.
        csv.Row({line});
    }
    csv.Row({});
    csv.Row({QCoreApplication::translate("Paper", "Reports not marked")});
    for (const QString& line : marking.broken) {
        csv.Row({line});
    }
    return csv.bytes();
}

// Each table here gets columns of its own, as they differ in shape; the questions of a report
// share one set instead.
void WriteMarkingPdf(QIODevice& output, const ClassMarking& marking, const QLocale& locale) {
    const ClassTables tables = TablesOf(marking, NumberFormatOf(locale));
    QPdfWriter writer(&output);
    SetUpPdf(writer, locale, QCoreApplication::translate("Paper", "Phasorama class summary"));
    Pages pages(writer, [](int page) {
        return QCoreApplication::translate("Paper", "Phasorama \u2014 class summary \u2014 page %1")
            .arg(page);
    });
    const QFont title = pages.Font(14, true);
    const QFont heading = pages.Font(10, true);
    const QFont body = pages.Font(9);
    pages.Line(QCoreApplication::translate("Paper", "Class summary"), title);
    pages.Down(3);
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
    // The heading row is always there, so more than one row means that at least one mistake was
    // counted.
    if (tables.mistakes.size() > 1) {
        Table(pages, tables.mistakes,
              SizeColumns(pages, tables.mistakes, body, heading, {true, false}), heading, body);
        pages.Down(5);
    }
    const QStringList altered = AlteredLines(marking);
    pages.Line(QCoreApplication::translate("Paper", "Altered reports"), heading);
    // Says so when no report was altered, so that the section isn't mistaken for an unfinished
    // one. The reports not marked are left out altogether when there are none.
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

} // namespace phasorama
