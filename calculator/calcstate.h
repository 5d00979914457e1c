// SPDX-License-Identifier: MIT
// The calculator's state that carries rules, apart from its window: the history list, the
// texts of the last evaluation with its error flag and position, and the commit step.
#pragma once

#include "calculator/driver.h"
#include "calculator/history.h"
#include "calculator/regional.h"

#include <cstddef>
#include <optional>
#include <string>

class TVexaParser;

// What the commit step leaves: nothing after a failed evaluation, otherwise the text for
// the expression box and how the history changed.
struct TCommit {
    bool Done = false;
    std::string Expression;
    THistoryChange History;
};

class TCalcState {
public:
    // Evaluates the typed text and keeps the texts the boxes show. A floating-point
    // failure is kept as an expression error is (FailureResults) and then passes out, for
    // the window to report.
    const TResultTexts& Recalculate(const std::string& typed, TVexaParser& parser, TResultFormat format,
        int customBase, const TRegionalSettings& regional);
    const TResultTexts& Results() const { return FResults; }
    // The 1-based character of the typed text where the failed evaluation stopped; none
    // after a success, or when the radix rewriting moved characters so that the engine's
    // index no longer points into what the user typed.
    std::optional<int> ErrorPosition() const { return FErrorPosition; }

    // The commit step, given the typed text and the text the result box holds now (the user
    // may have edited it): after a failed evaluation nothing; otherwise the typed text joins
    // the history and the result becomes the expression: written in the expression language
    // while the box still shows it, else the user's text with the prefix that reads it back
    // in its base (Bin, Oct, Hex). A format below 0 means no selection: no prefix.
    TCommit Commit(const std::string& typed, const std::string& result, int format, std::size_t capacity);

    // Oldest first.
    const THistory& History() const { return FHistory; }
    void SetHistory(THistory history) { FHistory = std::move(history); }
    // Counts an added entry as not yet saved, for the merging save.
    THistoryChange AddToHistory(const std::string& text, std::size_t capacity);
    // What this copy last read from or wrote to the history file, so that a save keeps
    // what another running copy added.
    THistorySync& HistorySync() { return FHistorySync; }
    // ::SaveHistory on the list; *listChanged tells whether it took entries of another copy.
    bool SaveHistory(const std::string& fileName, std::size_t capacity, bool* listChanged)
    {
        return ::SaveHistory(FHistory, FHistorySync, fileName, capacity, listChanged);
    }

private:
    THistory FHistory;
    THistorySync FHistorySync;
    TResultTexts FResults;
    std::optional<int> FErrorPosition;
};
