#pragma once

#include "phasorama/checking.h"
#include "phasorama/generation.h"
#include "phasorama/model.h"
#include "phasorama/numbers.h"
#include "phasorama/random.h"
#include "phasorama/solvers.h"
#include "phasorama/test_cycle.h"
