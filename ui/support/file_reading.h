// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a file that the program does not own: whatever stands under its name, the read
// neither waits nor takes more than a bound.
#pragma once

#include <QByteArray>
#include <QString>

namespace phasorama {

// The sentence that says a file cannot be used, given the file's full path.
using FileFailure = QString (*)(const QString& fullPath);

// The whole file, at most limit bytes of it, or a ProgramError whose message is failure of the
// file's full path, with the reason where there is one. Only a regular file is read: a pipe, a
// device, a folder or a socket is refused before anything is read from it, and the open cannot
// wait for a writer.
QByteArray ReadRegularFile(const QString& path, qint64 limit, FileFailure failure);

// The full path by which messages name a file, so that the reader knows which folder is meant.
QString FullPath(const QString& path);

} // namespace phasorama
