// The word lists' DOS text line reader: CR or CR LF ends a line, Ctrl-Z ends
// the list, the end of the file ends the last line, 255 characters are kept.
#include "game/list_reader.h"

enum : int { CarriageReturn = 13, LineFeed = 10, CtrlZ = 26 };

bool ListAtEnd(FILE *file, bool *failed)
{
    int c = std::getc(file);
    *failed = c == EOF && std::ferror(file);
    if (c == EOF) return true;
    std::ungetc(c, file);
    return c == CtrlZ;
}

bool ReadListLine(FILE *file, Str255 *line, ListLineInfo *info)
{
    ListLineInfo seen = {ListLineEnd::FileEnd, 0};
    bool ok = true;
    line->Length = 0;
    for (;;) {
        int c = std::getc(file);
        if (c == EOF) {
            ok = !std::ferror(file);
            break;
        }
        if (c == CtrlZ) {
            // The end-of-file mark ends the line and the list; leave it for the end test.
            std::ungetc(c, file);
            seen.End = ListLineEnd::CtrlZ;
            break;
        }
        if (c == CarriageReturn) {
            int next = std::getc(file);
            if (next != LineFeed && next != EOF) std::ungetc(next, file);
            seen.End = next == LineFeed ? ListLineEnd::CrLf : ListLineEnd::Cr;
            ok = !std::ferror(file);
            break;
        }
        if (line->Length < 255)
            line->Chars[line->Length++] = static_cast<uint8_t>(c);
        else
            ++seen.Skipped;
    }
    if (info) *info = seen;
    return ok;
}
