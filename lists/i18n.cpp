// The messages of kalundo-lists and the page's panel in the reader's language.
// For now every reader is given the English messages as written.
#include "lists/i18n.h"

const char *Tr(const char *msgid) { return msgid; }
