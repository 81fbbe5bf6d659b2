// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start every benchmark of the windows shares: the offscreen platform unless another is
// asked for, one application, Google Benchmark's own arguments, then the benchmarks that
// registerBenchmarks adds.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

template <typename RegisterBenchmarks>
int RunWindowBenchmarks(int argc, char* argv[], RegisterBenchmarks registerBenchmarks) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
