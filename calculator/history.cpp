// SPDX-License-Identifier: MIT
// The expression history rules and its file format.
#include "calculator/history.h"

#include "platform/core/codepage.h"
#include "platform/core/safefile.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
            || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

} // namespace

THistoryChange AddToHistory(THistory& history, const std::string& text, std::size_t capacity)
{
    THistoryChange change;
    // An empty list counts as ending with the empty text.
    change.Appended = history.empty() ? !text.empty() : text != history.back();
    if (change.Appended)
        history.push_back(text);
    change.DroppedOldest = history.size() > capacity;
    if (change.DroppedOldest)
        history.erase(history.begin());
    return change;
}

std::string DecodeHistoryLine(std::string_view line)
{
    if (IsValidUtf8(line))
        return std::string(line);
    std::string out;
    out.reserve(line.size() * 2);
    for (const char c : line) {
        const auto byte = static_cast<std::uint8_t>(c);
        AppendUtf8(out, Windows1252ToUnicode(byte));
    }
    return out;
}

THistory ParseHistory(std::string_view bytes, std::size_t capacity)
{
    THistory history;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        AddToHistory(history, DecodeHistoryLine(bytes.substr(start, end - start)), capacity);
        start = end;
        if (start < bytes.size() && bytes[start++] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return history;
}

THistory ParseHistoryTail(std::string_view bytes, std::size_t capacity)
{
    const auto end = bytes.find_first_of("\r\n");
    const bool crlf = end != std::string_view::npos && bytes.compare(end, 2, "\r\n") == 0;
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + (crlf ? 2 : 1));
    return ParseHistory(bytes, capacity);
}

std::string FormatHistory(const THistory& history)
{
    std::size_t length = 0;
    for (const auto& entry : history)
        length += entry.size() + 2;
    std::string text;
    text.reserve(length);
    for (const auto& entry : history) {
        const std::size_t start = text.size();
        text += entry;
        // The box never lets a line break in; this keeps the file one entry per line
        // even if a caller did. (Two searches for one character each are far quicker
        // than one for either.)
        if (entry.find('\r') != std::string::npos || entry.find('\n') != std::string::npos)
            std::replace_if(
                text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                [](char c) { return c == '\r' || c == '\n'; }, ' ');
        text += "\r\n";
    }
    return text;
}

namespace {

// An entry as the file gives it back once written: one line, valid UTF-8.
std::string AsWritten(const std::string& entry)
{
    std::string line = entry;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return DecodeHistoryLine(line);
}

// The file's text of entries that hold no line break, as every merged one does.
std::string JoinLines(const THistory& history)
{
    std::size_t length = 0;
    for (const auto& entry : history)
        length += entry.size() + 2;
    std::string text;
    text.reserve(length);
    for (const auto& entry : history)
        text.append(entry).append("\r\n");
    return text;
}

// Adds this copy's unsaved entries to the base, as the file will give them back.
void AddUnsaved(THistory& base, const THistory& list, std::size_t unsaved, std::size_t capacity)
{
    for (auto entry = list.end() - static_cast<std::ptrdiff_t>(std::min(unsaved, list.size()));
         entry != list.end(); ++entry)
        AddToHistory(base, AsWritten(*entry), capacity);
}

// The entries a read of text written from list gives: the list but for an empty first
// entry, which reading skips as it skips a repeat (an empty list counts as ending with it).
void DropLeadingEmpty(THistory& list)
{
    if (!list.empty() && list.front().empty())
        list.erase(list.begin());
}

} // namespace

THistory MergeHistory(
    const THistory& list, const THistorySync& sync, const THistory& onDisk, std::size_t capacity)
{
    THistory merged = onDisk;
    AddUnsaved(merged, list, sync.Unsaved, capacity);
    return merged;
}

namespace {

// The file's entries; nullopt when something stands there that cannot be read, an empty
// list when nothing does.
std::optional<THistory> ReadHistoryFile(const std::string& fileName, std::size_t capacity, TFileStamp* stamp)
{
    // One byte more than the cap tells whether the cap fell on a line start.
    bool cut = false;
    const auto bytes = ReadRegularFileTail(fileName, MaxHistoryFileBytes + 1, &cut, stamp);
    if (!bytes)
        return FileIsMissing(fileName) ? std::optional(THistory()) : std::nullopt;
    // Only the newest entries are kept anyway, so of a larger file the end is read.
    return cut ? ParseHistoryTail(*bytes, capacity) : ParseHistory(*bytes, capacity);
}

} // namespace

bool LoadHistory(THistory& history, THistorySync& sync, const std::string& fileName, std::size_t capacity)
{
    if (FileIsMissing(fileName))
        return false;
    TFileStamp stamp;
    auto entries = ReadHistoryFile(fileName, capacity, &stamp);
    if (!entries)
        return false;
    history = std::move(*entries);
    // A file cut to the capacity is not what a read with a larger one would give.
    const bool whole = history.size() < capacity;
    sync = { history, 0, whole ? std::optional(stamp) : std::nullopt };
    return true;
}

bool SaveHistory(THistory& history, THistorySync& sync, const std::string& fileName, std::size_t capacity,
    bool* listChanged)
{
    std::optional<TFileLock> lock;
    lock.emplace(fileName);
    // The per-user directory may not exist yet when no settings were saved this run; the
    // lock file cannot be made then.
    const auto slash = fileName.find_last_of('/');
    if (!lock->Held() && slash != std::string::npos && slash > 0
        && FileIsMissing(fileName.substr(0, slash))) {
        if (!EnsureDirectory(fileName.substr(0, slash)))
            return false;
        lock.emplace(fileName);
    }
    if (!lock->Held())
        return false;
    // Read with the list's own length as the capacity, so that a capacity lowered during
    // the run shortens the list only at the next start, as it does without another copy.
    const std::size_t readCapacity = std::max(capacity, history.size());
    THistory merged;
    if (sync.Stamp && sync.Seen.size() <= readCapacity && RegularFileStamp(fileName) == sync.Stamp) {
        // The file is the one this copy wrote or read last: its entries are known. Taken
        // over rather than copied; a failed write below forgets the stamp instead.
        merged = std::move(sync.Seen);
        sync.Stamp.reset();
    } else {
        auto onDisk = ReadHistoryFile(fileName, readCapacity, nullptr);
        if (!onDisk)
            return false;
        merged = std::move(*onDisk);
    }
    AddUnsaved(merged, history, sync.Unsaved, capacity);
    TFileStamp written;
    if (!WriteFileAtomically(fileName, JoinLines(merged), &written)) {
        sync.Stamp.reset();
        return false;
    }
    const bool changed = merged != history;
    if (changed)
        history = merged;
    if (listChanged != nullptr)
        *listChanged = changed;
    DropLeadingEmpty(merged);
    sync = { std::move(merged), 0, written };
    return true;
}
