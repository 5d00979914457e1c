// SPDX-License-Identifier: MIT
// The per-user directory that holds the program's data files when the program directory is not theirs.
#pragma once

#include <string>

// What places the per-user configuration directory: $XDG_CONFIG_HOME and the home
// directory, each empty when unknown.
struct TUserDirs {
    std::string XdgConfigHome;
    std::string Home;
};

// The user's directories from the environment ($HOME, else the password database).
TUserDirs CurrentUserDirs();

// XdgConfigHome/vexa_calc/ when XdgConfigHome is absolute (a relative one is invalid and
// ignored), else Home/.config/vexa_calc/ when Home is absolute, else empty. Ends with a
// separator. The one place that decides it for settings, history and window placement.
std::string UserDataDirectory(const TUserDirs& userDirs);
