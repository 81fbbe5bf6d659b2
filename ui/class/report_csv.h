// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report of a test as a table for a spreadsheet, which the marking reads back.
#pragma once

#include "class/report_header.h"

#include "phasorama/engine.h"

#include <QByteArray>
#include <QLocale>

namespace phasorama {

// The report as a table in UTF-8: a comma between fields, or a semicolon where the locale writes
// a decimal comma; its header, every checked question's boxes and phase relation, and the
// statistics.
QByteArray ReportCsv(const TestSession& session, const ReportHeader& header, const QLocale& locale);

} // namespace phasorama
