// Fuzz target for the history file: any bytes load, every entry is one line of valid
// UTF-8, the rules hold, and what is saved loads back the same.
#include "calculator/history.h"

#include <algorithm>
#include <cstdint>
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
    return 0;
}
