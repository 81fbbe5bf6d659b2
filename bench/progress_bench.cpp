// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress over five years of daily tests (about 2,000 tests of five questions each, every
// kind): how long Test > Progress takes to open its window over them, from a file not yet open
// to the plot drawn, how long one check takes to be kept, and how large the file grows. The
// window must open in under 100 ms. Also the working of an exercise as the window shows it, in
// text and words.
#include "progress/progress_store.h"
#include "progress/tfprogress.h"
#include "working/tfworking.h"
#include "working/working_text.h"

#include "phasorama/engine.h"

#include "qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace phasorama;

constexpr int kDays = 5 * 365;
constexpr int kTests = 2000;
constexpr int kQuestionsPerTest = 5;

CheckedQuestion QuestionOf(RandomSource& random) {
    CheckedQuestion question;
    question.kind = kAllKinds.at(static_cast<std::size_t>(random.Random(kKindCount)));
    for (const Quantity q : kAllQuantities) {
        question.asked[q] = KindHasQuantity(question.kind, q) && random.Random(3) != 0;
        question.wrong[q] = question.asked[q] && random.Random(8) == 0;
    }
    question.fullyRight = random.Random(3) != 0;
    return question;
}

// Five years of tests, one a day and a few days with two, written as the window writes them.
QString FiveYears(const QTemporaryDir& folder) {
    QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    ProgressStore store(path);
    RandomSource random(2026);
    const QDate first(2022, 1, 3);
    for (int test = 0; test < kTests; ++test) {
        const QDate day = first.addDays(static_cast<qint64>(test) * kDays / kTests);
        const QDateTime started(day, QTime(16, 0));
        std::optional<qint64> row;
        for (int question = 0; question < kQuestionsPerTest; ++question) {
            row = store.RecordCheck(row, started, QStringLiteral("K7M2QL"), QuestionOf(random));
        }
    }
    return path;
}

class Fixture {
public:
    static Fixture& Get() {
        static Fixture fixture;
        return fixture;
    }
    const QString& path() const { return path_; }

private:
    Fixture() : path_(FiveYears(folder_)) {}
    // Made before the file it holds.
    QTemporaryDir folder_;
    QString path_;
};

void OpenProgressWindow(benchmark::State& state) {
    const QString path = Fixture::Get().path();
    for (auto _ : state) {
        ProgressStore store(path);
        TfProgress window;
        window.ShowProgress(store.Days());
        window.show();
        // Drawn once, as the student first sees it.
        const QPixmap frame = window.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
    state.counters["days"] = static_cast<double>(ProgressStore(path).Days().size());
    state.counters["file_KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024.0;
}

void ReadDays(benchmark::State& state) {
    const QString path = Fixture::Get().path();
    for (auto _ : state) {
        ProgressStore store(path);
        benchmark::DoNotOptimize(store.Days().size());
    }
}

void KeepOneCheck(benchmark::State& state) {
    const QTemporaryDir folder;
    ProgressStore store(folder.filePath(QStringLiteral("progress.sqlite")));
    RandomSource random(1);
    std::optional<qint64> row;
    const QDateTime started = QDateTime::currentDateTime();
    for (auto _ : state) {
        row = store.RecordCheck(row, started, QStringLiteral("K7M2QL"), QuestionOf(random));
    }
}

void ShowWorking(benchmark::State& state) {
    const NumberFormat comma{",", "."};
    RandomSource random(3);
    KindSet only{};
    only[CircuitKind::ParallelRLC] = true;
    const Exercise exercise = GenerateExercise(random, only, comma).exercise;
    TfWorking window;
    for (auto _ : state) {
        window.ShowWorking(QStringLiteral("Parallel RLC"), WorkingOf(exercise, comma), comma);
        benchmark::DoNotOptimize(window.text().size());
    }
}

} // namespace

int main(int argc, char* argv[]) {
    return RunWindowBenchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("Progress/OpenWindow/FiveYears", OpenProgressWindow)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Progress/ReadDays/FiveYears", ReadDays)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Progress/KeepOneCheck", KeepOneCheck)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Working/ShowParallelRLC", ShowWorking)
            ->Unit(benchmark::kMicrosecond);
    });
}
