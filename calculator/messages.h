// SPDX-License-Identifier: MIT
// The one table from an evaluation's error code to the text the user reads.
#pragma once

#include <cstdint>
#include <string>

// "Error in expression" for every code without a message of its own.
const std::string& ErrorMessage(std::int32_t code);
