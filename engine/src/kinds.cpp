// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/kinds.h"

namespace phasorama {

// Answers what belongs to a circuit kind from its row in the table of kinds. IsAsked rests on
// KindHasQuantity, and that on KindHasComponent, so a row's component flags help decide which
// boxes the student must fill.
bool KindFromNumber(int number, CircuitKind& kind) {
    if (number < 1 || number > static_cast<int>(kKindCount)) {
        return false;
    }
    // Numbers start at 1, so 1 reads row 0; a refused number leaves kind unchanged.
    kind = kKinds[static_cast<std::size_t>(number - 1)].kind;
    return true;
}

bool AnyKindEnabled(const KindSet& kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [](bool enabled) { return enabled; });
}

std::string_view KindName(CircuitKind kind) {
    return KindInfoOf(kind).name;
}
std::string_view KindPictureName(CircuitKind kind) {
    return KindInfoOf(kind).pictureName;
}

bool KindHasComponent(CircuitKind kind, Component component) {
    return KindInfoOf(kind).components[component];
}

bool KindHasQuantity(CircuitKind kind, Quantity q) {
    const std::optional<Component> component = ComponentOf(q);
    // A quantity tied to no component belongs to every kind.
    return !component || KindHasComponent(kind, *component);
}

PerQuantity<bool> KindQuantities(CircuitKind kind) {
    PerQuantity<bool> belongs;
    for (const Quantity q : kAllQuantities) {
        belongs[q] = KindHasQuantity(kind, q);
    }
    return belongs;
}

bool IsAsked(const Exercise& exercise, Quantity q) {
    return KindHasQuantity(exercise.kind, q) && !exercise.given[q];
}

} // namespace phasorama
