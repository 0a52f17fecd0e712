// Whole runs by keyboard alone, heard as a screen reader hears them, in
// English and in Spanish: the start button focused with a visible ring,
// Enter to start, letters typed (one on a keyboard layout that types no
// Latin letter), and after each step the message the live region holds, read
// from Chromium's accessibility tree. The English run plays the words of seed
// 37 (the harness's screens show them); the Spanish one words of a link, one
// with a dash, which is told as a dash, not as a hidden letter.
//   node --test tests/web/    (make test-web sets the environment; see lib.mjs)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as web from './lib.mjs';

let browser, site;

before(async () => {
  ({ browser } = await web.launch(web.freshWork('access')));
  site = await web.serve(web.env('KALUNDO_WEB'));
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

const blanks = (n, blank = 'blank') => Array(n).fill(blank).join(', ');
const espacios = (n) => blanks(n, 'espacio');
// Keys typed, each with the messages the live region ends with afterwards.
// "у" is what the key E types on a Russian layout (code KeyE).
const EnglishSteps = [
  ['Enter', [`New game: a word of 6 letters. The word: V, ${blanks(5)}.`]],
  ['a', [`A is in the word. The word: V, ${blanks(4)}, A. Letters tried: A. Misses: 0 of 6.`]],
  ['у', ['E is in the word. The word: V, blank, E, blank, blank, A. Letters tried: A, E. Misses: 0 of 6.']],
  ['a', ['A was already tried. The word: V, blank, E, blank, blank, A. Letters tried: A, E. Misses: 0 of 6.']],
  ['o', ['O is not in the word. The word: V, blank, E, blank, blank, A. Letters tried: A, E, O. Misses: 1 of 6.']],
  ['i', ['I is in the word. The word: V, I, E, I, blank, A. Letters tried: A, E, O, I. Misses: 1 of 6.']],
  ['R', ['R is in the word. The word: V, I, E, I, R, A. Letters tried: A, E, O, I, R. Misses: 1 of 6.',
    'You won! The word was VIEIRA. Score: 5.',
    `New game: a word of 6 letters. The word: C, ${blanks(5)}.`]],
  ['k', [`K is not in the word. The word: C, ${blanks(5)}. Letters tried: K. Misses: 1 of 6.`]],
  ['w', [`W is not in the word. The word: C, ${blanks(5)}. Letters tried: K, W. Misses: 2 of 6.`]],
  ['x', [`X is not in the word. The word: C, ${blanks(5)}. Letters tried: K, W, X. Misses: 3 of 6.`]],
  ['q', [`Q is not in the word. The word: C, ${blanks(5)}. Letters tried: K, W, X, Q. Misses: 4 of 6.`]],
  ['z', [`Z is not in the word. The word: C, ${blanks(5)}. Letters tried: K, W, X, Q, Z. Misses: 5 of 6.`]],
  ['j', [`J is not in the word. The word: C, ${blanks(5)}. Letters tried: K, W, X, Q, Z, J. Misses: 6 of 6.`,
    'You lost. The word was CERRAR. Score: 3.',
    `New game: a word of 7 letters. The word: C, ${blanks(6)}.`]],
  ['Escape', ['You lost. The word was COTORRA. Score: 1.', 'The run is over. Final score: 1.']],
];
const SpanishSteps = [
  ['Enter', [`Partida nueva: una palabra de 9 letras. La palabra: M, ${espacios(4)}, guion, ${espacios(4)}.`]],
  ['a', [`La A está en la palabra. La palabra: M, ${espacios(3)}, A, guion, ${espacios(3)}, A. Letras probadas: A. Fallos: 0 de 6.`]],
  ['x', [`La X no está en la palabra. La palabra: M, ${espacios(3)}, A, guion, ${espacios(3)}, A. Letras probadas: A, X. Fallos: 1 de 6.`]],
  ['a', [`La A ya estaba probada. La palabra: M, ${espacios(3)}, A, guion, ${espacios(3)}, A. Letras probadas: A, X. Fallos: 1 de 6.`]],
  ['e', [`La E está en la palabra. La palabra: M, E, ${espacios(2)}, A, guion, ${espacios(3)}, A. Letras probadas: A, X, E. Fallos: 1 de 6.`]],
  ['d', [`La D está en la palabra. La palabra: M, E, D, espacio, A, guion, ${espacios(3)}, A. Letras probadas: A, X, E, D. Fallos: 1 de 6.`]],
  ['i', [`La I está en la palabra. La palabra: M, E, D, I, A, guion, ${espacios(3)}, A. Letras probadas: A, X, E, D, I. Fallos: 1 de 6.`]],
  ['l', [`La L está en la palabra. La palabra: M, E, D, I, A, guion, L, ${espacios(2)}, A. Letras probadas: A, X, E, D, I, L. Fallos: 1 de 6.`]],
  ['u', [`La U está en la palabra. La palabra: M, E, D, I, A, guion, L, U, espacio, A. Letras probadas: A, X, E, D, I, L, U. Fallos: 1 de 6.`]],
  ['n', ['La N está en la palabra. La palabra: M, E, D, I, A, guion, L, U, N, A. Letras probadas: A, X, E, D, I, L, U, N. Fallos: 1 de 6.',
    '¡Has ganado! La palabra era MEDIA-LUNA. Marca: 5.',
    `Partida nueva: una palabra de 9 letras. La palabra: B, ${espacios(3)}, guion, ${espacios(5)}.`]],
  ['Escape', ['Has perdido. La palabra era BOCA-ABAJO. Marca: 3.', 'Se acabó el juego. Marca final: 3.']],
];
const Runs = [
  { name: 'in English', languages: 'en-GB,en', address: 'index.html?seed=37', lang: 'en', steps: EnglishSteps,
    spanish: ['CERRAR', 'COTORRA'], notice: 'The game has ended. Final score: 1.' },
  { name: 'in Spanish', languages: 'es-ES,es', address: 'index.html?seed=37#words=MEDIA-LUNA,BOCA-ABAJO,SACA-CORCHOS', lang: 'es',
    steps: SpanishSteps, spanish: ['MEDIA-LUNA', 'BOCA-ABAJO'], notice: 'El juego ha terminado. Marca final: 3.' },
];

for (const run of Runs) {
  test(`a run by keyboard alone, told by the live region, ${run.name}`, { timeout: 120000 }, async () => {
    const page = await web.openPage(browser, { width: 1024, height: 768, ratio: 1 }, { languages: run.languages });
    await page.goto(`${site.url}${run.address}`);
    await web.coverReady(page);
    const focus = await page.evaluate(() => {
      const e = document.activeElement, style = getComputedStyle(e);
      return { id: e.id, tag: e.tagName, ring: e.matches(':focus-visible') && style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
    });
    assert.deepEqual(focus, { id: 'start', tag: 'BUTTON', ring: true });
    assert.equal(await page.$eval('html', (e) => e.lang), run.lang);

    const session = await page.createCDPSession();
    for (const [key, lines] of run.steps) {
      if (key === 'у') {
        for (const type of ['keyDown', 'keyUp'])
          await session.send('Input.dispatchKeyEvent', { type, key, code: 'KeyE', text: type === 'keyDown' ? key : undefined, windowsVirtualKeyCode: 69 });
      } else {
        await page.keyboard.press(key);
      }
      await web.waitForMessages(page, lines);
    }
    const spanish = await page.$$eval('#news [lang="es"]', (words) => words.map((w) => w.textContent));
    assert.deepEqual(spanish, run.spanish);
    await page.waitForSelector('#notice:not([hidden])');
    assert.equal(await page.$eval('#notice-text', (e) => e.textContent), run.notice);
    // The notice names the release, the one set in the project's CMakeLists.txt.
    const release = fs.readFileSync(path.join(web.Root, 'CMakeLists.txt'), 'utf8').match(/^project\(Kalundo VERSION ([0-9.]+) /m)[1];
    assert.equal(await page.$eval('#version', (e) => e.textContent), `Kalundo ${release}`);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}
