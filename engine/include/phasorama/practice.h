// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice that follows the student: the kinds drawn more often where the student's boxes were
// more often wrong, while every chosen kind keeps a fixed part of the draws.
#pragma once

#include "phasorama/kinds.h"
#include "phasorama/random.h"
#include "phasorama/statistics.h"

#include <optional>

namespace phasorama {

// The student's boxes of one kind over their history: how many were asked and how many wrong.
struct BoxHistory {
    int asked = 0;
    int wrong = 0;
    friend bool operator==(const BoxHistory&, const BoxHistory&) = default;
};

using KindHistory = PerKind<BoxHistory>;

// The boxes of each kind in the questions of one test, the phase list among them.
KindHistory KindHistoryOf(const TestStatistics& statistics);

// Half of the draws go evenly to the chosen kinds, so that none is ever starved: each keeps at
// least half of its even chance.
inline constexpr double kEvenPart = 0.5;

// The chance of each kind, summing to 1 over the enabled ones and 0 for the others. The other
// half of the draws goes to the enabled kinds in proportion to the share of wrong boxes in their
// history; a kind never practised counts as half wrong, so that it is tried. Where no enabled
// kind has a wrong box, the chances are even.
PerKind<double> WeakSpotChances(const KindHistory& history, const KindSet& enabled);

// A kind drawn by those chances; the chances must give some kind more than 0.
CircuitKind DrawKindByChance(RandomSource& random, const PerKind<double>& chances);

// Why a kind was drawn, for the student to read: its chance, the even chance it would have had,
// and the share of wrong boxes behind it (none for a kind never practised).
struct KindDrawReason {
    CircuitKind kind = CircuitKind::PureResistor;
    double chance = 0.0;
    double evenChance = 0.0;
    std::optional<double> wrongShare;
};

} // namespace phasorama
