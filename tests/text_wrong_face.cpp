// Compiled by the tests, never linked: a face handed to the entry of the other
// format must not compile. Built with KALUNDO_RIGHT_FACES, the same calls with
// the faces the right way round must compile, so that the failure is the
// face's type and nothing else in this file.
#include "text/text.h"

void DrawBoth(Str255 text)
{
#if defined(KALUNDO_RIGHT_FACES)
    DrawSolidText(TextFace, text, 250, 432, 4, 8);
    DrawGradientText(WordFace, text, 0, 0, 2, 2, 4);
#elif defined(KALUNDO_GRADIENT_AS_SOLID)
    DrawSolidText(WordFace, text, 250, 432, 4, 8);
#else
    DrawGradientText(TextFace, text, 0, 0, 2, 2, 4);
#endif
}
