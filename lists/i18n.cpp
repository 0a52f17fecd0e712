// The messages of kalundo-lists and the page's panel in the reader's language:
// gettext's catalogues on the desktop, the same catalogues built into the
// program in the page.
#include "lists/i18n.h"
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#ifdef __EMSCRIPTEN__
#include "lists/catalogue.h"
#else
#include <langinfo.h>
#include <libintl.h>
#endif

// The catalogues' name, kalundo.mo; the build sets it from po/po.cmake.
#ifndef KALUNDO_TEXT_DOMAIN
#define KALUNDO_TEXT_DOMAIN "kalundo"
#endif

#ifdef __EMSCRIPTEN__
// The catalogues built into the page's program (po/panel_catalogues.cmake).
extern const EmbeddedCatalogue EmbeddedCatalogues[];
extern const int EmbeddedCatalogueCount;

// The page's language; null for English, the messages as written.
static const EmbeddedCatalogue *PageCatalogue = nullptr;

extern "C" void KalundoSetLanguage(const char *code)
{
    PageCatalogue = nullptr;
    if (!code) return;
    for (int i = 0; i < EmbeddedCatalogueCount; ++i) {
        size_t length = std::strlen(EmbeddedCatalogues[i].Language);
        // "es", "es-MX", "es_ES": the language, whatever its region.
        if (std::strncmp(code, EmbeddedCatalogues[i].Language, length) == 0 &&
            (code[length] == 0 || code[length] == '-' || code[length] == '_'))
            PageCatalogue = &EmbeddedCatalogues[i];
    }
}

void UseReadersLanguage(const std::string &) {}
void UseReadersMessages(const std::string &) {}

const char *Tr(const char *msgid)
{
    const char *translation =
        PageCatalogue ? CatalogueTranslation(PageCatalogue->Bytes, PageCatalogue->Size, msgid, 1) : nullptr;
    return translation ? translation : msgid;
}

const char *TrPlural(const char *singular, const char *plural, unsigned long n)
{
    const char *translation =
        PageCatalogue ? CatalogueTranslation(PageCatalogue->Bytes, PageCatalogue->Size, singular, n) : nullptr;
    return translation ? translation : n == 1 ? singular : plural;
}
#else
// gettext converts each translation to the character set of the reader's
// locale (LC_CTYPE), so a Latin-1 terminal gets Latin-1.
void UseReadersLanguage(const std::string &localeFolder)
{
    std::setlocale(LC_ALL, "");
    if (!localeFolder.empty()) bindtextdomain(KALUNDO_TEXT_DOMAIN, localeFolder.c_str());
}

void UseReadersMessages(const std::string &localeFolder)
{
    std::setlocale(LC_MESSAGES, "");
    // The reader's character set, read from their LC_CTYPE, which is then
    // put back to C.
    std::string codeset;
    if (std::setlocale(LC_CTYPE, "")) codeset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, "C");
    if (!localeFolder.empty()) bindtextdomain(KALUNDO_TEXT_DOMAIN, localeFolder.c_str());
    if (!codeset.empty()) bind_textdomain_codeset(KALUNDO_TEXT_DOMAIN, codeset.c_str());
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
