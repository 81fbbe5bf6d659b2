// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start.h"

#include "data_folder.h"
#include "error_report.h"

#include <QDebug>
#include <QDir>

#include <optional>

namespace phasorama {

std::unique_ptr<TfKelvane> StartMainWindow(const QStringList& dataFolders) {
    const std::optional<QString> dataFolder = FindDataFolder(dataFolders);
    if (dataFolder) {
        QDir::setCurrent(*dataFolder);
        return std::make_unique<TfKelvane>();
    }
    const QString message = MissingDataMessage(dataFolders);
    // Also for the terminal the program may have been started from.
    qWarning().noquote() << message;
    ReportError(nullptr, message);
    const SilencedReports alreadyExplained;
    return std::make_unique<TfKelvane>();
}

} // namespace phasorama
