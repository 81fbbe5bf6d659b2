// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/help_files.h"

#include <QFileInfo>
#include <QLocale>

namespace phasorama {

QString HelpFileName(HelpTopic topic, const QLocale& locale) {
    QString english = QString::fromStdString(HelpFile(topic, {}));
    const QLocale::Language language = locale.language();
    if (language == QLocale::English || language == QLocale::C ||
        language == QLocale::AnyLanguage) {
        return english;
    }
    // Every locale of a language (Germany, Austria, Switzerland, ...) reads the one text of
    // the language, as it reads the one catalogue. Whatever stands under the name is taken, so
    // that a folder or an unreadable file is reported rather than passed over; only a file that
    // is not there at all gives way to the English text.
    const QString own =
        QString::fromStdString(HelpFile(topic, QLocale::languageToCode(language).toStdString()));
    return QFileInfo::exists(own) ? own : english;
}

} // namespace phasorama
