// SPDX-License-Identifier: MIT
// Atomic whole-file writes, bounded reads of regular files and directory creation, over POSIX calls.
#include "platform/core/safefile.h"

#if defined(_WIN32)
#error "The Windows branch of the file helpers is still to be written (ReplaceFileW, CreateFileW)."
#else

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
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

struct TTarget {
    std::string Path;
    bool Linked = false;
};

// The file the link rule lets fileName stand for: fileName itself when it is no link (or
// nothing stands there), else the end of a chain of our own links that is a regular file of
// ours. nullopt for every other link, a dangling one included, which a write would otherwise
// replace by a plain file.
std::optional<TTarget> DataFileTarget(const std::string& fileName)
{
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

// A name beside target for a temporary file; the process id lets a later start tell a
// leftover of a killed writer from the file of one still running.
std::string TemporaryName(const std::string& target)
{
    static std::atomic<unsigned> counter { 0 };
    return DirectoryPart(target) + "/." + BaseName(target) + "." + std::to_string(::getpid()) + "-"
        + std::to_string(counter++) + ".tmp";
}

// Opens a fresh named file beside target with O_EXCL; the mode passes through the umask.
int CreateTemporary(const std::string& target, std::string& tempName)
{
    for (int attempt = 0; attempt < MaxTemporaryNameTries; ++attempt) {
        tempName = TemporaryName(target);
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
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
int OpenRegularFile(const std::string& fileName, struct stat& st)
{
    const auto target = fileName.empty() ? std::nullopt : DataFileTarget(fileName);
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

// The process id in a temporary name ".<base>.<pid>-<n>.tmp", or 0 when name is none.
pid_t TemporaryOwner(std::string_view name, std::string_view base)
{
    // Appended piece by piece: GCC 12 at -O3 takes the concatenation for an overlapping copy.
    std::string prefix(1, '.');
    prefix.append(base);
    prefix += '.';
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix
        || name.substr(name.size() - suffix.size()) != suffix)
        return 0;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const auto dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size() || dash > 9)
        return 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i != dash && (name[i] < '0' || name[i] > '9'))
            return 0;
    }
    pid_t pid = 0;
    std::from_chars(name.data(), name.data() + dash, pid);
    return pid;
}

} // namespace

bool WriteFileAtomically(const std::string& fileName, std::string_view contents)
{
    const auto target = fileName.empty() ? std::nullopt : DataFileTarget(fileName);
    if (!target)
        return false;
    struct stat old { };
    const bool exists = ::lstat(target->Path.c_str(), &old) == 0;
    if (exists
        && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target->Path.c_str(), W_OK, AT_EACCESS) != 0))
        return false;

    std::string tempName;
    bool ok = false;
    int fd = -1;
#ifdef O_TMPFILE
    // An unnamed file leaves nothing behind when the process dies before the rename.
    fd = ::open(DirectoryPart(target->Path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (!FillTemporary(fd, exists ? &old : nullptr, contents)) {
            CloseKeepingErrno(fd);
            return false;
        }
        ok = LinkTemporary(fd, target->Path, tempName);
        ok = CloseKeepingErrno(fd) == 0 && ok;
    }
#endif
    if (tempName.empty()) {
        // No unnamed files here (or no /proc to link one by): a named one from the start.
        fd = CreateTemporary(target->Path, tempName);
        if (fd < 0)
            return false;
        ok = FillTemporary(fd, exists ? &old : nullptr, contents);
        ok = CloseKeepingErrno(fd) == 0 && ok;
    }
    ok = ok && ::rename(tempName.c_str(), target->Path.c_str()) == 0;
    if (!ok) {
        const int saved = errno;
        ::unlink(tempName.c_str());
        errno = saved;
        return false;
    }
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
    struct stat st { };
    const int fd = OpenRegularFile(fileName, st);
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

std::optional<std::string> ReadRegularFileTail(const std::string& fileName, std::size_t maxBytes, bool* cut)
{
    struct stat st { };
    const int fd = OpenRegularFile(fileName, st);
    if (fd < 0)
        return std::nullopt;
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

bool EnsureDirectory(const std::string& directory)
{
    if (directory.empty())
        return false;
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
    return true;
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
    const std::string directory = DirectoryPart(target->Path);
    const std::string base = BaseName(target->Path);
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = TemporaryOwner(entry->d_name, base);
        // A process we may not signal still runs; only "no such process" marks a leftover.
        if (owner <= 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st { };
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

#endif
