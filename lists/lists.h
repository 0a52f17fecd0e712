// kalundo-lists' two jobs, shared by the program and the page: checking a data
// folder with the game's own readers, and making the thirty word lists from a
// teacher's plain file of words.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum : int { ListCount = 30, MostLinesPerList = 200, MostWords = ListCount * MostLinesPerList };
// The most of a words file that is read, bytes: 6000 words take about 60 KB,
// so a file past it is no word list (or not the one meant).
enum : int { MostWordFileBytes = 1 << 20 };
// The most characters of a line a message shows; a longer one ends in "…".
enum : size_t { MostShownCharacters = 60 };

// One thing `CheckFolder` found. A problem means some game would not play as
// the lists' author meant; a note is read by the game as meant all the same.
struct ListFinding {
    std::string File;  // "LISTE3.TXT", "ALPHA.TXT", "tete.bmp"; empty for the folder itself
    int Line;          // the line as the game counts it, from 1; 0 for the whole file
    bool Problem;      // false for a note
    std::string What;  // what is there and what the game does with it
    std::string Mend;  // how to mend it
};

struct FolderCheck {
    std::vector<ListFinding> Findings;  // in the order of the files, then of their lines
    int Problems;                       // findings that are problems
    int Words;                          // entries of the thirty lists the game can draw
};

// Reads every file the game reads in `folder` (the thirty lists, ALPHA.TXT,
// the five pictures) as the game reads it and says what each game would meet.
// Called by `kalundo-lists check` and by the page; reads, never writes.
FolderCheck CheckFolder(const std::string &folder);

// One finding as the program prints it: "FILE:LINE: what" and "  mend: ...".
std::string FindingText(const ListFinding &finding);
// The summary line for a checked folder named `folder`.
std::string CheckSummary(const std::string &folder, const FolderCheck &check);

// A line of the teacher's file that cannot become a word of the game.
struct RefusedWord {
    int Line;             // the line of the words file, from 1
    std::string Text;     // the line as written, as ShownText shows it (UTF-8)
    std::string Reason;   // why, and how to mend it
};

// How the words are spread over the thirty lists: Copies of every word in
// turn, the first LongLists lists holding Lines + 1 lines and the others
// Lines lines.
struct ListPlan {
    int Copies;
    int Lines;
    int LongLists;
};

struct MadeLists {
    std::vector<RefusedWord> Refused;    // empty when the lists were made
    // A fault of the whole file (not text, no word, too many), a whole
    // sentence; empty otherwise.
    std::string Error;
    // What the board does otherwise than written, whole sentences, in file
    // order: each word whose Ñ is played as N, each two lines that become one
    // word, then once each that accents were taken off and that only the first
    // column of lines was kept. Said whether or not the lists were made.
    std::vector<std::string> Notes;
    std::vector<std::string> Words;      // the game's form of every word, in file order, repeats dropped
    ListPlan Plan;
    std::vector<std::string> Lists[ListCount];  // the lines of LISTE1.TXT .. LISTE30.TXT
    // How much more likely the most likely word is than the least likely:
    // 1 when every word is exactly as likely as every other.
    double Spread;
};

// The game's form of one word as a teacher writes it: small letters made
// capitals, accents and other marks taken off ("camión" -> "CAMION", "ß" ->
// "SS"), a space or run of spaces between two parts made one "-". `word` is
// the line's characters as Unicode code points, without its line end. Returns
// false with *reason set when it has no playable form; an empty line gives
// true and an empty *form.
bool GameWord(const std::vector<uint32_t> &word, std::string *form, std::string *reason);

// Why the board cannot show a word in the game's form (too wide for the word
// area, or too many different letters for the tried letters' line), as make
// refuses it; empty when it can.
std::string BoardRefusal(const std::string &form);

// True when `bytes` are well-formed UTF-8.
bool IsUtf8(const std::string &bytes);
// Splits a teacher's words file (UTF-16 with or without its byte order mark,
// UTF-8, or Windows' Latin alphabet when it is neither; any line ends) into
// lines of code points; no line for a file that is not text.
std::vector<std::vector<uint32_t>> WordFileLines(const std::string &bytes);
// The UTF-8 of a line of code points, as WordFileLines gives it.
std::string Utf8(const std::vector<uint32_t> &line);
// Why the bytes of a words file are no text (a word processor's document, a
// PDF, a picture, a program), as one sentence that says how to save the words
// as plain text; empty when they may be text.
std::string NotTextReason(const std::string &bytes);

// Text of the input as a message may show it: control characters, the marks
// that reorder text and bytes that were no character escaped (\x1B,
// \u202E), cut after MostShownCharacters characters with "…". ShownBytes
// takes UTF-8, any other byte outside ASCII escaped as U+FFFD.
std::string ShownText(const std::vector<uint32_t> &text);
std::string ShownBytes(const std::string &bytes);

// What the board shows of a word in the game's form (capitals A to Z and
// '-'), measured with the game's own faces and layout.
struct WordOnBoard {
    bool FitsWordArea;     // the whole secret and every masked form end within the word area
    int LettersShown;      // when not: the letters of its start that the area shows whole
    bool TriedFit;         // its tried letters, with as many wrong ones as a game goes on after, end left of the
                           // score box, whichever letters the wrong ones are
    int DifferentLetters;  // the different letters to guess (after the first character, which is shown)
};
// Called by make for every word and by check for every entry of the capitals.
WordOnBoard MeasureOnBoard(const std::string &form);
// The most letters a word may have and fit the word area whatever its letters
// (that many of the widest letter fit), and the most different letters a word
// may have for its tried letters to fit whatever they are; for the messages.
int MostLettersAlwaysShown();
int MostDifferentLettersAlwaysShown();

// The spread of `wordCount` words over the lists: exact when it can be, else
// the closest, each list holding 2 to 200 lines. *spread as in MadeLists.
// wordCount is 1 to MostWords.
ListPlan PlanLists(int wordCount, double *spread);

// Makes the lists from the bytes of a words file. Blank lines and repeats are
// dropped; any refused line, no word at all or more than MostWords words make
// nothing (Refused or Error say why).
MadeLists MakeLists(const std::string &wordFileBytes);

// How likely the words of made lists are against each other, as a sentence:
// `spread` as in MadeLists. Said by kalundo-lists make and the page's panel.
std::string SpreadText(double spread);

// The bytes of a list file: every line ending in CR LF.
std::string ListFileBytes(const std::vector<std::string> &lines);

// Writes `bytes` into folder/name through a temporary file (made afresh,
// never through a link) renamed into place, so a file is either whole or as
// it was. Called by the page for the game's own folder. False with *error set.
bool WriteFolderFile(const std::string &folder, const std::string &name, const std::string &bytes,
                     std::string *error);
// Writes the thirty lists of `made` into `folder`, which must exist. False
// with *error set when a file could not be written.
bool WriteListFiles(const std::string &folder, const MadeLists &made, std::string *error);

// The name of list number 1..30: "LISTE7.TXT".
std::string ListFileName(int number);
// The five pictures of the figure, in the order the figure is drawn.
extern const char *const PictureNames[5];
