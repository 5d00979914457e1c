// SPDX-License-Identifier: MIT
// The per-user directory that holds the program's data files when the program directory is not theirs,
// and what decides between them.
#pragma once

#include <string>

// What places the per-user configuration directory: $XDG_CONFIG_HOME and the home
// directory, each empty when unknown. On Windows XdgConfigHome is the user's roaming
// application data folder (the known folder RoamingAppData), its counterpart there, and
// Home the user's profile; both with / as the separator, as every path here.
struct TUserDirs {
    std::string XdgConfigHome;
    std::string Home;
};

// The user's directories from the environment ($HOME, else the password database).
TUserDirs CurrentUserDirs();

// XdgConfigHome/vexa_calc/ when XdgConfigHome is absolute (a relative one is invalid and
// ignored), else Home/.config/vexa_calc/ when Home is absolute, else empty; on Windows
// XdgConfigHome/vexa_calc/ when that is absolute, else empty. Ends with a
// separator. The one place that decides it for settings, history and window placement.
std::string UserDataDirectory(const TUserDirs& userDirs);

// The directory of the program file, links resolved, made absolute; ends with a separator.
std::string ProgramDirectory(const std::string& programFile);

// Whether the running user may create files in the directory.
bool DirectoryAcceptsFiles(const std::string& directory);
