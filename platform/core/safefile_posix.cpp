// SPDX-License-Identifier: MIT
// Atomic whole-file writes, bounded reads of regular files and directory creation, over POSIX calls.
#include "platform/core/safefile.h"

#include "platform/core/tempname.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many names a temporary file tries before giving up; each is taken with O_EXCL, so a
// clash only means another writer (or a leftover) holds that name.
constexpr int MaxTemporaryNameTries = 100;
// As many links as the kernel itself follows in one path.
constexpr int MaxLinkDepth = 40;

std::string DirectoryPart(const std::string& fileName)
{
    const auto slash = fileName.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : fileName.substr(0, slash);
}

std::string BaseName(const std::string& fileName)
{
    const auto slash = fileName.find_last_of('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

// Whether a link may lead the way to a data directory: root's are the system's own.
bool TrustedLinkOwner(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

// The path with every link on the way resolved, each of them the user's or root's; nullopt
// for any other link, a link that cannot be read and a chain longer than the kernel follows.
// From the first component that does not exist on, the rest is kept as written.
std::optional<std::string> ResolveTrustedLinks(const std::string& path)
{
    std::string rest = path;
    if (rest.empty() || rest.front() != '/') {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd) == nullptr)
            return std::nullopt;
        rest = std::string(cwd) + "/" + rest;
    }
    std::string done; // resolved so far, without a trailing separator; empty for the root
    bool missing = false;
    int links = 0;
    std::size_t pos = 0;
    while (pos < rest.size()) {
        const std::size_t end = std::min(rest.find('/', pos), rest.size());
        const std::string_view part(rest.data() + pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            done.erase(std::min(done.find_last_of('/'), done.size()));
            continue;
        }
        const std::size_t mark = done.size();
        done += '/';
        done += part;
        struct stat st { };
        if (!missing && ::lstat(done.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return std::nullopt;
            missing = true;
        }
        if (!missing && S_ISLNK(st.st_mode)) {
            if (!TrustedLinkOwner(st.st_uid) || ++links > MaxLinkDepth)
                return std::nullopt;
            char buffer[PATH_MAX];
            const ssize_t length = ::readlink(done.c_str(), buffer, sizeof buffer);
            if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
                return std::nullopt;
            std::string next(buffer, static_cast<std::size_t>(length));
            if (pos < rest.size())
                next.append("/").append(rest, pos);
            rest = std::move(next);
            pos = 0;
            done.resize(buffer[0] == '/' ? 0 : mark);
        }
    }
    return done.empty() ? std::string("/") : done;
}

// A directory that may hold data files: reached by trusted links only, and, where it exists,
// the user's own and writable by nobody else, so that no other user can swap a file in it.
// The resolved path, or nullopt.
std::optional<std::string> VettedDirectory(const std::string& directory)
{
    auto resolved = ResolveTrustedLinks(directory);
    if (!resolved)
        return std::nullopt;
    struct stat st { };
    if (::lstat(resolved->c_str(), &st) != 0)
        return errno == ENOENT ? resolved : std::nullopt;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return std::nullopt;
    return resolved;
}

TFileStamp StampOf(const struct stat& st)
{
    constexpr std::int64_t NsPerSecond = 1000000000;
    return { static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
        static_cast<std::int64_t>(st.st_size), st.st_mtim.tv_sec * NsPerSecond + st.st_mtim.tv_nsec,
        st.st_ctim.tv_sec * NsPerSecond + st.st_ctim.tv_nsec };
}

struct TTarget {
    std::string Path;
    bool Linked = false;
};

// The file the link rule lets fileName stand for: fileName itself when it is no link (or
// nothing stands there), else the end of a chain of our own links that is a regular file of
// ours. nullopt for every other link, a dangling one included, which a write would otherwise
// replace by a plain file. A data file's directory is vetted first; a document the program
// only reads (vetDirectory false) may lie in a directory of root's, as an installed one does.
std::optional<TTarget> DataFileTarget(const std::string& fileName, bool vetDirectory = true)
{
    if (fileName.empty() || fileName.back() == '/'
        || (vetDirectory && !VettedDirectory(DirectoryPart(fileName))))
        return std::nullopt;
    TTarget target { fileName, false };
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        struct stat st { };
        if (::lstat(target.Path.c_str(), &st) != 0)
            return target.Linked ? std::nullopt : std::optional(target);
        if (!S_ISLNK(st.st_mode)) {
            if (target.Linked && (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()))
                return std::nullopt;
            return target;
        }
        if (st.st_uid != ::geteuid())
            return std::nullopt;
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(target.Path.c_str(), buffer, sizeof buffer);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
            return std::nullopt;
        const std::string next(buffer, static_cast<std::size_t>(length));
        target.Path = next.front() == '/' ? next : DirectoryPart(target.Path) + "/" + next;
        target.Linked = true;
    }
    return std::nullopt;
}

int CloseKeepingErrno(int fd)
{
    const int saved = errno;
    const int result = ::close(fd);
    errno = saved;
    return result;
}

bool WriteAll(int fd, std::string_view contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A name beside target for a temporary file: the process id and a counter keep writers
// apart (a clash, as between PID namespaces, only costs another try).
std::string TemporaryName(const std::string& target)
{
    static std::atomic<unsigned> counter { 0 };
    return DirectoryPart(target) + "/" + TemporaryLeafName(BaseName(target), ::getpid(), counter++);
}

// Opens a fresh named file beside target with O_EXCL, and locks it; the mode passes through
// the umask. A cleanup may remove the name in the instant before the lock: then the file
// has no link left, and another name is taken.
int CreateTemporary(const std::string& target, std::string& tempName)
{
    for (int attempt = 0; attempt < MaxTemporaryNameTries; ++attempt) {
        tempName = TemporaryName(target);
        const int fd = ::open(tempName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return fd;
        if (fd < 0)
            continue;
        struct stat st { };
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        CloseKeepingErrno(fd);
    }
    return -1;
}

// Gives an unnamed file a temporary name. A link cannot replace an existing file, so the
// rename after it does; until then a kill leaves a named leftover, as the fallback does.
bool LinkTemporary(int fd, const std::string& target, std::string& tempName)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < MaxTemporaryNameTries; ++attempt) {
        tempName = TemporaryName(target);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempName.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    tempName.clear();
    return false;
}

// Gives the new file the old one's permission bits (and owner, where we are root), then its
// contents. The set-ID and sticky bits stay behind, as a write in place clears set-ID too:
// new contents never inherit what was granted to the old ones.
bool FillTemporary(int fd, const struct stat* old, std::string_view contents)
{
    bool ok = true;
    if (old != nullptr) {
        // Root replacing a user's file hands the new one back to that user, who could not
        // replace a file of root's later. Where the file system refuses (no owners, root
        // squashed), the new file stays ours, which is no reason to fail the write.
        if (::geteuid() == 0 && ::fchown(fd, old->st_uid, old->st_gid) != 0) { }
        ok = ::fchmod(fd, old->st_mode & 0777) == 0;
    }
    return ok && WriteAll(fd, contents) && ::fsync(fd) == 0;
}

// Opens fileName for reading under the link rule, never a FIFO or device; -1 otherwise.
int OpenRegularFile(const std::string& fileName, struct stat& st, bool vetDirectory = true)
{
    const auto target = fileName.empty() ? std::nullopt : DataFileTarget(fileName, vetDirectory);
    if (!target)
        return -1;
    // The first check keeps us from opening a device at all (opening some has side effects);
    // the second, on the open descriptor, closes the gap in which the path could be swapped.
    if (::lstat(target->Path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const int fd = ::open(target->Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (target->Linked && st.st_uid != ::geteuid())) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Appends up to maxBytes from fd's position; false on a read error.
bool ReadUpTo(int fd, std::size_t maxBytes, std::string& bytes)
{
    char buffer[65536];
    const std::size_t end = bytes.size() + maxBytes;
    while (bytes.size() < end) {
        const std::size_t want = std::min(sizeof buffer, end - bytes.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// Removes one temporary when nobody holds it: it is opened without following a link or
// blocking, locked without waiting, and unlinked only while the name still stands for it.
void RemoveIfUnheld(int dirFd, const char* name)
{
    struct stat st { };
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
        || st.st_uid != ::geteuid())
        return;
    const int fd = ::openat(dirFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat opened { };
    if (::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat now { };
        if (::fstatat(dirFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino
            && now.st_dev == st.st_dev)
            ::unlinkat(dirFd, name, 0);
    }
    ::close(fd);
}

} // namespace

bool WriteFileAtomically(const std::string& fileName, std::string_view contents, TFileStamp* written)
{
    const auto target = fileName.empty() ? std::nullopt : DataFileTarget(fileName);
    if (!target)
        return false;
    struct stat old { };
    const bool exists = ::lstat(target->Path.c_str(), &old) == 0;
    if (exists
        && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target->Path.c_str(), W_OK, AT_EACCESS) != 0))
        return false;

    // The temporary stays locked until it has been renamed: that is how a later cleanup, in
    // any PID namespace, tells it from a leftover.
    std::string tempName;
    int fd = -1;
#ifdef O_TMPFILE
    // An unnamed file leaves nothing behind when the process dies before the rename; it is
    // locked before it has a name, so no cleanup ever finds it unheld.
    fd = ::open(DirectoryPart(target->Path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !FillTemporary(fd, exists ? &old : nullptr, contents)) {
            CloseKeepingErrno(fd);
            return false;
        }
        if (!LinkTemporary(fd, target->Path, tempName)) {
            ::close(fd);
            fd = -1;
        }
    }
#endif
    if (tempName.empty()) {
        // No unnamed files here (or no /proc to link one by): a named one from the start.
        fd = CreateTemporary(target->Path, tempName);
        if (fd < 0)
            return false;
        if (!FillTemporary(fd, exists ? &old : nullptr, contents)) {
            const int saved = errno;
            ::unlink(tempName.c_str());
            ::close(fd);
            errno = saved;
            return false;
        }
    }
    if (::rename(tempName.c_str(), target->Path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(tempName.c_str());
        ::close(fd);
        errno = saved;
        return false;
    }
    // After the rename, which changes the file's status time.
    struct stat st { };
    if (written != nullptr && ::fstat(fd, &st) == 0)
        *written = StampOf(st);
    // The contents were flushed by the fsync; closing can no longer lose them.
    ::close(fd);
    // The rename is only durable once the directory entry is on disk; the new contents are
    // already whole either way, so a failure here does not make the write a failure.
    const int dirFd = ::open(DirectoryPart(target->Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t maxBytes)
{
    return ReadDocumentFile(fileName, maxBytes, true);
}

std::optional<std::string> ReadDocumentFile(
    const std::string& fileName, std::size_t maxBytes, bool vetDirectory)
{
    struct stat st { };
    const int fd = OpenRegularFile(fileName, st, vetDirectory);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    const auto expected = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    bytes.reserve(std::min(expected, maxBytes));
    if (!ReadUpTo(fd, maxBytes, bytes)) {
        CloseKeepingErrno(fd);
        return std::nullopt;
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> ReadRegularFileTail(
    const std::string& fileName, std::size_t maxBytes, bool* cut, TFileStamp* stamp)
{
    struct stat st { };
    const int fd = OpenRegularFile(fileName, st);
    if (fd < 0)
        return std::nullopt;
    if (stamp != nullptr)
        *stamp = StampOf(st);
    const auto size = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    const bool skips = size > maxBytes;
    if (skips && ::lseek(fd, static_cast<off_t>(size - maxBytes), SEEK_SET) < 0) {
        CloseKeepingErrno(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(std::min(size, maxBytes));
    if (!ReadUpTo(fd, maxBytes, bytes)) {
        CloseKeepingErrno(fd);
        return std::nullopt;
    }
    ::close(fd);
    if (cut != nullptr)
        *cut = skips;
    return bytes;
}

std::optional<TFileStamp> RegularFileStamp(const std::string& fileName)
{
    const auto target = DataFileTarget(fileName);
    struct stat st { };
    if (!target || ::stat(target->Path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return StampOf(st);
}

bool EnsureDirectory(const std::string& requested)
{
    if (requested.empty())
        return false;
    // The directories are made where the trusted links lead, never through another's link.
    const auto resolved = ResolveTrustedLinks(requested);
    if (!resolved)
        return false;
    const std::string& directory = *resolved;
    // Each prefix ending before a separator is a parent to make; the whole path comes last.
    for (std::size_t pos = 1; pos <= directory.size(); ++pos) {
        if (pos < directory.size() && directory[pos] != '/')
            continue;
        const std::string prefix = directory.substr(0, pos);
        // An existing parent may refuse mkdir for other reasons than EEXIST (a read-only
        // mount, a directory we may not write): what counts is that it is a directory.
        struct stat st { };
        if (::mkdir(prefix.c_str(), 0700) != 0 && (::stat(prefix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
            return false;
    }
    return VettedDirectory(directory).has_value();
}

bool FileIsMissing(const std::string& fileName)
{
    struct stat st { };
    return ::lstat(fileName.c_str(), &st) != 0 && errno == ENOENT;
}

void RemoveStaleTemporaries(const std::string& fileName)
{
    const auto target = fileName.empty() ? std::nullopt : DataFileTarget(fileName);
    if (!target)
        return;
    const std::string base = BaseName(target->Path);
    DIR* dir = ::opendir(DirectoryPart(target->Path).c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsTemporaryName(entry->d_name, base))
            RemoveIfUnheld(::dirfd(dir), entry->d_name);
    }
    ::closedir(dir);
}

TFileLock::TFileLock(const std::string& fileName, std::chrono::milliseconds timeout)
{
    // Beside the file the link rule lets the name stand for, so that copies reaching one
    // file by different names take one lock.
    const auto target = DataFileTarget(fileName);
    if (!target)
        return;
    const std::string lockName = DirectoryPart(target->Path) + "/." + BaseName(target->Path) + ".lock";
    constexpr int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    int fd = ::open(lockName.c_str(), O_RDWR | O_CREAT | flags, 0600);
    // One left by another user (root's run of a user's copy) still locks when read only.
    if (fd < 0 && errno == EACCES)
        fd = ::open(lockName.c_str(), O_RDONLY | flags);
    struct stat st { };
    if (fd < 0)
        return;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    timespec start {};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    constexpr long PollNs = 5000000;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            FFd = fd;
            return;
        }
        timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const auto waited = std::chrono::seconds(now.tv_sec - start.tv_sec)
            + std::chrono::nanoseconds(now.tv_nsec - start.tv_nsec);
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= timeout)
            break;
        const timespec pause { 0, PollNs };
        ::nanosleep(&pause, nullptr);
    }
    ::close(fd);
}

TFileLock::~TFileLock()
{
    if (FFd >= 0)
        ::close(FFd);
}
