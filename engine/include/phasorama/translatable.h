// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks a text in an engine table for Qt's translation tools, which are told to read this macro
// as QT_TRANSLATE_NOOP; the engine itself keeps the English text and knows nothing of Qt.
#pragma once

#define PHASORAMA_TRANSLATABLE(context, text) text
