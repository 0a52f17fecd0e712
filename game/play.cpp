// One game of guessing. Until the board and the mouse are in, a game ends as
// soon as it starts and ends the run with it.
#include "game/play.h"
#include "game/game_state.h"

void PlayGame()
{
    Game.KeepPlaying = false;
}
