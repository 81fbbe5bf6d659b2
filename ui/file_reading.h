// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a file that the program does not own: whatever stands under its name, the read
// neither waits nor takes more than a bound.
#pragma once

#include <QByteArray>
#include <QString>

namespace phasorama {

// The whole file, at most limit bytes of it, or a ProgramError that starts with failure and
// names the file by its full path. Only a regular file is read: a pipe, a device, a folder or a
// socket is refused before anything is read from it, and the open cannot wait for a writer.
QByteArray ReadRegularFile(const QString& path, qint64 limit, const QString& failure);

// The full path by which messages name a file, so that the reader knows which folder is meant.
QString FullPath(const QString& path);

} // namespace phasorama
