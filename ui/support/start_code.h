// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code of a run's first test, for the window and the worksheet alike.
#pragma once

#include "phasorama/exercise_code.h"

namespace phasorama {

// A short code with every kind enabled, seeded from the milliseconds since the system started,
// so that each run begins with another test and that test has a code of six characters too.
ExerciseCode StartCode();

} // namespace phasorama
