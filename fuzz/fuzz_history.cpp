// SPDX-License-Identifier: MIT
// Fuzz target for the history file: any bytes load, every entry is one line of valid
// UTF-8, the rules hold, what is saved loads back the same, the end of a file reads as the
// end of its entries, a merge keeps the file's entries and adds this copy's commits, and the
// locked save on a real file writes that merge, whether it reads the file again or not.
#include "calculator/history.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <cstdlib>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <process.h>
#endif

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

void WriteBack(const std::string& file, const std::string& bytes)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    Check(out != nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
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

// The list splits into what this copy saw and what it committed since; the file now holds
// the entries of the bytes, whatever another copy or a person made of it.
void CheckMerge(
    const THistory& history, const THistory& onDisk, const std::uint8_t* cuts, std::size_t capacity)
{
    const std::size_t seenEnd = std::min<std::size_t>(cuts[0], history.size());
    const auto begin = history.begin();
    const THistory seen(begin, begin + static_cast<std::ptrdiff_t>(seenEnd));
    THistory list = seen;
    THistorySync sync { seen, 0, std::nullopt };
    for (auto entry = begin + static_cast<std::ptrdiff_t>(seenEnd); entry != history.end(); ++entry)
        sync.Unsaved += AddToHistory(list, *entry, capacity).Appended ? 1 : 0;

    const THistory merged = MergeHistory(list, sync, onDisk, capacity);
    const std::size_t own = std::min(sync.Unsaved, list.size());
    Check(merged.size() <= std::max(capacity, onDisk.size()));
    // This copy's own commits come last; the first may have met an equal entry of the file's.
    const std::size_t last = std::min(own, merged.size());
    if (last > 1)
        Check(EndsWith(merged, list.end() - static_cast<std::ptrdiff_t>(last) + 1, list.end()));
    // Nothing of the file is lost that the capacity leaves room for.
    if (capacity >= onDisk.size() + own)
        Check(merged.size() + 1 >= onDisk.size() + own);
}

// The save itself, under its lock, on a real file: the file ends up holding the merge of
// what it held with the unsaved entries, and a second copy's save right after (the file it
// knows unchanged, read or not) adds its own entries to that.
void CheckLockedSave(std::string_view bytes, const THistory& committed, std::size_t capacity)
{
    // In memory where there is such a file system: every run syncs three writes. Removed
    // with its files when the process ends.
    struct TScratch {
        std::string Path;
        TScratch()
        {
#ifdef _WIN32
            std::error_code error;
            const std::string base = std::filesystem::temp_directory_path(error).generic_string();
            const std::string path = base + "fuzz_history." + std::to_string(::_getpid());
            if (!error && std::filesystem::create_directory(path, error))
                Path = path;
#else
            for (const char* base : { "/dev/shm", "/tmp" }) {
                std::string pattern = std::string(base) + "/fuzz_history.XXXXXX";
                if (::mkdtemp(pattern.data()) != nullptr) {
                    Path = pattern;
                    return;
                }
            }
#endif
        }
        ~TScratch()
        {
            std::error_code ignored;
            if (!Path.empty())
                std::filesystem::remove_all(Path, ignored);
        }
    };
    static const TScratch scratch;
    if (scratch.Path.empty())
        return;
    const std::string file = scratch.Path + "/vexa_calc.hst";
    WriteBack(file, std::string(bytes));
    THistory a;
    THistorySync syncA;
    Check(LoadHistory(a, syncA, file, std::max<std::size_t>(capacity, 1)));
    for (const auto& entry : committed)
        syncA.Unsaved += AddToHistory(a, entry, capacity).Appended ? 1 : 0;
    const THistory expected
        = MergeHistory(a, syncA, ParseHistory(bytes, std::max(capacity, a.size())), capacity);
    Check(SaveHistory(a, syncA, file, capacity));
    Check(a == expected);
    THistory readBack;
    THistorySync syncRead;
    LoadHistory(readBack, syncRead, file, SIZE_MAX);
    Check(readBack == syncA.Seen);

    // Again, from the same copy (the file it wrote is unchanged, so it is not read) and from
    // a copy that reads it: the same file.
    THistory b = readBack;
    THistorySync syncB { readBack, 0, std::nullopt };
    AddToHistory(a, "1+1", capacity);
    syncA.Unsaved = 1;
    AddToHistory(b, "1+1", capacity);
    syncB.Unsaved = 1;
    Check(SaveHistory(a, syncA, file, capacity));
    const THistory fast = syncA.Seen;
    WriteBack(file, FormatHistory(readBack));
    Check(SaveHistory(b, syncB, file, capacity));
    Check(fast == syncB.Seen);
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
    if (size > 4) {
        const THistory entries = ParseHistory(bytes.substr(3), SIZE_MAX);
        const std::size_t split = std::min<std::size_t>(data[2], entries.size());
        const THistory onDisk(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(split));
        const THistory committed(entries.begin() + static_cast<std::ptrdiff_t>(split), entries.end());
        CheckMerge(entries, onDisk, data + 1, capacity);
        CheckLockedSave(FormatHistory(onDisk), committed, capacity);
    }
    return 0;
}
