/* The floor for the page's first frame, for web_figures.mjs: the least an
   emscripten program can do to show a 640x480 frame, one putImageData of a
   picture it fills itself from main. Built by web_figures.mjs, not part of
   the game. */
#include <emscripten.h>
#include <stdint.h>

static uint32_t Pixels[640 * 480];

EM_JS(void, Paint, (const uint32_t *pixels), {
    var context = document.getElementById("canvas").getContext("2d", {alpha: false});
    context.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, 640 * 480 * 4), 640, 480), 0, 0);
});

int main(void)
{
    for (int i = 0; i < 640 * 480; ++i) Pixels[i] = 0xFF000000u | (uint32_t)(i % 640 < 320 ? 0xAA : 0xAA00);
    Paint(Pixels);
    return 0;
}
