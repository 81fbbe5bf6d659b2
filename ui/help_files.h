// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which help file a Help command shows: the one in the locale's language where the program has
// one, the English one otherwise.
#pragma once

#include "phasorama/data_files.h"

#include <QString>

class QLocale;

namespace phasorama {

QString HelpFileName(HelpTopic topic, const QLocale& locale);

} // namespace phasorama
