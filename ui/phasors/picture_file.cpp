// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_file.h"

#include "error_report.h"
#include "error_texts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace phasorama {

namespace {

[[noreturn]] void Fail(const QString& fullPath, const QString& reason) {
    throw ProgramError(
        texts::FailureWithReason(texts::CannotSavePicture(fullPath), reason).toStdString());
}

// Why a write into the folder failed, as far as the folder tells.
QString WriteFailure(const QString& folder, qint64 needed, const QFileDevice& file) {
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < needed + 4096) {
        return texts::DiskFull();
    }
    if (storage.isValid() && storage.isReadOnly()) {
        return texts::FolderReadOnly();
    }
    return file.errorString();
}

} // namespace

void SavePngFile(const QImage& picture, const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    const QString folder = QFileInfo(fullPath).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        Fail(fullPath, texts::FolderMissing());
    }
    // stat() looks at the target without opening it: opening a named pipe for writing waits
    // for a reader, and a device is no place for a picture.
    const QByteArray native = QFile::encodeName(fullPath);
    struct stat target {};
    if (::stat(native.constData(), &target) == 0) {
        if (!S_ISREG(target.st_mode)) {
            Fail(fullPath, texts::NotARegularFile());
        }
        if (::access(native.constData(), W_OK) != 0) {
            Fail(fullPath, texts::FileReadOnly());
        }
    }
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0) {
        Fail(fullPath, texts::FolderReadOnly());
    }

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        Fail(fullPath, texts::UnknownError());
    }
    QSaveFile file(fullPath);
    // Never written in place: a failure must leave the old picture whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(fullPath, WriteFailure(folder, png.size(), file));
    }
    if (file.write(png) != png.size()) {
        const QString reason = WriteFailure(folder, png.size(), file);
        file.cancelWriting();
        Fail(fullPath, reason);
    }
    if (!file.commit()) {
        Fail(fullPath, WriteFailure(folder, png.size(), file));
    }
}

QString PictureFolder() {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) {
        return pictures;
    }
    return QDir::homePath();
}

} // namespace phasorama
