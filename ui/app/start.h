// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start: its data folder, then the main window.
#pragma once

#include "main/tfkelvane.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace phasorama {

// Makes the first of the folders that holds the data the working directory, since every file
// is read by a relative path, and builds the main window. With the data in none of them it
// says so once, naming the folders, and builds the window all the same.
// With a code, the window starts with the code's test.
std::unique_ptr<TfKelvane> StartMainWindow(const QStringList& dataFolders,
                                           const std::optional<ExerciseCode>& code = std::nullopt);

} // namespace phasorama
