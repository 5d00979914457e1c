// SPDX-License-Identifier: MIT
// A target that links the engine alone includes a window header: it must not build.
#include "calculator/ui/mathcalc.h"
