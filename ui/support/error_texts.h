// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the error box and of the failures it reports, each through Qt's translation.
// The parts that come from outside (an entry, a path, a number) are filled in by the caller.
#pragma once

#include <QString>

namespace phasorama::texts {

// The error box's title.
QString ErrorTitle();

// The sentence around an entry that is not a number; the entry comes already made readable.
QString InvalidFloat(const QString& shownEntry);
// The message about an entry, after the box that holds it: its caption and what it asks for,
// for a student who does not see which box is meant.
QString InTheBox(const QString& caption, const QString& quantity, const QString& message);
// What stands in the middle of a shortened entry.
QString CharactersLeftOut(qsizetype count);
// The sentence after an invalid number that holds the other of point and comma.
QString UseDecimalSeparator(const QString& decimalSeparator);

// What a handler threw without saying what.
QString UnknownError();

// A file of the program's that cannot be used, named by its full path.
QString CannotOpenFile(const QString& fullPath);
QString CannotLoadPicture(const QString& fullPath);
// A text file of the program's whose bytes are not UTF-8, so it would show garbled.
QString NotUtf8Text(const QString& fullPath);
// Why, added after the file's name.
QString NotARegularFile();
QString FileLargerThan(const QString& size);
QString FileCannotBeRead();
// A picture the student saves, named by its full path, and why it could not be written.
QString CannotSavePicture(const QString& fullPath);
QString FolderMissing();
QString FolderReadOnly();
QString FileReadOnly();
QString DiskFull();
// What a path to be written is, where it is not a regular file.
QString PathIsAFolder();
QString PathIsANamedPipe();
QString PathIsADevice();
QString PathIsASocket();
// The program's standard output, and why it is refused.
QString CannotWriteStandardOutput();
QString StandardOutputIsATerminal();
// The sentence and its reason, as the error box shows them.
QString FailureWithReason(const QString& failure, const QString& reason);

// The start's report of data found in none of the folders; the folders follow, a line each.
QString DataNotFound();

} // namespace phasorama::texts
