// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The separators with which the window writes and reads numbers, taken from a Qt locale for the
// engine, which knows nothing of Qt.
#pragma once

#include "phasorama/numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

namespace phasorama {

// Taken once per action, so that numbers follow the locale the program runs under.
inline NumberFormat NumberFormatOf(const QLocale& locale = QLocale()) {
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

// The text with every decimal number in it written with the locale's decimal separator, as the
// window writes its values: a catalogue is chosen by the language, and its "6,28" would stand
// beside the window's "3.14" under Swiss German, as the English "6.28" would beside "3,14"
// under French. A point or comma counts as decimal only between two digits, so the texts write
// no thousands grouped and no other figures with one inside.
inline QString WithLocaleNumbers(QString text, const QLocale& locale = QLocale()) {
    static const QRegularExpression decimal(QStringLiteral("(?<=[0-9])[.,](?=[0-9])"));
    return text.replace(decimal, QString::fromStdString(NumberFormatOf(locale).decimalSeparator));
}

} // namespace phasorama
