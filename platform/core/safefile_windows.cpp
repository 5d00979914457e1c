// SPDX-License-Identifier: MIT
// Atomic whole-file writes, bounded reads of regular files and directory creation, over Windows calls.
#include "platform/core/safefile.h"

#include "platform/core/tempname.h"
#include "platform/core/winpath.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// Windows has links too (symbolic links, junctions: reparse points), but no owner a
// program can cheaply trust, so the link rule is at its strictest here: a reparse point at
// fileName, or as its directory, makes the file unreadable and the write refused. A file
// that is open cannot be replaced, whatever the handle shares; every reading handle here
// shares all, and a read holds the file only for the moment of the read (see ReplaceWith).

namespace {

// How many names a temporary file tries before giving up; each is taken with CREATE_NEW.
constexpr int MaxTemporaryNameTries = 100;
// How long a replace waits, in all, for a file that another program holds open.
constexpr int MaxReplaceTries = 50;
constexpr DWORD ReplaceRetryMs = 10;
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string DirectoryPart(const std::string& fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    if (slash == std::string::npos)
        return ".";
    return fileName.substr(0, slash + (slash == 0 || fileName[slash - 1] == ':' ? 1 : 0));
}

std::string BaseName(const std::string& fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// The attributes of what stands at path, without following a reparse point; nullopt when
// nothing does (or the path is no valid name).
std::optional<DWORD> AttributesOf(const std::string& path)
{
    const std::wstring wide = WidePath(path);
    const DWORD attributes = wide.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return attributes;
}

// A directory that may hold data files: no reparse point, and a directory where anything stands.
bool VettedDirectory(const std::string& directory)
{
    const auto attributes = AttributesOf(directory);
    if (!attributes)
        return true;
    return (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && (*attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

// Whether a data file may be read or written at fileName: a name in a vetted directory (or
// any, for a document the program only reads) with no reparse point or directory at it.
bool UsableName(const std::string& fileName, bool vetDirectory = true)
{
    if (fileName.empty() || IsSeparator(fileName.back()) || WidePath(fileName).empty()
        || (vetDirectory && !VettedDirectory(DirectoryPart(fileName))))
        return false;
    const auto attributes = AttributesOf(fileName);
    return !attributes || (*attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

std::int64_t Nanoseconds(std::int64_t hundreds)
{
    return hundreds * 100;
}

std::int64_t Nanoseconds(const FILETIME& time)
{
    return Nanoseconds(
        static_cast<std::int64_t>((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime));
}

// The stamp of an open file: volume and file index stand for device and inode; the change
// time is that of the file's metadata, which a rename over it changes.
std::optional<TFileStamp> StampOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info {};
    FILE_BASIC_INFO basic {};
    if (!::GetFileInformationByHandle(handle, &info)
        || !::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic))
        return std::nullopt;
    return TFileStamp { info.dwVolumeSerialNumber,
        (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
        static_cast<std::int64_t>((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow),
        Nanoseconds(info.ftLastWriteTime), Nanoseconds(basic.ChangeTime.QuadPart) };
}

// Opens a regular file for reading, never a device, a pipe, a directory or a reparse point.
HANDLE OpenRegularFile(const std::string& fileName, bool vetDirectory = true)
{
    if (!UsableName(fileName, vetDirectory))
        return INVALID_HANDLE_VALUE;
    const HANDLE handle = ::CreateFileW(WidePath(fileName).c_str(), GENERIC_READ, ShareAll, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return handle;
    BY_HANDLE_FILE_INFORMATION info {};
    // The checks on the open handle close the gap in which the name could be swapped.
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        ::CloseHandle(handle);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

std::int64_t SizeOf(HANDLE handle)
{
    LARGE_INTEGER size {};
    return ::GetFileSizeEx(handle, &size) ? size.QuadPart : -1;
}

// Appends up to maxBytes from the handle's position; false on a read error.
bool ReadUpTo(HANDLE handle, std::size_t maxBytes, std::string& bytes)
{
    char buffer[65536];
    const std::size_t end = bytes.size() + maxBytes;
    while (bytes.size() < end) {
        const auto want = static_cast<DWORD>(std::min(sizeof buffer, end - bytes.size()));
        DWORD got = 0;
        if (!::ReadFile(handle, buffer, want, &got, nullptr))
            return false;
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return true;
}

bool WriteAll(HANDLE handle, std::string_view contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const auto want = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(handle, data, want, &written, nullptr) || written == 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// A fresh temporary beside target. The handle shares nothing but renaming, so while it is
// open no cleanup can open the file, and so none removes it: that is how a held temporary
// is told from a leftover.
HANDLE CreateTemporary(const std::string& target, std::string& tempName)
{
    static std::atomic<unsigned> counter { 0 };
    const std::string directory = DirectoryPart(target);
    const std::string prefix = IsSeparator(directory.back()) ? directory : directory + "/";
    for (int attempt = 0; attempt < MaxTemporaryNameTries; ++attempt) {
        tempName = prefix + TemporaryLeafName(BaseName(target), ::GetCurrentProcessId(), counter++);
        const HANDLE handle = ::CreateFileW(WidePath(tempName).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
            FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return handle;
    }
    return INVALID_HANDLE_VALUE;
}

// Renames the temporary over target. MoveFileExW with write-through returns once the rename
// is on disk; the contents were flushed before it, so the name never stands for a file with
// only part of them. A file that another program holds open cannot be replaced (a virus
// scanner or an indexer opens a file just written for a moment), so a refusal is tried
// again for a while before the save fails.
bool ReplaceWith(const std::string& tempName, const std::string& target)
{
    const std::wstring from = WidePath(tempName);
    const std::wstring to = WidePath(target);
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == MaxReplaceTries)
            return false;
        ::Sleep(ReplaceRetryMs);
    }
}

} // namespace

bool WriteFileAtomically(const std::string& fileName, std::string_view contents, TFileStamp* written)
{
    if (!UsableName(fileName))
        return false;
    // A read-only file is one we may not write, though the directory would allow the rename.
    const auto attributes = AttributesOf(fileName);
    if (attributes && (*attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    if (attributes) {
        const HANDLE old = OpenRegularFile(fileName);
        if (old == INVALID_HANDLE_VALUE)
            return false;
        ::CloseHandle(old);
    }
    std::string tempName;
    const HANDLE handle = CreateTemporary(fileName, tempName);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    if (!WriteAll(handle, contents) || !::FlushFileBuffers(handle) || !ReplaceWith(tempName, fileName)) {
        const DWORD error = ::GetLastError();
        FILE_DISPOSITION_INFO remove { TRUE };
        ::SetFileInformationByHandle(handle, FileDispositionInfo, &remove, sizeof remove);
        ::CloseHandle(handle);
        ::SetLastError(error);
        return false;
    }
    const auto own = StampOf(handle);
    ::CloseHandle(handle);
    if (written != nullptr) {
        // The stamp by the name, as every later look at the file takes it (Wine gives a
        // renamed handle no volume), unless another save has replaced the file since.
        const auto byName = RegularFileStamp(fileName);
        if (byName && own && byName->Inode == own->Inode)
            *written = *byName;
        else if (own)
            *written = *own;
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
    const HANDLE handle = OpenRegularFile(fileName, vetDirectory);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    const std::int64_t size = SizeOf(handle);
    bytes.reserve(std::min(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), maxBytes));
    const bool ok = ReadUpTo(handle, maxBytes, bytes);
    ::CloseHandle(handle);
    return ok ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<std::string> ReadRegularFileTail(
    const std::string& fileName, std::size_t maxBytes, bool* cut, TFileStamp* stamp)
{
    const HANDLE handle = OpenRegularFile(fileName);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const auto fileStamp = StampOf(handle);
    const std::int64_t size = SizeOf(handle);
    const bool skips = size > 0 && static_cast<std::uint64_t>(size) > maxBytes;
    LARGE_INTEGER start {};
    start.QuadPart = skips ? size - static_cast<std::int64_t>(maxBytes) : 0;
    std::string bytes;
    const bool ok = fileStamp && size >= 0 && ::SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)
        && ReadUpTo(handle, maxBytes, bytes);
    ::CloseHandle(handle);
    if (!ok)
        return std::nullopt;
    if (stamp != nullptr)
        *stamp = *fileStamp;
    if (cut != nullptr)
        *cut = skips;
    return bytes;
}

std::optional<TFileStamp> RegularFileStamp(const std::string& fileName)
{
    const HANDLE handle = OpenRegularFile(fileName);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const auto stamp = StampOf(handle);
    ::CloseHandle(handle);
    return stamp;
}

bool EnsureDirectory(const std::string& directory)
{
    if (directory.empty() || WidePath(directory).empty())
        return false;
    // Each prefix ending before a separator is a parent to make, the whole path last; a
    // drive ("C:") and a share's server and name ("//server/share") are never made.
    std::size_t first = 1;
    if (directory.size() >= 2 && directory[1] == ':')
        first = 3;
    else if (directory.size() >= 2 && IsSeparator(directory[0]) && IsSeparator(directory[1])) {
        const auto server = directory.find_first_of("/\\", 2);
        first = server == std::string::npos ? directory.size() : directory.find_first_of("/\\", server + 1);
        first = first == std::string::npos ? directory.size() : first + 1;
    }
    for (std::size_t pos = first; pos <= directory.size(); ++pos) {
        if (pos < directory.size() && !IsSeparator(directory[pos]))
            continue;
        const std::string prefix = directory.substr(0, pos);
        if (prefix.empty() || IsSeparator(prefix.back()))
            continue;
        // An existing parent may refuse creation for other reasons than its existence (a
        // read-only medium, a directory we may not write): what counts is that it is one.
        if (!::CreateDirectoryW(WidePath(prefix).c_str(), nullptr)) {
            const auto attributes = AttributesOf(prefix);
            if (!attributes || (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                return false;
        }
    }
    const auto attributes = AttributesOf(directory);
    return attributes && VettedDirectory(directory);
}

bool FileIsMissing(const std::string& fileName)
{
    const std::wstring wide = WidePath(fileName);
    if (wide.empty() || ::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

void RemoveStaleTemporaries(const std::string& fileName)
{
    if (!UsableName(fileName))
        return;
    const std::string directory = DirectoryPart(fileName);
    const std::string prefix = IsSeparator(directory.back()) ? directory : directory + "/";
    const std::string base = BaseName(fileName);
    WIN32_FIND_DATAW found {};
    const HANDLE search = ::FindFirstFileW(WidePath(prefix + "." + base + ".*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = Utf8Path(found.cFileName);
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0
            || !IsTemporaryName(name, base))
            continue;
        // Sharing nothing, the open fails while a writer holds the file; once it succeeds,
        // closing it removes the file.
        const HANDLE handle = ::CreateFileW(WidePath(prefix + name).c_str(), DELETE, 0, nullptr,
            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

TFileLock::TFileLock(const std::string& fileName, std::chrono::milliseconds timeout)
{
    if (!UsableName(fileName))
        return;
    const std::string directory = DirectoryPart(fileName);
    const std::string lockName
        = (IsSeparator(directory.back()) ? directory : directory + "/") + "." + BaseName(fileName) + ".lock";
    const HANDLE handle = ::CreateFileW(WidePath(lockName).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION info {};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        ::CloseHandle(handle);
        return;
    }
    constexpr DWORD PollMs = 5;
    const ULONGLONG start = ::GetTickCount64();
    for (;;) {
        OVERLAPPED whole {};
        if (::LockFileEx(
                handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
            // The C library's descriptor owns the handle from here; closing it ends the lock.
            FFd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR);
            if (FFd < 0)
                ::CloseHandle(handle);
            return;
        }
        const DWORD error = ::GetLastError();
        if ((error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
            || std::chrono::milliseconds(::GetTickCount64() - start) >= timeout)
            break;
        ::Sleep(PollMs);
    }
    ::CloseHandle(handle);
}

TFileLock::~TFileLock()
{
    if (FFd >= 0)
        ::_close(FFd);
}
