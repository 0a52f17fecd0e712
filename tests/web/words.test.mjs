// The page's "Your words" panel in headless Chromium: pasted words are played
// (the board is the harness's on the folder kalundo-lists makes of the same
// words, same seed), kept after a reload and cleared by "Play the usual
// words"; a #words= link is played, in the page and in the one-file page; a
// refused word is shown in the panel with its line, and the game waits.
//   node --test tests/web/    (make test-web sets the environment; see lib.mjs)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as web from './lib.mjs';

const Limit = 15;  // seconds for the page to show a screen
const Size = { width: 800, height: 600, ratio: 1 };
const Seed = 7;
let browser, site;

before(async () => {
  const work = web.freshWork('words-browser');
  ({ browser } = await web.launch(work));
  site = await web.serve(web.env('KALUNDO_WEB'));
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

// The board the harness shows before the first click on the folder
// kalundo-lists makes of `words` (or on the shipped data for null).
function expectedBoard(work, words, tag) {
  let data = web.env('KALUNDO_DATA');
  if (words !== null) {
    fs.writeFileSync(path.join(work, `${tag}.txt`), words);
    data = path.join(work, tag);
    const made = spawnSync(web.env('KALUNDO_LISTS'), ['make', path.join(work, `${tag}.txt`), data],
      { encoding: 'utf8', timeout: 30000 });
    assert.equal(made.status, 0, made.stdout + made.stderr);
  }
  const run = web.harness(work, data, Seed, [], tag);
  assert.equal(run.status, 79);  // the script ended the run at the first click asked for
  return web.expectedView(run.screen, web.placement(Size));
}

async function waitForCover(page) {
  await web.coverReady(page);
}

// Opens the panel by its button on the cover; the page loads the panel's
// script then, so the panel shows a moment later.
async function openPanel(page) {
  await page.click('#words-open');
  await page.waitForSelector('#words-panel:not([hidden])', { timeout: Limit * 1000 });
}

// Where the page shows the board now.
const placeOf = (page) => web.boardPlace(page, Size);

test('pasted words are played, kept after a reload, and cleared', { timeout: 90000 }, async () => {
  const work = web.freshWork('words-pasted');
  const words = 'gato\nperro\ncami\u00f3n\n';
  const own = expectedBoard(work, words, 'own'), usual = expectedBoard(work, null, 'usual');
  assert.notDeepEqual(own, usual);

  const page = await web.openPage(browser, Size);
  await page.goto(`${site.url}index.html?seed=${Seed}`);
  await waitForCover(page);
  await openPanel(page);
  await page.type('#words-text', words);
  await page.waitForFunction(() => document.getElementById('words-report').textContent.startsWith('3 words: GATO, PERRO, CAMION'),
    { timeout: Limit * 1000 });
  assert.equal(await page.$eval('#words-link', (a) => a.textContent), `${site.url}index.html?seed=${Seed}#words=GATO,PERRO,CAMION`);
  await page.click('#words-play');
  await web.waitForView(page, own, await placeOf(page), Limit, 'pasted', work);

  // After a reload the cover says so, and the game plays them again.
  await page.reload();
  await waitForCover(page);
  assert.equal(await page.$eval('#words-chosen', (e) => e.textContent), 'Playing your words (3 words)');
  await web.startGame(page);
  await web.waitForView(page, own, await placeOf(page), Limit, 'kept', work);

  // "Play the usual words" forgets them, now and after a reload.
  await page.reload();
  await waitForCover(page);
  await openPanel(page);
  assert.equal(await page.$eval('#words-text', (e) => e.value), words);
  await page.click('#words-usual');
  assert.equal(await page.$eval('#words-chosen', (e) => e.textContent), '');
  await page.reload();
  await web.startGame(page);
  await web.waitForView(page, usual, await placeOf(page), Limit, 'cleared', work);
  assert.equal(await page.evaluate(() => localStorage.getItem('kalundo.words')), null);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a #words= link is played, in the page and in the one-file page', { timeout: 90000 }, async () => {
  const work = web.freshWork('words-link');
  const expected = expectedBoard(work, 'GATO\nPERRO\nRAT\u00d3N\n', 'link');
  const onDisk = path.join(work, 'kalundo.html');
  fs.copyFileSync(path.join(web.env('KALUNDO_WEB'), 'kalundo.html'), onDisk);
  for (const address of [`${site.url}index.html?seed=${Seed}#words=GATO,PERRO,RAT%C3%93N`,
    `file://${onDisk}?seed=${Seed}#words=GATO,PERRO,RAT%C3%93N`]) {
    const page = await web.openPage(browser, Size);
    await page.goto(address);
    await waitForCover(page);
    assert.equal(await page.$eval('#words-chosen', (e) => e.textContent), 'Playing the words of the link (3 words)');
    await web.startGame(page);
    await web.waitForView(page, expected, await placeOf(page), Limit, address.startsWith('file') ? 'one-file' : 'page', work);
    // A link's words are played, not kept.
    assert.equal(await page.evaluate(() => localStorage.getItem('kalundo.words')), null);
    assert.deepEqual(page.problems, []);
    await page.close();
  }
});

test('a refused word is shown in the panel with its line, and the game waits', { timeout: 60000 }, async () => {
  const page = await web.openPage(browser, Size);
  await page.goto(`${site.url}index.html?seed=${Seed}`);
  await waitForCover(page);
  await openPanel(page);
  await page.type('#words-text', 'gato\n4x4\nperro');
  await page.waitForFunction(() => document.getElementById('words-report').textContent.includes('Line 2: "4x4": "4" is not a letter'),
    { timeout: Limit * 1000 });
  await page.click('#words-play');
  assert.equal(await page.$eval('#cover', (e) => e.hidden), false);
  assert.equal(await page.$eval('#words-panel', (e) => e.hidden), false);
  assert.match(await page.$eval('#words-report', (e) => e.textContent), /Line 2: "4x4"/);
  assert.equal(await page.evaluate(() => localStorage.getItem('kalundo.words')), null);

  // The same word in a link: the cover stays, and the panel says why.
  await page.goto('about:blank');
  await page.goto(`${site.url}index.html?seed=${Seed}#words=GATO,4X4`);
  await waitForCover(page);
  await page.click('#cover');
  await page.waitForFunction(() => !document.getElementById('words-panel').hidden, { timeout: Limit * 1000 });
  assert.match(await page.$eval('#words-report', (e) => e.textContent), /Line 2: "4X4"/);
  assert.equal(await page.$eval('#cover', (e) => e.hidden), false);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// What gettext says for `msgid` in `language` from the catalogues the desktop
// build compiles from the same po/LL.po: the independent reading of them.
function gettextSays(language, msgid) {
  const said = spawnSync('gettext', ['-d', 'kalundo', '--', msgid], {
    encoding: 'utf8', timeout: 10000,
    env: { PATH: process.env.PATH, LC_ALL: 'C.UTF-8', LANGUAGE: language,
      TEXTDOMAINDIR: path.join(path.dirname(web.env('KALUNDO_LISTS')), 'locale') },
  });
  assert.equal(said.status, 0, said.stderr);
  return said.stdout;
}

test('the panel\'s messages follow the language the page sets, as gettext says them', { timeout: 60000 }, async () => {
  const page = await web.openPage(browser, Size);
  await page.goto(`${site.url}index.html?seed=${Seed}`);
  await waitForCover(page);
  // A run of the program of its own, asked as the panel asks it, in each
  // language the page may set (a region is the language's; a language with
  // no catalogue is English).
  const answers = await page.evaluate(async (codes) => {
    const module = await window.Kalundo({});
    const pass = (text, call) => {
      const size = module.lengthBytesUTF8(text) + 1, at = module._malloc(size);
      module.stringToUTF8(text, at, size);
      const result = call(at);
      module._free(at);
      return result;
    };
    const said = {};
    for (const code of codes) {
      pass(code, (at) => module._KalundoSetLanguage(at));
      const refused = JSON.parse(module.UTF8ToString(pass('gato\n4x4\n', (at) => module._KalundoWords(at, 0))));
      const made = JSON.parse(module.UTF8ToString(pass('gato\nperro\n', (at) => module._KalundoWords(at, 0))));
      said[code] = { reason: refused.refused[0].reason, spread: made.spread };
    }
    return said;
  }, ['es', 'en', 'es-MX', 'fr']);
  const reason = '"%s" is not a letter: the keys have only A to Z (a space or - may stand between two parts of a word)';
  const spread = 'every word is exactly as likely to be drawn as any other';
  const spanish = { reason: gettextSays('es', reason).replace('%s', '4'), spread: gettextSays('es', spread) };
  const english = { reason: reason.replace('%s', '4'), spread };
  assert.notDeepEqual(spanish, english);
  assert.deepEqual(answers, { es: spanish, en: english, 'es-MX': spanish, fr: english });
  assert.deepEqual(page.problems, []);
  await page.close();
});
