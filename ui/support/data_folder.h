// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program finds the diagrams, pictures and help texts it reads by relative path.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace phasorama {

// The folders to look in, first to last: the working directory, then the data folder an
// installation puts beside the executable's bin/ (../share/phasorama). A folder named twice
// is looked in once.
QStringList DataFolderCandidates(const QString& workingDirectory,
                                 const QString& executableDirectory);

// The first of the folders that holds a circuits/ folder, or nothing.
std::optional<QString> FindDataFolder(const QStringList& candidates);

// What the start says when none of the folders holds the data.
QString MissingDataMessage(const QStringList& candidates);

} // namespace phasorama
