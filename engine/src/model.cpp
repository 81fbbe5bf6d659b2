#include "phasorama/model.h"

#include <algorithm>

namespace phasorama {

namespace {

struct QuantityInfo {
    std::string_view name;
    std::string_view caption;
    std::string_view hint;
};

constexpr std::array<QuantityInfo, kQuantityCount> kQuantityInfo = {{
    {"VS", "VS", "AC supply voltage (V)"},
    {"F", "f", "AC supply frequency (Hz)"},
    {"T", "T", "AC supply period (s)"},
    {"R", "R", "Resistance (Ω)"},
    {"L", "L", "Inductance (H)"},
    {"C", "C", "Capacitance (µF)"},
    {"XL", "XL", "Inductive Reactance (Ω)"},
    {"XC", "XC", "Capacitive Reactance (Ω)"},
    {"Z", "Z", "Total impedance (Ω)"},
    {"G", "G", "Conductance (S)"},
    {"BL", "BL", "Inductive susceptance (S)"},
    {"BC", "BC", "Capacitive susceptance (S)"},
    {"Y", "Y", "Admittance (S)"},
    {"VR", "VR", "Voltage across resistor (V)"},
    {"VL", "VL", "Voltage across inductor (V)"},
    {"VC", "VC", "Voltage across capacitor (V)"},
    {"V", "V", "Total voltage (V)"},
    {"IR", "IR", "Current through resistor (A)"},
    {"IL", "IL", "Current through inductor (A)"},
    {"IC", "IC", "Current through capacitor (A)"},
    {"I", "I", "Total current (A)"},
    {"P", "θ", "Phase angle (º)"},
}};

struct KindInfo {
    std::string_view name;
    std::string_view pictureName;
    std::string_view menuCaption;
    bool resistor;
    bool inductor;
    bool capacitor;
};

constexpr PerKind<KindInfo> kKindInfo = {{{
    {"pure resistor", "R", "R circuits", true, false, false},
    {"pure inductor", "L", "L circuits", false, true, false},
    {"pure capacitor", "C", "C circuits", false, false, true},
    {"resistor-inductor", "RL", "RL circuits", true, true, false},
    {"resistor-capacitor", "RC", "RC circuits", true, false, true},
    {"series RLC", "RLC1", "Series RLC", true, true, true},
    {"parallel RLC", "RLC2", "Parallel RLC", true, true, true},
}}};

} // namespace

std::string_view QuantityName(Quantity q) {
    return kQuantityInfo[IndexOf(q)].name;
}
std::string_view QuantityCaption(Quantity q) {
    return kQuantityInfo[IndexOf(q)].caption;
}
std::string_view QuantityHint(Quantity q) {
    return kQuantityInfo[IndexOf(q)].hint;
}

bool KindFromNumber(int number, CircuitKind& kind) {
    if (number < 1 || number > static_cast<int>(kKindCount)) {
        return false;
    }
    kind = static_cast<CircuitKind>(number);
    return true;
}

bool AnyKindEnabled(const KindSet& kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [](bool enabled) { return enabled; });
}

std::string_view KindName(CircuitKind kind) {
    return kKindInfo[kind].name;
}
std::string_view KindPictureName(CircuitKind kind) {
    return kKindInfo[kind].pictureName;
}
std::string_view KindMenuCaption(CircuitKind kind) {
    return kKindInfo[kind].menuCaption;
}

bool KindHasResistor(CircuitKind kind) {
    return kKindInfo[kind].resistor;
}
bool KindHasInductor(CircuitKind kind) {
    return kKindInfo[kind].inductor;
}
bool KindHasCapacitor(CircuitKind kind) {
    return kKindInfo[kind].capacitor;
}

bool KindHasQuantity(CircuitKind kind, Quantity q) {
    switch (q) {
    case Quantity::R:
    case Quantity::G:
    case Quantity::VR:
    case Quantity::IR:
        return KindHasResistor(kind);
    case Quantity::L:
    case Quantity::XL:
    case Quantity::BL:
    case Quantity::VL:
    case Quantity::IL:
        return KindHasInductor(kind);
    case Quantity::C:
    case Quantity::XC:
    case Quantity::BC:
    case Quantity::VC:
    case Quantity::IC:
        return KindHasCapacitor(kind);
    default:
        return true;
    }
}

PerQuantity<bool> KindQuantities(CircuitKind kind) {
    PerQuantity<bool> belongs;
    for (const Quantity q : kAllQuantities) {
        belongs[q] = KindHasQuantity(kind, q);
    }
    return belongs;
}

std::string_view PhaseItemText(PhaseRelation phase) {
    return kPhaseItems.at(static_cast<std::size_t>(phase));
}

} // namespace phasorama
