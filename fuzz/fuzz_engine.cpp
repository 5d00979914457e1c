// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as an expression through the evaluator's one-shot path.
#include "engine/matherror.h"
#include "engine/vexaparser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TVexaParser parser;
    const std::string text(reinterpret_cast<const char*>(data), size);
    parser.SetActive(false);
    parser.SetExpression(text);
    const Real48 before = parser.Value();
    try {
        parser.SetActive(true);
    } catch (const EMathError&) {
        // A floating-point failure leaves the evaluator inactive with code 0 and Value untouched.
        if (parser.Active() || parser.ErrorCode() != peNone || !(parser.Value() == before))
            std::abort();
        return 0;
    }
    const Real48 value = parser.Value();
    if (parser.Active() == (parser.ErrorCode() != peNone))
        std::abort();
    // A failed evaluation leaves exactly zero; a zero exponent byte means all bytes zero.
    if ((parser.ErrorCode() != peNone || value.Bytes[0] == 0) && !(value == Real48 {}))
        std::abort();
    if (parser.ErrorCode() > peTooDeep)
        std::abort();
    // The scanner never passes the NUL after the text.
    if (ParserPosition() < 0 || static_cast<std::size_t>(ParserPosition()) > size + 1)
        std::abort();
    return 0;
}
