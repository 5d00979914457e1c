// SPDX-License-Identifier: MIT
// The per-user data directory from the known folders; the program's own directory.
#include "platform/core/userdirs.h"

#include "platform/core/winpath.h"

#include <shlobj.h>
#include <windows.h>

namespace {

constexpr const char* DataDirName = "vexa_calc/";

std::string KnownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::string folder;
    if (::SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK)
        folder = Utf8Path(path);
    ::CoTaskMemFree(path);
    return folder;
}

// A drive's root ("C:/") or a share's ("//server/"): what a relative path never starts with.
bool IsAbsolute(const std::string& path)
{
    const bool drive = path.size() >= 3 && path[1] == ':' && path[2] == '/'
        && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return drive || path.starts_with("//");
}

} // namespace

TUserDirs CurrentUserDirs()
{
    // Roaming rather than local: the settings and the history are the user's, wherever they log on.
    return { KnownFolder(FOLDERID_RoamingAppData), KnownFolder(FOLDERID_Profile) };
}

std::string UserDataDirectory(const TUserDirs& userDirs)
{
    std::string directory = userDirs.XdgConfigHome;
    if (!IsAbsolute(directory))
        return {};
    if (directory.back() != '/')
        directory += '/';
    return directory + DataDirName;
}

std::string ProgramDirectory(const std::string& programFile)
{
    const std::wstring wide = WidePath(programFile.empty() ? std::string(".") : programFile);
    wchar_t full[MAX_PATH];
    const DWORD length = wide.empty() ? 0 : ::GetFullPathNameW(wide.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return "./";
    const std::string path = Utf8Path(full);
    return path.substr(0, path.find_last_of('/') + 1);
}

// Windows decides by the directory's access list, which only an attempt reads reliably: a
// hidden file that is gone when its handle closes, so nothing stays behind.
bool DirectoryAcceptsFiles(const std::string& directory)
{
    std::string probe = directory;
    if (!probe.empty() && probe.back() != '/')
        probe += '/';
    probe += ".vexa_calc." + std::to_string(::GetCurrentProcessId()) + ".probe";
    const HANDLE handle = ::CreateFileW(WidePath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(handle);
    return true;
}
