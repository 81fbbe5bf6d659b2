// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window shows in English, character for character: the expectations the window tests
// hold the layout and the window's texts to, and the names the help texts are read with.
#pragma once

#include "phasorama/kinds.h"
#include "phasorama/model.h"
#include "phasorama/session.h"

#include <array>
#include <string>
#include <string_view>

namespace phasorama::testing {

// The captions and hints the layout must show, from the quantity table.
inline constexpr PerQuantity<std::string_view> kQuantityCaptions = [] {
    PerQuantity<std::string_view> captions;
    for (const QuantityInfo& row : kQuantities) {
        captions[row.quantity] = row.caption;
    }
    return captions;
}();

inline constexpr PerQuantity<std::string_view> kQuantityHints = [] {
    PerQuantity<std::string_view> hints;
    for (const QuantityInfo& row : kQuantities) {
        hints[row.quantity] = row.hint;
    }
    return hints;
}();

// What a screen reader reads for each box: the hint with its unit as a word,
// "Resistance (ohms)".
inline const PerQuantity<std::string> kQuantityDescriptions = [] {
    PerQuantity<std::string> descriptions;
    for (const QuantityInfo& row : kQuantities) {
        const std::string_view meaning = row.hint.substr(0, row.hint.rfind(" ("));
        descriptions[row.quantity] =
            std::string(meaning) + " (" + std::string(row.unit.words) + ")";
    }
    return descriptions;
}();

// Indexed by the PhaseRelation's value, which is also the item's index.
inline constexpr std::array<std::string_view, 3> kPhaseItems = {"in phase", "leads", "lags"};

// A kind without its caption here gets an empty one, which no menu item matches.
inline constexpr PerKind<std::string_view> kKindMenuCaptions = {{
    "R circuits",
    "L circuits",
    "C circuits",
    "RL circuits",
    "RC circuits",
    "Series RLC",
    "Parallel RLC",
}};

// The menu items with a standard key: the item, its command as the help names it, and the key
// as the English menus show it beside the item.
struct MenuKey {
    std::string_view item;
    std::string_view command;
    std::string_view key;
};
inline constexpr std::array<MenuKey, 5> kMenuKeys = {{
    {"mTestNew", "Test > New", "Ctrl+N"},
    {"mTestRepeat", "Test > Read exercise aloud", "F2"},
    {"mTestExit", "Test > Exit", "Ctrl+Q"},
    {"mOptionsView", "Options > View results", "Ctrl+R"},
    {"mHelpProgram", "Help > Program help", "F1"},
}};

// The keys that open the menus Test, Circuits, Options and Help, from their underlined letters.
inline constexpr std::array<std::string_view, 4> kMenuOpeningKeys = {"Alt+T", "Alt+C", "Alt+O",
                                                                     "Alt+H"};

inline constexpr std::array<std::string_view, kStepCount> kStepCaptions = {"Start", "Check", "View",
                                                                           "Next"};

constexpr std::string_view StepCaption(Step step) {
    return kStepCaptions[static_cast<std::size_t>(step)];
}

constexpr std::string_view PhaseItem(PhaseRelation phase) {
    return kPhaseItems[static_cast<std::size_t>(phase)];
}

// The exercise's heading.
inline std::string Heading(CircuitKind kind) {
    return "Phasorama: " + std::string(KindName(kind)) + " circuit.";
}

} // namespace phasorama::testing
