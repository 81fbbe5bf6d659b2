// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasors/picture_file.h"

#include "support/error_report.h"
#include "support/error_texts.h"
#include "support/safe_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace phasorama {

// Encodes the picture as PNG in memory and hands the finished bytes to WriteFileWhole, so a failed
// encoding raises its ProgramError before that write starts.
void SavePngFile(const QImage& picture, const QString& path) {
    // Refused before the picture is encoded.
    RefuseUnwritableTarget(path, texts::CannotSavePicture);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to take it from. A null picture
    // makes save return false.
    if (!picture.save(&buffer, "PNG")) {
        throw ProgramError(texts::FailureWithReason(texts::CannotSavePicture(FullPath(path)),
                                                    texts::UnknownError())
                               .toStdString());
    }
    WriteFileWhole(path, png, texts::CannotSavePicture);
}

QString PictureFolder() {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The platform may name a folder that does not exist, so a non-empty path is not enough.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) {
        return pictures;
    }
    return QDir::homePath();
}

} // namespace phasorama
