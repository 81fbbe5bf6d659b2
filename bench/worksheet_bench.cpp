// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a teacher waits for a worksheet: ten exercises with their diagrams and the answer
// key, drawn into a PDF in memory and, as --worksheet does, written whole into a file, with
// the shipped diagrams, under the offscreen platform. It must stay well under a second.
#include "class/class_files.h"
#include "class/worksheet.h"

#include "phasorama/engine.h"

#include "qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace {

using namespace phasorama;

const QString kData = QStringLiteral(PHASORAMA_DATA_DIR);

void InMemory(benchmark::State& state) {
    std::uint32_t seed = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteWorksheetPdf(buffer, ShortCode(++seed, kAllKindsEnabled), kWorksheetExercises,
                          QLocale(), kData);
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

void ToFile(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        WriteWorksheetFile(path, ShortCode(++seed, kAllKindsEnabled), kWorksheetExercises,
                           QLocale(), kData);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    return RunWindowBenchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("Worksheet/TenExercises/InMemory", InMemory)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Worksheet/TenExercises/ToFile", ToFile)
            ->Unit(benchmark::kMillisecond);
    });
}
