// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which help file a Help command shows: the one of the locale's language where the data folder
// has it, the English one otherwise. A new language needs no code here, only its two files.
#pragma once

#include "phasorama/data_files.h"

#include <QString>

class QLocale;

namespace phasorama {

// Relative to the working directory: "help1_de.txt" under any German locale while that file
// exists, "help1.txt" under English, C, or a language whose file is missing.
QString HelpFileName(HelpTopic topic, const QLocale& locale);

} // namespace phasorama
