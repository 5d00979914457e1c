// Whole-file reads and writes that never leave a half-written file and never block on a special file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Writes contents to a temporary file in the same directory, checks every write and the
// flush, fsyncs, renames over fileName. False on any failure; the previous file is then whole.
// A symbolic link at fileName is followed, so the file it names is the one replaced. A
// replaced file keeps its permission bits, and its owner where we are root; a new one gets
// 0666 less the umask. A file we may not write is refused rather than replaced, though the
// directory would allow the rename.
bool WriteFileAtomically(const std::string& fileName, std::string_view contents);

// The bytes of a regular file (never a FIFO, device or directory), at most maxBytes of them;
// std::nullopt when it cannot be read.
std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t maxBytes);

// Creates the directory (and its parents) with mode 0700 where missing; false on failure,
// including when something other than a directory stands at the path.
bool EnsureDirectory(const std::string& directory);

// True when nothing at all stands at fileName (not even a dangling link's target).
bool FileIsMissing(const std::string& fileName);
