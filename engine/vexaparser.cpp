// Placeholder until the scanner and grammar land: every text is empty.
#include "engine/vexaparser.h"

namespace {
std::uint8_t GParserError = peNone;
TInfoMessageHook GInfoHook;
} // namespace

std::uint8_t ParserError() { return GParserError; }
std::int32_t ParserPosition() { return 0; }
Real48 EvaluateExpression(const std::string&)
{
    GParserError = peEmpty;
    return {};
}
void SetInfoMessageHook(TInfoMessageHook hook) { GInfoHook = std::move(hook); }

TVexaParser::TVexaParser() = default;

void TVexaParser::SetActive(bool state)
{
    if (state == FActive)
        return;
    if (FActive) {
        FActive = false;
        return;
    }
    FErrorCode = peNone;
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
