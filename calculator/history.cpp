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
    std::string text;
    for (const auto& entry : history) {
        // The box never lets a line break in; this keeps the file one entry per line
        // even if a caller did.
        for (const char c : entry)
            text += c == '\r' || c == '\n' ? ' ' : c;
        text += "\r\n";
    }
    return text;
}

THistory AddedSince(const THistory& seen, const THistory& now)
{
    for (std::size_t kept = std::min(seen.size(), now.size()); kept > 0; --kept) {
        if (std::equal(seen.end() - static_cast<std::ptrdiff_t>(kept), seen.end(), now.begin()))
            return THistory(now.begin() + static_cast<std::ptrdiff_t>(kept), now.end());
    }
    return now;
}

THistory MergeHistory(
    const THistory& list, const THistorySync& sync, const THistory& onDisk, std::size_t capacity)
{
    const std::size_t unsaved = std::min(sync.Unsaved, list.size());
    const auto ownStart = list.end() - static_cast<std::ptrdiff_t>(unsaved);
    // A capacity lowered during the run shortens the list only at the next start, as it
    // does where no other copy writes.
    const std::size_t limit = std::max(capacity, list.size());
    THistory merged(list.begin(), ownStart);
    for (const auto& entry : AddedSince(sync.Seen, onDisk))
        AddToHistory(merged, entry, limit);
    for (auto entry = ownStart; entry != list.end(); ++entry)
        AddToHistory(merged, *entry, limit);
    return merged;
}

namespace {

// The file's entries; nullopt when something stands there that cannot be read, an empty
// list when nothing does.
std::optional<THistory> ReadHistoryFile(const std::string& fileName, std::size_t capacity)
{
    // One byte more than the cap tells whether the cap fell on a line start.
    bool cut = false;
    const auto bytes = ReadRegularFileTail(fileName, MaxHistoryFileBytes + 1, &cut);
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
    auto entries = ReadHistoryFile(fileName, capacity);
    if (!entries)
        return false;
    history = std::move(*entries);
    sync = { history, 0 };
    return true;
}

bool SaveHistory(THistory& history, THistorySync& sync, const std::string& fileName, std::size_t capacity)
{
    // The per-user directory may not exist yet when no settings were saved this run.
    const auto slash = fileName.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !EnsureDirectory(fileName.substr(0, slash)))
        return false;
    // Read with the list's own length as the capacity, so that a capacity lowered during
    // the run shortens the list only at the next start, as it does without another copy.
    const auto onDisk = ReadHistoryFile(fileName, std::max(capacity, history.size()));
    if (!onDisk)
        return false;
    THistory merged = MergeHistory(history, sync, *onDisk, capacity);
    if (!WriteFileAtomically(fileName, FormatHistory(merged)))
        return false;
    history = merged;
    sync = { std::move(merged), 0 };
    return true;
}
