// SPDX-License-Identifier: MIT
// The seven settings that persist between runs, the program directory and the file names built on it.
#pragma once

#include "platform/core/userdirs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// "Unable to write to <file>": a settings file that could not be replaced (and, in the same
// words, the first history file of a run that could not be). The previous file is left
// whole and the values in memory stay as they are.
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

    // The seven values, in storage order, as this program last read them from the file or
    // wrote them there; nothing before the first load. A save writes only the values that
    // differ from these, so that what another running copy saved in between survives.
    std::optional<std::array<std::int32_t, 7>> StoredValues;

    std::string SettingsFileName() const { return DataDir + "vexa_calc.ini"; }
    std::string HistoryFileName() const { return DataDir + "vexa_calc.hst"; }
};

// Fills ProgramDir, DataDir and HelpFileName from the program file's full path; runs
// before any window exists. The settings keep their defaults.
void InitGlobals(TGlobals& globals, const std::string& programFile);

// As above with the user's directories given. ProgramDir is the canonical directory of
// programFile (links resolved), whole however long. DataDir is ProgramDir when a file can
// be created there and no file vexa_calc.installed marks it as an installed program's;
// otherwise UserDataDirectory(userDirs), and ProgramDir only when that is unknown. Whether
// a file can be created is judged from the access rights, without creating one. The
// directory is made by the first save.
void InitGlobals(TGlobals& globals, const std::string& programFile, const TUserDirs& userDirs);

// Reads the seven settings from SettingsFileName(); never fails, never hangs. A
// MaxHistorySize below the options dialog's smallest capacity (2) counts as that, and one
// outside 0..255 as 255 (StoredHistorySize), so that no hand-edited value empties the
// stored history. Removes the leftovers of earlier runs'
// interrupted saves of the settings and the history.
void LoadSettings(TGlobals& globals);

// Writes the settings this program changed since it last read or wrote them over a fresh
// read of SettingsFileName() (every setting before the first load, and every one the file
// lacks), creating DataDir when missing. A file that would get its own bytes again is not
// touched. Throws ESettingsWriteError when the file cannot be replaced.
// A running copy waits for another's save of the file (SaveLockTimeout) and then throws too.
void SaveSettings(TGlobals& globals);

// Whether a setting differs from what the file held when last read or written: a save failed.
bool SettingsPending(const TGlobals& globals);
