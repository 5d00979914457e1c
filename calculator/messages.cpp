// SPDX-License-Identifier: MIT
// Messages for the error codes of the engine, indexed by code.
#include "calculator/messages.h"

#include "engine/vexaparser.h"

#include <array>

namespace {

const std::string GeneralMessage = "Error in expression";

// Empty where a code has no message of its own (0, peBadNumber, peTableFull, 13).
const std::array<std::string, 17> Messages = {
    "",
    "",
    "Undefinite function or parameter",
    "Need \")\" or \"(\"",
    "Must be whole number",
    "TAN((2n+1)*PI/2) is infinity",
    "Empty expression",
    "Argument LN(x) or LOG(x) must be > 0",
    "Argument SQRT(x) must be >= 0",
    "Division by 0",
    "",
    "Overflow or Underflow",
    "Illegal char in function name",
    "",
    "Must be boolean expression",
    "Invalid function parameters",
    "Expression nested too deeply",
};
static_assert(peTooDeep + 1 == std::tuple_size_v<decltype(Messages)>, "a message slot for every code");

} // namespace

const std::string& ErrorMessage(std::int32_t code)
{
    if (code < 0 || std::size_t(code) >= Messages.size() || Messages[std::size_t(code)].empty())
        return GeneralMessage;
    return Messages[std::size_t(code)];
}
