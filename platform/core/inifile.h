// SPDX-License-Identifier: MIT
// An INI profile held in memory as its lines: read a key's text, write a key, every other line kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A settings file larger than this is not a settings file; reading stops here so that a
// huge file costs a bounded time and memory.
constexpr std::size_t MaxIniFileSize = 1 << 20;

// Section and key names match without regard to (ASCII) case. A section is its first
// header "[name]" and the lines up to the next header; within it the first "key=value"
// line for a key counts. Lines whose first non-blank character is ';' or '#' are comments.
// Keys and values are taken without surrounding blanks.
// A whole number as a profile value holds it: longer than two characters and beginning with
// "0x" or "0X", the rest is hexadecimal; otherwise decimal after leading blanks with an
// optional sign, where a leading '$' marks hexadecimal. Decimal must fit a signed 32-bit
// number; hexadecimal may use all 32 bits (FFFFFFFF is -1). nullopt for anything else,
// an empty text included.
std::optional<std::int32_t> ParseInteger(std::string_view text);

class TIniFile {
public:
    TIniFile() = default;
    // Lines end in LF, CR LF or a lone CR; a UTF-8 byte-order mark at the start is kept but not read.
    explicit TIniFile(std::string_view text);

    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    // The key's value read by ParseInteger; defaultValue when missing or no such number.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    // Replaces the key's line where it stands, or adds the key after the last entry of its
    // section, or adds the section at the end. False (nothing changed) for a name or value
    // that would not read back the same: empty names, line breaks, '=' or ']' in names,
    // blanks around them.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The whole profile with CR LF after every line.
    std::string Text() const;
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(std::size_t header, std::string_view key) const;

    bool FByteOrderMark = false;
    std::vector<std::string> FLines;
};

enum TIniLoadState {
    lsRead, // the file was read whole
    lsMissing, // nothing stands at the name
    lsTooLarge, // only the whole lines within MaxIniFileSize were read
    lsUnreadable, // something stands there that is no readable regular file
};

struct TIniLoad {
    TIniFile Ini;
    TIniLoadState State = lsMissing;
    // The bytes read, when read whole: a save that would write them again need not.
    std::string Bytes;
};

// Reads a profile from disk; never fails, never blocks on a FIFO or device. A link is
// read only as the file layer's link rule allows, else the file counts as unreadable.
TIniLoad LoadIniFile(const std::string& fileName);
