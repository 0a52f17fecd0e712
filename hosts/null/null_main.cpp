// kalundo-null: the whole game on the null host. It reads its data files from
// the current directory, draws into the framebuffer, and ends with status 0
// at the first press the game waits for (or with the error stop's number when
// a file is missing or bad). A porter's first program, and a check that the
// game runs on no device at all.
#include "game/driver.h"

int main()
{
    KalundoMain();
}
