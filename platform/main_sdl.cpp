// kalundo: the game in a window, with sound. It takes no arguments and reads
// its data files from the current directory.
#include "game/driver.h"

int main()
{
    KalundoMain();
}
