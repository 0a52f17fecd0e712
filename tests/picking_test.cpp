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

// A typed key stands for a click in the middle of its key: the letters in
// either case on the 6-column grid of 30-pixel keys from (250, 240), Esc on
// the end key right of Z; every other character is no key.
TEST(TypedKeyPoint, LettersAndEscLandInTheMiddleOfTheirKeys)
{
    for (int k = 0; k < 26; ++k) {
        const uint16_t wantX = uint16_t(265 + 30 * (k % 6)), wantY = uint16_t(255 + 30 * (k / 6));
        for (uint8_t typed : {uint8_t('A' + k), uint8_t('a' + k)}) {
            uint16_t x = 0, y = 0;
            ASSERT_TRUE(TypedKeyPoint(typed, &x, &y)) << typed;
            EXPECT_EQ(x, wantX) << typed;
            EXPECT_EQ(y, wantY) << typed;
            EXPECT_EQ(KeyAt(x, y, 0), 'A' + k) << typed;
        }
    }
    uint16_t x = 0, y = 0;
    ASSERT_TRUE(TypedKeyPoint(27, &x, &y));
    EXPECT_EQ(x, 325);
    EXPECT_EQ(y, 375);
    for (int typed : {0, int('@'), int('['), int('`'), int('{'), int('0'), int(' '), 13, 0x9A, 0xFF}) {
        x = y = 7;
        EXPECT_FALSE(TypedKeyPoint(uint8_t(typed), &x, &y)) << typed;
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 7);
    }
}
