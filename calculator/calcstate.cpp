// SPDX-License-Identifier: MIT
// The rules behind the main window: evaluation results kept, the error position, the commit.
#include "calculator/calcstate.h"

#include "engine/matherror.h"
#include "engine/vexaparser.h"

namespace {

// The radix rewriting (whose output the evaluator holds as its expression) changes only the
// case of letters and may drop one trailing operator; anything else moved characters.
bool SameCharacters(const std::string& typed, const std::string& evaluated)
{
    if (evaluated.size() > typed.size() || typed.size() > evaluated.size() + 1)
        return false;
    for (std::size_t i = 0; i < evaluated.size(); ++i) {
        const char c = typed[i] >= 'a' && typed[i] <= 'z' ? char(typed[i] - 'a' + 'A') : typed[i];
        if (c != evaluated[i])
            return false;
    }
    return true;
}

} // namespace

const TResultTexts& TCalcState::Recalculate(const std::string& typed, TVexaParser& parser,
    TResultFormat format, int customBase, const TRegionalSettings& regional)
{
    FErrorPosition.reset();
    TResultTexts texts;
    try {
        texts = CalculateResults(typed, parser, format, customBase, regional);
    } catch (const EMathError& error) {
        // No box may go on showing the previous text's value as this one's.
        FResults = FailureResults(error.what());
        throw;
    }
    // Position 0 means the text was rejected before any scanning: no character to name.
    // A text with a NUL never reached the evaluator, whose position is then an older text's.
    if (texts.IsError && ParserPosition() > 0 && typed.find('\0') == std::string::npos
        && SameCharacters(typed, parser.Expression()))
        FErrorPosition = ParserPosition();
    FResults = std::move(texts);
    return FResults;
}

TCommit TCalcState::Commit(
    const std::string& typed, const std::string& result, int format, std::size_t capacity)
{
    TCommit commit;
    if (FResults.IsError)
        return commit;
    commit.Done = true;
    commit.History = AddToHistory(typed, capacity);
    if (result == FResults.Result) {
        commit.Expression = FResults.Commit;
        return commit;
    }
    // The user wrote into the result box: the text is taken with its base's prefix.
    commit.Expression = RadixPrefix(format);
    commit.Expression += result;
    return commit;
}

THistoryChange TCalcState::AddToHistory(const std::string& text, std::size_t capacity)
{
    const THistoryChange change = ::AddToHistory(FHistory, text, capacity);
    if (change.Appended)
        ++FHistorySync.Unsaved;
    return change;
}
