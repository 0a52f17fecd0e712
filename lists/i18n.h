// The language kalundo-lists and the page's "Your words" panel speak: every
// message either shows goes through Tr, whole sentences with printf-style
// placeholders, so that each can be translated as one.
#pragma once

// Called for every message kalundo-lists or the page's panel shows, with the
// message as written in English (`msgid`, UTF-8, a whole sentence, its
// placeholders as printf's); gives it in the reader's language, or `msgid`
// itself when there is no translation. The text returned lives as long as
// the program.
const char *Tr(const char *msgid);
