// Letter picking: which clicks are taken, the beep, and the cursor.
#include <gtest/gtest.h>
#include "game/game_state.h"
#include "platform/headless.h"
#include "screen/picking.h"
#include "tests/harness.h"

TEST(PickLetter, IgnoresTriedLettersAndMissesAndBeepsOnTheAcceptedKey)
{
    HeadlessReset();
    Game = GameState();
    Game.Masked = MakeStr("A----");
    Game.Tried = MakeStr("RC");
    HeadlessQueueClick(400, 300);  // R, tried
    HeadlessQueueClick(400, 375);  // beside the end key: nothing
    HeadlessQueueClick(249, 240);  // left of A: nothing
    HeadlessQueueClick(310, 240);  // C, tried
    HeadlessQueueClick(280, 255);  // the A|B edge: B
    EXPECT_EQ(PickLetter(), 'B');
    EXPECT_FALSE(HeadlessCursorVisible());
    const std::vector<std::string> expected = {"0 press 400,300", "0 press 400,375", "0 press 249,240",
                                               "0 press 310,240", "0 press 280,255", "0 sound 300",
                                               "300 nosound"};
    EXPECT_EQ(HeadlessEvents(), expected);
}

TEST(PickLetter, TheEndKeyIsTakenWhateverWasTriedAndEachCallWaitsForItsOwnClick)
{
    HeadlessReset();
    Game = GameState();
    Game.Masked = MakeStr("A----");
    Game.Tried = MakeStr("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    HeadlessQueueClick(340, 360);
    EXPECT_EQ(PickLetter(), 27);
    // The previous call's key does not carry over: with no click left the
    // next call asks for one, and the harness ends the run.
    EXPECT_EXIT(PickLetter(), testing::ExitedWithCode(3), "");
}
