// The shared model of an exercise: quantities, circuit kinds, the phase relation,
// the exercise record and the score.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace phasorama {

// The 22 quantities in the order in which every loop and every per-quantity array runs.
enum class Quantity : std::uint8_t {
    VS = 1,
    F,
    T,
    R,
    L,
    C,
    XL,
    XC,
    Z,
    G,
    BL,
    BC,
    Y,
    VR,
    VL,
    VC,
    V,
    IR,
    IL,
    IC,
    I,
    P,
};

inline constexpr std::size_t kQuantityCount = 22;

constexpr std::size_t IndexOf(Quantity q) {
    return static_cast<std::size_t>(q) - 1;
}

// Every quantity in order, for range-for loops.
inline constexpr std::array<Quantity, kQuantityCount> kAllQuantities = {
    Quantity::VS, Quantity::F,  Quantity::T,  Quantity::R,  Quantity::L,  Quantity::C,
    Quantity::XL, Quantity::XC, Quantity::Z,  Quantity::G,  Quantity::BL, Quantity::BC,
    Quantity::Y,  Quantity::VR, Quantity::VL, Quantity::VC, Quantity::V,  Quantity::IR,
    Quantity::IL, Quantity::IC, Quantity::I,  Quantity::P,
};

// Present in every circuit kind; their boxes are never disabled.
inline constexpr std::array<Quantity, 8> kCommonQuantities = {
    Quantity::VS, Quantity::F, Quantity::T, Quantity::Z,
    Quantity::Y,  Quantity::V, Quantity::I, Quantity::P,
};

// Brought into a circuit by its resistor, inductor or capacitor, in Quantity order.
inline constexpr std::array<Quantity, 14> kComponentQuantities = {
    Quantity::R,  Quantity::L,  Quantity::C,  Quantity::XL, Quantity::XC,
    Quantity::G,  Quantity::BL, Quantity::BC, Quantity::VR, Quantity::VL,
    Quantity::VC, Quantity::IR, Quantity::IL, Quantity::IC,
};

// The only quantities an exercise can state.
inline constexpr std::array<Quantity, 7> kGivableQuantities = {
    Quantity::VS, Quantity::F, Quantity::T, Quantity::R, Quantity::L, Quantity::C, Quantity::I,
};

// A fixed array with one element per quantity, indexed by the quantity itself.
template <typename T> struct PerQuantity {
    std::array<T, kQuantityCount> items{};

    constexpr T& operator[](Quantity q) { return items[IndexOf(q)]; }
    constexpr const T& operator[](Quantity q) const { return items[IndexOf(q)]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    friend constexpr bool operator==(const PerQuantity&, const PerQuantity&) = default;
};

// Short name of a quantity as used in control names ("VS", "F", ..., "P").
std::string_view QuantityName(Quantity q);
// The caption the student reads beside the box ("VS", "f", ..., "θ").
std::string_view QuantityCaption(Quantity q);
// The box's hint, naming the quantity and its unit.
std::string_view QuantityHint(Quantity q);

enum class CircuitKind : std::uint8_t {
    PureResistor = 1,
    PureInductor,
    PureCapacitor,
    ResistorInductor,
    ResistorCapacitor,
    SeriesRLC,
    ParallelRLC,
};

inline constexpr std::size_t kKindCount = 7;

constexpr std::size_t IndexOf(CircuitKind k) {
    return static_cast<std::size_t>(k) - 1;
}

inline constexpr std::array<CircuitKind, kKindCount> kAllKinds = {
    CircuitKind::PureResistor,     CircuitKind::PureInductor,      CircuitKind::PureCapacitor,
    CircuitKind::ResistorInductor, CircuitKind::ResistorCapacitor, CircuitKind::SeriesRLC,
    CircuitKind::ParallelRLC,
};

// The kind numbered 1 to 7, or false for any other number.
bool KindFromNumber(int number, CircuitKind& kind);

template <typename T> struct PerKind {
    std::array<T, kKindCount> items{};

    constexpr T& operator[](CircuitKind k) { return items[IndexOf(k)]; }
    constexpr const T& operator[](CircuitKind k) const { return items[IndexOf(k)]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    friend constexpr bool operator==(const PerKind&, const PerKind&) = default;
};

// Which kinds the test may draw.
using KindSet = PerKind<bool>;

inline constexpr KindSet kAllKindsEnabled = {{true, true, true, true, true, true, true}};

bool AnyKindEnabled(const KindSet& kinds);

std::string_view KindName(CircuitKind kind);
std::string_view KindPictureName(CircuitKind kind);
// The caption of the kind's item in the Circuits menu.
std::string_view KindMenuCaption(CircuitKind kind);

bool KindHasResistor(CircuitKind kind);
bool KindHasInductor(CircuitKind kind);
bool KindHasCapacitor(CircuitKind kind);
// Whether q belongs to circuits of this kind.
bool KindHasQuantity(CircuitKind kind, Quantity q);
PerQuantity<bool> KindQuantities(CircuitKind kind);

// How the current stands to the voltage; the value is also the phase list's item index.
enum class PhaseRelation : std::int32_t {
    InPhase = 0,
    Leads = 1,
    Lags = 2,
};

inline constexpr std::array<std::string_view, 3> kPhaseItems = {"in phase", "leads", "lags"};

std::string_view PhaseItemText(PhaseRelation phase);

// How the supply of an exercise is stated.
enum class SupplyVariant : std::uint8_t {
    Current = 0,   // only the total current is stated
    Sine = 1,      // the supply voltage as the amplitude of a sine
    RmsVoltage = 2 // the supply voltage as its RMS value (drawn for 2 and 3)
};

struct Exercise {
    CircuitKind kind = CircuitKind::PureResistor;
    // Drawn once per exercise; it decides which of supply voltage, current, frequency and
    // period are stated.
    SupplyVariant supply = SupplyVariant::Current;
    PhaseRelation phase = PhaseRelation::InPhase;
    // Working values while generating; exactly 0 means still to be found.
    PerQuantity<double> values{};
    // What the supply box shows: empty, a plain number or a sine expression.
    std::string supplyText;
    // The values of the accepted attempt, the only ones shown and compared.
    PerQuantity<double> solution{};
    PerQuantity<bool> given{};
};

struct Score {
    std::int32_t questionCount = 0;
    std::int32_t correctCount = 0;
};

} // namespace phasorama
