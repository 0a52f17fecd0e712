// Where the programs a player starts (the windowed game, and kalundo-lists for
// the folder it checks) find the game's data files. The game reads them from the
// current directory, as it always has, when that directory holds any of its text
// files; started anywhere else it plays with the player's own folder
// ($XDG_DATA_HOME/kalundo, ~/.local/share/kalundo) when that holds every text
// file a game needs (the thirty lists and ALPHA.TXT), and otherwise with the
// data installed beside the program.
#pragma once
#include <string>

// True when `folder` holds ALPHA.TXT or one of the word lists LISTE1.TXT to
// LISTE30.TXT (the pictures do not count: they may be missing). Called by
// GameDataFolder, for each folder in turn: the current directory, the user's
// folder and the installed folder.
bool HoldsGameFiles(const std::string &folder);

// The folder that holds the running program, from /proc/self/exe, without a
// trailing slash; empty when it cannot be read.
std::string ProgramFolder();

// The player's own data folder: $XDG_DATA_HOME/kalundo, or
// $HOME/.local/share/kalundo when XDG_DATA_HOME is unset, empty or not an
// absolute path; empty when neither can be formed. Whether it exists is not
// looked at.
std::string UserDataFolder();

// The names of the text files a game needs (LISTE1.TXT to LISTE30.TXT and
// ALPHA.TXT) that `folder` lacks, as a phrase ("LISTE3.TXT and ALPHA.TXT",
// "LISTE1.TXT, LISTE2.TXT, LISTE3.TXT and 28 more"); empty when it lacks none.
std::string MissingGameFiles(const std::string &folder);

// The folder the game plays from when started in the current directory: "."
// when it holds any of the game's text files (one it lacks then stops the game
// with Runtime error 002, as it always has), else the user's folder when it
// holds all of them, else the installed folder (`fromProgram` as below) when
// that holds any, else ".". A user's folder that holds some but not all of
// them is passed over with one line on stderr naming it and what it lacks.
// Called by EnterDataFolder, and by kalundo-lists for the folder it checks.
std::string GameDataFolder(const char *fromProgram);

// Called once by the windowed game before the game starts. `fromProgram` is
// the installed data folder relative to the program's folder (such as
// "../share/games/kalundo"), so an installed tree can be moved as a whole.
// The folder GameDataFolder names becomes the current directory; when it is
// "." nothing changes and the game reads (or fails to read) its files where
// it was started.
void EnterDataFolder(const char *fromProgram);
