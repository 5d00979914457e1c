// SPDX-License-Identifier: MIT
// The one table from an evaluation's error code to the text the user reads.
#pragma once

#include <cstdint>
#include <string>

// "Error in expression" for every code without a message of its own.
const std::string& ErrorMessage(std::int32_t code);

// For a text holding a NUL character, which no expression can (a history file may): it is
// not evaluated, in the window as on the command line.
constexpr const char* NulCharacterMessage = "NUL character in expression";
