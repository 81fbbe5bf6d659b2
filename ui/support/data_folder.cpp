// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/data_folder.h"

#include "support/error_texts.h"

#include "phasorama/data_files.h"

#include <QDir>
#include <QFileInfo>

namespace phasorama {

// Builds the ordered list of folders that may hold the program's data, picks the first that has
// the diagram folder in it, and words the failure for when none does. The search and the message
// both take the list as an argument, so they must be given the same one for the message to name
// the places tried.
QStringList DataFolderCandidates(const QString& workingDirectory,
                                 const QString& executableDirectory) {
    QStringList candidates{QDir::cleanPath(QDir(workingDirectory).absolutePath())};
    const QString installed = QDir::cleanPath(
        QDir(executableDirectory).absoluteFilePath(QStringLiteral("../share/phasorama")));
    // Compared as text, which works because both paths are absolute and cleaned:
    // /opt/p/bin/../share/phasorama has become /opt/p/share/phasorama.
    if (!candidates.contains(installed)) {
        candidates.append(installed);
    }
    return candidates;
}

std::optional<QString> FindDataFolder(const QStringList& candidates) {
    for (const QString& folder : candidates) {
        if (QFileInfo(QDir(folder).filePath(QString::fromLatin1(
                          kDiagramFolder.data(), static_cast<qsizetype>(kDiagramFolder.size()))))
                .isDir()) {
            return folder;
        }
    }
    return std::nullopt;
}

QString MissingDataMessage(const QStringList& candidates) {
    QString message = texts::DataNotFound();
    for (const QString& folder : candidates) {
        message += QStringLiteral("\n") + QDir::toNativeSeparators(folder);
    }
    return message;
}

} // namespace phasorama
