// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the engine's work behind one press: generating an exercise, checking one, working
// one step by step, and writing a value.
#include "phasorama/engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace phasorama;

const NumberFormat kPoint{".", ","};
const NumberFormat kComma{",", "."};

void GenerateKind(benchmark::State& state) {
    const CircuitKind kind = kKinds.at(static_cast<std::size_t>(state.range(0))).kind;
    KindSet only{};
    only[kind] = true;
    RandomSource random(42);
    std::int64_t attempts = 0;
    for (auto _ : state) {
        const GeneratedExercise generated = GenerateExercise(random, only, kPoint);
        attempts += generated.attempts;
        benchmark::DoNotOptimize(generated.exercise.solution);
    }
    state.SetLabel(std::string(KindName(kind)));
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(GenerateKind)->DenseRange(0, static_cast<int>(kKindCount) - 1);

// The parallel circuit with a stated supply voltage rejects most attempts: the slowest case.
void GenerateParallelWithVoltage(benchmark::State& state) {
    KindSet only{};
    only[CircuitKind::ParallelRLC] = true;
    RandomSource random(42);
    std::int64_t attempts = 0;
    for (auto _ : state) {
        GeneratedExercise exercise;
        // A draw with the current stated costs little; only the other kind is counted.
        do {
            exercise = GenerateExercise(random, only, kPoint);
        } while (exercise.exercise.supply == SupplyVariant::Current);
        attempts += exercise.attempts;
        benchmark::DoNotOptimize(exercise.exercise.solution);
    }
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(GenerateParallelWithVoltage);

void CheckFullExercise(benchmark::State& state) {
    KindSet only{};
    only[CircuitKind::SeriesRLC] = true;
    RandomSource random(7);
    const Exercise exercise = GenerateExercise(random, only, kComma).exercise;
    Entries entries;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            entries[q] = FormatResult(exercise.solution[q], kComma);
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckAnswers(exercise, entries, exercise.phase, kComma));
    }
}
BENCHMARK(CheckFullExercise);

// The working of an exercise of each kind from its stated values, as View results and the
// worksheet's key ask for it; a check's marks only add a copy per step.
void WorkingOfAnExercise(benchmark::State& state) {
    const CircuitKind kind = kKinds.at(static_cast<std::size_t>(state.range(0))).kind;
    KindSet only{};
    only[kind] = true;
    RandomSource random(7);
    std::vector<Exercise> exercises;
    exercises.reserve(64);
    for (int i = 0; i < 64; ++i) {
        exercises.push_back(GenerateExercise(random, only, kComma).exercise);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const Exercise& exercise = exercises[next++ % exercises.size()];
        const Working working = WorkingOf(exercise, kComma);
        benchmark::DoNotOptimize(working.steps.data());
    }
    state.SetLabel(std::string(KindName(kind)));
}
BENCHMARK(WorkingOfAnExercise)
    ->DenseRange(0, static_cast<int>(kKindCount) - 1)
    ->Unit(benchmark::kMicrosecond);

// The dearest check in common use: a parallel circuit whose period is shown rounded, so the
// exact and the shown givens are two readings, with every step rounded to 4 decimals and
// reused, so every box after the first is right only from the student's own entries.
void CheckRoundedEntriesOfAShownPeriod(benchmark::State& state) {
    KindSet only{};
    only[CircuitKind::ParallelRLC] = true;
    RandomSource random(7);
    Exercise exercise;
    do {
        exercise = GenerateExercise(random, only, kPoint).exercise;
    } while (!exercise.given[Quantity::T] || DisplayedSolution(exercise) == exercise.solution);
    const PerQuantity<double> worked = WorkStepByStep(exercise, RoundResult);
    Entries entries;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            entries[q] = FormatResult(worked[q], kPoint);
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckAnswers(exercise, entries, exercise.phase, kPoint));
    }
}
BENCHMARK(CheckRoundedEntriesOfAShownPeriod);

void Format(benchmark::State& state) {
    double x = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatResult(x, kComma));
        x += 1.2345678;
    }
}
BENCHMARK(Format);

} // namespace

BENCHMARK_MAIN();
