// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The separators with which the window writes and reads numbers, taken from a Qt locale for the
// engine, which knows nothing of Qt.
#pragma once

#include "phasorama/numbers.h"

#include <QLocale>

namespace phasorama {

// Taken once per action, so that numbers follow the locale the program runs under.
inline NumberFormat NumberFormatOf(const QLocale& locale = QLocale()) {
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace phasorama
