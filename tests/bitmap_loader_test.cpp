// The bitmap loader on small hand-made files: which pixels each header, colour
// table and row layout draws, the three refusals with their messages, the
// sizes it declines, and the files that end too early.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>
#include "image/bitmap.h"
#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "tests/harness.h"

namespace {

// What a test file says about itself; the defaults make a valid 8 x 1 picture
// with entry 0 black and the other entries coloured.
struct BmpFields {
    uint16_t Signature = 0x4D42;
    uint16_t Reserved1 = 0, Reserved2 = 0;
    uint32_t DataOffset = 118, InfoSize = 40;
    int32_t Width = 8, Height = 1;
    uint16_t Planes = 1, BitsPerPixel = 4;
    uint32_t Compression = 0;
    uint16_t ZeroEntries = 1;  // bit i set: colour-table entry i is all zero
};

void Put16(std::string &s, uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8 & 0xFF);
}

void Put32(std::string &s, uint32_t v)
{
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// The bytes of a file: header, colour table, then `rows` as hex nibbles, the
// file's rows separated by '|', the bottom line first.
std::string MakeBmp(const BmpFields &f, const std::string &rows)
{
    std::string s;
    Put16(s, f.Signature);
    Put32(s, 0);
    Put16(s, f.Reserved1);
    Put16(s, f.Reserved2);
    Put32(s, f.DataOffset);
    Put32(s, f.InfoSize);
    Put32(s, static_cast<uint32_t>(f.Width));
    Put32(s, static_cast<uint32_t>(f.Height));
    Put16(s, f.Planes);
    Put16(s, f.BitsPerPixel);
    Put32(s, f.Compression);
    for (int i = 0; i < 5; ++i) Put32(s, 0);
    for (int i = 0; i < 16; ++i) Put32(s, f.ZeroEntries >> i & 1 ? 0 : 0x00101010u * (i + 1) + 1);
    for (size_t i = 0; i + 1 < rows.size();) {
        if (rows[i] == '|') {
            ++i;
            continue;
        }
        s += static_cast<char>(std::stoi(rows.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return s;
}

// Writes the file into a folder of its own (tests may run side by side) and
// returns its full path as the loader takes it.
std::string Place(const std::string &name, const std::string &bytes)
{
    std::string dir = MakeFixtureDir("bitmap-" + name);
    WriteFile(dir, name, bytes);
    std::string path = dir + "/" + name;
    EXPECT_LT(path.size(), 256u) << "the fixture folder's path is too long for a picture name";
    return path;
}

void Show(const std::string &path, int16_t x, int16_t bottomY)
{
    ShowBitmap(MakeStr(path.c_str()), x, bottomY);
}

// A fresh screen painted light grey, so that left-out pixels (7) and drawn
// black ones (0) can be told apart. The test pictures use no colour 7.
void GreyScreen()
{
    HeadlessReset();
    SetFillStyle(1, 7);
    Bar(0, 0, GetMaxX(), GetMaxY());
}

// Lines 46 to 51, columns 98 to 117, one hex digit a pixel: a picture drawn
// at (100, 50) and the margin around it.
std::string Window()
{
    std::string out;
    for (int y = 46; y <= 51; ++y) {
        for (int x = 98; x <= 117; ++x) out += "0123456789abcdef"[GetPixel(x, y)];
        out += '\n';
    }
    return out;
}

const char *const Untouched =
    "77777777777777777777\n"
    "77777777777777777777\n"
    "77777777777777777777\n"
    "77777777777777777777\n"
    "77777777777777777777\n"
    "77777777777777777777\n";

struct PixelCase {
    const char *Name;
    BmpFields Fields;
    const char *Rows;
    const char *Expected;  // Window() after drawing at (100, 50)
};

BmpFields Sized(int32_t width, int32_t height, uint16_t zeroEntries = 1)
{
    BmpFields f;
    f.Width = width;
    f.Height = height;
    f.ZeroEntries = zeroEntries;
    return f;
}

const PixelCase PixelCases[] = {
    {"EntryZeroBlackLeavesIndexZeroOut", Sized(8, 1), "10230456",
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77172374567777777777\n"
     "77777777777777777777\n"},
    {"LastZeroEntryWinsSoBlackIsDrawn", Sized(8, 1, 0xFFFC), "0f1f2e00",
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "7707172e007777777777\n"
     "77777777777777777777\n"},
    {"NoZeroEntryDrawsEverything", Sized(8, 1, 0), "0f0f1200",
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "770f0f12007777777777\n"
     "77777777777777777777\n"},
    {"WidthOneReadsFourBytesAndDrawsAllEightNibbles", Sized(1, 2, 0), "abcdef12|3456abcd",
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "773456abcd7777777777\n"
     "77abcdef127777777777\n"
     "77777777777777777777\n"},
    {"WidthEightReadsFourBytes", Sized(8, 2, 0), "abcdef12|3456abcd",
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "773456abcd7777777777\n"
     "77abcdef127777777777\n"
     "77777777777777777777\n"},
    {"WidthNineReadsEightBytes", Sized(9, 2, 0), "123456abcdef1234|fedcba6543211234",
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77fedcba654321123477\n"
     "77123456abcdef123477\n"
     "77777777777777777777\n"},
    {"HeightThreeGoesUpFromTheBottomLine", Sized(8, 3), "11111111|22222222|33333333",
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77333333337777777777\n"
     "77222222227777777777\n"
     "77111111117777777777\n"
     "77777777777777777777\n"},
    {"BitsPerPixelAndOffsetAreNotLookedAt",
     [] {
         BmpFields f = Sized(8, 1);
         f.BitsPerPixel = 8;
         f.DataOffset = 1078;
         f.InfoSize = 12;
         return f;
     }(),
     "12345689",
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77777777777777777777\n"
     "77123456897777777777\n"
     "77777777777777777777\n"},
    // Pictures that draw nothing. Those with rows have them in the file, so
    // a loader that read them would draw them; those without rows would stop
    // the run if anything past the colour table were read.
    {"TopDownDrawsNothing", Sized(8, -3), "11111111|22222222|33333333", Untouched},
    {"HeightZeroDrawsNothing", Sized(8, 0), "11111111", Untouched},
    {"WidthZeroReadsNoRow", Sized(0, 3), "", Untouched},
    {"NegativeWidthReadsNoRow", Sized(-9, 2), "", Untouched},
    {"NegativeWidthOfOneReadsNoRow", Sized(-1, 2), "", Untouched},
    {"WidthAbove32767ReadsNoRow", Sized(32768, 2), "", Untouched},
    {"LargestNegativeWidthReadsNoRow", Sized(INT32_MIN, 2), "", Untouched},
    {"LargestWidthReadsNoRow", Sized(INT32_MAX, 2), "", Untouched},
    {"HeightAbove32767DrawsNothing", Sized(8, 32768), "11111111", Untouched},
    {"LargestHeightDrawsNothing", Sized(8, INT32_MAX), "11111111", Untouched},
};

void PrintTo(const PixelCase &c, std::ostream *os) { *os << c.Name; }

class PixelLayout : public testing::TestWithParam<PixelCase> {};

TEST_P(PixelLayout, DrawsExactlyTheseColumnsAndLines)
{
    const PixelCase &c = GetParam();
    std::string path = Place(std::string(c.Name) + ".bmp", MakeBmp(c.Fields, c.Rows));
    GreyScreen();
    Show(path, 100, 50);
    EXPECT_EQ(Window(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Bitmap, PixelLayout, testing::ValuesIn(PixelCases),
                         [](const testing::TestParamInfo<PixelCase> &info) { return std::string(info.param.Name); });

// Only the row at the screen's right edge lands; nothing wraps round to the
// left of the screen or onto another line.
TEST(Bitmap, LargestWidthKeepsToTheScreen)
{
    std::string row(2 * 16384, '1');
    for (size_t i = 1; i < row.size(); i += 2) row[i] = '2';
    std::string path = Place("widest.bmp", MakeBmp(Sized(32767, 1), row));
    GreyScreen();
    Show(path, 620, 50);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            uint16_t expected = y == 50 && x >= 620 ? (x % 2 == 0 ? 1 : 2) : 7;
            ASSERT_EQ(GetPixel(x, y), expected) << "at " << x << "," << y;
        }
}

struct RefusalCase {
    const char *Name;
    BmpFields Fields;
    const char *Message;
};

BmpFields With(void (*change)(BmpFields &))
{
    BmpFields f;
    change(f);
    return f;
}

const char *const NotBmp = "Not a valid Windows BitMap File.";
const char *const Compressed = "Cannot read compressed files.";

const RefusalCase RefusalCases[] = {
    {"SignatureBA", With([](BmpFields &f) { f.Signature = 0x4142; }), NotBmp},
    {"SignatureMB", With([](BmpFields &f) { f.Signature = 0x424D; }), NotBmp},
    {"FirstReservedField", With([](BmpFields &f) { f.Reserved1 = 1; }), NotBmp},
    {"SecondReservedField", With([](BmpFields &f) { f.Reserved2 = 0x8000; }), NotBmp},
    {"NoPlane", With([](BmpFields &f) { f.Planes = 0; }), NotBmp},
    {"TwoPlanes", With([](BmpFields &f) { f.Planes = 2; }), NotBmp},
    {"Rle4", With([](BmpFields &f) { f.Compression = 2; }), Compressed},
    {"BitFields", With([](BmpFields &f) { f.Compression = 3; }), Compressed},
    {"BadSignatureComesBeforeCompression",
     With([](BmpFields &f) {
         f.Signature = 0;
         f.Compression = 1;
     }),
     NotBmp},
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.Name; }

class Refusal : public testing::TestWithParam<RefusalCase> {};

// The message goes at the current position in the current colour, the
// position moves on by its width, and no pixel of the picture is drawn.
TEST_P(Refusal, WritesItsMessageAndDrawsNothing)
{
    const RefusalCase &c = GetParam();
    std::string path = Place(std::string(c.Name) + ".bmp", MakeBmp(c.Fields, "12345612"));
    GreyScreen();
    SetColor(6);
    MoveTo(20, 300);
    Show(path, 100, 50);

    int16_t width = TextWidth(c.Message);
    ASSERT_GT(width, 0);
    EXPECT_EQ(GetX(), 20 + width);
    EXPECT_EQ(GetY(), 300);
    EXPECT_EQ(Window(), Untouched);
    int inMessage = 0, elsewhere = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            if (GetPixel(x, y) != 7)
                ++(x >= 20 && x < 20 + width && y >= 300 && y < 320 && GetPixel(x, y) == 6 ? inMessage : elsewhere);
    EXPECT_GT(inMessage, 0);
    EXPECT_EQ(elsewhere, 0);
}

INSTANTIATE_TEST_SUITE_P(Bitmap, Refusal, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.Name); });

// A picture that is not there, or a folder in its place, is left out without
// a word.
TEST(Bitmap, MissingPictureDrawsAndSaysNothing)
{
    std::string dir = MakeFixtureDir("bitmap-missing");
    std::filesystem::create_directories(dir + "/folder.bmp");
    for (const std::string &path : {dir + "/absent.bmp", dir + "/folder.bmp"}) {
        GreyScreen();
        MoveTo(20, 300);
        Show(path, 100, 50);
        EXPECT_EQ(GetX(), 20) << path;
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(GetPixel(x, y), 7) << path << " at " << x << "," << y;
    }
}

// Pictures are only read, so one the player may not write to is drawn all the
// same. Run as an unprivileged user, since the superuser may write anywhere.
TEST(Bitmap, ReadOnlyPictureIsDrawn)
{
    std::string dir = "/tmp/kalundo-read-only-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    chmod(dir.c_str(), 0755);
    std::string path = dir + "/locked.bmp";
    WriteFile(dir, "locked.bmp", MakeBmp(Sized(8, 1), "12345689"));
    chmod(path.c_str(), 0444);
    GreyScreen();
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
            if (access(path.c_str(), W_OK) == 0) std::_Exit(3);  // still writable: proves nothing
            Show(path, 100, 50);
            std::_Exit(GetPixel(100, 50) == 1 && GetPixel(107, 50) == 9 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(dir);
}

struct CutCase {
    const char *Name;
    BmpFields Fields;
    const char *Rows;
    int Keep;  // bytes of the file kept; -1 keeps them all
};

const CutCase CutCases[] = {
    {"Empty", Sized(8, 1), "", 0},
    {"InTheHeader", Sized(8, 1), "", 53},
    {"InTheColourTable", Sized(8, 1), "", 100},
    {"RightAfterTheColourTable", Sized(8, 1), "", -1},
    {"InTheSecondRow", Sized(8, 3), "11111111|2222", -1},
    {"TopDownInTheColourTable", Sized(8, -3), "", 117},
    {"WidthZeroInTheColourTable", Sized(0, 3), "", 117},
    {"HugeWidthInTheColourTable", Sized(INT32_MAX, 3), "", 117},
};

void PrintTo(const CutCase &c, std::ostream *os) { *os << c.Name; }

class Cut : public testing::TestWithParam<CutCase> {};

// The run stops with error 100 naming the file, whatever part was cut off.
TEST_P(Cut, StopsTheRunWithError100)
{
    const CutCase &c = GetParam();
    std::string bytes = MakeBmp(c.Fields, c.Rows);
    if (c.Keep >= 0) bytes.resize(static_cast<size_t>(c.Keep));
    std::string name = std::string(c.Name) + ".bmp";
    std::string path = Place(name, bytes);
    GreyScreen();
    EXPECT_EXIT(Show(path, 100, 50), testing::ExitedWithCode(100),
                "Runtime error 100 at reading [^ ]*/" + std::string(c.Name) + "\\.bmp\\.");
}

INSTANTIATE_TEST_SUITE_P(Bitmap, Cut, testing::ValuesIn(CutCases),
                         [](const testing::TestParamInfo<CutCase> &info) { return std::string(info.param.Name); });

// A title-screen picture cut in its third row: the two rows read stay on the
// screen under the error message, and the run ends with status 100.
TEST(Bitmap, RowsReadBeforeTheEndStayOnScreen)
{
    std::string dir = MakeFixtureDir("bitmap-cut-head");
    WriteFile(dir, "tete.bmp", MakeBmp(Sized(8, 3), "11111111|22222222|3333"));
    SimRun run = RunSim(dir, 1, {});
    EXPECT_EQ(run.ExitStatus, 100);
    EXPECT_NE(run.Output.find("Runtime error 100 at reading tete.bmp."), std::string::npos) << run.Output;
    ASSERT_EQ(run.Screen.size(), 640u * 480u);
    for (int x = 190; x < 198; ++x) {
        EXPECT_EQ(ScreenAt(run.Screen, x, 290), 1) << x;
        EXPECT_EQ(ScreenAt(run.Screen, x, 289), 2) << x;
        EXPECT_EQ(ScreenAt(run.Screen, x, 288), 0) << x;
    }
}

}  // namespace
