// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phasor diagram in words, for a student who cannot see it: each phasor drawn with its
// value and angle, which set is the student's and which is right, θ with the relation it
// means, and what is left out and why. A screen reader reads it when the diagram has the focus.
#pragma once

#include "phasorama/numbers.h"
#include "phasorama/phasor_scene.h"

#include <QString>

namespace phasorama {

QString DescribePhasors(const PhasorScene& scene, const NumberFormat& format);

} // namespace phasorama
