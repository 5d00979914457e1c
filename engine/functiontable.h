// SPDX-License-Identifier: MIT
// The table of named functions and constants that the grammar looks identifiers up in.
#pragma once

#include "engine/extended.h"

#include <cstdint>
#include <memory>
#include <string_view>

enum TArgKind : std::uint8_t {
    akNone = 0, // no list, or an empty pair of parentheses: "PI", "PI()"
    akOne = 1, // exactly one argument: "SIN(x)"
    akTwo = 2, // exactly two: "XOR(x,y)"
    akList = 3, // 2 to MaxListArguments: "MAX(a,b,c)"
};

constexpr int MaxNameLength = 12; // longer identifiers are compared on their first 12 characters
constexpr int MaxListArguments = 17; // an 18th argument of an akList function is peBadParams

// A routine receives its arguments in the order written, each already rounded to Real48,
// and the index of the last one (the argument count minus 1; 0 for akNone and akOne).
// It reports a failure only by SetParserError and returning 0.
using TFunctionProc = TExtended (*)(const TExtended* args, int last);

struct TFunctionEntry {
    // The name, zero-padded, with its length in the last byte: a lookup compares two words.
    alignas(8) char Key[16] {};
    TFunctionProc Proc = nullptr;
    TArgKind Kind = akNone;

    std::string_view Name() const { return { Key, static_cast<std::size_t>(Key[15]) }; }
};

struct TFunctionTable {
    std::int32_t Capacity = 0;
    std::int32_t Count = 0;
    std::unique_ptr<TFunctionEntry[]> Entries;
};

const TFunctionTable& FunctionTable();

// Empties the table and makes room for capacity entries.
void InitFunctionTable(std::int32_t capacity);

// Appends an entry under the upper-cased name, cut to 12 characters. A full table sets
// peTableFull and adds nothing; a character other than A-Z, 0-9, '_' (or a first character
// that is no letter) sets peBadNameChar and the entry is added all the same.
void RegisterFunction(TFunctionProc proc, std::string_view name, TArgKind kind);

// The routines' and the registration's one way to report an error code.
void SetParserError(std::uint8_t code);
