// Speed of the engine's work behind one press: generating an exercise, checking one, and
// writing a value.
#include "phasorama/engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace phasorama;

void GenerateKind(benchmark::State& state) {
    const auto kind = static_cast<CircuitKind>(state.range(0));
    KindSet only{};
    only[kind] = true;
    RandomSource random(42);
    std::int64_t attempts = 0;
    for (auto _ : state) {
        const GeneratedExercise generated = GenerateExercise(random, only, ".");
        attempts += generated.attempts;
        benchmark::DoNotOptimize(generated.exercise.solution);
    }
    state.SetLabel(std::string(KindName(kind)));
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(GenerateKind)->DenseRange(1, 7);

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
            exercise = GenerateExercise(random, only, ".");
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
    const Exercise exercise = GenerateExercise(random, only, ",").exercise;
    Entries entries;
    for (const Quantity q : kAllQuantities) {
        if (IsAsked(exercise, q)) {
            entries[q] = FormatResult(exercise.solution[q], ",");
        }
    }
    const NumberFormat format{",", "."};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckAnswers(exercise, entries, exercise.phase, format));
    }
}
BENCHMARK(CheckFullExercise);

void Format(benchmark::State& state) {
    double x = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatResult(x, ","));
        x += 1.2345678;
    }
}
BENCHMARK(Format);

} // namespace

BENCHMARK_MAIN();
