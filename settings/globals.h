// The seven settings that persist between runs, the program directory and the file names built on it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// "Unable to write to <file>": a settings file that could not be replaced. The previous
// file is left whole and the values in memory stay as they are.
class ESettingsWriteError : public std::runtime_error {
public:
    explicit ESettingsWriteError(const std::string& fileName)
        : std::runtime_error("Unable to write to " + fileName)
        , FileName(fileName)
    {
    }
    std::string FileName;
};

// Passed by reference to whoever reads or changes a setting; one instance per program.
struct TGlobals {
    // The settings, in their declaration and storage order, with their defaults.
    bool AutoSave = true;
    bool MinToTray = true;
    bool AlwaysRecalc = true;
    std::uint8_t CalculatorSize = 1;
    std::uint8_t CustomBase = 32;
    std::uint8_t WeekStart = 1;
    std::uint8_t MaxHistorySize = 32;

    // Directory of the program file, with its trailing separator.
    std::string ProgramDir;
    // Where the settings and the history live: ProgramDir when the user may write there,
    // otherwise the per-user configuration directory. Ends with a separator.
    std::string DataDir;
    // The help document, beside the program or in the installed data directory.
    std::string HelpFileName;

    std::string SettingsFileName() const { return DataDir + "vexa_calc.ini"; }
    std::string HistoryFileName() const { return DataDir + "vexa_calc.hst"; }
};

// Fills ProgramDir, DataDir and HelpFileName from the program file's full path; runs
// before any window exists. The settings keep their defaults.
void InitGlobals(TGlobals& globals, const std::string& programFile);

// What places the per-user configuration directory: $XDG_CONFIG_HOME and the home
// directory, each empty when unknown.
struct TUserDirs {
    std::string XdgConfigHome;
    std::string Home;
};

// The user's directories from the environment ($HOME, else the password database).
TUserDirs CurrentUserDirs();

// As above with the user's directories given. ProgramDir is the canonical directory of
// programFile (links resolved), whole however long. DataDir is ProgramDir when a file can
// be created there and no file vexa_calc.installed marks it as an installed program's;
// otherwise XdgConfigHome/vexa_calc/ (only when absolute), else Home/.config/vexa_calc/,
// and ProgramDir only when neither is known. The directory is made by the first save.
void InitGlobals(TGlobals& globals, const std::string& programFile, const TUserDirs& userDirs);

// Reads the seven settings from SettingsFileName(); never fails, never hangs.
void LoadSettings(TGlobals& globals);

// Writes the seven settings to SettingsFileName(), creating DataDir when missing; throws
// ESettingsWriteError when the file cannot be replaced.
void SaveSettings(const TGlobals& globals);
