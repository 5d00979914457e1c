// SPDX-License-Identifier: MIT
// The settings store: program and data directories, the seven settings read from and written to the INI file.
#include "settings/globals.h"

#include "platform/core/inifile.h"
#include "platform/core/safefile.h"
#include "settings/ranges.h"

namespace {

constexpr const char* SettingsSection = "Environ";
// The install rules put this file beside an installed program. Its directory is shared by
// every user, and root may write anywhere, so writability alone would put root's settings
// into the package's directory.
constexpr const char* InstalledMarkerName = "vexa_calc.installed";

// The keys in the order a save writes them, and the values in that order.
constexpr std::array<const char*, 7> SettingKeys = { "CustomBase", "WeekStart", "MaxHistorySize", "AutoSave",
    "MinToTray", "AlwaysRecalc", "CalculatorSize" };

std::array<std::int32_t, 7> SettingValues(const TGlobals& globals)
{
    return { globals.CustomBase, globals.WeekStart, globals.MaxHistorySize, globals.AutoSave ? 1 : 0,
        globals.MinToTray ? 1 : 0, globals.AlwaysRecalc ? 1 : 0, globals.CalculatorSize };
}

} // namespace

bool SettingsPending(const TGlobals& globals)
{
    return globals.StoredValues && *globals.StoredValues != SettingValues(globals);
}

namespace {

std::uint8_t LowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

} // namespace

void InitGlobals(TGlobals& globals, const std::string& programFile)
{
    InitGlobals(globals, programFile, CurrentUserDirs());
}

void InitGlobals(TGlobals& globals, const std::string& programFile, const TUserDirs& userDirs)
{
    globals.ProgramDir = ProgramDirectory(programFile);
    globals.HelpFileName = globals.ProgramDir + "vexa_calc.hlp";
    globals.DataDir = globals.ProgramDir;
    if (!FileIsMissing(globals.ProgramDir + InstalledMarkerName)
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
    RemoveStaleTemporaries(globals.SettingsFileName());
    RemoveStaleTemporaries(globals.HistoryFileName());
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
    globals.MaxHistorySize = static_cast<std::uint8_t>(
        StoredHistorySize(ini.ReadInteger(SettingsSection, "MaxHistorySize", defaults.MaxHistorySize)));
    globals.AutoSave = readBool("AutoSave", defaults.AutoSave);
    globals.MinToTray = readBool("MinToTray", defaults.MinToTray);
    globals.AlwaysRecalc = readBool("AlwaysRecalc", defaults.AlwaysRecalc);
    globals.CalculatorSize = readByte("CalculatorSize", defaults.CalculatorSize);
    globals.StoredValues = SettingValues(globals);
}

void SaveSettings(TGlobals& globals)
{
    const std::string fileName = globals.SettingsFileName();
    if (!EnsureDirectory(globals.DataDir))
        throw ESettingsWriteError(fileName);
    // Another copy's save in between would otherwise be lost; past the wait, nothing is
    // written and the changed values stay pending for the next save.
    const TFileLock lock(fileName);
    if (!lock.Held())
        throw ESettingsWriteError(fileName);
    // Whatever stands there that we cannot read whole (a FIFO, a file we may not read, one
    // past the size cap, a link to another user's file) is left alone: rewriting it would
    // lose what we did not read.
    TIniLoad load = LoadIniFile(fileName);
    if (load.State != lsRead && load.State != lsMissing)
        throw ESettingsWriteError(fileName);
    TIniFile& ini = load.Ini;
    const auto values = SettingValues(globals);
    for (std::size_t i = 0; i < SettingKeys.size(); ++i) {
        // Another running copy may have saved since we read: its values stay, but for the
        // ones we changed ourselves, and a key the file lacks gets ours.
        const bool changed = !globals.StoredValues || (*globals.StoredValues)[i] != values[i];
        if (changed || !ini.ReadString(SettingsSection, SettingKeys[i]))
            ini.WriteString(SettingsSection, SettingKeys[i], std::to_string(values[i]));
    }
    std::string text = ini.Text();
    // Every start saves the size mode; most starts change nothing, and need not reach the disk.
    if ((load.State != lsRead || text != load.Bytes) && !WriteFileAtomically(fileName, text))
        throw ESettingsWriteError(fileName);
    globals.StoredValues = values;
}
