// SPDX-License-Identifier: MIT
// A target that links the engine includes the engine's header: it builds.
#include "engine/real48.h"

auto LayerProbeOwn()
{
    return MaxReal48;
}
