// Where the windowed game finds its data files. It reads them from the current
// directory, as it always has, when that directory holds any of its text files;
// started anywhere else it plays with the data installed beside the program.
#pragma once
#include <string>

// True when `folder` holds ALPHA.TXT or one of the word lists LISTE1.TXT to
// LISTE30.TXT (the pictures do not count: they may be missing). Called by
// EnterDataFolder, for the current directory and the installed folder.
bool HoldsGameFiles(const std::string &folder);

// The folder that holds the running program, from /proc/self/exe, without a
// trailing slash; empty when it cannot be read.
std::string ProgramFolder();

// Called once by the windowed game before the game starts. `fromProgram` is
// the installed data folder relative to the program's folder (such as
// "../share/games/kalundo"), so an installed tree can be moved as a whole.
// When the current directory holds none of the game's text files and that
// folder does, it becomes the current directory; otherwise nothing changes
// and the game reads (or fails to read) its files where it was started.
void EnterDataFolder(const char *fromProgram);
