// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/safe_file.h"

#include "support/error_report.h"
#include "support/error_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace phasorama {

namespace {

[[noreturn]] void Fail(FileFailure failure, const QString& fullPath, const QString& reason) {
    throw ProgramError(texts::FailureWithReason(failure(fullPath), reason).toStdString());
}

// What the path is, for a target that is not a regular file.
QString WhatThePathIs(mode_t mode) {
    if (S_ISDIR(mode)) {
        return texts::PathIsAFolder();
    }
    if (S_ISFIFO(mode)) {
        return texts::PathIsANamedPipe();
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return texts::PathIsADevice();
    }
    if (S_ISSOCK(mode)) {
        return texts::PathIsASocket();
    }
    return texts::NotARegularFile();
}

// The reason of a failed call, in the user's words where there are some.
QString ReasonOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return texts::DiskFull();
    case EROFS:
    case EACCES:
    case EPERM:
        return texts::FolderReadOnly();
    case ENOENT:
    case ENOTDIR:
        return texts::FolderMissing();
    default:
        return qt_error_string(error);
    }
}

struct Target {
    QString fullPath;  // as messages name it
    QByteArray native; // the file replaced: where the name is a link, the file it leads to
    QByteArray folder; // the folder that file is in
    std::optional<struct stat> existing;
};

Target Examine(const QString& path, FileFailure failure) {
    Target target;
    target.fullPath = FullPath(path);
    target.native = QFile::encodeName(target.fullPath);
    // A link to a file is followed, so that the link stays and the file it names is replaced.
    struct stat link {};
    if (::lstat(target.native.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* const resolved = ::realpath(target.native.constData(), nullptr)) {
            target.native = resolved;
            std::free(resolved); // NOLINT(cppcoreguidelines-no-malloc): realpath's own buffer
        }
    }
    target.folder = QFile::encodeName(QFileInfo(QFile::decodeName(target.native)).absolutePath());
    // stat() looks at the target without opening it: opening a named pipe for writing waits
    // for a reader, and a device or a socket is no place for a document.
    struct stat status {};
    if (::stat(target.native.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            Fail(failure, target.fullPath, WhatThePathIs(status.st_mode));
        }
        if (::access(target.native.constData(), W_OK) != 0) {
            Fail(failure, target.fullPath,
                 errno == EACCES ? texts::FileReadOnly() : ReasonOf(errno));
        }
        target.existing = status;
    } else if (errno != ENOENT) {
        Fail(failure, target.fullPath, ReasonOf(errno));
    }
    struct stat folder {};
    if (::stat(target.folder.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        Fail(failure, target.fullPath, texts::FolderMissing());
    }
    if (::access(target.folder.constData(), W_OK) != 0) {
        Fail(failure, target.fullPath, ReasonOf(errno));
    }
    return target;
}

// The new file until it takes the target's name; removed on every other way out.
class PartFile {
public:
    PartFile(const Target& target, FileFailure failure) {
        const QByteArray base = QFile::encodeName(QFileInfo(target.fullPath).fileName());
        for (int attempt = 0; fd_ < 0; ++attempt) {
            path_ = target.folder + "/." + base + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
            // 0666 less the umask, as any new file of the user's.
            fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                         0666);
            if (fd_ < 0 && (errno != EEXIST || attempt > 100)) {
                Fail(failure, target.fullPath, ReasonOf(errno));
            }
        }
    }
    ~PartFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!placed_) {
            ::unlink(path_.constData());
        }
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    int fd() const { return fd_; }
    const QByteArray& path() const { return path_; }
    // Closes the file; the error of the last writes may only show here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void Placed() { placed_ = true; }

private:
    QByteArray path_;
    int fd_ = -1;
    bool placed_ = false;
};

// Writes every byte or returns the error of the write that failed.
int WriteAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return ENOSPC;
        }
        next += written;
        left -= written;
    }
    return 0;
}

} // namespace

void RefuseUnwritableTarget(const QString& path, FileFailure failure) {
    static_cast<void>(Examine(path, failure));
}

void WriteFileWhole(const QString& path, const QByteArray& bytes, FileFailure failure) {
    const Target target = Examine(path, failure);
    PartFile part(target, failure);
    if (target.existing) {
        // The owner first: a change of owner takes back the set-id bits of the mode. Only the
        // superuser may give a file away; anyone may keep a group of their own.
        if (::fchown(part.fd(), target.existing->st_uid, target.existing->st_gid) != 0) {
            static_cast<void>(::fchown(part.fd(), static_cast<uid_t>(-1), target.existing->st_gid));
        }
        if (::fchmod(part.fd(), target.existing->st_mode & 07777) != 0) {
            Fail(failure, target.fullPath, ReasonOf(errno));
        }
    }
    if (const int error = WriteAll(part.fd(), bytes)) {
        Fail(failure, target.fullPath, ReasonOf(error));
    }
    // A full disk or a failing device may only tell at the flush or the close. A file system
    // that cannot flush at all says so, which is no failure of this file.
    if (::fsync(part.fd()) != 0 && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        Fail(failure, target.fullPath, ReasonOf(errno));
    }
    if (part.Close() != 0) {
        Fail(failure, target.fullPath, ReasonOf(errno));
    }
    if (::rename(part.path().constData(), target.native.constData()) != 0) {
        Fail(failure, target.fullPath, ReasonOf(errno));
    }
    part.Placed();
    // The new name on the disk as well; a folder that cannot be flushed changes nothing here.
    const int folder = ::open(target.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        static_cast<void>(::fsync(folder));
        ::close(folder);
    }
}

bool NamesStandardOutput(const QString& path) {
    if (path == QStringLiteral("-")) {
        return true;
    }
    struct stat named {};
    struct stat output {};
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           ::fstat(STDOUT_FILENO, &output) == 0 && named.st_dev == output.st_dev &&
           named.st_ino == output.st_ino;
}

void WriteStandardOutput(const QByteArray& bytes) {
    const auto fail = [](const QString& reason) {
        throw ProgramError(
            texts::FailureWithReason(texts::CannotWriteStandardOutput(), reason).toStdString());
    };
    if (::isatty(STDOUT_FILENO) != 0) {
        fail(texts::StandardOutputIsATerminal());
    }
    if (const int error = WriteAll(STDOUT_FILENO, bytes)) {
        fail(error == ENOSPC ? texts::DiskFull() : qt_error_string(error));
    }
}

} // namespace phasorama
