// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/error_texts.h"

#include <QCoreApplication>

namespace phasorama::texts {

// Every text here is translated under the context "ErrorReport", written out at each call so
// that lupdate finds it.

QString ErrorTitle() {
    // The lookup runs at each call, so a text asked for before a translator is installed comes
    // back in English.
    return QCoreApplication::translate("ErrorReport", "Error");
}

QString InvalidFloat(const QString& shownEntry) {
    // The entry is filled in last and not scanned again, so a "%1" that the student typed stays as
    // typed.
    return QCoreApplication::translate("ErrorReport", "\"%1\" is an invalid float").arg(shownEntry);
}

QString InTheBox(const QString& caption, const QString& quantity, const QString& message) {
    // One call fills all three places in a single pass. With chained calls, a "%2" inside the
    // caption would be taken for the place of the quantity.
    return QCoreApplication::translate("ErrorReport", "In the box %1 (%2): %3")
        .arg(caption, quantity, message);
}

QString UseDecimalSeparator(const QString& decimalSeparator) {
    // The example number is built from the separator itself: a comma gives "12,5". It holds no
    // digits that a translation would have to adapt.
    return QCoreApplication::translate("ErrorReport", "Write decimals with \"%1\" here, as in %2.")
        .arg(decimalSeparator, QStringLiteral("12") + decimalSeparator + QStringLiteral("5"));
}

QString CharactersLeftOut(qsizetype count) {
    // For 250 plain characters, Shortened keeps 40 at each end and passes 170 here. The angle
    // brackets show as they are because ReportError sets plain text.
    return QCoreApplication::translate("ErrorReport", "<\u2026 %1 characters left out \u2026>")
        .arg(count);
}

QString UnknownError() {
    return QCoreApplication::translate("ErrorReport", "An unknown error occurred.");
}

QString CannotOpenFile(const QString& fullPath) {
    return QCoreApplication::translate("ErrorReport", "Unable to open file \"%1\"").arg(fullPath);
}

QString NotUtf8Text(const QString& fullPath) {
    return QCoreApplication::translate("ErrorReport",
                                       "The file \"%1\" is not UTF-8 text and cannot be shown")
        .arg(fullPath);
}

QString CannotLoadPicture(const QString& fullPath) {
    return QCoreApplication::translate("ErrorReport", "Unable to load picture \"%1\"")
        .arg(fullPath);
}

QString NotARegularFile() {
    // This and the other reasons in lower case are no sentences of their own: they go after the
    // colon of FailureWithReason.
    return QCoreApplication::translate("ErrorReport", "not a regular file");
}

QString FileLargerThan(const QString& size) {
    // The size comes with its unit, so a limit of 5242880 bytes arrives as "5 MB".
    return QCoreApplication::translate("ErrorReport", "the file is larger than %1").arg(size);
}

QString FileCannotBeRead() {
    return QCoreApplication::translate("ErrorReport", "the file cannot be read");
}

QString CannotSavePicture(const QString& fullPath) {
    return QCoreApplication::translate("ErrorReport", "Unable to save picture \"%1\"")
        .arg(fullPath);
}

QString FolderMissing() {
    return QCoreApplication::translate("ErrorReport", "the folder does not exist");
}

QString FolderReadOnly() {
    return QCoreApplication::translate("ErrorReport", "the folder is read-only");
}

QString FileReadOnly() {
    return QCoreApplication::translate("ErrorReport", "the file is read-only");
}

QString DiskFull() {
    return QCoreApplication::translate("ErrorReport", "the disk is full");
}

QString PathIsAFolder() {
    return QCoreApplication::translate("ErrorReport", "it is a folder, not a regular file");
}

QString PathIsANamedPipe() {
    return QCoreApplication::translate("ErrorReport", "it is a named pipe, not a regular file");
}

QString PathIsADevice() {
    return QCoreApplication::translate("ErrorReport", "it is a device, not a regular file");
}

QString PathIsASocket() {
    return QCoreApplication::translate("ErrorReport", "it is a socket, not a regular file");
}

QString CannotWriteStandardOutput() {
    return QCoreApplication::translate("ErrorReport", "The standard output cannot be written");
}

QString StandardOutputIsATerminal() {
    return QCoreApplication::translate(
        "ErrorReport", "it is a terminal; send it to a file or a program with > or |");
}

QString FailureWithReason(const QString& failure, const QString& reason) {
    // Both parts go in with one call because the failure usually quotes a path: a file named
    // "a%2.txt" would otherwise have the reason written into its name.
    return QCoreApplication::translate("ErrorReport", "%1: %2").arg(failure, reason);
}

QString DataNotFound() {
    // Ends in a colon because MissingDataMessage puts each folder on a line below it. The folder
    // name is written out here, while FindDataFolder takes it from kDiagramFolder, so the two have
    // to change together.
    return QCoreApplication::translate(
        "ErrorReport",
        "The circuit diagrams were not found. Phasorama looked for a folder \"circuits\" in:");
}

} // namespace phasorama::texts
