// SPDX-License-Identifier: MIT
// The per-user data directory from the environment and the password database; the program's own directory.
#include "platform/core/userdirs.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr const char* DataDirName = "vexa_calc/";

std::string WithSeparator(std::string directory)
{
    if (directory.empty() || directory.back() != '/')
        directory += '/';
    return directory;
}

} // namespace

TUserDirs CurrentUserDirs()
{
    TUserDirs dirs;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
        dirs.XdgConfigHome = xdg;
    if (const char* home = std::getenv("HOME"))
        dirs.Home = home;
    if (dirs.Home.empty()) {
        passwd entry {};
        passwd* found = nullptr;
        char buffer[4096];
        if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr
            && found->pw_dir)
            dirs.Home = found->pw_dir;
    }
    return dirs;
}

std::string UserDataDirectory(const TUserDirs& userDirs)
{
    if (!userDirs.XdgConfigHome.empty() && userDirs.XdgConfigHome.front() == '/')
        return WithSeparator(userDirs.XdgConfigHome) + DataDirName;
    if (!userDirs.Home.empty() && userDirs.Home.front() == '/')
        return WithSeparator(userDirs.Home) + ".config/" + DataDirName;
    return {};
}

std::string ProgramDirectory(const std::string& programFile)
{
    char resolved[PATH_MAX];
    std::string path
        = ::realpath(programFile.c_str(), resolved) != nullptr ? std::string(resolved) : programFile;
    if (path.empty() || path.front() != '/') {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd) == nullptr)
            return "./";
        path = WithSeparator(cwd) + path;
    }
    return path.substr(0, path.find_last_of('/') + 1);
}

// The effective user's rights decide, as they decide a later save; the kernel answers
// for root and for a read-only mount too, without a file being made and removed there.
bool DirectoryAcceptsFiles(const std::string& directory)
{
    return ::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}
