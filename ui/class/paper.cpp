// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paper.h"

#include "class_texts.h"
#include "error_report.h"
#include "error_texts.h"
#include "file_reading.h"
#include "locale_format.h"
#include "qstring_of.h"
#include "texts.h"
#include "working_text.h"

#include "phasorama/data_files.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>
#include <vector>

namespace phasorama {

namespace {

// Pictures larger than this are no diagram of ours.
constexpr qint64 kDiagramLimit = qint64{16} * 1024 * 1024;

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
        StartPage();
    }

    double mm(double millimetres) const { return millimetres * mm_; }
    double width() const { return area_.width(); }
    double y() const { return y_; }
    void Down(double millimetres) { y_ += mm(millimetres); }
    void DownBy(double pixels) { y_ += pixels; }
    QPainter& painter() { return painter_; }

    // A new page unless the height still fits on this one.
    void Ensure(double height) {
        if (y_ + height > area_.bottom() && y_ > top_) {
            NewPage();
        }
    }

    void NewPage() {
        device_.newPage();
        ++page_;
        StartPage();
    }

    QFont Font(double points, bool bold = false) const {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    // The height the text takes when wrapped to the width.
    double HeightOf(const QString& text, const QFont& font, double width) {
        const QFontMetricsF metrics(font, &device_);
        return metrics
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    // Draws the text wrapped at x within width from the current line; returns its height.
    double Draw(const QString& text, const QFont& font, double x, double width,
                Qt::Alignment alignment = Qt::AlignLeft) {
        const double height = HeightOf(text, font, width);
        painter_.setFont(font);
        painter_.drawText(QRectF(x, y_, width, height),
                          static_cast<int>(Qt::TextWordWrap) | static_cast<int>(alignment.toInt()),
                          text);
        return height;
    }

    // One line of text across the page, moving the current line below it.
    void Line(const QString& text, const QFont& font) {
        const double height = HeightOf(text, font, width());
        Ensure(height);
        Draw(text, font, 0, width());
        y_ += height;
    }

private:
    void StartPage() {
        const QFont font = Font(8);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        const double height = HeightOf(QStringLiteral("X"), font, width());
        painter_.drawText(QRectF(0, 0, width(), height), Qt::AlignLeft, header_(page_));
        painter_.drawLine(QPointF(0, height + mm(1)), QPointF(width(), height + mm(1)));
        top_ = height + mm(5);
        y_ = top_;
    }

    QPagedPaintDevice& device_;
    QPainter painter_;
    std::function<QString(int)> header_;
    double mm_;
    QRectF area_;
    double top_ = 0;
    double y_ = 0;
    int page_ = 1;
};

QString PageHeader(const QString& what, const ExerciseCode& code, bool holds, int page) {
    return QCoreApplication::translate("Paper", "Phasorama \u2014 %1 \u2014 %2 \u2014 page %3")
        .arg(what, texts::CodeLine(code, holds))
        .arg(page);
}

void DrawExercise(Pages& pages, const SheetExercise& item, const QImage& diagram) {
    const QFont heading = pages.Font(12, true);
    const QFont body = pages.Font(10);
    const double rowHeight = pages.mm(8);
    const int gridRows = static_cast<int>((item.asked.size() + 1) / 2);

    const double imageWidth = pages.mm(55);
    const double imageHeight =
        std::min(pages.mm(45), imageWidth * diagram.height() / std::max(1, diagram.width()));
    const double givensHeight = static_cast<double>(item.givens.size() + 1) * pages.mm(6);
    const double top = std::max(imageHeight, givensHeight);
    const double block = pages.mm(10) + top + pages.mm(4) + (gridRows + 1) * rowHeight;
    pages.Ensure(block);

    pages.Line(QCoreApplication::translate("Paper", "Exercise %1: %2")
                   .arg(item.number)
                   .arg(texts::Heading(item.kind)),
               heading);
    pages.Down(2);
    QPainter& painter = pages.painter();
    const double y0 = pages.y();
    painter.drawImage(QRectF(0, y0, imageHeight * diagram.width() / diagram.height(), imageHeight),
                      diagram);
    const double x = imageWidth + pages.mm(8);
    const double textWidth = pages.width() - x;
    pages.Draw(QCoreApplication::translate("Paper", "Given:"), pages.Font(10, true), x, textWidth);
    pages.Down(6);
    for (const SheetValue& given : item.givens) {
        pages.Draw(QCoreApplication::translate("Paper", "%1 = %2")
                       .arg(texts::QuantityRowName(given.quantity), QStringOf(given.value)),
                   body, x, textWidth);
        pages.Down(6);
    }
    pages.DownBy(y0 + top + pages.mm(4) - pages.y());

    // The answer grid: a labelled empty box for every asked quantity, two to a row.
    const double column = pages.width() / 2;
    const double boxWidth = pages.mm(24);
    const QFont labelFont = pages.Font(9);
    for (std::size_t i = 0; i < item.asked.size(); ++i) {
        const double cx = (i % 2 == 0) ? 0 : column;
        const std::size_t row = i / 2; // two to a row
        const double cy = pages.y() + static_cast<double>(row) * rowHeight;
        const QString label = texts::QuantityRowName(item.asked[i].quantity);
        painter.setFont(labelFont);
        painter.drawText(QRectF(cx, cy, column - boxWidth - pages.mm(4), rowHeight - pages.mm(1)),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        painter.drawRect(QRectF(cx + column - boxWidth - pages.mm(3), cy + pages.mm(0.5), boxWidth,
                                rowHeight - pages.mm(2)));
    }
    pages.DownBy(gridRows * rowHeight);
    // The phase relation, to be ticked.
    painter.setFont(body);
    const double cy = pages.y();
    painter.drawText(QRectF(0, cy, column, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("Paper", "Phase relation of the current:"));
    double px = column;
    for (const PhaseRelation phase :
         {PhaseRelation::InPhase, PhaseRelation::Leads, PhaseRelation::Lags}) {
        painter.drawRect(QRectF(px, cy + pages.mm(2), pages.mm(4), pages.mm(4)));
        painter.drawText(QRectF(px + pages.mm(6), cy, pages.mm(25), rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, texts::PhaseName(phase));
        px += pages.mm(30);
    }
    pages.DownBy(rowHeight);
    pages.Down(8);
}

// The working line by line, below what it explains; the stated values and the phase relation
// stand there already.
void DrawWorking(Pages& pages, const Working& working, const NumberFormat& format) {
    const QFont small = pages.Font(8);
    const std::vector<WorkingLine> lines = WorkingLines(working, format);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        pages.Line(lines[i].typeset, small);
    }
}

void DrawKey(Pages& pages, const SheetExercise& item, const NumberFormat& format) {
    const QFont heading = pages.Font(10, true);
    const QFont body = pages.Font(9);
    const int columns = 4;
    const double rowHeight = pages.mm(5.5);
    const int rows = static_cast<int>((item.asked.size() + columns - 1) / columns);
    pages.Ensure(pages.mm(8) + (rows + 1) * rowHeight);
    pages.Line(QCoreApplication::translate("Paper", "Exercise %1: %2")
                   .arg(item.number)
                   .arg(texts::Heading(item.kind)),
               heading);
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
                .arg(texts::BoxCaption(item.asked[i].quantity), QStringOf(item.asked[i].value)));
    }
    pages.DownBy(rows * rowHeight);
    pages.Line(QCoreApplication::translate("Paper", "Phase relation of the current: %1")
                   .arg(texts::PhaseName(item.phase)),
               body);
    pages.Down(1);
    DrawWorking(pages, item.working, format);
    pages.Down(4);
}

void SetUpPdf(QPdfWriter& writer, const QLocale& locale, const QString& title) {
    writer.setResolution(300);
    writer.setPageSize(PaperSizeFor(locale));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Phasorama"));
}

} // namespace

QPageSize PaperSizeFor(const QLocale& locale) {
    const QLocale::Territory territory = locale.territory();
    if (territory == QLocale::UnitedStates || territory == QLocale::Canada) {
        return {QPageSize::Letter};
    }
    return {QPageSize::A4};
}

void DrawWorksheet(QPagedPaintDevice& device, const ExerciseCode& code, int count,
                   const QLocale& locale, const QString& dataFolder) {
    const std::vector<SheetExercise> sheet =
        WorksheetExercises(code, count, NumberFormatOf(locale));
    PerKind<QImage> diagrams;
    for (const SheetExercise& item : sheet) {
        if (diagrams[item.kind].isNull()) {
            diagrams[item.kind] = ReadDiagram(dataFolder, item.kind);
        }
    }
    bool key = false;
    Pages pages(device, [&code, &key](int page) {
        return PageHeader(key ? QCoreApplication::translate("Paper", "answer key")
                              : QCoreApplication::translate("Paper", "worksheet"),
                          code, true, page);
    });
    pages.Line(
        QCoreApplication::translate("Paper", "Name: ______________________   Date: ______________"),
        pages.Font(10));
    pages.Down(4);
    for (const SheetExercise& item : sheet) {
        DrawExercise(pages, item, diagrams[item.kind]);
    }
    key = true;
    pages.NewPage();
    pages.Line(QCoreApplication::translate("Paper", "Answer key"), pages.Font(14, true));
    pages.Down(3);
    const NumberFormat format = NumberFormatOf(locale);
    for (const SheetExercise& item : sheet) {
        DrawKey(pages, item, format);
    }
}

void WriteWorksheetPdf(QIODevice& output, const ExerciseCode& code, int count,
                       const QLocale& locale, const QString& dataFolder) {
    QPdfWriter writer(&output);
    SetUpPdf(writer, locale,
             QCoreApplication::translate("Paper", "Phasorama worksheet %1")
                 .arg(QStringOf(CodeText(code))));
    DrawWorksheet(writer, code, count, locale, dataFolder);
}

namespace {

QString VerdictText(BoxVerdict verdict) {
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
    return {};
}

QString RightOrWrong(bool right) {
    return right ? QCoreApplication::translate("Paper", "right")
                 : QCoreApplication::translate("Paper", "wrong");
}

QString MistakeText(const ReportBox& box) {
    return box.mistake != nullptr ? texts::MistakeSentence(*box.mistake) : QString();
}

QString ScoreText(const Score& score, const NumberFormat& format) {
    const QString success = score.questionCount > 0 ? QStringOf(score.PercentageText(format))
                                                    : QStringLiteral("\u2014");
    return QCoreApplication::translate("Paper", "Questions: %1, fully right: %2, success: %3")
        .arg(score.questionCount)
        .arg(score.correctCount)
        .arg(success);
}

// One row of a table: cells at the given fractions of the width, each wrapped in its column.
void TableRow(Pages& pages, const QStringList& cells, const std::vector<double>& widths,
              const QFont& font) {
    double height = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        height =
            std::max(height, pages.HeightOf(cells[i], font,
                                            widths.at(static_cast<std::size_t>(i)) * pages.width() -
                                                pages.mm(2)));
    }
    pages.Ensure(height + pages.mm(1.5));
    double x = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const double w = widths.at(static_cast<std::size_t>(i)) * pages.width();
        pages.Draw(cells[i], font, x, w - pages.mm(2));
        x += w;
    }
    pages.DownBy(height + pages.mm(0.5));
    pages.painter().setPen(QPen(Qt::lightGray, 0));
    pages.painter().drawLine(QPointF(0, pages.y()), QPointF(pages.width(), pages.y()));
    pages.painter().setPen(Qt::black);
    pages.Down(1);
}

} // namespace

void WriteReportPdf(QIODevice& output, const TestSession& session, const ReportHeader& header,
                    const QLocale& locale) {
    const NumberFormat format = NumberFormatOf(locale);
    QPdfWriter writer(&output);
    SetUpPdf(writer, locale,
             QCoreApplication::translate("Paper", "Phasorama report %1")
                 .arg(QStringOf(CodeText(header.code))));
    Pages pages(writer, [&header](int page) {
        return PageHeader(QCoreApplication::translate("Paper", "report"), header.code,
                          header.codeHolds, page);
    });
    const QFont title = pages.Font(14, true);
    const QFont heading = pages.Font(10, true);
    const QFont body = pages.Font(9);
    pages.Line(QCoreApplication::translate("Paper", "Report of a test"), title);
    pages.Down(2);
    pages.Line(QCoreApplication::translate("Paper", "Date and time: %1").arg(header.dateTime),
               body);
    pages.Line(texts::CodeLine(header.code, header.codeHolds), body);
    pages.Line(ScoreText(header.score, format), body);
    pages.Down(4);

    const std::vector<double> widths = {0.34, 0.13, 0.13, 0.1, 0.3};
    for (const ReportQuestion& question : ReportQuestions(session, format)) {
        pages.Ensure(pages.mm(20));
        pages.Line(QCoreApplication::translate("Paper", "Question %1: %2 \u2014 %3")
                       .arg(question.number)
                       .arg(texts::Heading(question.kind),
                            question.allRight
                                ? QCoreApplication::translate("Paper", "fully right")
                                : QCoreApplication::translate("Paper", "not fully right")),
                   heading);
        TableRow(pages,
                 {QCoreApplication::translate("Paper", "Quantity"),
                  QCoreApplication::translate("Paper", "Entry"),
                  QCoreApplication::translate("Paper", "Right value"),
                  QCoreApplication::translate("Paper", "Verdict"),
                  QCoreApplication::translate("Paper", "Mistake")},
                 widths, heading);
        for (const ReportBox& box : question.boxes) {
            TableRow(pages,
                     {texts::QuantityRowName(box.quantity),
                      ShownEntry(QStringOf(box.entry), locale.groupSeparator()),
                      QStringOf(box.rightValue), VerdictText(box.verdict), MistakeText(box)},
                     widths, body);
        }
        TableRow(pages,
                 {QCoreApplication::translate("Paper", "Phase relation"),
                  texts::PhaseName(question.chosen), texts::PhaseName(question.rightPhase),
                  RightOrWrong(question.phaseRight), QString()},
                 widths, body);
        pages.Down(1);
        DrawWorking(pages, question.working, format);
        pages.Down(4);
    }

    pages.Ensure(pages.mm(40));
    pages.Line(QCoreApplication::translate("Paper", "Statistics"), title);
    pages.Down(2);
    const TestStatistics& statistics = session.statistics();
    const std::vector<double> three = {0.6, 0.2, 0.2};
    TableRow(pages,
             {QCoreApplication::translate("Paper", "Circuit"),
              QCoreApplication::translate("Paper", "Questions"),
              QCoreApplication::translate("Paper", "Fully right")},
             three, heading);
    for (const CircuitKind kind : kAllKinds) {
        const KindTally tally = statistics.OfKind(kind);
        TableRow(pages,
                 {texts::KindName(kind), QString::number(tally.questions),
                  QString::number(tally.fullyRight)},
                 three, body);
    }
    const KindTally total = statistics.Total();
    TableRow(pages,
             {QCoreApplication::translate("Paper", "All circuits"),
              QString::number(total.questions), QString::number(total.fullyRight)},
             three, body);
    pages.Down(4);
    const std::vector<double> four = {0.52, 0.16, 0.16, 0.16};
    TableRow(pages,
             {QCoreApplication::translate("Paper", "Quantity"),
              QCoreApplication::translate("Paper", "Asked"),
              QCoreApplication::translate("Paper", "Wrong"),
              QCoreApplication::translate("Paper", "Carried forward")},
             four, heading);
    for (const Quantity q : kAllQuantities) {
        const Tally tally = statistics.OfQuantity(q);
        if (tally.asked > 0) {
            TableRow(pages,
                     {texts::QuantityRowName(q), QString::number(tally.asked),
                      QString::number(tally.wrong), QString::number(tally.carriedForward)},
                     four, body);
        }
    }
    if (!statistics.Questions().empty()) {
        const Tally phase = statistics.OfPhase();
        TableRow(pages,
                 {QCoreApplication::translate("Paper", "Phase relation"),
                  QString::number(phase.asked), QString::number(phase.wrong)},
                 four, body);
    }
}

namespace {

class CsvWriter {
public:
    explicit CsvWriter(const QLocale& locale)
        : separator_(locale.decimalPoint() == QStringLiteral(",") ? QChar(';') : QChar(',')) {}

    void Row(const QStringList& cells) {
        QStringList fields;
        for (const QString& cell : cells) {
            fields << Field(cell);
        }
        text_ += fields.join(separator_) + QStringLiteral("\r\n");
    }

    QByteArray bytes() const { return text_.toUtf8(); }

private:
    QString Field(QString cell) const {
        if (cell.contains(separator_) || cell.contains(QLatin1Char('"')) ||
            cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r')) ||
            cell.trimmed() != cell) {
            cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            return QLatin1Char('"') + cell + QLatin1Char('"');
        }
        return cell;
    }

    QChar separator_;
    QString text_;
};

} // namespace

QByteArray ReportCsv(const TestSession& session, const ReportHeader& header,
                     const QLocale& locale) {
    const NumberFormat format = NumberFormatOf(locale);
    CsvWriter csv(locale);
    csv.Row({QCoreApplication::translate("Paper", "Date and time"), header.dateTime});
    csv.Row({QCoreApplication::translate("Paper", "Code"), QStringOf(CodeText(header.code)),
             header.codeHolds ? QString()
                              : QCoreApplication::translate("Paper", "circuits changed since")});
    csv.Row({QCoreApplication::translate("Paper", "Questions"),
             QString::number(header.score.questionCount)});
    csv.Row({QCoreApplication::translate("Paper", "Fully right"),
             QString::number(header.score.correctCount)});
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
        const QString number = QString::number(question.number);
        const QString kind = texts::KindName(question.kind);
        for (const ReportBox& box : question.boxes) {
            csv.Row({number, kind, texts::BoxCaption(box.quantity),
                     ShortenedEntry(QStringOf(box.entry)), QStringOf(box.rightValue),
                     VerdictText(box.verdict), MistakeText(box)});
        }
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
        csv.Row({texts::KindName(kind), QString::number(tally.questions),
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
