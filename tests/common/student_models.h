// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Students who work an exercise as a textbook teaches it, written apart from the program's own
// formulas, and the measures of how the check treats them: how many of their exercises pass,
// whether a box is ever accepted beyond what the student's own typed values explain, and
// whether a slip worked on at full precision is the only box corrected.
#pragma once

#include "phasorama/checking.h"
#include "phasorama/generation.h"
#include "phasorama/kinds.h"
#include "phasorama/numbers.h"
#include "phasorama/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace phasorama::students {

using Q = Quantity;

// Exercises are generated and checked with this one format, which matches the point that
// FourDecimals and CalculatorHalfUp print, so a typed entry is read back with the same value.
inline const NumberFormat kPoint{".", ","};

inline constexpr double kExactDegrees = 180.0 / std::numbers::pi;

// Stands in as the default for Way::keep: a student who uses it carries the full double to the
// next step and rounds just the typed text.
inline double Unchanged(double x) {
    return x;
}

// The 4-decimal text of a value, as printf rounds it.
inline std::string FourDecimals(double x) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.4f", x);
    std::string typed = text.data();
    // A tiny negative such as -0.00001 prints as -0.0000, and a student would not write that sign,
    // so it is dropped here.
    return typed == "-0.0000" ? "0.0000" : typed;
}

// strtod stops at the first character that does not belong to a number and returns 0.0 when it
// finds none, so a caller that must tell a blank box from a typed zero has to test the text
// itself.
inline double Read(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Goes through the typed text and back instead of scaling and rounding the double, so the kept
// value is bit for bit what Read later makes of the typed entry. For example 1/60 is kept as
// 0.0167, and a following 1/x gives 59.8802 rather than 60.
inline double KeptAtFourDecimals(double x) {
    return Read(FourDecimals(x));
}

// What a display of 10 significant digits shows.
inline double TenDigits(double x) {
    // Zero and non-finite values have no ten digits to cut, so they pass through unchanged, and a
    // failed root stays recognisable as NaN further on.
    if (x == 0.0 || !std::isfinite(x)) {
        return x;
    }
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.9e", x);
    return std::strtod(text.data(), nullptr);
}

// The 4-decimal answer a student writes down from a 10-digit display, rounding half up: the
// display's decimal digits are rounded as digits, so that 540.8022500 gives 540.8023.
inline std::string CalculatorHalfUp(double x) {
    std::array<char, 64> text{};
    // Nine places after the point in scientific form make ten significant digits. The input has to
    // be finite, since the steps below split the text at its exponent mark.
    std::snprintf(text.data(), text.size(), "%.9e", x);
    const std::string shown = text.data();
    const bool negative = shown.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t e = shown.find('e');
    // Joins the leading digit and the nine after the point into one whole number and skips the
    // point between them. For 540.80225 the display is 5.408022500e+02, the digits are 5408022500
    // and the exponent is 2.
    std::string digits = shown.substr(start, 1) + shown.substr(start + 2, e - start - 2);
    const int exponent = std::atoi(shown.c_str() + e + 1);
    // The display holds digits × 10^(exponent − 9); in units of 10^-4 that is digits ×
    // 10^(exponent − 5).
    std::uint64_t units = std::stoull(digits);
    const int shift = exponent - 5;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i) {
            units *= 10;
        }
    } else if (shift < -18) {
        // The digits number at most ten, so divided by a power above 10^18 they round to zero
        // anyway. Leaving early also keeps the divisor below within 64 bits.
        units = 0;
    } else {
        std::uint64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) {
            divisor *= 10;
        }
        // Whole-number arithmetic makes the tie exact: for 5408022500 the shift is -3, the divisor
        // 1000, the quotient 5408022 and the rest 500. Twice 500 reaches 1000, so the units go up
        // to 5408023. The binary double may lie just under the tie, where printf would round down.
        const std::uint64_t rest = units % divisor;
        units = units / divisor + (2 * rest >= divisor ? 1 : 0);
    }
    std::array<char, 64> typed{};
    // Splits the units into whole part and four decimals. The padding to four places matters:
    // 1000050 units must read 100.0050, not 100.50. The sign is left out once everything has
    // rounded to zero.
    std::snprintf(typed.data(), typed.size(), "%s%llu.%04llu", negative && units != 0 ? "-" : "",
                  static_cast<unsigned long long>(units / 10000),
                  static_cast<unsigned long long>(units % 10000));
    return typed.data();
}

// How a student works: what is kept of each result for the next step, what is typed, the
// factor that turns radians into degrees, and the routes taken where a textbook offers two.
struct Way {
    const char* name = "";
    // Applied to a result before later steps read it; type is then applied to the kept value, not
    // to the raw one. A way that keeps four decimals therefore types exactly what it goes on
    // working with.
    double (*keep)(double) = Unchanged;
    std::string (*type)(double) = FourDecimals;
    double degreesPerRadian = kExactDegrees;
    // Whether the stated values are read from their boxes (a period of 0.0167 s gives
    // f = 1 / 0.0167) rather than known exactly.
    bool fromShownGivens = true;
    // Parallel circuit: Z = 1 / √(1/R² + (1/XL − 1/XC)²) straight from the reactances.
    bool oneStepParallelZ = false;
    // I = V·Y, and in a parallel circuit IR = V·G, IL = V·BL, IC = V·BC.
    bool currentsFromAdmittance = false;
    // Every result is off by this factor, and worked on so.
    double offBy = 1.0;
};

inline const Way kExact{.name = "exact", .fromShownGivens = false};
inline const Way kRounding{.name = "4 decimals, reused", .keep = KeptAtFourDecimals};
inline const Way kCalculator{
    .name = "10-digit calculator, half up", .keep = TenDigits, .type = CalculatorHalfUp};
inline const Way kShownGivens{.name = "shown givens, full precision"};
// The three degree ways differ from the rounding student just in the factor for theta. An
// arctangent of 1 gives 45.0000 with the exact factor, 45.0033 with 57.3, 45.0000 with 57.2958 and
// 45.0228 with 180/3.14. Explained::AddSpans lists the same factors, so a new one has to be added
// in both places.
inline const Way kDegrees573{
    .name = "theta with 57.3", .keep = KeptAtFourDecimals, .degreesPerRadian = 57.3};
inline const Way kDegrees572958{
    .name = "theta with 57.2958", .keep = KeptAtFourDecimals, .degreesPerRadian = 57.2958};
inline const Way kDegreesPi314{
    .name = "theta with 180/3.14", .keep = KeptAtFourDecimals, .degreesPerRadian = 180.0 / 3.14};
inline const Way kOneStepZ{
    .name = "one-step parallel Z", .keep = KeptAtFourDecimals, .oneStepParallelZ = true};
inline const Way kAdmittanceRoute{
    .name = "I = V*Y, IR = V*G route", .keep = KeptAtFourDecimals, .currentsFromAdmittance = true};

// The students whose work is expected to pass. Measure keeps one tally per entry and Print shows
// one row per entry, so adding a way here is enough to have it measured. The off-by ways further
// down are kept out because their results are meant to be wrong.
inline const std::array kCarefulWays = {&kExact,        &kRounding,   &kCalculator,
                                        &kShownGivens,  &kDegrees573, &kDegrees572958,
                                        &kDegreesPi314, &kOneStepZ,   &kAdmittanceRoute};

// One box typed wrong: its value times factor, worked on as typed or, at full precision, as
// the calculator holds it.
struct Slip {
    Quantity at;
    double factor;
};

// A student's finished work, as Working::Run returns it. The kept values cover the stated
// quantities too, while entries and order are filled just for the boxes the exercise asks for, so
// a box missing from order may still have a kept value.
struct Worked {
    Entries entries;
    // The values carried to the next step.
    PerQuantity<double> kept{};
    // The boxes each box was worked from.
    PerQuantity<std::vector<Quantity>> from{};
    // The boxes in the order worked.
    std::vector<Quantity> order;
    // Settled at the end of Run from the components and the typed angle, and handed to the check
    // beside the entries.
    PhaseRelation phase = PhaseRelation::InPhase;
};

// Works one exercise from the stated values to the angle. Run picks the formulas and their order,
// and Find applies the student's habits to each result. The exercise and the way are held by
// reference and must outlive the object; the result is returned by value, so a temporary Working
// is fine. Use one object per run, because a second Run would add the boxes to order again.
class Working {
public:
    Working(const Exercise& exercise, const Way& way, std::optional<Slip> slip = std::nullopt)
        : e_(exercise), way_(way), slip_(slip) {}

    Worked Run() {
        const bool r = KindHasComponent(e_.kind, Component::Resistor);
        const bool l = KindHasComponent(e_.kind, Component::Inductor);
        const bool c = KindHasComponent(e_.kind, Component::Capacitor);
        const bool parallel = e_.kind == CircuitKind::ParallelRLC;
        // An alias of the kept values that Find writes to, so each formula below reads what the
        // student carried on from earlier steps. Moving a step ahead of one it reads would make it
        // compute from a zero that has not been filled in yet.
        auto& v = w_.kept;
        for (const Quantity q : kAllQuantities) {
            if (e_.given[q]) {
                // A stated period of 1/60 s is read from its box as 0.0167, so its frequency
                // becomes 59.8802, while the exact way works from the unrounded value and gets 60.
                v[q] = way_.fromShownGivens ? Read(FourDecimals(e_.solution[q])) : e_.solution[q];
            }
        }
        // The frequency.
        if (e_.supply == SupplyVariant::Sine) {
            // The frequency comes from the number right after "sin(" in the supply text, which
            // must be present; strtod stops at whatever follows it. A text with sin(314t) gives
            // 314 / 6.28 = 50. The source is a text and not a box, so the list of inputs stays
            // empty.
            const std::size_t at = e_.supplyText.find("sin(");
            const double omega = std::strtod(e_.supplyText.c_str() + at + 4, nullptr);
            Find(Q::F, omega / 6.28, {});
        } else if (e_.given[Q::T]) {
            Find(Q::F, 1.0 / v[Q::T], {Q::T});
        }
        // Safe to state for both directions: when T was given, Find returns without touching it,
        // and otherwise T follows from the frequency settled above.
        Find(Q::T, 1.0 / v[Q::F], {Q::F});
        if (e_.given[Q::VS]) {
            // The sine form states a peak, which 0.707 turns into the working voltage; the other
            // form is taken over as it stands. RoutesOf uses the same 0.707 and 6.28, and the two
            // must stay equal or right work would fall outside its explained spans.
            Find(Q::V, e_.supply == SupplyVariant::Sine ? 0.707 * v[Q::VS] : v[Q::VS], {Q::VS});
        }
        const bool both = e_.given[Q::VS] && e_.given[Q::I];
        // Read after the frequency step, so a rounded or slipped F flows into both reactances.
        const double w = 6.28 * v[Q::F];
        if (l && e_.given[Q::L]) {
            Find(Q::XL, w * v[Q::L], {Q::F, Q::L});
        }
        if (c && e_.given[Q::C]) {
            // C enters scaled by 1e-6, and the backward step scales by 1e6 to match. At F = 50 and
            // C = 100 this is 1 / (314 × 0.0001) = 31.8471.
            Find(Q::XC, 1.0 / (w * v[Q::C] * 1e-6), {Q::F, Q::C});
        }
        if (both) {
            Find(Q::Z, v[Q::V] / v[Q::I], {Q::V, Q::I});
            if (parallel) {
                Find(Q::Y, 1.0 / v[Q::Z], {Q::Z});
                Find(Q::BL, 1.0 / v[Q::XL], {Q::XL});
                Find(Q::BC, 1.0 / v[Q::XC], {Q::XC});
                // Solves the admittance triangle for its missing side, then inverts it to get R.
                // If a slip makes BL - BC larger than Y, the root is NaN; CountSlip looks for such
                // results and leaves the exercise out.
                Find(Q::G, std::sqrt(Sq(v[Q::Y]) - Sq(v[Q::BL] - v[Q::BC])), {Q::Y, Q::BL, Q::BC});
                Find(Q::R, 1.0 / v[Q::G], {Q::G});
            } else if (r && !e_.given[Q::R]) {
                // A component the circuit lacks counts as zero reactance, so one formula serves
                // the series kinds. With Z = 5, XL = 6 and XC = 2 the net reactance is 4 and R
                // comes out as 3. The list of inputs is built to match, since DependsOn must not
                // see boxes that were not read.
                const double x = (l ? v[Q::XL] : 0.0) - (c ? v[Q::XC] : 0.0);
                std::vector<Quantity> from{Q::Z};
                if (l) {
                    from.push_back(Q::XL);
                }
                if (c) {
                    from.push_back(Q::XC);
                }
                Find(Q::R, std::sqrt(Sq(v[Q::Z]) - Sq(x)), from);
            } else if (l && !e_.given[Q::L]) {
                // The reactance has to come before the component value here, the reverse of the
                // forward steps above. With Z = 5 and R = 3 it is 4, and at F = 50 that gives L =
                // 4 / 314 = 0.0127.
                Find(Q::XL, r ? std::sqrt(Sq(v[Q::Z]) - Sq(v[Q::R])) : v[Q::Z],
                     r ? std::vector<Quantity>{Q::Z, Q::R} : std::vector<Quantity>{Q::Z});
                Find(Q::L, v[Q::XL] / w, {Q::XL, Q::F});
            } else if (c && !e_.given[Q::C]) {
                Find(Q::XC, r ? std::sqrt(Sq(v[Q::Z]) - Sq(v[Q::R])) : v[Q::Z],
                     r ? std::vector<Quantity>{Q::Z, Q::R} : std::vector<Quantity>{Q::Z});
                Find(Q::C, 1e6 / (w * v[Q::XC]), {Q::XC, Q::F});
            } else if (r && !l && !c) {
                Find(Q::R, v[Q::Z], {Q::Z});
            }
        } else if (parallel) {
            Find(Q::G, 1.0 / v[Q::R], {Q::R});
            Find(Q::BL, 1.0 / v[Q::XL], {Q::XL});
            Find(Q::BC, 1.0 / v[Q::XC], {Q::XC});
            Find(Q::Y, std::sqrt(Sq(v[Q::G]) + Sq(v[Q::BL] - v[Q::BC])), {Q::G, Q::BL, Q::BC});
            // Going straight from the reactances avoids a rounded Y. A Y of 1/60 kept as 0.0167
            // would turn into Z = 59.8802, while this route still gives about 60 and so types a
            // different but equally valid Z.
            if (way_.oneStepParallelZ) {
                Find(Q::Z, 1.0 / std::sqrt(1.0 / Sq(v[Q::R]) + Sq(1.0 / v[Q::XL] - 1.0 / v[Q::XC])),
                     {Q::R, Q::XL, Q::XC});
            } else {
                Find(Q::Z, 1.0 / v[Q::Y], {Q::Y});
            }
        } else if (r && l) {
            // Covers the circuits with both R and XL, with or without XC. For R = 3, XL = 6 and XC
            // = 2 the net reactance is 4 and Z is 5.
            Find(Q::Z, std::sqrt(Sq(v[Q::R]) + Sq(v[Q::XL] - (c ? v[Q::XC] : 0.0))),
                 c ? std::vector<Quantity>{Q::R, Q::XL, Q::XC}
                   : std::vector<Quantity>{Q::R, Q::XL});
        } else if (r && c) {
            Find(Q::Z, std::sqrt(Sq(v[Q::R]) + Sq(v[Q::XC])), {Q::R, Q::XC});
        } else {
            const Quantity alone = r ? Q::R : l ? Q::XL : Q::XC;
            Find(Q::Z, v[alone], {alone});
        }
        if (!parallel) {
            if (r) {
                Find(Q::G, 1.0 / v[Q::R], {Q::R});
            }
            if (l) {
                Find(Q::BL, 1.0 / v[Q::XL], {Q::XL});
            }
            if (c) {
                Find(Q::BC, 1.0 / v[Q::XC], {Q::XC});
            }
        }
        // A parallel circuit already has its Y from either branch above, where it was needed to
        // reach R or Z; the remaining kinds take it from the finished Z.
        if (!parallel) {
            Find(Q::Y, 1.0 / v[Q::Z], {Q::Z});
        }
        // The supply decides which way round the law is used. With VS stated, V is already known
        // and the current follows, or is skipped by Find when it is stated as well. Without VS,
        // the current is stated and V, then VS, follow from Z.
        if (e_.given[Q::VS]) {
            if (way_.currentsFromAdmittance) {
                Find(Q::I, v[Q::V] * v[Q::Y], {Q::V, Q::Y});
            } else {
                Find(Q::I, v[Q::V] / v[Q::Z], {Q::V, Q::Z});
            }
        } else {
            Find(Q::V, v[Q::I] * v[Q::Z], {Q::I, Q::Z});
            Find(Q::VS, v[Q::V], {Q::V});
        }
        if (parallel) {
            Find(Q::VR, v[Q::V], {Q::V});
            Find(Q::VL, v[Q::V], {Q::V});
            Find(Q::VC, v[Q::V], {Q::V});
            if (way_.currentsFromAdmittance) {
                Find(Q::IR, v[Q::V] * v[Q::G], {Q::V, Q::G});
                Find(Q::IL, v[Q::V] * v[Q::BL], {Q::V, Q::BL});
                Find(Q::IC, v[Q::V] * v[Q::BC], {Q::V, Q::BC});
            } else {
                Find(Q::IR, v[Q::VR] / v[Q::R], {Q::VR, Q::R});
                Find(Q::IL, v[Q::VL] / v[Q::XL], {Q::VL, Q::XL});
                Find(Q::IC, v[Q::VC] / v[Q::XC], {Q::VC, Q::XC});
            }
        } else {
            if (r) {
                Find(Q::IR, v[Q::I], {Q::I});
                // Uses the component's own IR, not I, so that the recorded inputs run through the
                // IR box and a slip there reaches VR. The other two components follow the same
                // pattern.
                Find(Q::VR, v[Q::R] * v[Q::IR], {Q::R, Q::IR});
            }
            if (l) {
                Find(Q::IL, v[Q::I], {Q::I});
                Find(Q::VL, v[Q::XL] * v[Q::IL], {Q::XL, Q::IL});
            }
            if (c) {
                Find(Q::IC, v[Q::I], {Q::I});
                Find(Q::VC, v[Q::XC] * v[Q::IC], {Q::XC, Q::IC});
            }
        }
        const double k = way_.degreesPerRadian;
        if (parallel) {
            Find(Q::P, std::atan((v[Q::BL] - v[Q::BC]) / v[Q::G]) * k, {Q::BL, Q::BC, Q::G});
        } else if (r && (l || c)) {
            const double x = (l ? v[Q::XL] : 0.0) - (c ? v[Q::XC] : 0.0);
            std::vector<Quantity> from{Q::R};
            if (l) {
                from.push_back(Q::XL);
            }
            if (c) {
                from.push_back(Q::XC);
            }
            // An RC circuit's angle is stated as positive, the current leading.
            Find(Q::P, std::atan((l ? x : -x) / v[Q::R]) * k, from);
        } else {
            // With one component there is nothing to compute: the angle is stated directly in
            // degrees, so the student's degree factor plays no part and no box is recorded as an
            // input.
            Find(Q::P, r ? 0.0 : 90.0, {});
        }
        // The phase is judged from the angle as typed, not as kept: an angle of 0.00003 is typed
        // 0.0000 and so counts as in phase, which keeps the two answers consistent with each
        // other.
        const double theta = Read(w_.entries[Q::P]);
        // A lone inductor and a lone capacitor both have the angle 90, so the component has to
        // decide here; the sign of theta cannot tell them apart.
        if (l && !r && !c) {
            w_.phase = PhaseRelation::Lags;
        } else if (c && !r && !l) {
            w_.phase = PhaseRelation::Leads;
        } else if ((!l && !c) || theta == 0.0) {
            w_.phase = PhaseRelation::InPhase;
        } else {
            // A circuit with C but no L states a positive angle although its current leads, so the
            // sign is consulted just when both reactances are present.
            const bool capacitive = (c && !l) || theta < 0.0;
            w_.phase = capacitive ? PhaseRelation::Leads : PhaseRelation::Lags;
        }
        return w_;
    }

private:
    static double Sq(double x) { return x * x; }

    // Every result of Run passes through here, which keeps the habits in one place and in a fixed
    // order: error factor, slip, keeping, typing. Stated quantities return at once, which is why
    // Run may offer a formula for a quantity without first asking whether it is given.
    void Find(Quantity q, double value, std::vector<Quantity> from) {
        if (e_.given[q]) {
            return;
        }
        // Applied at each step, so errors multiply or cancel along the way. With Z = 10 and I = 2
        // stated, Z is kept as 10.01, V becomes 2 × 10.01 × 1.001 = 20.0400, yet Y = 1.001 / 10.01
        // is back at 0.1000.
        value *= way_.offBy;
        if (slip_ && slip_->at == q) {
            value *= slip_->factor;
        }
        w_.kept[q] = way_.keep(value);
        w_.from[q] = std::move(from);
        // The inputs above are recorded for unasked results too, but just asked boxes are typed
        // and enter order. As Run offers one formula per quantity on any path, a box appears there
        // at most once.
        if (IsAsked(e_, q)) {
            w_.entries[q] = way_.type(w_.kept[q]);
            w_.order.push_back(q);
        }
    }

    const Exercise& e_;
    const Way& way_;
    std::optional<Slip> slip_;
    Worked w_;
};

// A box counts as accepted when it has neither a correction nor a carried entry. CountSlip
// deliberately looks at corrections alone, so use this helper just where both should count against
// a box.
inline bool Corrected(const CheckOutcome& outcome, Quantity q) {
    return outcome.corrections[q].has_value() || outcome.carried[q].has_value();
}

// Seeded exercises of one kind, every supply.
inline std::vector<Exercise> ExercisesOfKind(CircuitKind kind, std::uint32_t seed, int count) {
    RandomSource random(seed);
    KindSet only{};
    only[kind] = true;
    std::vector<Exercise> exercises;
    // A negative count would turn into a huge size when cast, so it is clamped; the loop then does
    // not run and the result is empty.
    exercises.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        exercises.push_back(GenerateExercise(random, only, kPoint).exercise);
    }
    return exercises;
}

// ---- What the typed values explain ----

// The values an input may take: one point, or every value a typed 4-decimal entry rounds from.
struct Span {
    double low;
    double high;
};

// A textbook route to a box: the boxes it reads and how it computes from them.
struct Route {
    Quantity q;
    std::vector<Quantity> inputs;
    std::function<double(const PerQuantity<double>&)> compute;
    // Set when compute returns radians, which AddSpans then turns into degrees with each of the
    // usual factors. The fixed angle of a single component is already in degrees and leaves this
    // false.
    bool angle = false;
};

// Lists formulas in both directions, such as Z from Y and Y from Z, without regard to which the
// student used; Explained::Usable later drops those that would be circular or read a box the kind
// lacks. The functions outlive this call, so they capture their helpers and quantities by value.
inline std::vector<Route> RoutesOf(const Exercise& e) {
    using V = PerQuantity<double>;
    const bool r = KindHasComponent(e.kind, Component::Resistor);
    const bool l = KindHasComponent(e.kind, Component::Inductor);
    const bool c = KindHasComponent(e.kind, Component::Capacitor);
    const bool parallel = e.kind == CircuitKind::ParallelRLC;
    const bool single = (r ? 1 : 0) + (l ? 1 : 0) + (c ? 1 : 0) == 1;
    const auto sq = [](double x) { return x * x; };
    std::vector<Route> routes;
    const auto add = [&routes](Quantity q, std::vector<Quantity> in,
                               std::function<double(const V&)> f, bool angle = false) {
        routes.push_back(Route{q, std::move(in), std::move(f), angle});
    };
    add(Q::F, {Q::T}, [](const V& v) { return 1.0 / v[Q::T]; });
    add(Q::T, {Q::F}, [](const V& v) { return 1.0 / v[Q::F]; });
    if (e.supply == SupplyVariant::Sine) {
        add(Q::V, {Q::VS}, [](const V& v) { return 0.707 * v[Q::VS]; });
    } else if (e.supply == SupplyVariant::RmsVoltage) {
        add(Q::V, {Q::VS}, [](const V& v) { return v[Q::VS]; });
    } else {
        add(Q::V, {Q::I, Q::Z}, [](const V& v) { return v[Q::I] * v[Q::Z]; });
        add(Q::VS, {Q::V}, [](const V& v) { return v[Q::V]; });
    }
    add(Q::Z, {Q::V, Q::I}, [](const V& v) { return v[Q::V] / v[Q::I]; });
    add(Q::I, {Q::V, Q::Z}, [](const V& v) { return v[Q::V] / v[Q::Z]; });
    add(Q::I, {Q::V, Q::Y}, [](const V& v) { return v[Q::V] * v[Q::Y]; });
    add(Q::Y, {Q::Z}, [](const V& v) { return 1.0 / v[Q::Z]; });
    add(Q::Z, {Q::Y}, [](const V& v) { return 1.0 / v[Q::Y]; });
    if (l) {
        add(Q::XL, {Q::F, Q::L}, [](const V& v) { return 6.28 * v[Q::F] * v[Q::L]; });
        add(Q::L, {Q::XL, Q::F}, [](const V& v) { return v[Q::XL] / (6.28 * v[Q::F]); });
        add(Q::BL, {Q::XL}, [](const V& v) { return 1.0 / v[Q::XL]; });
    }
    if (c) {
        add(Q::XC, {Q::F, Q::C},
            [](const V& v) { return 1.0 / (6.28 * v[Q::F] * v[Q::C] * 1e-6); });
        add(Q::C, {Q::XC, Q::F}, [](const V& v) { return 1e6 / (6.28 * v[Q::F] * v[Q::XC]); });
        add(Q::BC, {Q::XC}, [](const V& v) { return 1.0 / v[Q::XC]; });
    }
    if (r) {
        add(Q::G, {Q::R}, [](const V& v) { return 1.0 / v[Q::R]; });
    }
    // With one component its value and Z are the same number, as are its reciprocal and Y, so each
    // may explain the other. Circularity is again left to Usable.
    if (single) {
        const Quantity x = r ? Q::R : l ? Q::XL : Q::XC;
        const Quantity b = r ? Q::G : l ? Q::BL : Q::BC;
        add(Q::Z, {x}, [x](const V& v) { return v[x]; });
        add(x, {Q::Z}, [](const V& v) { return v[Q::Z]; });
        add(Q::Y, {b}, [b](const V& v) { return v[b]; });
        add(Q::P, {}, [r](const V&) { return r ? 0.0 : 90.0; });
    }
    if (parallel) {
        add(Q::R, {Q::G}, [](const V& v) { return 1.0 / v[Q::G]; });
        add(Q::G, {Q::Y, Q::BL, Q::BC},
            [sq](const V& v) { return std::sqrt(sq(v[Q::Y]) - sq(v[Q::BL] - v[Q::BC])); });
        add(Q::Y, {Q::G, Q::BL, Q::BC},
            [sq](const V& v) { return std::sqrt(sq(v[Q::G]) + sq(v[Q::BL] - v[Q::BC])); });
        add(Q::Z, {Q::R, Q::XL, Q::XC}, [sq](const V& v) {
            return 1.0 / std::sqrt(1.0 / sq(v[Q::R]) + sq(1.0 / v[Q::XL] - 1.0 / v[Q::XC]));
        });
        // Lists for each branch its voltage, current, opposition and the reciprocal of that, so
        // both the quotient and the product route to a branch current are covered, matching the
        // two settings of currentsFromAdmittance.
        for (const auto& branch :
             {std::array{Q::VR, Q::IR, Q::R, Q::G}, std::array{Q::VL, Q::IL, Q::XL, Q::BL},
              std::array{Q::VC, Q::IC, Q::XC, Q::BC}}) {
            const Quantity u = branch[0];
            const Quantity i = branch[1];
            const Quantity x = branch[2];
            const Quantity b = branch[3];
            add(u, {Q::V}, [](const V& v) { return v[Q::V]; });
            add(i, {u, x}, [u, x](const V& v) { return v[u] / v[x]; });
            add(i, {Q::V, b}, [b](const V& v) { return v[Q::V] * v[b]; });
        }
        add(
            Q::P, {Q::BL, Q::BC, Q::G},
            [](const V& v) { return std::atan((v[Q::BL] - v[Q::BC]) / v[Q::G]); }, true);
        // The currents share the factor V, so their ratio gives the same angle as the admittances.
        // It is a second textbook route, and with rounded currents it can explain slightly
        // different entries.
        add(
            Q::P, {Q::IL, Q::IC, Q::IR},
            [](const V& v) { return std::atan((v[Q::IL] - v[Q::IC]) / v[Q::IR]); }, true);
    } else {
        // Added for all three components whatever the kind. That does no harm: KindHasQuantity
        // rules out routes that read a missing box, and the audits look just at asked boxes.
        for (const auto& component :
             {std::array{Q::VR, Q::IR, Q::R}, std::array{Q::VL, Q::IL, Q::XL},
              std::array{Q::VC, Q::IC, Q::XC}}) {
            const Quantity u = component[0];
            const Quantity i = component[1];
            const Quantity x = component[2];
            add(i, {Q::I}, [](const V& v) { return v[Q::I]; });
            add(u, {x, i}, [u, x, i](const V& v) { return v[x] * v[i]; });
        }
        if (r && (l || c)) {
            // The reactance of the missing component counts as 0, and an RC angle as positive.
            const double sign = l ? 1.0 : -1.0;
            const auto x = [l, c](const V& v) {
                return (l ? v[Q::XL] : 0.0) - (c ? v[Q::XC] : 0.0);
            };
            const auto u = [l, c](const V& v) {
                return (l ? v[Q::VL] : 0.0) - (c ? v[Q::VC] : 0.0);
            };
            std::vector<Quantity> reactances;
            std::vector<Quantity> voltages;
            if (l) {
                reactances.push_back(Q::XL);
                voltages.push_back(Q::VL);
            }
            if (c) {
                reactances.push_back(Q::XC);
                voltages.push_back(Q::VC);
            }
            std::vector<Quantity> withR = reactances;
            withR.push_back(Q::R);
            add(Q::Z, withR, [x, sq](const V& v) { return std::sqrt(sq(v[Q::R]) + sq(x(v))); });
            std::vector<Quantity> withZ = reactances;
            withZ.push_back(Q::Z);
            add(Q::R, withZ, [x, sq](const V& v) { return std::sqrt(sq(v[Q::Z]) - sq(x(v))); });
            // Solving for one reactance from Z and R is offered just when there is a single one,
            // because the root gives the net reactance, which with two present is neither XL nor
            // XC.
            if (!(l && c)) {
                const Quantity react = l ? Q::XL : Q::XC;
                add(react, {Q::Z, Q::R},
                    [sq](const V& v) { return std::sqrt(sq(v[Q::Z]) - sq(v[Q::R])); });
            }
            std::vector<Quantity> angleIn = reactances;
            angleIn.push_back(Q::R);
            add(
                Q::P, angleIn, [x, sign](const V& v) { return std::atan(sign * x(v) / v[Q::R]); },
                true);
            voltages.push_back(Q::VR);
            add(
                Q::P, voltages, [u, sign](const V& v) { return std::atan(sign * u(v) / v[Q::VR]); },
                true);
        }
    }
    return routes;
}

// Everything each box depends on through the student's working.
inline PerQuantity<std::vector<bool>> DependsOn(const Worked& worked) {
    PerQuantity<std::vector<bool>> depends;
    for (const Quantity q : kAllQuantities) {
        depends[q].assign(kQuantityCount, false);
    }
    for (const Quantity q : worked.order) {
        for (const Quantity input : worked.from[q]) {
            depends[q][IndexOf(input)] = true;
            for (std::size_t i = 0; i < kQuantityCount; ++i) {
                if (depends[input][i]) {
                    depends[q][i] = true;
                }
            }
        }
    }
    return depends;
}

// The spans a box's right entry may come from: each textbook route that does not lean on the
// box itself, with one reading of the stated values (exact, or as shown), each input that
// reading's value or, where the student typed it, it was accepted and that reading explains it,
// any value the typed entry rounds from; an angle with any of the four usual degree factors.
// A typed entry worked from the shown period never stands beside the exact frequency.
class Explained {
public:
    // Members are initialised in declared order. The exercise and the work are kept by reference
    // and must outlive this object; the outcome is read just here.
    Explained(const Exercise& e, const Worked& worked, const CheckOutcome& outcome)
        : e_(e), worked_(worked), routes_(RoutesOf(e)), depends_(DependsOn(worked)) {
        // The second reading is a full working from the stated values as their boxes show them,
        // with no rounding after that. It separates the effect of a shown 0.0167 from that of the
        // student's own rounding.
        shown_ = Working(e, kShownGivens).Run().kept;
        for (const Quantity q : kAllQuantities) {
            if (e.given[q]) {
                shown_[q] = Read(FourDecimals(e.solution[q]));
            }
            accepted_[q] = IsAsked(e, q) && !worked.entries[q].empty() && !Corrected(outcome, q);
        }
        // The readings each accepted entry stands in, grown until nothing more is explained.
        bool changed = true;
        while (changed) {
            changed = false;
            for (const Quantity q : kAllQuantities) {
                if (!accepted_[q]) {
                    continue;
                }
                for (const int reading : {0, 1}) {
                    const unsigned bit = 1U << reading;
                    if ((explainedIn_[q] & bit) == 0 &&
                        Within(SpansIn(q, reading), Read(worked.entries[q]))) {
                        explainedIn_[q] |= bit;
                        changed = true;
                    }
                }
            }
        }
    }

    // Whether an accepted entry for q lies within what the student's values explain.
    bool Covers(Quantity q, double entry) const { return Within(SpansOf(q), entry); }

    std::vector<Span> SpansOf(Quantity q) const {
        std::vector<Span> spans = SpansIn(q, 0);
        const std::vector<Span> shown = SpansIn(q, 1);
        spans.insert(spans.end(), shown.begin(), shown.end());
        return spans;
    }

private:
    // Allows half a unit of the fourth decimal around a span, because the entry itself was
    // rounded. A point at 12.34567 thus covers 12.3457, which is 0.00003 away, but not 12.3458.
    // The small slack absorbs floating-point error at the very edge and grows with the size of the
    // value.
    static bool Within(const std::vector<Span>& spans, double entry) {
        const double rounded = Read(FourDecimals(entry));
        for (const Span& span : spans) {
            const double slack =
                1e-10 * std::max(std::fabs(span.low), std::fabs(span.high)) + 1e-12;
            if (rounded >= span.low - 5e-5 - slack && rounded <= span.high + 5e-5 + slack) {
                return true;
            }
        }
        return false;
    }

    const PerQuantity<double>& ValuesOf(int reading) const {
        return reading == 0 ? e_.solution : shown_;
    }

    // The spans of q in one reading: 0 for the exact values, 1 for the values as shown.
    std::vector<Span> SpansIn(Quantity q, int reading) const {
        const PerQuantity<double>& values = ValuesOf(reading);
        // Starts with the reading's own value, so a box has something to be measured against even
        // when none of its routes is usable.
        std::vector<Span> spans{{values[q], values[q]}};
        for (const Route& route : routes_) {
            if (route.q == q && Usable(route)) {
                AddSpans(route, reading, spans);
            }
        }
        return spans;
    }

    bool Usable(const Route& route) const {
        return std::none_of(route.inputs.begin(), route.inputs.end(), [&](Quantity input) {
            return input == route.q || depends_[input][IndexOf(route.q)] ||
                   !KindHasQuantity(e_.kind, input);
        });
    }

    void AddSpans(const Route& route, int readingIndex, std::vector<Span>& spans) const {
        const PerQuantity<double>& reading = ValuesOf(readingIndex);
        const std::size_t n = route.inputs.size();
        std::vector<std::vector<Span>> choices(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Quantity input = route.inputs[i];
            choices[i].push_back({reading[input], reading[input]});
            // The typed value joins the choices beside the reading's own value, and just for the
            // reading that explains it. An accepted but unexplained entry therefore cannot serve
            // to justify the boxes after it.
            if (accepted_[input] && (explainedIn_[input] & (1U << readingIndex)) != 0) {
                const double typed = Read(worked_.entries[input]);
                // An entry with four decimals or fewer may stand for anything within half a unit:
                // 0.0167 covers 0.01665 to 0.01675, which for Z = 1 / Y spans about 59.7015 to
                // 60.0601. An entry with more digits is taken at its word as a point.
                if (Read(FourDecimals(typed)) == typed) {
                    choices[i].push_back({typed - 5e-5, typed + 5e-5});
                } else {
                    choices[i].push_back({typed, typed});
                }
            }
        }
        // Counts through the combinations like an odometer, one digit per input, where each digit
        // selects a choice. Two inputs with two choices each give four combinations, and each adds
        // its own span.
        std::vector<std::size_t> pick(n, 0);
        while (true) {
            double low = std::numeric_limits<double>::infinity();
            double high = -std::numeric_limits<double>::infinity();
            // Bit i of corner selects the high or low end of input i, so the route is computed at
            // each of the 2^n corners and the extremes are kept. A route without inputs still gets
            // its one evaluation.
            for (unsigned corner = 0; corner < (1U << n); ++corner) {
                PerQuantity<double> values = reading;
                for (std::size_t i = 0; i < n; ++i) {
                    const Span& s = choices[i][pick[i]];
                    values[route.inputs[i]] = ((corner >> i) & 1U) != 0 ? s.high : s.low;
                }
                const double value = route.compute(values);
                if (std::isfinite(value)) {
                    low = std::min(low, value);
                    high = std::max(high, value);
                }
            }
            // If no corner gave a finite value, for instance because each root was negative, low
            // is still +infinity and high -infinity, and nothing is added.
            if (low <= high) {
                if (route.angle) {
                    for (const double k : {kExactDegrees, 57.3, 57.2958, 180.0 / 3.14}) {
                        spans.push_back({low * k, high * k});
                    }
                } else {
                    spans.push_back({low, high});
                }
            }
            std::size_t i = 0;
            // Advances the first digit and carries into the next on reaching its end. When the
            // carry runs past the last input, the combinations are used up; with no inputs that
            // happens at once.
            while (i < n && ++pick[i] == choices[i].size()) {
                pick[i] = 0;
                ++i;
            }
            if (i == n) {
                return;
            }
        }
    }

    const Exercise& e_;
    const Worked& worked_;
    std::vector<Route> routes_;
    PerQuantity<std::vector<bool>> depends_;
    PerQuantity<double> shown_{};
    PerQuantity<bool> accepted_{};
    PerQuantity<unsigned> explainedIn_{};
};

} // namespace phasorama::students

namespace phasorama::students {

// Off-by students: every result off by a small factor and worked on so; their boxes are
// mostly wrong, and any box the check accepts must still lie within what they typed explains.
inline const Way kOffByTenth{.name = "+0.1 % off", .keep = KeptAtFourDecimals, .offBy = 1.001};
inline const Way kOffByHundredth{
    .name = "+0.01 % off", .keep = KeptAtFourDecimals, .offBy = 1.0001};

struct Tally {
    long passed = 0;
    long seen = 0;
    double Percent() const {
        // With nothing counted the share reads 100, which avoids a division by zero. A slip row
        // can therefore show 100.00 for a kind in which no exercise was usable, so look at seen
        // before relying on it.
        return seen == 0 ? 100.0 : 100.0 * static_cast<double>(passed) / static_cast<double>(seen);
    }
};

struct Measurement {
    // Exercises passed, by way and kind.
    std::vector<std::pair<const Way*, PerKind<Tally>>> passes;
    // Accepted boxes beyond what the typed values explain, and the widest accepted probe
    // relative to the exact value (in %), by quantity; and the first few such boxes.
    PerQuantity<long> beyond{};
    PerQuantity<double> widest{};
    // The furthest any explained span reaches from the exact value, in percent. It is printed
    // beside widest so that the accepted range can be compared with the justified one.
    PerQuantity<double> widestExplained{};
    long boxesLookedAt = 0;
    std::vector<std::string> examples;
    std::vector<std::string> failures;
    // Exercises in which a slip leaves only itself corrected, worked on at full precision and
    // from the typed value.
    PerKind<Tally> slipFull;
    PerKind<Tally> slipTyped;
    std::vector<std::string> slipExamples;
};

inline std::string Name(const Exercise& e, Quantity q, const std::string& entry) {
    return std::string(KindName(e.kind)) + " supply " + std::to_string(static_cast<int>(e.supply)) +
           " " + std::string(QuantityName(q)) + " = " + entry;
}

// The first asked box in the order worked that a later asked box is worked from.
inline std::optional<Quantity> FirstFeedingBox(const Exercise& e, const Worked& worked) {
    for (const Quantity q : worked.order) {
        for (const Quantity later : worked.order) {
            const auto& from = worked.from[later];
            if (IsAsked(e, later) && std::find(from.begin(), from.end(), q) != from.end()) {
                return q;
            }
        }
    }
    return std::nullopt;
}

// Judges a student's work as handed in, with no boxes altered. Corrected boxes are passed over,
// since the question is whether anything was accepted without a reason. The list of examples is
// capped at 12 and shared with ProbeBoxes, but the counts go on.
inline void AuditBoxes(const Exercise& e, const Worked& worked, const CheckOutcome& outcome,
                       Measurement& m) {
    const Explained explained(e, worked, outcome);
    for (const Quantity q : kAllQuantities) {
        if (!IsAsked(e, q) || Corrected(outcome, q)) {
            continue;
        }
        ++m.boxesLookedAt;
        const double entry = Read(worked.entries[q]);
        if (!explained.Covers(q, entry)) {
            ++m.beyond[q];
            if (m.examples.size() < 12) {
                m.examples.push_back(Name(e, q, worked.entries[q]) + " (exact " +
                                     FourDecimals(e.solution[q]) + ")");
            }
        }
    }
}

// Probes each box of the rounding student around its right value and counts every accepted
// probe that the typed values do not explain.
inline void ProbeBoxes(const Exercise& e, const Worked& worked, Measurement& m) {
    const CheckOutcome base = CheckAnswers(e, worked.entries, worked.phase, kPoint);
    // Built from the unaltered work, so a probe has to be explained by the other typed values and
    // cannot widen its own span.
    const Explained explained(e, worked, base);
    for (const Quantity q : kAllQuantities) {
        if (!IsAsked(e, q) || Corrected(base, q)) {
            continue;
        }
        const double exact = e.solution[q];
        // The floor keeps the percentages finite when the exact value is zero, as an angle can be.
        const double scale = std::max(std::fabs(exact), 1e-4);
        double low = std::numeric_limits<double>::infinity();
        double high = -std::numeric_limits<double>::infinity();
        for (const Span& span : explained.SpansOf(q)) {
            low = std::min(low, span.low);
            high = std::max(high, span.high);
        }
        m.widestExplained[q] =
            std::max(m.widestExplained[q], 100.0 * std::max(exact - low, high - exact) / scale);
        // The first four probes sit one and three units of the last decimal beyond the outermost
        // explained values, where an overly generous check would show first. The relative steps
        // after them reach out to 10 percent: around 50 the smallest gives 49.99 and 50.01.
        std::vector<double> probes{KeptAtFourDecimals(low) - 1e-4, KeptAtFourDecimals(high) + 1e-4,
                                   KeptAtFourDecimals(low) - 3e-4, KeptAtFourDecimals(high) + 3e-4};
        for (const double d : {2e-4, 5e-4, 1e-3, 3e-3, 1e-2, 3e-2, 0.1}) {
            probes.push_back(KeptAtFourDecimals(exact + d * scale));
            probes.push_back(KeptAtFourDecimals(exact - d * scale));
        }
        for (const double probe : probes) {
            // Starts afresh from the student's entries for each probe, so one box at a time
            // differs and the verdict can be put down to it.
            Entries entries = worked.entries;
            entries[q] = FourDecimals(probe);
            const CheckOutcome outcome = CheckAnswers(e, entries, worked.phase, kPoint);
            if (Corrected(outcome, q)) {
                continue;
            }
            m.widest[q] = std::max(m.widest[q], 100.0 * std::fabs(probe - exact) / scale);
            // Asks for the actual spans and not just their outer ends, because there may be gaps
            // between them in which a probe is not explained.
            if (!explained.Covers(q, probe)) {
                ++m.beyond[q];
                if (m.examples.size() < 12) {
                    m.examples.push_back(Name(e, q, entries[q]) + " (exact " + FourDecimals(exact) +
                                         ")");
                }
            }
        }
    }
}

// Works the exercise twice, first correctly to find a box that feeds another, then with that box 5
// percent too high. Exercises without such a box, or where the slip breaks the arithmetic, are
// left out of the tally altogether instead of counting as failures.
inline void CountSlip(const Exercise& e, const Way& way, PerKind<Tally>& tally,
                      std::vector<std::string>& examples) {
    const Worked right = Working(e, way).Run();
    const std::optional<Quantity> at = FirstFeedingBox(e, right);
    if (!at) {
        return;
    }
    const Worked slipped = Working(e, way, Slip{*at, 1.05}).Run();
    // A raised value can make a root impossible: with Z = 10 and XL = 9.8, the slipped 10.29
    // leaves a negative number under the root for R. A student could not finish such an exercise,
    // so it says nothing about the check.
    const bool workable =
        std::all_of(kAllQuantities.begin(), kAllQuantities.end(),
                    [&](Quantity q) { return !IsAsked(e, q) || std::isfinite(slipped.kept[q]); });
    if (!workable) {
        return;
    }
    const CheckOutcome outcome = CheckAnswers(e, slipped.entries, slipped.phase, kPoint);
    // To pass, the slipped box itself must be corrected and no other box may be. A carried entry
    // on a later box does not count against it.
    bool onlySlip = outcome.corrections[*at].has_value();
    for (const Quantity q : kAllQuantities) {
        if (q != *at && outcome.corrections[q]) {
            onlySlip = false;
            if (examples.size() < 8) {
                examples.push_back(std::string(way.name) + ", slip at " +
                                   std::string(QuantityName(*at)) + ": " +
                                   Name(e, q, slipped.entries[q]));
            }
        }
    }
    ++tally[e.kind].seen;
    tally[e.kind].passed += onlySlip ? 1 : 0;
}

// perKind seeded exercises of each kind; probe says whether to probe every box too.
inline Measurement Measure(int perKind, std::uint32_t seed, bool probe) {
    Measurement m;
    for (const Way* way : kCarefulWays) {
        m.passes.emplace_back(way, PerKind<Tally>{});
    }
    for (const CircuitKind kind : kAllKinds) {
        for (const Exercise& e :
             ExercisesOfKind(kind, seed + static_cast<std::uint32_t>(IndexOf(kind)), perKind)) {
            for (auto& [way, tally] : m.passes) {
                const Worked worked = Working(e, *way).Run();
                const CheckOutcome outcome = CheckAnswers(e, worked.entries, worked.phase, kPoint);
                ++tally[kind].seen;
                tally[kind].passed += outcome.allRight ? 1 : 0;
                // Records the first corrected box and, separately, a wrong phase. The limit is
                // tested before either is added, so one exercise may take the list to 21.
                if (!outcome.allRight && m.failures.size() < 20) {
                    for (const Quantity q : kAllQuantities) {
                        if (Corrected(outcome, q)) {
                            m.failures.push_back(std::string(way->name) + ": " +
                                                 Name(e, q, worked.entries[q]));
                            break;
                        }
                    }
                    if (!outcome.phaseRight) {
                        m.failures.push_back(std::string(way->name) + ": phase of " +
                                             Name(e, Q::P, worked.entries[Q::P]));
                    }
                }
            }
            // Audits the rounding student, whose accepted boxes should be explained, and the two
            // off-by students, whose errors test whether the check accepts more than it can
            // justify.
            for (const Way* way : {&kRounding, &kOffByTenth, &kOffByHundredth}) {
                const Worked worked = Working(e, *way).Run();
                AuditBoxes(e, worked, CheckAnswers(e, worked.entries, worked.phase, kPoint), m);
            }
            if (probe) {
                // Probing calls the check 18 times for each accepted box, far more than the rest
                // of the loop, so the caller decides whether to pay for it.
                ProbeBoxes(e, Working(e, kRounding).Run(), m);
            }
            // The same slip is measured twice: carried on at full precision, and carried on from
            // the four decimals typed, where rounding adds to the differences the check has to
            // tolerate.
            CountSlip(e, kShownGivens, m.slipFull, m.slipExamples);
            CountSlip(e, kRounding, m.slipTyped, m.slipExamples);
        }
    }
    return m;
}

inline void Print(const Measurement& m) {
    std::printf("%-32s", "exercises passed, %");
    for (const CircuitKind kind : kAllKinds) {
        // Names are cut to eight characters to fit the column width that the percentages below
        // also use.
        std::printf(" %8s", std::string(KindName(kind)).substr(0, 8).c_str());
    }
    std::printf("\n");
    const auto row = [](const char* name, const PerKind<Tally>& tally) {
        std::printf("%-32s", name);
        for (const CircuitKind kind : kAllKinds) {
            std::printf(" %8.2f", tally[kind].Percent());
        }
        std::printf("\n");
    };
    for (const auto& [way, tally] : m.passes) {
        row(way->name, tally);
    }
    row("slip, full precision", m.slipFull);
    row("slip, typed value reused", m.slipTyped);
    std::printf("boxes looked at: %ld\n%-6s %8s %12s %12s\n", m.boxesLookedAt, "box", "beyond",
                "widest %", "explained %");
    for (const Quantity q : kAllQuantities) {
        // Boxes with nothing to report are left out. Without probing, widest stays zero, so a line
        // then appears just for a box that was accepted beyond its explanation.
        if (m.beyond[q] != 0 || m.widest[q] != 0.0) {
            std::printf("%-6s %8ld %12.4f %12.4f\n", std::string(QuantityName(q)).c_str(),
                        m.beyond[q], m.widest[q], m.widestExplained[q]);
        }
    }
    for (const std::string& example : m.examples) {
        std::printf("  %s\n", example.c_str());
    }
    for (const std::string& failure : m.failures) {
        std::printf("  %s\n", failure.c_str());
    }
    for (const std::string& example : m.slipExamples) {
        std::printf("  %s\n", example.c_str());
    }
}

} // namespace phasorama::students
