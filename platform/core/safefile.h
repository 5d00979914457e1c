// SPDX-License-Identifier: MIT
// Whole-file reads and writes that never leave a half-written file and never block on a special file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every reader and writer below follows one rule for a symbolic link at fileName: it is
// followed only when each link on the way and the final target belong to the user running
// the program and the target is a regular file. Any other link (another user's, one to a
// device or a directory, a dangling one) makes the file unreadable and the write refused,
// so what is read and what is written are always the same file and nothing that another
// user controls is written through.

// Writes contents to a temporary file in the same directory (an unnamed one where the file
// system allows it), checks every write and the flush, fsyncs, renames over fileName. False
// on any failure; the previous file is then whole. A replaced file keeps its permission
// bits, and its owner where we are root; a new one gets 0666 less the umask. Refused rather
// than replaced: a file we may not write (though the directory would allow the rename),
// anything that is no regular file, a link the rule above does not allow.
bool WriteFileAtomically(const std::string& fileName, std::string_view contents);

// The bytes of a regular file (never a FIFO, device or directory), at most maxBytes of them;
// std::nullopt when it cannot be read.
std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t maxBytes);

// As above, but of a larger file the last maxBytes; *cut tells whether anything was left
// out before them.
std::optional<std::string> ReadRegularFileTail(const std::string& fileName, std::size_t maxBytes, bool* cut);

// Creates the directory (and its parents) with mode 0700 where missing; false on failure,
// including when something other than a directory stands at the path.
bool EnsureDirectory(const std::string& directory);

// True when nothing at all stands at fileName, not even a dangling link.
bool FileIsMissing(const std::string& fileName);

// Removes the named temporary files that writes to fileName leave when their process is
// killed before the rename: ours, beside fileName, of a process that no longer runs.
void RemoveStaleTemporaries(const std::string& fileName);
