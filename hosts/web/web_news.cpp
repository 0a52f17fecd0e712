// The browser host's news for a screen reader: what happens in the game, told
// from the game's own record (Game), never from the screen. The host hands
// the page facts (web_host.js's JsTell): which letter was tried and whether
// it is in the word, the word so far, the letters tried, the misses, the
// score, the outcome. The page phrases them in the player's language.
#include <cstring>
#include "game/game_state.h"
#include "hosts/web/web_host.h"
#include "platform/press_queue.h"
#include "screen/picking.h"

// One fact for the page's live region. `what` is "new" (a game begins),
// "pick" (a letter was tried), "again" (a press on a letter already tried),
// "won" or "lost" (the game's end), "over" (the run's end) or "stopped" (an
// error stop). `letter` is the letter picked (0 for none) and `inWord`
// whether it is in the word; `word` is the word so far, a character a place:
// the letter where it shows, '_' for a hidden letter, '-' for a dash of the
// word (at the game's end, the whole word); `tried` the letters tried so far
// in order; then the misses (0..6), the score and the run's exit status.
extern "C" void JsTell(const char *what, int letter, int inWord, const char *word, const char *tried, int misses,
                       int score, int status);

// What a screen reader is told, from the game's own record (Game): a new
// game with its word so far, each pick, each game's end and the run's end.
// The game asks for a press at the start of every pick (HostAwaitInput); a
// game has ended when its tune starts (the first tone after the word is
// complete, the sixth miss or the end key), by which time the score is made.

static bool NewsInGame;         // a game has been told and has not ended yet
static uint8_t NewsTriedTold;   // letters of Game.Tried already told
static bool NewsPressHanded;    // the game took a press at the last query
static uint16_t NewsPressX, NewsPressY;

// A Str255 as a C string (no byte of the game's strings is 0).
struct Text {
    char Chars[256];
};

static Text Plain(const Str255 &s)
{
    Text text{};
    for (int i = 1; i <= s.Length; ++i) text.Chars[i - 1] = static_cast<char>(s.At(i));
    return text;
}

// The word as the player sees it: a hidden letter '_', a dash of the word
// '-' (the board shows both as a dash).
static Text WordSoFar()
{
    Text text{};
    for (int i = 1; i <= Game.Masked.Length; ++i) {
        uint8_t shown = Game.Masked.At(i);
        bool hidden = shown == '-' && i <= Game.Secret.Length && Game.Secret.At(i) != '-';
        text.Chars[i - 1] = hidden ? '_' : static_cast<char>(shown);
    }
    return text;
}

static void Tell(const char *what, uint8_t letter, bool inWord, const Text &word)
{
    JsTell(what, letter, inWord ? 1 : 0, word.Chars, Plain(Game.Tried).Chars, Game.Misses, Game.Score, 0);
}

// The latest letter of Game.Tried: in the word or not.
static void TellPick()
{
    Tell("pick", Game.Tried.At(Game.Tried.Length), Game.Uncovered > 0, WordSoFar());
}

// Called each time the game asks for a press: a new game, a pick since the
// last question, or a press on a letter already tried.
void NewsAtQuestion()
{
    if (!NewsInGame) {
        NewsInGame = true;
        NewsTriedTold = Game.Tried.Length;
        NewsPressHanded = false;
        Tell("new", 0, false, WordSoFar());
        return;
    }
    if (Game.Tried.Length > NewsTriedTold) {
        NewsTriedTold = Game.Tried.Length;
        TellPick();
    } else if (NewsPressHanded) {
        uint8_t key = KeyAt(NewsPressX, NewsPressY, 0);
        if (key >= 'A' && key <= 'Z' && StrContains(Game.Tried, key)) Tell("again", key, false, WordSoFar());
    }
    NewsPressHanded = false;
}

// Called after HostAwaitInput, before the game takes the queued presses.
void NewsPressTaken()
{
    NewsPressHanded = QueuedPresses() > 0;
    LatestPress(&NewsPressX, &NewsPressY);
}

// Called at every tone: the first tone after the game is decided is its tune.
void NewsAtTone()
{
    if (!NewsInGame) return;
    bool won = StrEqual(Game.Masked, Game.Secret);
    if (!won && Game.Misses < 6 && Game.LastKey != EndKey) return;
    if (Game.Tried.Length > NewsTriedTold) {
        NewsTriedTold = Game.Tried.Length;
        TellPick();
    }
    Tell(won ? "won" : "lost", 0, false, Plain(Game.Secret));
    NewsInGame = false;
}

// At the end of the run (status 0), or at an error stop.
void TellRunEnd(int status)
{
    JsTell(status == 0 ? "over" : "stopped", 0, 0, "", "", Game.Misses, Game.Score, status);
}
