// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the interface: the program's own catalogue and Qt's strings for its standard
// buttons, both chosen by the locale that also writes the numbers.
#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

namespace phasorama {

// Installs the program's catalogue for the locale and, with it, Qt's own catalogue of the same
// language; the application owns both. Returns whether the locale has a catalogue of the
// program: when it has none, nothing is installed and the interface stays in English, even
// where Qt itself would have strings of that language.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale);

// A text of the program in the locale's language before any application exists, from the
// catalogue InstallTranslations installs later; the text itself where the catalogue has none.
QString TranslateBeforeStart(const QLocale& locale, const char* context, const char* text);

} // namespace phasorama
