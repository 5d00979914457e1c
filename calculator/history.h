// The expression history: the rules of adding and loading entries, and the file format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Oldest entry first. Entries are UTF-8 and hold no line break.
using THistory = std::vector<std::string>;

// What one addition did, so a copy of the list shown elsewhere can follow row by row.
struct THistoryChange {
    bool Appended = false; // the text is now the last entry
    bool DroppedOldest = false; // the first entry went
};

// Appends the text unless it equals the newest entry (an empty list counts as ending with
// the empty text), then drops the oldest entry once if the list outgrew the capacity.
// A lowered capacity therefore shortens the list only at load time.
THistoryChange AddToHistory(THistory& history, const std::string& text, std::size_t capacity);

// The entries of a history file's bytes, added one line at a time by the rule above.
// A line ends at CR LF, LF or a lone CR; the last line needs no line end. A line that is
// valid UTF-8 is kept as it is, any other is read as Windows-1252, so an older 8-bit
// file loses no character.
THistory ParseHistory(std::string_view bytes, std::size_t capacity);

// Every entry followed by CR LF, as UTF-8; an empty list gives an empty text.
std::string FormatHistory(const THistory& history);

// Replaces the list with the file's entries. When the file cannot be read (missing, not a
// regular file, unreadable) the list keeps its entries and false is returned; nothing is
// reported, as history files are read silently.
bool LoadHistory(THistory& history, const std::string& fileName, std::size_t capacity);

// Writes the list to a temporary file beside the old one and renames it over, so a
// failed write keeps the previous file whole; a missing directory is created first.
// Returns false on failure, silently.
bool SaveHistory(const THistory& history, const std::string& fileName);

// A line as UTF-8: unchanged when it already is valid UTF-8, otherwise each byte mapped
// from Windows-1252 (the five bytes that code page leaves unassigned map to U+0081 etc.).
std::string DecodeHistoryLine(std::string_view line);
