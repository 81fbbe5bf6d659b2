// Which help file a Help command shows: the German one under a German locale, the English one
// under any other.
#pragma once

#include <QString>

class QLocale;

namespace phasorama {

enum class HelpTopic { Electronics, Program };

QString HelpFileName(HelpTopic topic, const QLocale& locale);

} // namespace phasorama
