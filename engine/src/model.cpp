// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasorama/model.h"

namespace phasorama {

namespace {

constexpr std::array<std::string_view, kQuantityCount> kQuantityNames = {
    "VS", "F", "T",  "R",  "L",  "C", "XL", "XC", "Z",  "G", "BL",
    "BC", "Y", "VR", "VL", "VC", "V", "IR", "IL", "IC", "I", "P",
};

} // namespace

std::string_view QuantityName(Quantity q) {
    return kQuantityNames[IndexOf(q)];
}

} // namespace phasorama
