// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long run of exercise generation over every set of enabled kinds and many seeds. Each
// exercise is held to the rules every exercise must keep, and every value the student may be
// asked for must survive being shown and typed back: the text written for it converts to exactly
// the value the check compares with, under a point and a comma locale.
//
// PHASORAMA_SOAK_GENERATIONS sets the number of generations (100000 unless told; the sanitizer
// build asks for fewer, see CMakeLists.txt).

#include "phasorama/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {
namespace {

using Q = Quantity;

// The two formats swap the same two signs, so a value written under one and read under the other
// would not survive. Generation alternates between them, and BrokenRoundTrip tries both on each
// value.
const NumberFormat kPoint{".", ","};
const NumberFormat kComma{",", "."};

// An unset or empty variable gives the default. strtol returns 0 for text without a leading
// number, which is raised to 1, as are negative numbers.
long GenerationsWanted() {
    const char* const text = std::getenv("PHASORAMA_SOAK_GENERATIONS");
    if (text == nullptr || *text == '\0') {
        return 100000;
    }
    return std::max(1L, std::strtol(text, nullptr, 10));
}

// The kinds whose bit is set in mask (bit 0 for the first kind of the table, and so on).
KindSet KindsOf(unsigned mask) {
    KindSet kinds{};
    for (const CircuitKind kind : kAllKinds) {
        // The shift binds tighter than the &, so this tests the bit at the kind's index. Mask 5,
        // binary 101, enables the kinds at index 0 and 2.
        kinds[kind] = (mask >> IndexOf(kind) & 1U) != 0;
    }
    return kinds;
}

// The tolerance is relative to the larger magnitude: around 90 it is 9e-8. Two zeros are near each
// other, and a NaN is near nothing, so the checks written as !Near report it.
bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Counts the steps from the start of the grid and asks for a whole number, give or take rounding.
// On the grid from 0.1 by 0.05, 0.15 is 1 step and passes, while 0.17 is 1.4 steps and fails. The
// margin of 1e-12 keeps the end points inside.
bool OnGrid(double x, double from, double to, double step) {
    const double steps = (x - from) / step;
    return x >= from - 1e-12 && x <= to + 1e-12 && std::fabs(steps - std::round(steps)) < 1e-9;
}

std::vector<Quantity> ComponentsOf(CircuitKind kind) {
    std::vector<Quantity> components;
    for (const Quantity q : {Q::R, Q::L, Q::C}) {
        if (KindHasQuantity(kind, q)) {
            components.push_back(q);
        }
    }
    return components;
}

// The first rule this exercise breaks, or nothing.
std::optional<std::string> BrokenRule(const GeneratedExercise& generated, const KindSet& enabled,
                                      const NumberFormat& format) {
    const Exercise& e = generated.exercise;
    const PerQuantity<double>& s = e.solution;
    const auto given = [&e](Quantity q) { return e.given[q]; };

    if (!enabled[e.kind]) {
        return "a kind that is not enabled";
    }
    if (generated.attempts < 1) {
        return "no attempt counted";
    }
    if (generated.diagramPath != "./circuits/" + std::string(KindPictureName(e.kind)) + ".jpg") {
        return "diagram \"" + generated.diagramPath + "\"";
    }
    if (s != e.values) {
        return "the solution is not the accepted attempt's values";
    }
    if (!(s[Q::V] >= 10 && s[Q::V] <= 300 && s[Q::I] >= 0.1 && s[Q::I] <= 4 && s[Q::Z] >= 1 &&
          s[Q::Z] <= 10000)) {
        return "V, I or Z out of range";
    }
    for (const Quantity q : kAllQuantities) {
        if (KindHasQuantity(e.kind, q) && !std::isfinite(s[q])) {
            return std::string(QuantityName(q)) + " is not finite";
        }
        if (given(q) && (!KindHasQuantity(e.kind, q) ||
                         std::find(kGivableQuantities.begin(), kGivableQuantities.end(), q) ==
                             kGivableQuantities.end())) {
            return std::string(QuantityName(q)) + " given";
        }
    }

    // The supply variant fixes which of F or T, VS and I are given, and the supply text.
    const std::string vs = FormatResult(s[Q::VS], format);
    switch (generated.exercise.supply) {
    case SupplyVariant::Current:
        if (given(Q::VS) || !given(Q::I) || !e.supplyText.empty() || s[Q::VS] != s[Q::V]) {
            return "current variant: VS given, I not given, a supply text or VS != V";
        }
        break;
    case SupplyVariant::Sine:
        if (!given(Q::VS) || given(Q::F) || given(Q::T)) {
            return "sine variant: VS not given, or F or T given";
        }
        if (s[Q::F] != 50 && s[Q::F] != 100) {
            return "sine variant at " + std::to_string(s[Q::F]) + " Hz";
        }
        if (e.supplyText != vs + "\u00B7sin(" + (s[Q::F] == 50 ? "314" : "628") + "t)") {
            return "sine variant: supply text \"" + e.supplyText + "\"";
        }
        if (s[Q::V] != 0.707 * s[Q::VS]) {
            return "sine variant: V is not 0.707 VS";
        }
        break;
    case SupplyVariant::RmsVoltage:
        if (!given(Q::VS) || e.supplyText != vs || s[Q::V] != s[Q::VS]) {
            return "RMS variant: VS not given, supply text \"" + e.supplyText + "\" or VS != V";
        }
        break;
    }
    if (generated.exercise.supply != SupplyVariant::Sine && given(Q::F) == given(Q::T)) {
        return "not exactly one of F and T given";
    }
    if (given(Q::V)) {
        return "V given";
    }

    const std::vector<Quantity> components = ComponentsOf(e.kind);
    const auto asked = static_cast<std::size_t>(
        std::count_if(components.begin(), components.end(), [&](Quantity q) { return !given(q); }));
    if (given(Q::VS) && given(Q::I)) {
        if (asked != 1) {
            return "VS and I given, but " + std::to_string(asked) + " components asked";
        }
        const std::optional<Component> leftOut = KindInfoOf(e.kind).leftOutWithVoltageAndCurrent;
        if (leftOut == Component::Resistor && given(Q::R)) {
            return "VS and I given, but R, the component to leave out, not asked";
        }
    } else if (asked != 0) {
        return std::to_string(asked) + " components asked without both VS and I given";
    }

    // The stated values come from the generators' grids.
    if (given(Q::VS) && !OnGrid(s[Q::VS], 100, 240, 10)) {
        return "VS " + std::to_string(s[Q::VS]);
    }
    if (given(Q::F) && !OnGrid(s[Q::F], 50, 100, 10)) {
        return "F " + std::to_string(s[Q::F]);
    }
    if (given(Q::T) && !OnGrid(1.0 / s[Q::T], 50, 100, 10)) {
        return "T " + std::to_string(s[Q::T]);
    }
    if (given(Q::I) && !OnGrid(s[Q::I], 0.1, 0.95, 0.05) && !OnGrid(s[Q::I], 1.0, 4.0, 0.1)) {
        return "I " + std::to_string(s[Q::I]);
    }
    if ((given(Q::R) && !OnGrid(s[Q::R], 10, 1000, 1)) ||
        (given(Q::L) && !OnGrid(s[Q::L], 0.1, 1.0, 0.1)) ||
        (given(Q::C) && !OnGrid(s[Q::C], 10, 470, 1))) {
        return "a component off its grid";
    }

    // Identities that hold for every circuit, whatever the solver did.
    if (!Near(s[Q::F] * s[Q::T], 1.0) || !Near(s[Q::V], s[Q::I] * s[Q::Z]) ||
        !Near(s[Q::Y] * s[Q::Z], 1.0)) {
        return "F T, V / (I Z) or Y Z is not 1";
    }

    const double p = s[Q::P];
    // The angle's range follows the circuit's components, as the kind's row gives them, so that
    // a kind added to the table is held to the same rules.
    PhaseRelation expected = PhaseRelation::InPhase;
    const bool resistor = KindHasComponent(e.kind, Component::Resistor);
    const bool inductor = KindHasComponent(e.kind, Component::Inductor);
    const bool capacitor = KindHasComponent(e.kind, Component::Capacitor);
    if (!inductor && !capacitor) {
        if (p != 0) {
            return "a resistor's angle is not 0";
        }
    } else if (inductor != capacitor) {
        // One reactance: the relation is the component's, whichever sign the angle is written
        // with (the series circuits write its size, a parallel one may write it signed).
        if (!resistor && !Near(std::abs(p), 90)) {
            return "a pure reactance's angle is not 90";
        }
        if (resistor && !(std::abs(p) > 0 && std::abs(p) < 90)) {
            return "an angle with one reactance and a resistor outside (0, 90)";
        }
        expected = inductor ? PhaseRelation::Lags : PhaseRelation::Leads;
    } else {
        if (!(p > -90 && p < 90)) {
            return "an RLC angle outside (-90, 90)";
        }
        expected = p < 0   ? PhaseRelation::Leads
                   : p > 0 ? PhaseRelation::Lags
                           : PhaseRelation::InPhase;
    }
    if (e.phase != expected) {
        return "phase relation " + std::to_string(static_cast<int>(e.phase)) + " for an angle of " +
               std::to_string(p);
    }

    // Where the student starts typing: the first box of the circuit that is not stated.
    const Quantity first = FirstAskedQuantity(e);
    for (const Quantity q : kAllQuantities) {
        if (KindHasQuantity(e.kind, q) && !given(q)) {
            if (q != first) {
                return "the first asked quantity is " + std::string(QuantityName(first)) +
                       ", not " + std::string(QuantityName(q));
            }
            break;
        }
    }
    return std::nullopt;
}

// Whether the shown text of every value of the circuit converts back to exactly its rounding.
std::optional<std::string> BrokenRoundTrip(const Exercise& e) {
    for (const NumberFormat* format : {&kPoint, &kComma}) {
        for (const Quantity q : kAllQuantities) {
            if (!KindHasQuantity(e.kind, q)) {
                continue;
            }
            const double value = e.solution[q];
            const std::string text = FormatResult(value, *format);
            // The shown text holds the rounded value, so what is typed back is compared with the
            // rounding and not with the full solution.
            const double rounded = RoundResult(value);
            // A refused text throws. Catching it here turns it into a message that names the
            // quantity and the text, so that the run goes on.
            try {
                const double typed = ConvertEntry(text, *format);
                // Comparing the bits is stricter than ==, which takes 0.0 and -0.0 as equal. The
                // 17 digits printed below are enough to tell any two different doubles apart.
                if (std::bit_cast<std::uint64_t>(typed) != std::bit_cast<std::uint64_t>(rounded)) {
                    std::array<char, 96> buffer{};
                    std::snprintf(buffer.data(), buffer.size(), "%.17g reads back as %.17g",
                                  rounded, typed);
                    return std::string(QuantityName(q)) + " \"" + text + "\": " + buffer.data();
                }
            } catch (const InvalidFloat&) {
                return std::string(QuantityName(q)) + " \"" + text + "\" is refused";
            }
        }
    }
    return std::nullopt;
}

// Totals for one kind over the whole run. bySupply is indexed by the numeric value of
// SupplyVariant, in the order in which the table heads its columns: current, sine, rms.
struct KindFigures {
    long generations = 0;
    long attempts = 0;
    int mostAttempts = 0;
    std::array<long, 3> bySupply{};
    // Exercises stating both the supply voltage and the current, so one component is asked.
    long voltageAndCurrent = 0;
};

TEST(GenerationSoak, EveryExerciseKeepsTheRulesAndItsShownValuesTypeBack) {
    // The number of non-empty sets of kinds. The loop over masks starts at 1, which leaves out the
    // empty set, from which nothing could be drawn.
    constexpr unsigned kSetCount = (1U << kKindCount) - 1;
    constexpr unsigned kSeedsPerSet = 8;
    const long wanted = GenerationsWanted();
    // Divides the wanted number among all sets and seeds, rounding up. With seven kinds there are
    // 127 sets and 1016 seeds, so 100000 becomes 99 for each seed and 100584 in all.
    const long perSeed = std::max(1L, (wanted + static_cast<long>(kSetCount) * kSeedsPerSet - 1) /
                                          (static_cast<long>(kSetCount) * kSeedsPerSet));

    PerKind<KindFigures> figures{};
    long generations = 0;
    long failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (unsigned mask = 1; mask <= kSetCount; ++mask) {
        const KindSet enabled = KindsOf(mask);
        // Collected over all the seeds of one set and started afresh for the next.
        PerKind<bool> drawn{};
        for (unsigned seedIndex = 0; seedIndex < kSeedsPerSet; ++seedIndex) {
            // The number in brackets differs for every pair of set and seed index, as the index
            // stays below kSeedsPerSet. Multiplying by an odd constant modulo 2^32 keeps the
            // results different, so no two runs share a seed.
            const std::uint32_t seed = 0x9E3779B9U * (mask * kSeedsPerSet + seedIndex) + 1;
            // One source serves all generations of a seed. To reach a reported failure again,
            // start from its seed and repeat the generations up to its number, with the formats
            // alternating in the same way.
            RandomSource random(seed);
            for (long n = 0; n < perSeed; ++n) {
                // The supply text is made with the separator of the locale, so both are drawn.
                const NumberFormat& format = n % 2 == 0 ? kPoint : kComma;
                const GeneratedExercise generated = GenerateExercise(random, enabled, format);
                ++generations;
                const Exercise& e = generated.exercise;
                drawn[e.kind] = true;
                KindFigures& f = figures[e.kind];
                ++f.generations;
                f.attempts += generated.attempts;
                f.mostAttempts = std::max(f.mostAttempts, generated.attempts);
                // at() throws on a variant outside the three counters instead of writing past
                // them.
                ++f.bySupply.at(static_cast<std::size_t>(generated.exercise.supply));
                if (e.given[Q::VS] && e.given[Q::I]) {
                    ++f.voltageAndCurrent;
                }

                std::optional<std::string> broken = BrokenRule(generated, enabled, format);
                // The round trip is tried only when the rules hold, so an exercise counts as at
                // most one failure.
                if (!broken) {
                    broken = BrokenRoundTrip(e);
                }
                // The counter goes up only for a broken exercise. After the twentieth the messages
                // stop but the counting goes on, and the check after the loops reports the total.
                if (broken && ++failures <= 20) {
                    ADD_FAILURE() << *broken << " (kinds " << mask << ", seed " << seed
                                  << ", generation " << n << ", " << KindName(e.kind) << ")";
                }
            }
        }
        for (const CircuitKind kind : kAllKinds) {
            // Works in both directions: an enabled kind that was not drawn fails, and so does a
            // drawn kind that was not enabled. By default a set of the seven kinds gets 8 times
            // 99, or 792, draws, so a kind missing from all of them is hardly chance.
            EXPECT_EQ(drawn[kind], enabled[kind])
                << KindName(kind) << " with kinds " << mask << ": enabled but never drawn";
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(failures, 0) << "exercises that broke a rule (the first 20 are listed)";

    long attempts = 0;
    std::printf("%-20s %11s %11s %9s %8s %8s %8s %8s\n", "kind", "generations", "attempts", "most",
                "current", "sine", "rms", "VS+I");
    for (const CircuitKind kind : kAllKinds) {
        const KindFigures& f = figures[kind];
        attempts += f.attempts;
        std::printf("%-20s %11ld %11ld %9d %8ld %8ld %8ld %8ld\n",
                    std::string(KindName(kind)).c_str(), f.generations, f.attempts, f.mostAttempts,
                    f.bySupply[0], f.bySupply[1], f.bySupply[2], f.voltageAndCurrent);
        // In a run of this size each kind comes with each supply variant, and with the voltage
        // and the current both stated: a pattern that never passes the range test is a fault.
        if (generations >= 10000) {
            for (const long count : f.bySupply) {
                EXPECT_GT(count, 0) << KindName(kind) << ": a supply variant never accepted";
            }
            EXPECT_GT(f.voltageAndCurrent, 0)
                << KindName(kind) << ": never accepted with the voltage and the current stated";
        }
    }
    std::printf("%ld generations, %ld attempts, %.2f s\n", generations, attempts, seconds);
    // Properties go into the XML report of the test, where the figures remain readable without the
    // printed table.
    RecordProperty("generations", std::to_string(generations));
    RecordProperty("attempts", std::to_string(attempts));
    RecordProperty("seconds", std::to_string(seconds));
    // Follows from the rounding up of perSeed, and fails if a change to the loops makes the run
    // shorter than asked for.
    EXPECT_GE(generations, wanted);
}

} // namespace
} // namespace phasorama
