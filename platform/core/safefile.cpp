// Atomic whole-file writes, bounded reads of regular files and directory creation, over POSIX calls.
#include "platform/core/safefile.h"

#if defined(_WIN32)
#error "The Windows branch of the file helpers is still to be written (ReplaceFileW, CreateFileW)."
#else

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many names a temporary file tries before giving up; each is taken with O_EXCL, so a
// clash only means another writer (or a leftover) holds that name.
constexpr int MaxTemporaryNameTries = 100;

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

// The file a write lands in: the target of a link, so that a settings file kept elsewhere
// through a link stays where it is instead of the link being replaced by a plain file.
std::string ResolvedTarget(const std::string& fileName)
{
    struct stat st { };
    if (::lstat(fileName.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return fileName;
    char resolved[PATH_MAX];
    if (::realpath(fileName.c_str(), resolved) == nullptr)
        return fileName;
    return resolved;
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

// Opens a fresh file beside target with O_EXCL; the mode passes through the umask.
int CreateTemporary(const std::string& target, std::string& tempName)
{
    const std::string stem = DirectoryPart(target) + "/." + BaseName(target) + ".";
    for (int attempt = 0; attempt < MaxTemporaryNameTries; ++attempt) {
        static std::atomic<unsigned> counter { 0 };
        tempName = stem + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool WriteFileAtomically(const std::string& fileName, std::string_view contents)
{
    if (fileName.empty())
        return false;
    const std::string target = ResolvedTarget(fileName);
    if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT)
        return false;
    std::string tempName;
    const int fd = CreateTemporary(target, tempName);
    if (fd < 0)
        return false;

    struct stat old { };
    bool ok = true;
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Root replacing a user's file hands the new one back to that user, who could not
        // replace a file of root's later. Where the file system refuses (no owners, root
        // squashed), the new file stays ours, which is no reason to fail the write.
        if (::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) { }
        // After the owner, whose change clears the set-user-ID and set-group-ID bits.
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd, contents);
    ok = ok && ::fsync(fd) == 0;
    ok = CloseKeepingErrno(fd) == 0 && ok;
    ok = ok && ::rename(tempName.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int saved = errno;
        ::unlink(tempName.c_str());
        errno = saved;
        return false;
    }
    // The rename is only durable once the directory entry is on disk; the new contents are
    // already whole either way, so a failure here does not make the write a failure.
    const int dirFd = ::open(DirectoryPart(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t maxBytes)
{
    // The first check keeps us from opening a device at all (opening some has side effects);
    // the second, on the open descriptor, closes the gap in which the path could be swapped.
    struct stat st { };
    if (fileName.empty() || ::stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }

    std::string bytes;
    const auto expected = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    bytes.reserve(expected < maxBytes ? expected : maxBytes);
    char buffer[65536];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            CloseKeepingErrno(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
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
    return ::stat(fileName.c_str(), &st) != 0 && errno == ENOENT;
}

#endif
