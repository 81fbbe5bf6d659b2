// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "phasorama/checking.h"
#include "phasorama/data_files.h"
#include "phasorama/exercise_code.h"
#include "phasorama/explanation.h"
#include "phasorama/formulas.h"
#include "phasorama/generation.h"
#include "phasorama/kinds.h"
#include "phasorama/mistakes.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"
#include "phasorama/phasor_scene.h"
#include "phasorama/phasors.h"
#include "phasorama/practice.h"
#include "phasorama/random.h"
#include "phasorama/report.h"
#include "phasorama/score.h"
#include "phasorama/session.h"
#include "phasorama/solvers.h"
#include "phasorama/statistics.h"
#include "phasorama/working.h"
