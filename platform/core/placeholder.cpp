// Placeholder until the INI profile functions and the safe file writer land.
