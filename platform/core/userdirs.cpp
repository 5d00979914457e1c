// SPDX-License-Identifier: MIT
// The per-user data directory from the environment and the password database.
#include "platform/core/userdirs.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

// Collects the user's base directories, then builds the data path from that struct alone, without
// touching the environment or the disk again.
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
    // An empty HOME counts as unset. The entry's strings lie in buffer, so pw_dir is copied into
    // Home before buffer goes out of scope.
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
    // With XdgConfigHome "x" and Home "/h/", the first is skipped and the result is
    // "/h/.config/vexa_calc/"; WithSeparator adds no second slash.
    if (!userDirs.XdgConfigHome.empty() && userDirs.XdgConfigHome.front() == '/')
        return WithSeparator(userDirs.XdgConfigHome) + DataDirName;
    if (!userDirs.Home.empty() && userDirs.Home.front() == '/')
        return WithSeparator(userDirs.Home) + ".config/" + DataDirName;
    return {};
}
