#include "looks.h"

#include "error_report.h"
#include "file_reading.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QVariant>

#include <array>

namespace phasorama {

namespace {

constexpr int kUnlimitedPictureMegabytes = 1024;

// Sets one role and keeps the other colour the box was explicitly given. A fresh QPalette
// holds no roles at all, so every role left out falls back to the inherited one.
void SetBoxRole(QLineEdit& box, QPalette::ColorRole role, std::optional<QColor> colour) {
    const QPalette current = box.palette();
    QPalette fresh;
    for (const QPalette::ColorRole other : std::array{QPalette::Base, QPalette::Text}) {
        if (other != role && current.isBrushSet(QPalette::Active, other)) {
            fresh.setBrush(other, current.brush(QPalette::Active, other));
        }
    }
    if (colour) {
        fresh.setColor(role, *colour);
    }
    box.setPalette(fresh);
}

} // namespace

void ApplyPixelFonts(QWidget& root) {
    for (QWidget* const control : root.findChildren<QWidget*>()) {
        const QVariant pixelSize = control->property("pixelSize");
        if (pixelSize.isValid()) {
            QFont font = control->font();
            font.setPixelSize(pixelSize.toInt());
            control->setFont(font);
        }
        if (control->property("autoSize").toBool()) {
            control->adjustSize();
        }
    }
}

void SetBackground(QLineEdit& box, std::optional<QColor> colour) {
    SetBoxRole(box, QPalette::Base, colour);
}

void SetTextColour(QLineEdit& box, std::optional<QColor> colour) {
    SetBoxRole(box, QPalette::Text, colour);
}

void SetTabStop(QWidget& control, bool on) {
    control.setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void LoadPicture(QLabel& box, const QString& path) {
    const QString failure = QStringLiteral("Unable to load picture");
    // No picture that the decoder would accept is larger than what it may allocate; and the
    // file is read anew every time, as QPixmap::load's cache would hide a change on disk.
    // A limit of 0 lets the decoder take any memory; the file is still bounded then.
    const int megabytes = QImageReader::allocationLimit();
    const qint64 limit = qint64{megabytes > 0 ? megabytes : kUnlimitedPictureMegabytes} << 20;
    QByteArray bytes = ReadRegularFile(path, limit, failure);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        throw ProgramError(
            (failure + QStringLiteral(" \"") + FullPath(path) + QLatin1Char('"')).toStdString());
    }
    box.setPixmap(QPixmap::fromImage(picture));
}

} // namespace phasorama
