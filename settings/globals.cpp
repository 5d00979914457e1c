// Placeholder until the settings store lands: defaults only, nothing is written.
#include "settings/globals.h"

void InitGlobals(TGlobals& globals, const std::string& programFile)
{
    const auto slash = programFile.find_last_of('/');
    globals.ProgramDir = slash == std::string::npos ? std::string("./") : programFile.substr(0, slash + 1);
    globals.DataDir = globals.ProgramDir;
    globals.HelpFileName = globals.ProgramDir + "vexa_calc.hlp";
}

void LoadSettings(TGlobals&) { }
void SaveSettings(const TGlobals&) { }
