// SPDX-License-Identifier: MIT
// The expression history: the rules of adding and loading entries, and the file format.
#pragma once

#include "platform/core/safefile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Oldest entry first. Entries are UTF-8 and hold no line break.
using THistory = std::vector<std::string>;

// Above anything the user can type into the program (255 entries of the expression box's
// 65,536 characters, three bytes a character, are 50 MB), yet a stray huge file cannot
// exhaust memory. Of a larger file the newest part is read.
constexpr std::size_t MaxHistoryFileBytes = 64u << 20;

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

// The entries of the end of a file larger than the read cap: bytes begin one byte before
// that end, and everything up to the first line end in them is dropped, since that line
// was cut (or, when the byte is a line end, ends there).
THistory ParseHistoryTail(std::string_view bytes, std::size_t capacity);

// Every entry followed by CR LF, as UTF-8; an empty list gives an empty text.
std::string FormatHistory(const THistory& history);

// What a running copy knows of a history file that other running copies may write too.
struct THistorySync {
    // The file's entries as this copy last read or wrote them.
    THistory Seen;
    // How many of the list's newest entries this copy committed since it last saved.
    std::size_t Unsaved = 0;
    // The stamp of the file Seen was read from or written to: while the file still has it,
    // a save need not read the file again.
    std::optional<TFileStamp> Stamp;
};

// The list a save writes when the file now holds onDisk: the file is the base, and this
// copy's unsaved entries (the newest sync.Unsaved of the list) are added to it one by one
// by the duplicate rule and the capacity. So what another copy added is kept once, and
// what a person removed from the file stays removed.
THistory MergeHistory(
    const THistory& list, const THistorySync& sync, const THistory& onDisk, std::size_t capacity);

// Replaces the list with the file's entries and notes them as seen. When the file cannot
// be read (missing, not a regular file, unreadable, a link the file layer does not follow)
// the list keeps its entries and false is returned; nothing is reported, as history files
// are read silently. Of a file past the size cap the newest part is read, from the first
// whole line in it.
bool LoadHistory(THistory& history, THistorySync& sync, const std::string& fileName, std::size_t capacity);

// Under the file's lock (TFileLock, waiting at most SaveLockTimeout for another copy's
// save), takes the file as it is now (read afresh unless it is the very file this copy read
// or wrote last), merges (MergeHistory) and writes the result to a temporary file beside
// the old one that is renamed over, so a failed write keeps the previous file whole; a
// missing directory is created first. Something at the name that cannot be read is never
// replaced. On success the list and sync hold what was written, and *listChanged tells
// whether the list got other entries than it had; on failure the list stays and the
// unsaved entries go with the next save. Returns false on failure, silently.
bool SaveHistory(THistory& history, THistorySync& sync, const std::string& fileName, std::size_t capacity,
    bool* listChanged = nullptr);

// A line as UTF-8: unchanged when it already is valid UTF-8, otherwise each byte mapped
// from Windows-1252 (the five bytes that code page leaves unassigned map to U+0081 etc.).
std::string DecodeHistoryLine(std::string_view line);
