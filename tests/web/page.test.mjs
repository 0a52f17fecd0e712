// The page around the game: a file that cannot be loaded is named on the
// cover, and stays named when the cover is clicked; the sound that the
// browser would not start, or paused, comes back at the next key, and the
// page says so meanwhile; the sound button, its choice kept for the next
// visit; "Play again" starts a new run at once, with the network gone.
//   node --test tests/web/    (make test-web sets the environment; see lib.mjs)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as web from './lib.mjs';

const Size = { width: 800, height: 600, ratio: 1 };
const Limit = 15;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let browser, quiet, site;

before(async () => {
  const work = web.freshWork('page');
  ({ browser } = await web.launch(work));
  ({ browser: quiet } = await web.launch(work, { gesture: true }));
  site = await web.serve(web.env('KALUNDO_WEB'));
});

after(async () => {
  await browser?.close();
  await quiet?.close();
  site?.server.close();
});

// The page's files, served from a copy of the build with one of them
// missing, spoilt or cut short, the page opened at `address` (index.html
// unless told), in a browser whose languages are `languages` (English unless
// told). The panel's script is found by its name in the build ('words').
const Failures = [
  { name: 'kalundo.js missing', file: 'kalundo.js', message: 'Kalundo could not load its program (kalundo.js). Reload the page to try again.' },
  { name: 'kalundo.wasm missing', file: 'kalundo.wasm', message: 'Kalundo could not load its program (kalundo.wasm). Reload the page to try again.' },
  { name: 'kalundo.wasm spoilt', file: 'kalundo.wasm', spoil: true, message: 'Kalundo could not load its program (kalundo.wasm). Reload the page to try again.' },
  { name: 'kalundo.data missing', file: 'kalundo.data', message: 'Kalundo could not load its word lists and pictures (kalundo.data). Reload the page to try again.' },
  { name: 'kalundo.data cut short', file: 'kalundo.data', truncate: true,
    message: 'Kalundo could not use its word lists and pictures (kalundo.data): the file is damaged. Reload the page to try again.' },
  // The panel's script is loaded only for words to play (here a link's).
  { name: 'words.js missing, with words to play', file: 'words', address: 'index.html#words=GATO,PERRO',
    message: 'Kalundo could not load the panel for your own words (words.js). Reload the page to try again.' },
  // The same in Spanish.
  { name: 'kalundo.wasm missing, in Spanish', file: 'kalundo.wasm', languages: 'es-ES,es',
    message: 'Kalundo no ha podido cargar su programa (kalundo.wasm). Vuelve a cargar la página para intentarlo de nuevo.' },
  { name: 'kalundo.data cut short, in Spanish', file: 'kalundo.data', truncate: true, languages: 'es-AR,en',
    message: 'Kalundo no ha podido usar sus listas de palabras y sus dibujos (kalundo.data): el archivo está dañado. ' +
      'Vuelve a cargar la página para intentarlo de nuevo.' },
];

for (const failure of Failures) {
  test(`load failure: ${failure.name}`, { timeout: 60000 }, async () => {
    const work = web.freshWork(`failure-${failure.name.replace(/[^a-z]+/g, '-')}`);
    const folder = path.join(work, 'site');
    fs.cpSync(web.env('KALUNDO_SITE'), folder, { recursive: true });
    const file = failure.file === 'words' ? web.wordsFile(folder) : failure.file, whole = fs.readFileSync(path.join(folder, file));
    for (const copy of ['', '.gz', '.br']) fs.rmSync(path.join(folder, file + copy), { force: true });
    if (failure.spoil) fs.writeFileSync(path.join(folder, file), 'not a program');
    if (failure.truncate) fs.writeFileSync(path.join(folder, file), whole.subarray(0, whole.length - 1000));
    const served = await web.serve(folder);
    try {
      const page = await web.openPage(browser, Size, { languages: failure.languages });
      await page.goto(`${served.url}${failure.address ?? 'index.html'}`);
      await page.waitForSelector('#problem:not([hidden])', { timeout: Limit * 1000 });
      const shown = async () => page.evaluate(() => ({
        problem: document.getElementById('problem').innerText, start: document.getElementById('start').hidden,
        cover: !document.getElementById('cover').hidden,
      }));
      assert.deepEqual(await shown(), { problem: failure.message, start: true, cover: true });
      await page.click('#cover');
      await page.mouse.click(400, 500);
      await sleep(500);
      assert.deepEqual(await shown(), { problem: failure.message, start: true, cover: true });
      assert.equal(await page.$eval('#cover', (e) => /Loading|Cargando| KB/.test(e.innerText)), false);
      // The browser's own line on the missing file is the only complaint.
      const missing = failure.spoil || failure.truncate ? null : /^console: Failed to load resource: the server responded with a status of 404/;
      assert.deepEqual(page.problems.filter((p) => !missing?.test(p)), []);
      await page.close();
    } finally {
      served.server.close();
    }
  });
}

// The sound as the page shows it: the button pressed or not, paused, the note.
const soundShown = (page) => page.evaluate(() => ({
  on: document.getElementById('sound').getAttribute('aria-pressed') === 'true',
  paused: document.getElementById('sound').classList.contains('paused'),
  note: document.getElementById('sound-note').hidden ? '' : document.getElementById('sound-note').textContent,
}));
const PausedNote = 'The browser has paused the sound: it comes back at your next key or tap.';
const heard = (page) => page.evaluate(() => window.kalundoCapture.blocks.length);

// Seed 37 plays A E O I R, a win; each key beeps. The note on the sound
// lies over the board's title.
async function boardShown(page, work, keys) {
  const expected = web.harness(work, web.env('KALUNDO_DATA'), 37, keys, keys.length);
  const place = await web.boardPlace(page, Size, ['#sound-note']);
  await web.waitForView(page, web.expectedView(expected.screen, place), place, Limit, `board-${keys.length}`, work);
}

// Puppeteer's own evaluations count as a user's gesture: before the first
// key, the page is looked at through the protocol without one.
async function withoutGesture(page) {
  const session = await page.createCDPSession();
  return async (expression) => (await session.send('Runtime.evaluate',
    { expression, userGesture: false, returnByValue: true })).result.value;
}
const NoteShown = `document.getElementById('sound-note').textContent === ${JSON.stringify(PausedNote)}`;
async function until(look, expression) {
  const deadline = Date.now() + Limit * 1000;
  while (!(await look(expression))) {
    if (Date.now() > deadline) throw new Error(`not within ${Limit} s: ${expression}`);
    await sleep(50);
  }
}

test('a start without a press: no error, the page says the sound is paused, and the next key brings it back with its beep',
  { timeout: 60000 }, async () => {
    const work = web.freshWork('start-without-press');
    const page = await web.openPage(quiet, Size);
    await page.evaluateOnNewDocument(web.CaptureScript);
    await page.goto(`${site.url}index.html?seed=37`);
    const look = await withoutGesture(page);
    await until(look, "!document.getElementById('start').hasAttribute('aria-disabled')");
    await look("document.getElementById('start').click()");
    await until(look, NoteShown);
    assert.equal(await look("document.getElementById('sound').classList.contains('paused')"), true);
    assert.equal(await look('window.kalundoCapture.blocks.length'), 0);
    await page.keyboard.press('a');
    await boardShown(page, work, ['A']);
    assert.ok(await heard(page) > 0, 'the beep of the key was not heard');
    assert.deepEqual(await soundShown(page), { on: true, paused: false, note: '' });
    assert.deepEqual(page.problems, []);
    await page.close();
  });

test('sound paused by the system during a tune: the page says so, and the next key brings it back', { timeout: 60000 }, async () => {
  const work = web.freshWork('paused-by-the-system');
  const page = await web.openPage(browser, Size);
  await page.evaluateOnNewDocument(web.CaptureScript);
  await page.goto(`${site.url}index.html?seed=37`);
  await web.startGame(page);
  const keys = ['A', 'E', 'O', 'I', 'R'];
  for (let n = 0; n < keys.length; ++n) {
    await boardShown(page, work, keys.slice(0, n));
    await page.keyboard.press(keys[n].toLowerCase());
  }
  // R wins the game: its tune plays while the system stops the sound.
  await sleep(400);
  await page.evaluate(() => AudioContext.prototype.suspend.call(window.kalundoCapture.context));
  await page.waitForFunction((note) => document.getElementById('sound-note').textContent === note, { timeout: Limit * 1000 }, PausedNote);
  assert.deepEqual(await soundShown(page), { on: true, paused: true, note: PausedNote });
  await boardShown(page, work, keys);
  const before = await heard(page);
  await page.keyboard.press('k');
  await boardShown(page, work, [...keys, 'K']);
  assert.ok(await heard(page) > before, 'the beep of the key was not heard');
  assert.deepEqual(await soundShown(page), { on: true, paused: false, note: '' });
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the sound button turns the sound off and on, and the page keeps the choice', { timeout: 60000 }, async () => {
  const work = web.freshWork('sound-button');
  const page = await web.openPage(browser, Size);
  await page.evaluateOnNewDocument(web.CaptureScript);
  await page.goto(`${site.url}index.html?seed=37`);
  await web.coverReady(page);
  assert.deepEqual(await soundShown(page), { on: true, paused: false, note: '' });
  await page.click('#sound');
  assert.deepEqual(await soundShown(page), { on: false, paused: false, note: '' });
  // The next visit: still off, and the game plays in silence.
  await page.reload();
  await web.startGame(page);
  assert.deepEqual(await soundShown(page), { on: false, paused: false, note: '' });
  await boardShown(page, work, []);
  await page.keyboard.press('a');
  await boardShown(page, work, ['A']);
  assert.equal(await page.evaluate(() => window.kalundoCapture.context), null, 'an audio context was made with the sound off');
  // Turned on, the next beep sounds.
  await page.click('#sound');
  assert.deepEqual(await soundShown(page), { on: true, paused: false, note: '' });
  await page.keyboard.press('e');
  await boardShown(page, work, ['A', 'E']);
  await page.keyboard.press('o');
  await boardShown(page, work, ['A', 'E', 'O']);
  assert.ok(await heard(page) > 0, 'no sound once turned on');
  assert.equal(await page.evaluate(() => localStorage.getItem('kalundo.sound')), 'on');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('"Play again" starts a new run at once, without the network', { timeout: 60000 }, async () => {
  const work = web.freshWork('play-again');
  const page = await web.openPage(browser, Size);
  await page.goto(`${site.url}index.html?seed=37`);
  await web.startGame(page);
  await boardShown(page, work, []);
  await page.keyboard.press('Escape');
  await page.waitForSelector('#notice:not([hidden])', { timeout: Limit * 1000 });
  assert.equal(await page.$eval('#notice-text', (e) => e.textContent), 'The game has ended. Final score: -2.');
  await page.setOfflineMode(true);
  await page.click('#again');
  // The title screen, then the first board of seed 37 again, and it plays.
  assert.equal(await page.$eval('#cover', (e) => e.hidden), true);
  await boardShown(page, work, []);
  await page.keyboard.press('a');
  await boardShown(page, work, ['A']);
  assert.equal(await page.$eval('#notice', (e) => e.hidden), true);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The page's own text is drawn in the face the page carries, in both pages:
// no letter of the cover comes from a face of the system's (asking the
// system for one holds up the first frame), and the face is there from the
// first layout.
test('the cover is drawn in the page\'s own face, in the page and in the one-file page', { timeout: 60000 }, async () => {
  for (const address of ['index.html', 'kalundo.html']) {
    const page = await web.openPage(browser, Size);
    await page.evaluateOnNewDocument(`document.addEventListener('DOMContentLoaded', () => {
      window.kalundoFacesAtParse = [...document.fonts].map((face) => face.family + ' ' + face.status);
    });`);
    await page.goto(`${site.url}${address}`);
    await web.coverReady(page);
    assert.deepEqual(await page.evaluate(() => window.kalundoFacesAtParse), ['Kalundo Sans loaded'], address);
    const session = await page.createCDPSession();
    await session.send('DOM.enable');
    await session.send('CSS.enable');
    const { root } = await session.send('DOM.getDocument');
    for (const selector of ['#cover h1', '#start', '#hint .mouse', '#words-open']) {
      const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
      const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId });
      assert.ok(fonts.length > 0 && fonts.every((font) => font.isCustomFont),
        `${address} ${selector}: ${JSON.stringify(fonts)}`);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  }
});

// The cover in the browser's language: Spanish when any of the browser's
// languages is Spanish, English otherwise; the switch turns it to the other
// language, and the page keeps the choice for the next visit. The name of
// the board's key "Fin" is marked as Spanish in the hint, so that a screen
// reader says it the Spanish way in English text too.
const English = {
  lang: 'en', start: 'Click to start', words: 'Your words', switch: ['es', 'Español'], sound: 'Sound', full: 'Full screen',
  hint: 'Click the letters, or type them; the key Fin ends the game, and so does Esc.', hintSpanish: ['Fin'],
  board: 'The Kalundo board: type a letter to guess it, Escape for the end key', news: 'What happens in the game',
};
const Spanish = {
  lang: 'es', start: 'Haz clic para empezar', words: 'Tus palabras', switch: ['en', 'English'], sound: 'Sonido',
  full: 'Pantalla completa', hint: 'Haz clic en las letras, o escríbelas; la tecla Fin acaba la partida, y también Esc.', hintSpanish: ['Fin'],
  board: 'El tablero de Kalundo: escribe una letra para probarla, Escape para la tecla Fin', news: 'Lo que pasa en el juego',
};
const Covers = [
  { languages: 'en-US,en', shows: English },
  { languages: 'es-ES,es', shows: Spanish },
  { languages: 'es-419', shows: Spanish },
  { languages: 'fr-FR,fr,es', shows: Spanish },
  { languages: 'de-DE,de', shows: English },
  // Basque, in Spain: the region is no language.
  { languages: 'eu-ES,eu', shows: English },
];
const coverShown = (page) => page.evaluate(() => {
  const $ = (id) => document.getElementById(id), language = $('language');
  return {
    lang: document.documentElement.lang, start: $('start').innerText, words: $('words-open').innerText,
    switch: [language.lang, language.innerText], sound: $('sound').getAttribute('aria-label'),
    full: $('fullscreen').getAttribute('aria-label'), hint: $('hint').innerText,
    hintSpanish: [...$('hint').querySelectorAll('[lang="es"]')].map((e) => e.textContent), board: $('canvas').getAttribute('aria-label'),
    news: $('news').getAttribute('aria-label'),
  };
});

for (const cover of Covers) {
  test(`the cover for a browser in ${cover.languages}, its switch, and the choice kept`, { timeout: 60000 }, async () => {
    const context = await browser.createBrowserContext();
    const page = await web.openPage(context, Size, { languages: cover.languages });
    await page.goto(`${site.url}index.html`);
    await web.coverReady(page);
    assert.deepEqual(await coverShown(page), cover.shows);
    const other = cover.shows === English ? Spanish : English;
    // The switch does not start the game.
    await page.click('#language');
    assert.deepEqual(await coverShown(page), other);
    assert.equal(await page.$eval('#cover', (e) => e.hidden), false);
    await page.reload();
    await web.coverReady(page);
    assert.deepEqual(await coverShown(page), other);
    await page.click('#language');
    await page.reload();
    await web.coverReady(page);
    assert.deepEqual(await coverShown(page), cover.shows);
    assert.deepEqual(page.problems, []);
    await context.close();
  });
}

// On a slow line the cover says how much of the page's files has come, as a
// progress bar a screen reader reads, until the game is ready.
test('the progress of the files on a slow line, in the accessibility tree', { timeout: 90000 }, async () => {
  // A fresh profile: nothing in the browser's cache.
  const context = await browser.createBrowserContext();
  const page = await web.openPage(context, Size, { languages: 'es-ES' });
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 40 * 1024, uploadThroughput: 40 * 1024 });
  const sizes = ['kalundo.wasm', 'kalundo.data'].map((name) => fs.statSync(path.join(web.env('KALUNDO_WEB'), name)).size);
  const total = sizes[0] + sizes[1];
  await page.goto(`${site.url}index.html`, { waitUntil: 'domcontentloaded' });
  const seen = [];
  const deadline = Date.now() + 60000;
  while (!(await page.evaluate(() => !document.getElementById('start').hasAttribute('aria-disabled')))) {
    const node = await page.accessibility.snapshot({ root: await page.$('#progress'), interestingOnly: false });
    if (node) seen.push(node);
    assert.ok(Date.now() < deadline, 'the page was not ready within 60 s');
    await sleep(100);
  }
  assert.ok(seen.length >= 3, `the progress was seen ${seen.length} times`);
  for (const node of seen) {
    const said = `${Math.round(node.value / 1024)} KB de ${Math.round(total / 1024)} KB`;
    assert.deepEqual({ role: node.role, name: node.name, min: node.valuemin, max: node.valuemax, text: node.children?.[0]?.name },
      { role: 'progressbar', name: 'Cargando', min: 0, max: total, text: said });
  }
  // It grows as the bytes come, and is gone once the game is ready.
  const values = seen.map((node) => node.value);
  assert.deepEqual(values, [...values].sort((a, b) => a - b));
  assert.ok(new Set(values).size >= 3 && values[values.length - 1] < total, JSON.stringify(values));
  assert.equal(await page.$eval('#progress', (e) => e.hidden), true);
  assert.deepEqual(page.problems, []);
  await context.close();
});

// The one-file page fetches nothing: however long it takes to start (its
// processor slowed twentyfold here), it shows no progress.
test('the one-file page, slow to start, shows no progress', { timeout: 90000 }, async () => {
  const page = await web.openPage(browser, Size);
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: 20 });
  // Every moment the progress shows, and when the cover offers to start.
  await page.evaluateOnNewDocument(`window.kalundoWatch = { shown: 0, ready: null };
    new MutationObserver(() => {
      const progress = document.getElementById('progress'), start = document.getElementById('start');
      if (progress && !progress.hidden) ++window.kalundoWatch.shown;
      if (start && !start.hasAttribute('aria-disabled') && window.kalundoWatch.ready === null) window.kalundoWatch.ready = performance.now();
    }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });`);
  await page.goto(`${site.url}kalundo.html`);
  await page.waitForFunction(() => window.kalundoWatch.ready !== null, { timeout: 60000 });
  await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const watch = await page.evaluate(() => window.kalundoWatch);
  assert.ok(watch.ready > 500, `ready ${watch.ready} ms after the navigation: not slow enough to tell`);
  assert.equal(watch.shown, 0);
  assert.deepEqual(page.problems, []);
  await page.close();
});
