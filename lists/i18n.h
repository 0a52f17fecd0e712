// The language kalundo-lists and the page's "Your words" panel speak: every
// message either shows goes through Tr, whole sentences with printf-style
// placeholders, so that each can be translated as one. The translations are
// po/LL.po: gettext's catalogues for kalundo-lists, a table built from the
// same catalogues for the page.
#pragma once
#include <string>

// Called once by kalundo-lists' main before it says anything: the reader's
// language from the environment as every program takes it (LC_ALL,
// LC_MESSAGES, LANG, and LANGUAGE's list of languages), the translations
// from the compiled catalogues under `localeFolder` (the install's
// share/locale), converted to the character set of the reader's locale.
void UseReadersLanguage(const std::string &localeFolder);

// The same for the window game, called once by its main before it says
// anything: the reader's language for its messages only, converted to the
// reader's character set, while the rest of the locale stays C. Under a
// UTF-8 LC_CTYPE, X's input methods (through SDL) keep the game's window from
// ever showing on some desktops.
void UseReadersMessages(const std::string &localeFolder);

// The page's language, in the page's program only: called by the page
// (web/, as the module's exported _KalundoSetLanguage) with the language it
// speaks, "es" or "en" (a region after "-" is ignored), before it asks the
// panel's KalundoWords and whenever the player switches. A language without a
// catalogue built in is English, the messages as written.
#ifdef __EMSCRIPTEN__
extern "C" void KalundoSetLanguage(const char *code);
#endif

// Called for every message kalundo-lists or the page's panel shows, with the
// message as written in English (`msgid`, UTF-8, a whole sentence, its
// placeholders as printf's); gives it in the reader's language, or `msgid`
// itself when there is no translation. The text returned lives as long as
// the program. The compiler checks the English message's placeholders
// against the arguments of the printf it is handed to.
const char *Tr(const char *msgid) __attribute__((format_arg(1)));

// As Tr, for a message that counts `n` things: `singular` ("1 problem") or
// `plural` ("%d problems") in English, and the form the reader's language
// takes for n in translation.
const char *TrPlural(const char *singular, const char *plural, unsigned long n)
    __attribute__((format_arg(1))) __attribute__((format_arg(2)));

// A message with its placeholders filled in, as snprintf fills them (a
// translation may take its arguments in another order: %2$s).
std::string Printed(const char *format, ...) __attribute__((format(printf, 1, 2)));
