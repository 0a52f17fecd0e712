// kalundo: the game in a window, with sound. It takes no arguments. It reads
// its data files from the current directory when that holds them, otherwise
// from the data folder installed with it.
#include "game/driver.h"
#include "hosts/data_folder.h"

// The installed data folder as seen from the program's own folder; the build
// sets it from the install layout.
#ifndef KALUNDO_DATA_FROM_PROGRAM
#define KALUNDO_DATA_FROM_PROGRAM "../share/games/kalundo"
#endif

int main()
{
    EnterDataFolder(KALUNDO_DATA_FROM_PROGRAM);
    KalundoMain();
}
