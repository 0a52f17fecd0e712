// One game: guesses until the word is complete, the sixth wrong letter or the
// end key; then the score, the whole secret and the win or loss tune.
#include "game/play.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "platform/timer.h"
#include "screen/board.h"
#include "screen/figure.h"
#include "screen/picking.h"
#include "text/text.h"

enum : uint8_t { Dash = '-' };

Str255 MaskWord()
{
    Str255 masked = Game.Secret;
    if (masked.Length >= 2)
        for (int i = 2; i <= masked.Length; ++i) masked.At(i) = Dash;
    return masked;
}

uint8_t RevealLetter()
{
    uint8_t count = 0;
    if (Game.Secret.Length < 2) return 0;
    // The first character is shown from the start and never compared.
    for (int i = 2; i <= Game.Secret.Length; ++i) {
        if (Game.Secret.At(i) == Game.LastKey && Game.Masked.At(i) == Dash) {
            Game.Masked.At(i) = Game.LastKey;
            ++count;
        }
    }
    return count;
}

void ShowSecret()
{
    ClearWordArea();
    DrawGradientText(WordFace, Game.Secret, 0, 0, 2, 2, SecretSpacing);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
}

// The figure piece for the wrong guess that brought the count to `misses`
// (1 to 5); the legs of the sixth come with the lost game.
static void DrawFigurePart(uint8_t misses)
{
    switch (misses) {
    case 1: DrawGallows(); break;
    case 2: DrawHead(); break;
    case 3: DrawBody(); break;
    case 4: DrawArm1(); break;
    case 5: DrawArm2(); break;
    default: break;
    }
}

struct ToneStep {
    uint16_t Frequency, ToneMs, RestMs;
};

static void PlayTune(const ToneStep *steps, int count)
{
    for (int i = 0; i < count; ++i) {
        Sound(steps[i].Frequency);
        WaitMs(steps[i].ToneMs);
        NoSound();
        WaitMs(steps[i].RestMs);
    }
}

static void PlayWinTune()
{
    static const ToneStep steps[] = {{300, 200, 10}, {500, 200, 60}, {400, 200, 10}, {700, 500, 10}};
    PlayTune(steps, 4);
    NoSound();
    WaitMs(600);
}

static void PlayLossTune()
{
    static const ToneStep steps[] = {{200, 400, 5}, {100, 300, 90}, {75, 300, 10}, {50, 500, 600}};
    PlayTune(steps, 4);
}

void PlayGame()
{
    Game.Tried.Length = 0;
    Game.Masked = MaskWord();
    Game.Misses = 0;
    for (;;) {
        if (Game.Misses == MissesToLose) break;
        if (StrEqual(Game.Masked, Game.Secret)) break;
        if (Game.LastKey == EndKey) break;
        Game.LastKey = PickLetter();
        if (Game.LastKey == EndKey) continue;
        StrAppend(Game.Tried, Game.LastKey);
        Game.Uncovered = RevealLetter();
        if (Game.Uncovered > 0) continue;
        Game.Misses = static_cast<uint8_t>(Game.Misses + 1);
        DrawFigurePart(Game.Misses);
    }
    if (StrEqual(Game.Masked, Game.Secret)) {
        Game.Score = static_cast<int16_t>(Game.Score + 5);
        ShowSecret();
        PlayWinTune();
    } else {
        if (Game.LastKey < 'A' || Game.LastKey > 'Z') Game.KeepPlaying = false;
        if (Game.Misses == MissesToLose) DrawLegs();
        Game.Score = static_cast<int16_t>(Game.Score - 2);
        ShowSecret();
        PlayLossTune();
    }
}
