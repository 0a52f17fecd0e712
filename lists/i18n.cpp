// The messages of kalundo-lists and the page's panel in the reader's language:
// gettext's catalogues on the desktop.
#include "lists/i18n.h"
#include <clocale>
#include <cstdarg>
#include <cstdio>
#ifndef __EMSCRIPTEN__
#include <libintl.h>
#endif

// The catalogues' name, kalundo.mo; the build sets it from po/po.cmake.
#ifndef KALUNDO_TEXT_DOMAIN
#define KALUNDO_TEXT_DOMAIN "kalundo"
#endif

#ifdef __EMSCRIPTEN__
// The page speaks English until its table of translations is built in.
void UseReadersLanguage(const std::string &) {}
const char *Tr(const char *msgid) { return msgid; }
const char *TrPlural(const char *singular, const char *plural, unsigned long n) { return n == 1 ? singular : plural; }
#else
// gettext converts each translation to the character set of the reader's
// locale (LC_CTYPE), so a Latin-1 terminal gets Latin-1.
void UseReadersLanguage(const std::string &localeFolder)
{
    std::setlocale(LC_ALL, "");
    if (!localeFolder.empty()) bindtextdomain(KALUNDO_TEXT_DOMAIN, localeFolder.c_str());
}

const char *Tr(const char *msgid) { return dgettext(KALUNDO_TEXT_DOMAIN, msgid); }

const char *TrPlural(const char *singular, const char *plural, unsigned long n)
{
    return dngettext(KALUNDO_TEXT_DOMAIN, singular, plural, n);
}
#endif

std::string Printed(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    char small[256];
    int length = std::vsnprintf(small, sizeof small, format, arguments);
    va_end(arguments);
    std::string text;
    if (length >= 0 && static_cast<size_t>(length) < sizeof small) {
        text.assign(small, static_cast<size_t>(length));
    } else if (length >= 0) {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, again);
        text.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return text;
}
