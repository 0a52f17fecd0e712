// A string written as a JSON string, for what the page reads: the panel's
// answers (hosts/web/web_words.cpp) and the page's table of strings, made at
// build time by tools/mo_table.cpp. Header only, so the build tool needs no
// library of the game.
#pragma once
#include <cstdio>
#include <string>

// Called with UTF-8 (or any bytes: they are kept as they are, but for the
// quote, the backslash and control characters, which are escaped). "</" is
// written "<\/", so that the string can stand inside a page's <script>.
inline std::string JsonString(const std::string &text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '/': out += i > 0 && text[i - 1] == '<' ? "\\/" : "/"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}
