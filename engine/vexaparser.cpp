// SPDX-License-Identifier: MIT
// The evaluator object: the Active switch around EvaluateExpression, and the information hook.
#include "engine/vexaparser.h"

#include "engine/builtins.h"
#include "engine/functiontable.h"

namespace {

// Room for the 25 built-ins and more; the table never fills.
constexpr std::int32_t FunctionTableCapacity = 80;

TInfoMessageHook GInfoHook;

} // namespace

void SetInfoMessageHook(TInfoMessageHook hook)
{
    GInfoHook = std::move(hook);
}

TVexaParser::TVexaParser()
{
    InitFunctionTable(FunctionTableCapacity);
    RegisterBuiltins();
}

void TVexaParser::SetActive(bool state)
{
    if (state == FActive)
        return; // writing true again does not evaluate again
    if (FActive) {
        FActive = false;
        return;
    }
    FErrorCode = peNone;
    // A floating-point failure leaves from here with ErrorCode 0, Value untouched, inactive.
    FValue = EvaluateExpression(FExpression);
    if (FOnCalculate)
        FOnCalculate(*this);
    if (ParserError() != peNone) {
        FErrorCode = ParserError();
        FValue = {};
    } else {
        FActive = true;
    }
}

void TVexaParser::SetExpression(const std::string& text)
{
    if (FActive) {
        if (GInfoHook)
            GInfoHook("Set Active property to False");
        return;
    }
    FExpression = text;
}
