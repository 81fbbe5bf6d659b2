// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which help file a Help command shows: the German one under a German locale, the English one
// under any other.
#pragma once

#include <QString>

class QLocale;

namespace phasorama {

enum class HelpTopic { Electronics, Program };

QString HelpFileName(HelpTopic topic, const QLocale& locale);

} // namespace phasorama
