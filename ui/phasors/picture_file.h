// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a picture the student asked to save, so that a failure never harms a file that was
// there before and never leaves the window waiting on something that is not a file.
#pragma once

#include <QImage>
#include <QString>

namespace phasorama {

// Writes the picture as a PNG file at the path, whole or not at all, as WriteFileWhole does.
// Raises a ProgramError naming the file and the reason: what the target is where it is not a
// regular file, the folder does not exist, it or the file is read-only, the disk is full.
void SavePngFile(const QImage& picture, const QString& path);

// Where the save dialog starts: the user's pictures folder, or the home folder without one.
QString PictureFolder();

} // namespace phasorama
