// SPDX-License-Identifier: MIT
// The function table: set-up and registration; the lookup runs inside the grammar.
#include "engine/functiontable.h"

#include "engine/vexaparser.h"

namespace {

// Shared by registration and the grammar's lookup. Capacity starts at 0, so registering before
// InitFunctionTable only sets peTableFull.
TFunctionTable GTable;

bool IsNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

const TFunctionTable& FunctionTable()
{
    return GTable;
}

void InitFunctionTable(std::int32_t capacity)
{
    // A zero or negative capacity allocates nothing, and the full-table test then rejects every
    // registration.
    GTable.Entries.reset(capacity > 0 ? new TFunctionEntry[capacity] : nullptr);
    GTable.Capacity = capacity;
    GTable.Count = 0;
}

void RegisterFunction(TFunctionProc proc, std::string_view name, TArgKind kind)
{
    name = name.substr(0, MaxNameLength);
    if (GTable.Count >= GTable.Capacity) {
        SetParserError(peTableFull);
        return;
    }
    // Duplicates are not checked: ParseName would read arguments and call the routine for each
    // matching entry.
    TFunctionEntry& entry = GTable.Entries[GTable.Count++];
    entry = TFunctionEntry {};
    entry.Proc = proc;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (!IsNameChar(c))
            SetParserError(peBadNameChar);
        entry.Key[i] = c;
    }
    // The cut to 12 characters keeps this byte free. "SIN" is stored as S, I, N, twelve zeros and
    // 3, matching the key ParseName builds.
    entry.Key[15] = static_cast<char>(name.size());
    if (!name.empty() && !(entry.Key[0] >= 'A' && entry.Key[0] <= 'Z'))
        SetParserError(peBadNameChar);
    entry.Kind = kind;
}
