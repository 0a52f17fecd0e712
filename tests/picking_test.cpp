// Letter picking: which clicks are taken, the beep, and the cursor.
#include <gtest/gtest.h>
#include "game/game_state.h"
#include "hosts/headless/headless.h"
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
    // The word and the tried letters are drawn before the cursor shows; it
    // stays through every click and the whole beep, and goes after it.
    const std::vector<std::string> expected = {"0 draw",          "0 cursor on",     "0 press 400,300",
                                               "0 press 400,375", "0 press 249,240", "0 press 310,240",
                                               "0 press 280,255", "0 sound 300",     "300 nosound",
                                               "300 cursor off"};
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
    EXPECT_EXIT(PickLetter(), testing::ExitedWithCode(79), "");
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

// Every point around the keyboard against the keys' rule: column c and row r
// (from 0) cover x 250+30c..280+30c and y 240+30r..270+30r, edges included;
// rows 0 to 3 hold six letters each from A, row 4 holds Y, Z and the end key;
// of the squares holding a point the last in the order A..Z, end key wins,
// so a shared edge goes to the right or lower key. A point on no key keeps
// the code it was given.
TEST(KeyAt, EveryPointFollowsTheKeysRule)
{
    int wrong = 0;
    for (int y = 230; y <= 400; ++y)
        for (int x = 240; x <= 440; ++x) {
            int want = 0;
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < (r < 4 ? 6 : 3); ++c)
                    if (x >= 250 + 30 * c && x <= 280 + 30 * c && y >= 240 + 30 * r && y <= 270 + 30 * r)
                        want = r < 4 ? 'A' + 6 * r + c : (c < 2 ? 'Y' + c : 27);
            const uint8_t got = KeyAt(uint16_t(x), uint16_t(y), 0);
            if (got != want && ++wrong <= 5) ADD_FAILURE() << "(" << x << "," << y << ") gives " << int(got) << ", the rule " << want;
        }
    EXPECT_EQ(wrong, 0) << "points on the wrong key";
    EXPECT_EQ(KeyAt(200, 200, 'Q'), 'Q');
}
