// Str255: the game's short byte string, a length byte and up to 255 characters,
// held by value like the word table's entries. Characters are code page 850 bytes.
#pragma once
#include <cstdint>
#include <cstring>

struct Str255 {
    uint8_t Length;       // number of characters in use, 0 to 255
    uint8_t Chars[255];   // Chars[0] is character 1

    // Character i, counted from 1 as the game counts positions.
    uint8_t &At(int i) { return Chars[i - 1]; }
    uint8_t At(int i) const { return Chars[i - 1]; }
};

// A Str255 from a C string; anything past 255 characters is cut off.
inline Str255 MakeStr(const char *text)
{
    Str255 s;
    size_t n = std::strlen(text);
    s.Length = static_cast<uint8_t>(n > 255 ? 255 : n);
    std::memcpy(s.Chars, text, s.Length);
    return s;
}

// A Str255 of `count` bytes taken as they are (count is cut at 255).
inline Str255 MakeStrBytes(const uint8_t *bytes, size_t count)
{
    Str255 s;
    s.Length = static_cast<uint8_t>(count > 255 ? 255 : count);
    std::memcpy(s.Chars, bytes, s.Length);
    return s;
}

// Same length, same characters.
inline bool StrEqual(const Str255 &a, const Str255 &b)
{
    return a.Length == b.Length && std::memcmp(a.Chars, b.Chars, a.Length) == 0;
}

// Appends one character; a full string stays as it is.
inline void StrAppend(Str255 &s, uint8_t c)
{
    if (s.Length < 255) s.Chars[s.Length++] = c;
}

// True when character c occurs anywhere in s.
inline bool StrContains(const Str255 &s, uint8_t c)
{
    return std::memchr(s.Chars, c, s.Length) != nullptr;
}
