// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class summary of the marked reports: every student's score, the share right by circuit
// and by quantity, the mistakes made most, and the reports altered or not marked.
#pragma once

#include "class/marking.h"

#include <QByteArray>
#include <QLocale>

class QIODevice;

namespace phasorama {

// The class summary as a table for a spreadsheet, and on paper.
QByteArray MarkingCsv(const ClassMarking& marking, const QLocale& locale);
void WriteMarkingPdf(QIODevice& output, const ClassMarking& marking, const QLocale& locale);

} // namespace phasorama
