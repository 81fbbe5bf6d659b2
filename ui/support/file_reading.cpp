// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/file_reading.h"

#include "support/error_report.h"
#include "support/error_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace phasorama {

namespace {

// Closes the descriptor on every way out of the read.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString MegabytesText(qint64 bytes) {
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0)) + QStringLiteral(" MB");
}

[[noreturn]] void Fail(FileFailure failure, const QString& path, const QString& why) {
    const QString sentence = failure(FullPath(path));
    const QString message = why.isEmpty() ? sentence : texts::FailureWithReason(sentence, why);
    throw ProgramError(message.toStdString());
}

} // namespace

QString FullPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QByteArray ReadRegularFile(const QString& path, qint64 limit, FileFailure failure) {
    // O_NONBLOCK: opening a pipe without a writer, or a device, must not wait. For a regular
    // file the flag changes nothing.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        Fail(failure, path, QString());
    }
    // The descriptor's own status, so that nothing can be swapped in between check and read.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        Fail(failure, path, QString());
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(failure, path, texts::NotARegularFile());
    }
    const QString tooLarge = texts::FileLargerThan(MegabytesText(limit));
    if (status.st_size > limit) {
        Fail(failure, path, tooLarge);
    }
    // The size may have changed since fstat, and some files report none: one byte more than
    // the limit tells a file that is too large from one that just fits.
    QByteArray bytes(static_cast<qsizetype>(std::max<qint64>(status.st_size, 0)) + 1, '\0');
    qsizetype filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > limit) {
                Fail(failure, path, tooLarge);
            }
            bytes.resize(static_cast<qsizetype>(
                std::min<qint64>(limit + 1, std::max<qint64>(2 * filled, 4096))));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled,
                                   static_cast<std::size_t>(bytes.size() - filled));
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(failure, path, texts::FileCannotBeRead());
        }
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace phasorama
