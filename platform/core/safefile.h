// SPDX-License-Identifier: MIT
// Whole-file reads and writes that never leave a half-written file and never block on a special file.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every reader and writer below follows one rule for a symbolic link at fileName: it is
// followed only when each link on the way and the final target belong to the user running
// the program and the target is a regular file. Any other link (another user's, one to a
// device or a directory, a dangling one) makes the file unreadable and the write refused,
// so what is read and what is written are always the same file and nothing that another
// user controls is written through.
//
// The directory that holds fileName is vetted too: every link on the way to it belongs to the
// user or to root, and the directory, where it exists, belongs to the user and is writable by
// nobody else. Otherwise the file counts as unreadable and every write to it is refused.

// What tells one version of a file from another without reading it: a writer that renames a
// new file over it changes the inode, an edit in place the size or the times.
struct TFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::int64_t ChangedNs = 0;
    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// Writes contents to a temporary file in the same directory (an unnamed one where the file
// system allows it), checks every write and the flush, fsyncs, renames over fileName. False
// on any failure; the previous file is then whole. A replaced file keeps its permission
// bits, and its owner where we are root; a new one gets 0666 less the umask. Refused rather
// than replaced: a file we may not write (though the directory would allow the rename),
// anything that is no regular file, a link the rule above does not allow.
// *written, where given, gets the stamp of the file as written.
bool WriteFileAtomically(
    const std::string& fileName, std::string_view contents, TFileStamp* written = nullptr);

// The bytes of a regular file (never a FIFO, device or directory), at most maxBytes of them;
// std::nullopt when it cannot be read.
std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t maxBytes);

// As above for a file the program only reads, such as its help: with vetDirectory false its
// directory need not be the user's (an installed program's is root's); links are ruled alike.
std::optional<std::string> ReadDocumentFile(
    const std::string& fileName, std::size_t maxBytes, bool vetDirectory = false);

// As above, but of a larger file the last maxBytes; *cut tells whether anything was left
// out before them. *stamp, where given, gets the stamp of the file read.
std::optional<std::string> ReadRegularFileTail(
    const std::string& fileName, std::size_t maxBytes, bool* cut, TFileStamp* stamp = nullptr);

// The stamp of the regular file the link rule lets fileName stand for; nullopt when there is none.
std::optional<TFileStamp> RegularFileStamp(const std::string& fileName);

// Creates the directory (and its parents) with mode 0700 where missing; false on failure,
// including when something other than a directory stands at the path and when the path or
// the directory fails the vetting above (nothing is created then).
bool EnsureDirectory(const std::string& directory);

// True when nothing at all stands at fileName, not even a dangling link.
bool FileIsMissing(const std::string& fileName);

// Removes the named temporary files that writes to fileName leave when their process is
// killed before the rename: those beside fileName that the user owns and that no writer
// holds. A writer keeps its temporary locked (flock) until the rename, and a lock is seen
// from every PID namespace, where a process id is not.
void RemoveStaleTemporaries(const std::string& fileName);

// How long a save waits for another running copy's save of the same file.
constexpr std::chrono::milliseconds SaveLockTimeout { 2000 };

// An exclusive advisory lock (flock) that running copies take around the read, merge and
// write of one data file, so that no save loses what another wrote meanwhile. It is held
// on a lock file beside the file (".<name>.lock"), which stays; the data file itself is
// renamed over by every save, and a lock on it would guard nothing. Not held when the lock
// file cannot be opened or created, or when another holder keeps it past the timeout.
class TFileLock {
public:
    explicit TFileLock(const std::string& fileName, std::chrono::milliseconds timeout = SaveLockTimeout);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;
    bool Held() const { return FFd >= 0; }

private:
    int FFd = -1;
};
