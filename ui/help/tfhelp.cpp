// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/tfhelp.h"

#include "ui_tfhelp.h"

#include "support/error_report.h"
#include "support/error_texts.h"
#include "support/file_reading.h"
#include "support/keyboard.h"
#include "support/locale_format.h"
#include "support/looks.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Qt lays out a paragraph in time that grows with the square of its length: a megabyte on one
// line takes most of a minute. Lines longer than about this are shown as several paragraphs.
constexpr qsizetype kLongestPiece = 4096;

// Each paragraph costs the text box a few microseconds and a few hundred bytes however short
// it is: a megabyte of line breaks took seconds and half a gigabyte. A text of more lines
// than any help has keeps short lines together, up to this many in one paragraph, each ended
// by a line separator, which shows, wraps, scrolls and copies as a line break does.
constexpr qsizetype kManyLines = 5000;
constexpr qsizetype kLinesPerParagraph = 64;

// The text as the paragraphs of the text box: each line longer than pieceLength becomes
// paragraphs of pieceLength characters, the last one shorter, a surrogate pair never split;
// in a text of more than kManyLines lines, short lines are joined as said above.
QString Paragraphs(const QString& text, qsizetype pieceLength) {
    const bool joinLines = text.count(QLatin1Char('\n')) > kManyLines;
    QString split;
    split.reserve(text.size() + text.size() / pieceLength + 1);
    qsizetype joined = 0;    // lines in the paragraph being filled
    qsizetype paragraph = 0; // its length so far
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0) {
            lineEnd = text.size();
        }
        qsizetype at = lineStart;
        while (lineEnd - at > pieceLength) {
            qsizetype cut = at + pieceLength;
            if (text.at(cut - 1).isHighSurrogate() && cut - 1 > at) {
                --cut;
            }
            split.append(QStringView(text).sliced(at, cut - at));
            split.append(QLatin1Char('\n'));
            at = cut;
            joined = 0;
            paragraph = 0;
        }
        split.append(QStringView(text).sliced(at, lineEnd - at));
        paragraph += lineEnd - at;
        if (lineEnd < text.size()) {
            ++joined;
            const bool full = joined == kLinesPerParagraph || paragraph >= pieceLength;
            if (joinLines && !full) {
                split.append(QChar(QChar::LineSeparator));
                ++paragraph;
            } else {
                split.append(QLatin1Char('\n'));
                joined = 0;
                paragraph = 0;
            }
        }
        lineStart = lineEnd + 1;
    }
    return split;
}

} // namespace

TfHelp::TfHelp(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TfHelp>()) {
    ui->setupUi(this);
    phasorama::ApplyPixelFonts(*this);
    if (!QFontDatabase::hasFamily(ui->HelpText->font().family())) {
        // Without the laid-out face the help's tables and sketches only line up in a
        // fixed-pitch one.
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPixelSize(ui->HelpText->font().pixelSize());
        ui->HelpText->setFont(fixed);
    }
    move(661, 236);
    // The main window alone decides when the program ends; an open help window must not
    // keep it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->btClose, &QPushButton::clicked, this,
            [this] { phasorama::RunReported(this, [this] { btCloseClick(); }); });
    phasorama::CloseOnEscape(*this, *ui->btClose);
}

TfHelp::~TfHelp() = default;

void TfHelp::FocusText() {
    ui->HelpText->setFocus(Qt::OtherFocusReason);
}

void TfHelp::LoadText(const QString& fileName) {
    const QByteArray bytes =
        phasorama::ReadRegularFile(fileName, kLargestHelpText, phasorama::texts::CannotOpenFile);
    // A help saved in another encoding would show as replacement characters throughout; the
    // text on view stays as it was instead, and the message names the file to mend.
    // Stateless, so that a character cut off at the end counts as the error it is.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        throw phasorama::ProgramError(
            phasorama::texts::NotUtf8Text(phasorama::FullPath(fileName)).toStdString());
    }
    // A piece as long as a whole number of wrapped lines wraps exactly as the line would.
    const qsizetype columns = WrapColumns();
    const qsizetype piece = columns * std::max<qsizetype>(1, kLongestPiece / columns);
    // Each help writes its numbers in its language; they are shown as the window writes them.
    ui->HelpText->setPlainText(Paragraphs(phasorama::WithLocaleNumbers(text), piece));
}

qsizetype TfHelp::WrapColumns() const {
    const QPlainTextEdit& box = *ui->HelpText;
    box.ensurePolished();
    // A text long enough to be split always shows the vertical scroll bar, which takes its
    // width from the lines; the document keeps a margin on either side.
    const qreal width = box.width() - 2 * box.frameWidth() -
                        box.verticalScrollBar()->sizeHint().width() -
                        2 * box.document()->documentMargin();
    const QFontMetricsF metrics(box.font());
    const qreal advance = metrics.horizontalAdvance(u'0');
    if (!(advance > 0) || width < 2 * advance) {
        return 1;
    }
    auto columns = static_cast<qsizetype>(width / advance);
    // The advance is rounded; what counts is whether the whole line fits.
    while (columns > 1 && metrics.horizontalAdvance(QString(columns, u'0')) > width) {
        --columns;
    }
    while (metrics.horizontalAdvance(QString(columns + 1, u'0')) <= width) {
        ++columns;
    }
    return columns;
}

void TfHelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The margins of the laid-out 789 x 505 window, kept at any size.
    ui->HelpText->setGeometry(10, 10, width() - 23, height() - 67);
    ui->btClose->move(width() - 88, height() - 41);
}

void TfHelp::btCloseClick() {
    close();
}
