// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace phasorama {

namespace {

// Where the build embeds the compiled catalogues.
constexpr QLatin1String kCatalogueFolder(":/i18n");

// Loads "<prefix>_<language>_<country>.qm", or the language's file without the country, from
// the folder; gives the application the translator only when one was found.
bool Install(QCoreApplication& application, const QLocale& locale, const QString& prefix,
             const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(prefix + QLatin1Char('_') + locale.name(), folder)) {
        return false;
    }
    if (!QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    // From here on the application owns it and removes it when it goes.
    translator->setParent(&application);
    static_cast<void>(translator.release());
    return true;
}

} // namespace

bool InstallTranslations(QCoreApplication& application, const QLocale& locale) {
    if (!Install(application, locale, QStringLiteral("phasorama"), kCatalogueFolder)) {
        return false;
    }
    // Without Qt's catalogue (another package) only the standard buttons stay English.
    Install(application, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

QString TranslateBeforeStart(const QLocale& locale, const char* context, const char* text) {
    QTranslator catalogue;
    if (catalogue.load(QStringLiteral("phasorama_") + locale.name(), kCatalogueFolder)) {
        QString translated = catalogue.translate(context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

} // namespace phasorama
