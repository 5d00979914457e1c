// SPDX-License-Identifier: MIT
// A bare recursive-descent evaluator: the cost floor the engine is measured against.
#pragma once

#include <string_view>

// The expression language read plainly in long double: no Real48 rounding, no range tests,
// no error codes (a malformed text yields whatever was read up to the fault).
long double FloorEvaluate(std::string_view text);
