// SPDX-License-Identifier: MIT
// Windows-1252, the 8-bit character set of older history files and of the character map.
#pragma once

#include <cstdint>

// The Unicode code point of a byte: Latin-1, except that 0x80..0x9F hold the set's own
// characters (the euro sign, typographic quotes, ...). The five bytes the set leaves
// unassigned keep their C1 code points, as the system's own conversion does.
char32_t Windows1252ToUnicode(std::uint8_t byte);

// 0x81, 0x8D, 0x8F, 0x90 and 0x9D: no character of the set.
bool IsUnassignedInWindows1252(std::uint8_t byte);
