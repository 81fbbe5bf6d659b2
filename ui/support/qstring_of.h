// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's tables hold their texts as UTF-8 string views; the windows show QStrings.
#pragma once

#include <QString>

#include <string_view>

namespace phasorama {

inline QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace phasorama
