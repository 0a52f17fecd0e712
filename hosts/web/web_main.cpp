// kalundo in the browser: the game on the page's canvas, with sound. The page
// starts it when the player clicks its cover; the data files are packed into
// the build and read from the current directory, as on the desktop.
#include "game/driver.h"

int main()
{
    KalundoMain();
}
