// SPDX-License-Identifier: MIT
// Fuzz target for the history file: any bytes load, every entry is one line of valid
// UTF-8, the rules hold, what is saved loads back the same, the end of a file reads as the
// end of its entries, and a merge of two copies' lists loses nothing it should keep.
#include "calculator/history.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// DecodeHistoryLine keeps valid UTF-8 unchanged, so a decoded entry must decode to itself.
bool IsUtf8(const std::string& text)
{
    return DecodeHistoryLine(text) == text;
}

bool EndsWith(const THistory& whole, THistory::const_iterator begin, THistory::const_iterator end)
{
    const auto length = static_cast<std::size_t>(end - begin);
    return length <= whole.size()
        && std::equal(begin, end, whole.end() - static_cast<std::ptrdiff_t>(length));
}

// Reading from any byte on drops the line it falls into; the rest are the file's newest
// entries, but for the first, which the whole file may have skipped as a repeat.
void CheckTail(std::string_view bytes, std::size_t from)
{
    const THistory whole = ParseHistory(bytes, SIZE_MAX);
    const THistory tail = ParseHistoryTail(bytes.substr(from), SIZE_MAX);
    if (!tail.empty())
        Check(EndsWith(whole, tail.begin() + 1, tail.end()));
}

// The list splits into what this copy saw, what another copy added and what this copy
// committed since; the other copy may have dropped some of its oldest.
void CheckMerge(const THistory& history, const std::uint8_t* cuts, std::size_t capacity)
{
    const std::size_t seenEnd = std::min<std::size_t>(cuts[0], history.size());
    const std::size_t otherEnd = std::min<std::size_t>(seenEnd + cuts[1], history.size());
    const std::size_t dropped = std::min<std::size_t>(cuts[2], seenEnd);
    const auto begin = history.begin();
    const THistory seen(begin, begin + static_cast<std::ptrdiff_t>(seenEnd));
    THistory onDisk(
        begin + static_cast<std::ptrdiff_t>(dropped), begin + static_cast<std::ptrdiff_t>(otherEnd));
    THistory list = seen;
    THistorySync sync { seen, 0 };
    for (auto entry = begin + static_cast<std::ptrdiff_t>(otherEnd); entry != history.end(); ++entry)
        sync.Unsaved += AddToHistory(list, *entry, capacity).Appended ? 1 : 0;

    // What is new is never taken from what this copy saw.
    const THistory added = AddedSince(seen, onDisk);
    Check(EndsWith(onDisk, added.begin(), added.end()));
    Check(added.size() <= otherEnd - seenEnd);
    Check(AddedSince(seen, seen).empty());

    const THistory merged = MergeHistory(list, sync, onDisk, capacity);
    Check(merged.size() <= std::max(capacity, list.size()));
    // This copy's own commits come last; the first may have met an equal entry of the other's.
    const std::size_t own = std::min(sync.Unsaved, list.size());
    if (own > 1)
        Check(EndsWith(merged, list.end() - static_cast<std::ptrdiff_t>(own) + 1, list.end()));
    // Nothing is lost that the capacity leaves room for, but for an entry equal to the one
    // before it where the three parts meet.
    const std::size_t base = list.size() - own;
    Check(merged.size() <= std::max(base + added.size() + own, list.size()));
    if (capacity >= base + added.size() + own)
        Check(merged.size() + 2 >= base + added.size() + own);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte is the capacity, as MaxHistorySize is one byte in the settings.
    const std::size_t capacity = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const THistory history = ParseHistory(bytes, capacity);
    Check(history.size() <= capacity);
    for (std::size_t i = 0; i < history.size(); ++i) {
        Check(history[i].find_first_of("\r\n") == std::string::npos);
        Check(IsUtf8(history[i]));
        // No entry equals the one before it, and the list never starts with an empty one
        // unless older entries were cut away by the capacity.
        if (i > 0)
            Check(history[i] != history[i - 1]);
    }

    const std::string saved = FormatHistory(history);
    Check(saved.size() >= 2 * history.size());
    if (history.empty() || !history.front().empty())
        Check(ParseHistory(saved, capacity) == history);

    THistory grown = history;
    AddToHistory(grown, "1+1", capacity);
    Check(grown.size() <= std::max<std::size_t>(history.size(), capacity));

    CheckTail(bytes, bytes.empty() ? 0 : data[0] % bytes.size());
    if (size > 4)
        CheckMerge(ParseHistory(bytes.substr(3), SIZE_MAX), data + 1, capacity);
    return 0;
}
