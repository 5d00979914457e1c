// Placeholder until the driver lands.
#include "calculator/driver.h"

TRegionalSettings TRegionalSettings::Us() { return {}; }
TRegionalSettings TRegionalSettings::System() { return {}; }

TResultTexts CalculateResults(const std::string& text, TVexaParser&, TResultFormat, int, const TRegionalSettings&)
{
    TResultTexts texts;
    texts.IsEmpty = text.empty();
    return texts;
}
