// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report of a test on paper, as a PDF in the locale's language, number format and paper
// size, with the student and the code on every page.
#pragma once

#include "class/report_header.h"

#include "phasorama/engine.h"

#include <QLocale>

class QIODevice;

namespace phasorama {

// The report of the test so far as a PDF: its date and time, code, every checked question with
// the student's entries and their verdicts, the score and the statistics.
void WriteReportPdf(QIODevice& output, const TestSession& session, const ReportHeader& header,
                    const QLocale& locale);

} // namespace phasorama
