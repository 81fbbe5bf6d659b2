// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a file the user asked for, so that it is whole or not written at all: the document is
// made in memory first, and a failure never harms what stood under the name before and never
// leaves the window waiting on something that is not a file.
#pragma once

#include "support/file_reading.h"

#include <QByteArray>
#include <QString>

namespace phasorama {

// Writes the bytes as the file at the path. They go into a new file in the same folder, every
// write checked to its last byte and flushed to the disk, which then takes the name in one
// step; so a failure leaves the old file as it was. A file that was there keeps its mode, and
// its owner and group where the program may give them (always when it runs as root). Only a
// regular file or a new name is written: a folder, a named pipe, a device or a socket is
// refused before anything is opened, as is a read-only file. Raises a ProgramError whose
// message is failure of the file's full path with the reason: what the path is, the folder
// does not exist, it or the file is read-only, the disk is full, or the system's own words.
void WriteFileWhole(const QString& path, const QByteArray& bytes, FileFailure failure);

// The refusals of WriteFileWhole that need no writing: raises the same ProgramError where the
// path is not a regular file or a new name, its folder does not exist, or the file or folder is
// read-only. For a target that is looked at before its document is made.
void RefuseUnwritableTarget(const QString& path, FileFailure failure);

// Whether the path means the program's standard output: "-", or a name of the very file, pipe
// or terminal it goes to, such as /dev/stdout.
bool NamesStandardOutput(const QString& path);

// Writes the bytes to the program's standard output, every write checked. Refuses a terminal,
// which a PDF would only garble. Raises a ProgramError that names the standard output and the
// reason.
void WriteStandardOutput(const QByteArray& bytes);

} // namespace phasorama
