// The expression history rules and its file format.
#include "calculator/history.h"

#include "platform/core/codepage.h"
#include "platform/core/safefile.h"

#include <cstdint>

namespace {

// Far above anything the program writes itself (255 entries of a full 32767-character box,
// three bytes a character, are 25 MB), yet a stray huge file cannot exhaust memory.
constexpr std::size_t MaxHistoryFileBytes = 64u << 20;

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

bool LoadHistory(THistory& history, const std::string& fileName, std::size_t capacity)
{
    const auto bytes = ReadRegularFile(fileName, MaxHistoryFileBytes);
    if (!bytes)
        return false;
    history = ParseHistory(*bytes, capacity);
    return true;
}

bool SaveHistory(const THistory& history, const std::string& fileName)
{
    // The per-user directory may not exist yet when no settings were saved this run.
    const auto slash = fileName.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !EnsureDirectory(fileName.substr(0, slash)))
        return false;
    return WriteFileAtomically(fileName, FormatHistory(history));
}
