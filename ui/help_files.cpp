// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_files.h"

#include <QLocale>

namespace phasorama {

QString HelpFileName(HelpTopic topic, const QLocale& locale) {
    const QString stem =
        topic == HelpTopic::Electronics ? QStringLiteral("help1") : QStringLiteral("help2");
    // Every German locale (Germany, Austria, Switzerland, ...) reads the one German text, as it
    // reads the one German catalogue.
    const QString suffix = locale.language() == QLocale::German ? QStringLiteral("_de") : QString();
    return stem + suffix + QStringLiteral(".txt");
}

} // namespace phasorama
