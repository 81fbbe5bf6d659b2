// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start.h"

#include "support/data_folder.h"
#include "support/error_report.h"

#include <QDebug>
#include <QDir>

#include <optional>

namespace phasorama {

namespace {

std::unique_ptr<TfKelvane> MakeWindow(const std::optional<ExerciseCode>& code) {
    return code ? std::make_unique<TfKelvane>(*code) : std::make_unique<TfKelvane>();
}

} // namespace

std::unique_ptr<TfKelvane> StartMainWindow(const QStringList& dataFolders,
                                           const std::optional<ExerciseCode>& code) {
    const std::optional<QString> dataFolder = FindDataFolder(dataFolders);
    if (dataFolder) {
        QDir::setCurrent(*dataFolder);
        return MakeWindow(code);
    }
    const QString message = MissingDataMessage(dataFolders);
    // Also for the terminal the program may have been started from.
    qWarning().noquote() << message;
    ReportError(nullptr, message);
    const SilencedReports alreadyExplained;
    return MakeWindow(code);
}

} // namespace phasorama
