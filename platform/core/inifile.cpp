// SPDX-License-Identifier: MIT
// The INI profile: parsing into lines, case-blind lookup, in-place writes, CR LF output, bounded loading.
#include "platform/core/inifile.h"

#include "platform/core/safefile.h"

#include <algorithm>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII only: a locale's case rules must not decide which key a file means.
bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The name of a section header line, or nullopt for any other line. "[name" without the
// closing bracket still opens a section, as a hand-edited file most likely means.
std::optional<std::string_view> HeaderName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    return Trim(line.substr(0, line.find(']')));
}

bool IsComment(std::string_view line)
{
    line = Trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

struct TEntry {
    std::string_view Key;
    std::string_view Value;
};

std::optional<TEntry> Entry(std::string_view line)
{
    if (HeaderName(line) || IsComment(line))
        return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return TEntry { Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)) };
}

// Whether a key or section name survives a write and a read unchanged.
bool IsStorableName(std::string_view name)
{
    return !name.empty() && Trim(name) == name && !HasLineBreak(name);
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    bool negative = false;
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else {
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        if (!text.empty() && text.front() == '$') {
            base = 16;
            text.remove_prefix(1);
        }
    }
    if (text.empty())
        return std::nullopt;
    // Decimal allows -2147483648 but not +2147483648; hexadecimal is a 32-bit pattern.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        const int digit = DigitValue(c);
        if (digit >= base)
            return std::nullopt;
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (magnitude > limit)
            return std::nullopt;
    }
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

TIniFile::TIniFile(std::string_view text)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        FByteOrderMark = true;
        text.remove_prefix(ByteOrderMark.size());
    }
    FLines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    // A line ends at LF, CR LF or a lone CR, as files from any system end them.
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        FLines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
}

std::optional<std::size_t> TIniFile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const auto name = HeaderName(FLines[i]);
        if (name && EqualNoCase(*name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniFile::FindKey(std::size_t header, std::string_view key) const
{
    for (std::size_t i = header + 1; i < FLines.size() && !HeaderName(FLines[i]); ++i) {
        const auto entry = Entry(FLines[i]);
        if (entry && EqualNoCase(entry->Key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> TIniFile::ReadString(std::string_view section, std::string_view key) const
{
    const auto header = FindSection(section);
    if (!header || key.empty())
        return std::nullopt;
    const auto line = FindKey(*header, key);
    if (!line)
        return std::nullopt;
    return std::string(Entry(FLines[*line])->Value);
}

std::int32_t TIniFile::ReadInteger(
    std::string_view section, std::string_view key, std::int32_t defaultValue) const
{
    const auto text = ReadString(section, key);
    return text ? ParseInteger(*text).value_or(defaultValue) : defaultValue;
}

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    if (!IsStorableName(section) || section.find(']') != std::string_view::npos)
        return false;
    if (!IsStorableName(key) || key.find('=') != std::string_view::npos || key.front() == '['
        || key.front() == ';' || key.front() == '#')
        return false;
    if (Trim(value) != value || HasLineBreak(value))
        return false;

    std::string line = std::string(key) + "=" + std::string(value);
    const auto header = FindSection(section);
    if (!header) {
        // A blank line between sections, as a person would leave it.
        if (!FLines.empty() && !Trim(FLines.back()).empty())
            FLines.emplace_back();
        std::string sectionLine = "[";
        sectionLine.append(section).append("]");
        FLines.push_back(std::move(sectionLine));
        FLines.push_back(std::move(line));
        return true;
    }
    if (const auto existing = FindKey(*header, key)) {
        FLines[*existing] = std::move(line);
        return true;
    }
    // After the section's last entry, so that blank lines and a comment heading the next
    // section stay between the two.
    std::size_t last = *header;
    for (std::size_t i = *header + 1; i < FLines.size() && !HeaderName(FLines[i]); ++i) {
        if (!Trim(FLines[i]).empty() && !IsComment(FLines[i]))
            last = i;
    }
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(last + 1), std::move(line));
    return true;
}

std::string TIniFile::Text() const
{
    std::string text = FByteOrderMark ? std::string(ByteOrderMark) : std::string();
    for (const auto& line : FLines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

TIniLoad LoadIniFile(const std::string& fileName)
{
    auto bytes = ReadRegularFile(fileName, MaxIniFileSize + 1);
    if (!bytes)
        return { TIniFile(), FileIsMissing(fileName) ? lsMissing : lsUnreadable, {} };
    if (bytes->size() <= MaxIniFileSize) {
        TIniFile ini(*bytes);
        return { std::move(ini), lsRead, std::move(*bytes) };
    }
    // A line cut at the cap could read as another value ("300" cut to "30"): drop it.
    bytes->resize(MaxIniFileSize);
    const auto lastLineEnd = bytes->find_last_of("\r\n");
    bytes->resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
    return { TIniFile(*bytes), lsTooLarge, {} };
}
