// The browser host's news for a screen reader: what happens in the game, told
// from the game's own record (Game), never from the screen, to the page's
// live region (web_host.js's JsTell).
#include <cstdio>
#include <cstring>
#include "game/game_state.h"
#include "hosts/web/web_host.h"
#include "platform/press_queue.h"
#include "screen/picking.h"

// One message for a screen reader: `text` in English, with the Spanish words
// between the bytes 1 and 2.
extern "C" void JsTell(const char *text);

//
// What a screen reader is told, from the game's own record (Game): a new
// game with its word so far, each pick, each game's end and the run's end.
// The game asks for a press at the start of every pick (HostAwaitInput); a
// game has ended when its tune starts (the first tone after the word is
// complete, the sixth miss or the end key), by which time the score is made.

static bool NewsInGame;         // a game has been told and has not ended yet
static uint8_t NewsTriedTold;   // letters of Game.Tried already told
static bool NewsPressHanded;    // the game took a press at the last query
static uint16_t NewsPressX, NewsPressY;

struct Speech {
    char Text[1024];
    size_t Length;
};

static void Say(Speech &speech, const char *text)
{
    size_t n = std::strlen(text);
    if (speech.Length + n >= sizeof speech.Text) n = sizeof speech.Text - 1 - speech.Length;
    std::memcpy(speech.Text + speech.Length, text, n);
    speech.Length += n;
    speech.Text[speech.Length] = 0;
}

static void SayChar(Speech &speech, uint8_t c)
{
    char text[2] = {static_cast<char>(c), 0};
    Say(speech, text);
}

static void SayNumber(Speech &speech, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    Say(speech, text);
}

// The word so far, letter by letter: "blank" for a hidden letter.
static void SayWordSoFar(Speech &speech)
{
    Say(speech, "The word: ");
    for (int i = 1; i <= Game.Masked.Length; ++i) {
        if (i > 1) Say(speech, ", ");
        uint8_t shown = Game.Masked.At(i);
        bool hidden = shown == '-' && i <= Game.Secret.Length && Game.Secret.At(i) != '-';
        if (hidden) Say(speech, "blank");
        else if (shown == '-') Say(speech, "dash");
        else SayChar(speech, shown);
    }
    Say(speech, ". ");
}

static void SayTriedAndMisses(Speech &speech)
{
    Say(speech, "Letters tried: ");
    if (Game.Tried.Length == 0) Say(speech, "none");
    for (int i = 1; i <= Game.Tried.Length; ++i) {
        if (i > 1) Say(speech, ", ");
        SayChar(speech, Game.Tried.At(i));
    }
    Say(speech, ". Misses: ");
    SayNumber(speech, Game.Misses);
    Say(speech, " of 6.");
}

static void TellNewGame()
{
    Speech speech{};
    int letters = 0;
    for (int i = 1; i <= Game.Secret.Length; ++i) letters += Game.Secret.At(i) != '-';
    Say(speech, "New game: a word of ");
    SayNumber(speech, letters);
    Say(speech, letters == 1 ? " letter. " : " letters. ");
    SayWordSoFar(speech);
    JsTell(speech.Text);
}

// The latest letter of Game.Tried: in the word or not.
static void TellPick()
{
    Speech speech{};
    uint8_t letter = Game.Tried.At(Game.Tried.Length);
    SayChar(speech, letter);
    Say(speech, Game.Uncovered > 0 ? " is in the word. " : " is not in the word. ");
    SayWordSoFar(speech);
    SayTriedAndMisses(speech);
    JsTell(speech.Text);
}

static void TellTriedAgain(uint8_t letter)
{
    Speech speech{};
    SayChar(speech, letter);
    Say(speech, " was already tried. ");
    SayWordSoFar(speech);
    SayTriedAndMisses(speech);
    JsTell(speech.Text);
}

static void TellGameEnd()
{
    Speech speech{};
    Say(speech, StrEqual(Game.Masked, Game.Secret) ? "You won! " : "You lost. ");
    Say(speech, "The word was \x01");
    for (int i = 1; i <= Game.Secret.Length; ++i) SayChar(speech, Game.Secret.At(i));
    Say(speech, "\x02. Score: ");
    SayNumber(speech, Game.Score);
    Say(speech, ".");
    JsTell(speech.Text);
}

// Called each time the game asks for a press: a new game, a pick since the
// last question, or a press on a letter already tried.
void NewsAtQuestion()
{
    if (!NewsInGame) {
        NewsInGame = true;
        NewsTriedTold = Game.Tried.Length;
        NewsPressHanded = false;
        TellNewGame();
        return;
    }
    if (Game.Tried.Length > NewsTriedTold) {
        NewsTriedTold = Game.Tried.Length;
        TellPick();
    } else if (NewsPressHanded) {
        uint8_t key = KeyAt(NewsPressX, NewsPressY, 0);
        if (key >= 'A' && key <= 'Z' && StrContains(Game.Tried, key)) TellTriedAgain(key);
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
    TellGameEnd();
    NewsInGame = false;
}

// At the end of the run (status 0), or at an error stop.
void TellRunEnd(int status)
{
    Speech speech{};
    if (status == 0) {
        Say(speech, "The run is over. Final score: ");
        SayNumber(speech, Game.Score);
    } else {
        Say(speech, "The game has stopped with an error, exit status ");
        SayNumber(speech, status);
    }
    Say(speech, ".");
    JsTell(speech.Text);
}

