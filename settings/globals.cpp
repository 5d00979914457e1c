// The settings store: program and data directories, the seven settings read from and written to the INI file.
#include "settings/globals.h"

#include "platform/core/inifile.h"
#include "platform/core/safefile.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr const char* SettingsSection = "Environ";
constexpr const char* DataDirName = "vexa_calc/";
// The install rules put this file beside an installed program. Its directory is shared by
// every user, and root may write anywhere, so writability alone would put root's settings
// into the package's directory.
constexpr const char* InstalledMarkerName = "vexa_calc.installed";

std::string WithSeparator(std::string directory)
{
    if (directory.empty() || directory.back() != '/')
        directory += '/';
    return directory;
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

// Permission bits say nothing for root and nothing about a read-only mount, so the only
// sure test is to create a file there.
bool DirectoryAcceptsFiles(const std::string& directory)
{
    std::string probe = directory + ".vexa_calc.XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string UserDataDirectory(const TUserDirs& userDirs)
{
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (!userDirs.XdgConfigHome.empty() && userDirs.XdgConfigHome.front() == '/')
        return WithSeparator(userDirs.XdgConfigHome) + DataDirName;
    if (!userDirs.Home.empty() && userDirs.Home.front() == '/')
        return WithSeparator(userDirs.Home) + ".config/" + DataDirName;
    return {};
}

std::uint8_t LowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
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

void InitGlobals(TGlobals& globals, const std::string& programFile)
{
    InitGlobals(globals, programFile, CurrentUserDirs());
}

void InitGlobals(TGlobals& globals, const std::string& programFile, const TUserDirs& userDirs)
{
    globals.ProgramDir = ProgramDirectory(programFile);
    globals.HelpFileName = globals.ProgramDir + "vexa_calc.hlp";
    globals.DataDir = globals.ProgramDir;
    if (::access((globals.ProgramDir + InstalledMarkerName).c_str(), F_OK) == 0
        || !DirectoryAcceptsFiles(globals.ProgramDir)) {
        // With no usable user directory either, the program directory stays, and a save
        // that cannot write there says so.
        const std::string userDir = UserDataDirectory(userDirs);
        if (!userDir.empty())
            globals.DataDir = userDir;
    }
}

void LoadSettings(TGlobals& globals)
{
    const TIniFile ini = LoadIniFile(globals.SettingsFileName()).Ini;
    const TGlobals defaults;
    const auto readByte = [&](const char* key, std::uint8_t defaultValue) {
        return LowByte(ini.ReadInteger(SettingsSection, key, defaultValue));
    };
    const auto readBool = [&](const char* key, bool defaultValue) {
        return ini.ReadInteger(SettingsSection, key, defaultValue ? 1 : 0) == 1;
    };
    globals.CustomBase = readByte("CustomBase", defaults.CustomBase);
    globals.WeekStart = readByte("WeekStart", defaults.WeekStart);
    globals.MaxHistorySize = readByte("MaxHistorySize", defaults.MaxHistorySize);
    globals.AutoSave = readBool("AutoSave", defaults.AutoSave);
    globals.MinToTray = readBool("MinToTray", defaults.MinToTray);
    globals.AlwaysRecalc = readBool("AlwaysRecalc", defaults.AlwaysRecalc);
    globals.CalculatorSize = readByte("CalculatorSize", defaults.CalculatorSize);
}

void SaveSettings(const TGlobals& globals)
{
    const std::string fileName = globals.SettingsFileName();
    if (!EnsureDirectory(globals.DataDir))
        throw ESettingsWriteError(fileName);
    // Whatever stands there that we cannot read whole (a FIFO, a file we may not read, one
    // past the size cap) is left alone: rewriting it would lose what we did not read.
    TIniLoad load = LoadIniFile(fileName);
    if (load.State != lsRead && load.State != lsMissing)
        throw ESettingsWriteError(fileName);
    TIniFile& ini = load.Ini;
    const auto write
        = [&](const char* key, int value) { ini.WriteString(SettingsSection, key, std::to_string(value)); };
    write("CustomBase", globals.CustomBase);
    write("WeekStart", globals.WeekStart);
    write("MaxHistorySize", globals.MaxHistorySize);
    write("AutoSave", globals.AutoSave ? 1 : 0);
    write("MinToTray", globals.MinToTray ? 1 : 0);
    write("AlwaysRecalc", globals.AlwaysRecalc ? 1 : 0);
    write("CalculatorSize", globals.CalculatorSize);
    if (!WriteFileAtomically(fileName, ini.Text()))
        throw ESettingsWriteError(fileName);
}
