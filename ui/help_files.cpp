// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_files.h"

#include <QLocale>

namespace phasorama {

QString HelpFileName(HelpTopic topic, const QLocale& locale) {
    // Every locale of a language (Germany, Austria, Switzerland, ...) reads its one text, as it
    // reads the language's one catalogue.
    for (const std::string_view language : kHelpLanguages) {
        const QString code =
            QString::fromLatin1(language.data(), static_cast<qsizetype>(language.size()));
        if (QLocale(code).language() == locale.language()) {
            return QString::fromStdString(HelpFile(topic, language));
        }
    }
    return QString::fromStdString(HelpFile(topic, {}));
}

} // namespace phasorama
