// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/looks.h"

#include "support/error_report.h"
#include "support/error_texts.h"
#include "support/file_reading.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>

namespace phasorama {

namespace {

constexpr int kUnlimitedPictureMegabytes = 1024;

// QLineEdit keeps this many pixels free on either side of its text, inside the frame and the
// text margins; it is not a style metric, so it cannot be asked for.
constexpr int kLineEditMargin = 2;
// Below this a figure is no easier to read than one that scrolls, so the shrinking stops.
constexpr int kSmallestPixelSize = 11;

// The colour a role of the box would have with nothing set on the box itself.
QColor NaturalColour(const QLineEdit& box, QPalette::ColorRole role) {
    const QPalette natural =
        box.parentWidget() != nullptr ? box.parentWidget()->palette() : QApplication::palette(&box);
    return natural.color(QPalette::Active, role);
}

std::optional<QColor> SetColour(const QLineEdit& box, QPalette::ColorRole role) {
    if (!box.palette().isBrushSet(QPalette::Active, role)) {
        return std::nullopt;
    }
    return box.palette().color(QPalette::Active, role);
}

// A fresh QPalette holds no roles at all, so every role left out falls back to the inherited
// one, and a change of theme reaches it.
void SetBoxColours(QLineEdit& box, std::optional<QColor> base, std::optional<QColor> text) {
    QPalette fresh;
    if (base) {
        fresh.setColor(QPalette::Base, *base);
    }
    if (text) {
        fresh.setColor(QPalette::Text, *text);
    }
    box.setPalette(fresh);
}

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The palette's own text colour where it reads on the background, else black or white.
QColor TextOn(const QColor& background, const QColor& own) {
    if (ContrastRatio(own, background) >= kReadableContrast) {
        return own;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

} // namespace

QColor ReadableOn(const QColor& colour, const QColor& background) {
    if (ContrastRatio(colour, background) >= kReadableContrast) {
        return colour;
    }
    // Towards black on a background lighter than the colour, towards white on a darker one;
    // the share of black or white is searched to the smallest that reads, so that the colour
    // keeps as much of itself as the background allows.
    const bool darken = RelativeLuminance(background) > RelativeLuminance(colour);
    const auto mixed = [&](double share) {
        const auto mix = [&](float channel) {
            const auto from = static_cast<double>(channel);
            const double toward = darken ? 0.0 : 1.0;
            return static_cast<float>(from + (toward - from) * share);
        };
        return QColor::fromRgbF(mix(colour.redF()), mix(colour.greenF()), mix(colour.blueF()));
    };
    if (ContrastRatio(mixed(1.0), background) < kReadableContrast) {
        // Nothing of this hue reads there: the farther of black and white.
        return mixed(1.0);
    }
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 20; ++step) {
        const double middle = (low + high) / 2.0;
        (ContrastRatio(mixed(middle), background) >= kReadableContrast ? high : low) = middle;
    }
    // Rounded to whole channel steps, the colour may fall just short; one more step reads.
    QColor found = mixed(high);
    for (double share = high;
         ContrastRatio(found, background) < kReadableContrast && share < 1.0;) {
        share = std::min(1.0, share + 1.0 / 255.0);
        found = mixed(share);
    }
    return found;
}

namespace {

// The width a box's text may take without scrolling out of sight.
int TextRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box.isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).width() - 2 * kLineEditMargin;
}

bool Fits(const QLineEdit& box, const QFont& font, const QString& text) {
    // QLineEdit scrolls once the text and its one-pixel cursor are wider than the room.
    return qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 <= TextRoom(box);
}

void FitText(QLineEdit& box, const QString& text) {
    const int layoutSize = box.property("pixelSize").toInt();
    QFont font = box.font();
    int size = layoutSize;
    for (; size > kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (Fits(box, font, text)) {
            break;
        }
    }
    font.setPixelSize(size);
    if (font != box.font()) {
        box.setFont(font);
    }
}

// Whether the label's text reaches into its buddy standing to its right on the same row.
// Space left between a label's text and the box it names, so that neither reads as part of
// the other.
constexpr int kLabelGap = 4;

// Where the label's text ends in its parent.
int TextEnd(const QLabel& label) {
    const QRect contents = label.contentsRect().translated(label.pos());
    if ((label.alignment() & Qt::AlignRight) != 0) {
        return contents.right() + 1;
    }
    return contents.left() + qCeil(QFontMetricsF(label.font()).horizontalAdvance(label.text()));
}

// The box the label names, where it stands to the label's right in the same row.
const QWidget* BuddyToTheRight(const QLabel& label) {
    const QWidget* const buddy = label.buddy();
    if (buddy == nullptr || buddy->parentWidget() != label.parentWidget()) {
        return nullptr;
    }
    const QRect own = label.geometry();
    const QRect box = buddy->geometry();
    const bool sameRow = own.top() <= box.bottom() && box.top() <= own.bottom();
    return sameRow && box.left() > own.left() ? buddy : nullptr;
}

// How many pixels the label's text comes too near its box; 0 where it stands clear.
int Excess(const QLabel& label) {
    const QWidget* const box = BuddyToTheRight(label);
    return box == nullptr ? 0 : std::max(0, TextEnd(label) + kLabelGap - box->x());
}

// Moves the label left by the excess where nothing else stands there.
bool MovedLeft(QLabel& label, int excess) {
    const QRect moved = label.geometry().translated(-excess, 0);
    if (moved.left() < 0) {
        return false;
    }
    for (const QObject* const child : label.parentWidget()->children()) {
        const auto* const other = qobject_cast<const QWidget*>(child);
        if (other == nullptr || other == &label || other->isWindow()) {
            continue;
        }
        if (other->geometry().intersects(moved) &&
            !other->geometry().intersects(label.geometry())) {
            return false;
        }
    }
    label.move(moved.topLeft());
    return true;
}

} // namespace

void ApplyPixelFonts(QWidget& root) {
    const QList<QWidget*> controls = root.findChildren<QWidget*>();
    // Most controls of a container share one height: it is set once on the container, which
    // shows no text of its own, and they inherit it. Every setFont makes Qt resolve and send
    // the font to the whole subtree again, which the start pays for. Windows are left alone,
    // as their menu bar takes the desktop's font.
    std::map<QWidget*, std::map<int, int>> heights;
    for (QWidget* const control : controls) {
        const QVariant pixelSize = control->property("pixelSize");
        QWidget* const container = control->parentWidget();
        if (pixelSize.isValid() && container != nullptr && !container->isWindow() &&
            !container->property("pixelSize").isValid()) {
            ++heights[container][pixelSize.toInt()];
        }
    }
    for (const auto& [container, counts] : heights) {
        const auto common = std::max_element(
            counts.begin(), counts.end(),
            [](const auto& first, const auto& second) { return first.second < second.second; });
        const QFont before = container->font();
        // Its other children keep the size they had, the desktop's for a button without one.
        QFont kept = before;
        if (before.pixelSize() > 0) {
            kept.setPixelSize(before.pixelSize());
        } else {
            kept.setPointSizeF(before.pointSizeF());
        }
        for (QWidget* const child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->property("pixelSize").isValid()) {
                child->setFont(kept);
            }
        }
        QFont font = before;
        font.setPixelSize(common->first);
        container->setFont(font);
    }
    for (QWidget* const control : controls) {
        const QVariant pixelSize = control->property("pixelSize");
        if (pixelSize.isValid() && control->font().pixelSize() != pixelSize.toInt()) {
            QFont font = control->font();
            font.setPixelSize(pixelSize.toInt());
            control->setFont(font);
        }
        if (control->property("autoSize").toBool()) {
            control->adjustSize();
        }
    }
}

void KeepTextsWhole(QWidget& root) {
    for (QLineEdit* const box : root.findChildren<QLineEdit*>()) {
        if (box->property("pixelSize").isValid()) {
            KeepTextWhole(*box);
        }
    }
}

void KeepTextWhole(QLineEdit& box) {
    if (!box.property("pixelSize").isValid()) {
        box.setProperty("pixelSize", box.font().pixelSize());
    }
    QFont font = box.font();
    font.setHintingPreference(QFont::PreferFullHinting);
    box.setFont(font);
    box.setTextMargins(-kLineEditMargin, 0, -kLineEditMargin, 0);
    QObject::connect(&box, &QLineEdit::textChanged, &box,
                     [&box](const QString& text) { FitText(box, text); });
    FitText(box, box.text());
}

void KeepLabelsClearOfTheirBoxes(QWidget& root) {
    for (QLabel* const label : root.findChildren<QLabel*>()) {
        const int excess = Excess(*label);
        if (excess == 0 || MovedLeft(*label, excess) || !label->property("autoSize").toBool()) {
            continue;
        }
        // No room to the left: whole-pixel advances first, as the layout was drawn with; then
        // as much less spacing between the letters as the rest takes.
        QFont font = label->font();
        font.setHintingPreference(QFont::PreferFullHinting);
        label->setFont(font);
        label->adjustSize();
        const auto letters = static_cast<double>(std::max<qsizetype>(label->text().size(), 1));
        // A few pixels at most; a label that needs more is a fault of the layout.
        for (int tries = 0; tries < 8 && Excess(*label) > 0; ++tries) {
            font.setLetterSpacing(QFont::AbsoluteSpacing,
                                  font.letterSpacing() - std::max(Excess(*label), 1) / letters);
            label->setFont(font);
            label->adjustSize();
        }
    }
}

void SetBackground(QLineEdit& box, std::optional<QColor> colour) {
    if (colour) {
        SetBoxColours(box, colour, TextOn(*colour, NaturalColour(box, QPalette::Text)));
    } else if (SetColour(box, QPalette::Base)) {
        // The text colour went with the background it was chosen for.
        SetBoxColours(box, std::nullopt, std::nullopt);
    }
}

void SetTextColour(QLineEdit& box, std::optional<QColor> colour) {
    const std::optional<QColor> base = SetColour(box, QPalette::Base);
    if (!colour && base) {
        colour = TextOn(*base, NaturalColour(box, QPalette::Text));
    }
    SetBoxColours(box, base, colour);
}

void MarkCarriedForward(QLineEdit& box) {
    SetTextColour(box,
                  ReadableOn(kCarriedBlue, box.palette().color(QPalette::Active, QPalette::Base)));
}

void MarkCorrected(QLineEdit& box) {
    SetTextColour(box, ReadableOn(kRed, box.palette().color(QPalette::Active, QPalette::Base)));
}

void KeepColouredLabelsReadable(QWidget& root) {
    // The layout's colour is kept aside the first time, since the label's palette then holds
    // the one made readable.
    static constexpr const char* kLayoutColour = "layoutTextColour";
    const QColor background = root.palette().color(QPalette::Active, QPalette::Window);
    for (QLabel* const label : root.findChildren<QLabel*>()) {
        QVariant designed = label->property(kLayoutColour);
        if (!designed.isValid()) {
            if (!label->palette().isBrushSet(QPalette::Active, QPalette::WindowText)) {
                continue;
            }
            designed = label->palette().color(QPalette::Active, QPalette::WindowText);
            label->setProperty(kLayoutColour, designed);
        }
        const QColor readable = ReadableOn(designed.value<QColor>(), background);
        QPalette palette = label->palette();
        if (palette.color(QPalette::Active, QPalette::WindowText) == readable &&
            palette.color(QPalette::Inactive, QPalette::WindowText) == readable) {
            continue;
        }
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::WindowText, readable);
        }
        label->setPalette(palette);
    }
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

void KeepDisabledBoxesApart(QWidget& root) {
    // Worked out from the palette root inherits, not from one set here before.
    const QPalette inherited = root.parentWidget() != nullptr ? root.parentWidget()->palette()
                                                              : QApplication::palette(&root);
    const QColor active = inherited.color(QPalette::Active, QPalette::Base);
    QColor disabled = inherited.color(QPalette::Disabled, QPalette::Base);
    // Towards white on a dark base, towards black on a light one, in small steps.
    const bool darkBase = RelativeLuminance(active) < 0.18;
    const QColor target = darkBase ? QColor(255, 255, 255) : QColor(0, 0, 0);
    constexpr int kSteps = 40;
    const QColor start = disabled;
    for (int step = 1; step <= kSteps && ContrastRatio(disabled, active) < kDisabledBoxContrast;
         ++step) {
        const float share = static_cast<float>(step) / kSteps;
        disabled = QColor::fromRgbF(start.redF() + (target.redF() - start.redF()) * share,
                                    start.greenF() + (target.greenF() - start.greenF()) * share,
                                    start.blueF() + (target.blueF() - start.blueF()) * share);
    }
    QPalette palette = root.palette();
    if (palette.color(QPalette::Disabled, QPalette::Base) != disabled ||
        !palette.isBrushSet(QPalette::Disabled, QPalette::Base)) {
        palette.setColor(QPalette::Disabled, QPalette::Base, disabled);
        root.setPalette(palette);
    }
}

void SetTabStop(QWidget& control, bool on) {
    control.setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void LoadPicture(QLabel& box, const QString& path) {
    // No picture that the decoder would accept is larger than what it may allocate; and the
    // file is read anew every time, as QPixmap::load's cache would hide a change on disk.
    // A limit of 0 lets the decoder take any memory; the file is still bounded then.
    const int megabytes = QImageReader::allocationLimit();
    const qint64 limit = qint64{megabytes > 0 ? megabytes : kUnlimitedPictureMegabytes} << 20;
    QByteArray bytes = ReadRegularFile(path, limit, texts::CannotLoadPicture);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        throw ProgramError(texts::CannotLoadPicture(FullPath(path)).toStdString());
    }
    box.setPixmap(QPixmap::fromImage(picture));
}

} // namespace phasorama
