// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet on paper: the exercises of a code with their diagrams, givens and empty answer
// boxes, and the answer key, drawn onto a printer or a PDF in the locale's language, number
// format and paper size, with the code on every page.
#pragma once

#include "phasorama/engine.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class QIODevice;
class QPagedPaintDevice;

namespace phasorama {

// What of a worksheet is printed: the key apart is for the teacher.
enum class WorksheetParts : std::uint8_t { ExercisesAndKey, ExercisesOnly, KeyOnly };

// Packs blocks of the given heights onto pages, the first of which has room firstPage and
// every other page: each page takes, in order, every block still left that fits what remains.
// Gives the blocks' indices page by page.
std::vector<std::vector<std::size_t>> PackExercises(const std::vector<double>& heights,
                                                    double firstPage, double page);

// The first count exercises of the code, each with its heading, diagram, givens and an empty
// answer grid, then the answer key with every asked value and the phase relation. The
// diagrams are read from the data folder's circuits/; one that cannot be read raises
// ProgramError before anything is drawn.
void DrawWorksheet(QPagedPaintDevice& device, const ExerciseCode& code, int count,
                   const QLocale& locale, const QString& dataFolder,
                   WorksheetParts parts = WorksheetParts::ExercisesAndKey);

// DrawWorksheet into a PDF written to the device.
void WriteWorksheetPdf(QIODevice& output, const ExerciseCode& code, int count,
                       const QLocale& locale, const QString& dataFolder,
                       WorksheetParts parts = WorksheetParts::ExercisesAndKey);

} // namespace phasorama
