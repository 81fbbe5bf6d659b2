#include "phasorama/generation.h"

#include "phasorama/numbers.h"
#include "phasorama/solvers.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace phasorama {

namespace {

using Q = Quantity;

// The components an attempt states, indexed R, L, C.
using ComponentSet = std::array<bool, 3>;
constexpr std::array<Quantity, 3> kComponentOf = {Q::R, Q::L, Q::C};

ComponentSet ComponentsOf(CircuitKind kind) {
    return {KindHasResistor(kind), KindHasInductor(kind), KindHasCapacitor(kind)};
}

SupplyVariant VariantFromDraw(int draw) {
    switch (draw) {
    case 0:
        return SupplyVariant::Current;
    case 1:
        return SupplyVariant::Sine;
    default:
        return SupplyVariant::RmsVoltage;
    }
}

class Attempt {
public:
    Attempt(RandomSource& random, Exercise& exercise, std::string_view decimalSeparator)
        : random_(random), exercise_(exercise), separator_(decimalSeparator) {}

    // One attempt from the reset to the range test; true when it passes.
    bool Run() {
        Reset();
        DrawFrequency();
        const bool leaveOneOut = DrawSupply();
        DrawComponents(leaveOneOut);
        SolveKind(exercise_.kind, exercise_.values, exercise_.phase);
        CompleteSolution(exercise_.values, exercise_.kind);
        return WithinRanges(exercise_.values);
    }

private:
    void Give(Quantity q, double value) {
        exercise_.values[q] = value;
        exercise_.given[q] = true;
    }

    void Reset() {
        for (const Quantity q : kAllQuantities) {
            if (q != Q::F && q != Q::T) {
                exercise_.values[q] = 0.0;
            }
        }
        exercise_.given = {};
        exercise_.solution = {};
    }

    void DrawFrequency() {
        auto& v = exercise_.values;
        if (exercise_.supply == SupplyVariant::Sine) {
            // ω must be a whole number for the sine expression, and F whole as well.
            do {
                const double f = RandomFrequency(random_);
                omega_ = RoundHalfEven(kTwoPi * f);
                v[Q::F] = omega_ / kTwoPi;
                v[Q::T] = 1.0 / v[Q::F];
            } while (v[Q::F] != std::trunc(v[Q::F]));
            return;
        }
        if (random_.Random(4) == 0) {
            const double period = RandomPeriod(random_);
            Give(Q::T, period);
            v[Q::F] = 1.0 / period;
        } else {
            const double frequency = RandomFrequency(random_);
            Give(Q::F, frequency);
            v[Q::T] = 1.0 / frequency;
        }
    }

    // Returns whether both supply voltage and current are stated.
    bool DrawSupply() {
        auto& v = exercise_.values;
        if (exercise_.supply == SupplyVariant::Current) {
            Give(Q::I, RandomCurrent(random_));
            exercise_.supplyText.clear();
            return false;
        }
        Give(Q::VS, RandomSupplyVoltage(random_));
        if (exercise_.supply == SupplyVariant::Sine) {
            v[Q::V] = kRmsFactor * v[Q::VS];
            exercise_.supplyText = FormatResult(v[Q::VS], separator_) + "\u00B7sin(" +
                                   FormatResult(omega_, separator_) + "t)";
        } else {
            v[Q::V] = v[Q::VS];
            exercise_.supplyText = FormatResult(v[Q::VS], separator_);
        }
        if (random_.Random(2) == 0) {
            Give(Q::I, RandomCurrent(random_));
            return true;
        }
        return false;
    }

    void DrawComponents(bool leaveOneOut) {
        ComponentSet components = ComponentsOf(exercise_.kind);
        if (leaveOneOut) {
            if (exercise_.kind == CircuitKind::SeriesRLC ||
                exercise_.kind == CircuitKind::ParallelRLC) {
                components[0] = false;
            } else {
                int taken = 0;
                do {
                    taken = random_.Random(3);
                } while (!components[static_cast<std::size_t>(taken)]);
                components[static_cast<std::size_t>(taken)] = false;
            }
        }
        if (components[0]) {
            Give(kComponentOf[0], RandomResistance(random_));
        }
        if (components[1]) {
            Give(kComponentOf[1], RandomInductance(random_));
        }
        if (components[2]) {
            Give(kComponentOf[2], RandomCapacitance(random_));
        }
    }

    RandomSource& random_;
    Exercise& exercise_;
    const std::string_view separator_;
    double omega_ = 0.0;
};

} // namespace

std::string Heading(CircuitKind kind) {
    return "Phasorama: " + std::string(KindName(kind)) + " circuit.";
}

std::string DiagramPath(CircuitKind kind) {
    return "./circuits/" + std::string(KindPictureName(kind)) + ".jpg";
}

bool WithinRanges(const PerQuantity<double>& values) {
    // Written so that a value that is not a number fails every bound.
    const double V = values[Q::V];
    const double I = values[Q::I];
    const double Z = values[Q::Z];
    return V >= 10.0 && V <= 300.0 && I >= 0.1 && I <= 4.0 && Z >= 1.0 && Z <= 10000.0;
}

GeneratedExercise GenerateExercise(RandomSource& random, const KindSet& kindEnabled,
                                   std::string_view decimalSeparator) {
    if (!AnyKindEnabled(kindEnabled)) {
        throw std::invalid_argument("No circuit type selected!");
    }
    GeneratedExercise result;
    Exercise& exercise = result.exercise;
    do {
        exercise.kind = static_cast<CircuitKind>(random.Random(7) + 1);
    } while (!kindEnabled[exercise.kind]);
    result.heading = Heading(exercise.kind);
    exercise.supply = VariantFromDraw(random.Random(4));

    Attempt attempt(random, exercise, decimalSeparator);
    do {
        ++result.attempts;
    } while (!attempt.Run());

    exercise.solution = exercise.values;
    result.diagramPath = DiagramPath(exercise.kind);
    return result;
}

Quantity FirstAskedQuantity(const Exercise& exercise) {
    for (const Quantity q : kAllQuantities) {
        if (KindHasQuantity(exercise.kind, q) && !exercise.given[q]) {
            return q;
        }
    }
    return Q::Z;
}

std::string SupplyTextForView(const Exercise& exercise, std::string_view decimalSeparator) {
    if (!exercise.supplyText.empty()) {
        return exercise.supplyText;
    }
    return FormatResult(exercise.solution[Q::VS], decimalSeparator);
}

} // namespace phasorama
