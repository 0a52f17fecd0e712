// Whole games played in the page in headless Chromium: every screen the page
// shows before a click, and at the end, is the harness's screen after the
// same clicks with the same seed, pixel for pixel at the page's scale; the
// tones the page plays are the harness's tones, pitch and length; the end of
// the run and an error stop leave their screen and say so.
//   node --test tests/web/    (make test-web sets the environment; see lib.mjs)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as web from './lib.mjs';

// Keys: letters and "." (the end key) are clicked; "k:" and a key name is
// that key typed (a letter in either case, or Esc for the end key); "bar" is
// a click on the black bar beside the screen, which is no press at all.
const Games = [
  // Seed 37: A E O I R win the first game; K twice (the second is ignored),
  // W X Q Z J lose the second; V in the third, then the end key.
  // Won (+5), lost (-2), ended (-2): the final score is 1.
  { name: 'clicks at 1x, with sound', size: { width: 640, height: 480, ratio: 1 }, seed: 37,
    keys: 'A E O I R K K W X Q Z J V .', sound: true, score: 1 },
  { name: 'clicks and typed keys at 2x with bars', size: { width: 1400, height: 1000, ratio: 1 }, seed: 7,
    keys: 'B bar C k:d k:E k:Escape', score: -2 },
  { name: 'clicks and typed keys at device pixel ratio 2 with bars', size: { width: 700, height: 500, ratio: 2 },
    seed: 18, keys: 'k:a E bar k:o I k:R S N' },
  // 1.5 device pixels to the CSS pixel: the board at 2 device pixels a pixel,
  // at a CSS position and size that are not whole numbers.
  { name: 'clicks at device pixel ratio 1.5', size: { width: 1000, height: 700, ratio: 1.5 }, seed: 7,
    keys: 'B Z' },
];

const Limit = 15;  // seconds for the page to show a screen
let browser, site, broken;

before(async () => {
  const work = web.freshWork('browser');
  ({ browser } = await web.launch(work));
  site = await web.serve(web.env('KALUNDO_WEB'));
  // For the error stop: the same build whose data lacks ALPHA.TXT (its name
  // in the package's table of files changed).
  const folder = path.join(work, 'broken');
  fs.cpSync(web.env('KALUNDO_SITE'), folder, { recursive: true });
  for (const copy of ['.gz', '.br']) fs.rmSync(path.join(folder, `kalundo.js${copy}`), { force: true });
  const script = fs.readFileSync(path.join(web.env('KALUNDO_WEB'), 'kalundo.js'), 'latin1');
  // The table's entry, as the minified script writes it.
  const entry = /(\bfilename"?:")\/ALPHA\.TXT"/;
  assert.match(script, entry);
  fs.writeFileSync(path.join(folder, 'kalundo.js'), script.replace(entry, '$1/ALPHA.TX_"'), 'latin1');
  broken = await web.serve(folder);
});

after(async () => {
  await browser?.close();
  site?.server.close();
  broken?.server.close();
});

async function press(page, key, game, place) {
  if (key === 'bar') await page.mouse.click(2 / game.size.ratio, 2 / game.size.ratio);
  else if (key.startsWith('k:')) await page.keyboard.press(key.slice(2));
  else await web.clickKey(page, harnessKey(key), place);
}

// The key a token stands for in the harness: a letter or "." for the end key.
const harnessKey = (token) => {
  const key = token.startsWith('k:') ? token.slice(2) : token;
  return key === 'Escape' ? '.' : key.toUpperCase();
};

for (const game of Games) {
  test(`game: ${game.name}`, { timeout: 90000 }, async () => {
    const work = web.freshWork(`game-${game.name.replace(/[^a-z0-9]+/gi, '-')}`);
    const data = web.env('KALUNDO_DATA');
    const keys = game.keys.split(' ');
    const clicks = keys.filter((k) => k !== 'bar').map(harnessKey);
    const expected = [];
    for (let n = 0; n <= clicks.length; ++n) expected.push(web.harness(work, data, game.seed, clicks.slice(0, n), n));
    const last = expected[clicks.length];

    const page = await web.openPage(browser, game.size);
    if (game.sound) await page.evaluateOnNewDocument(web.CaptureScript);
    await page.goto(`${site.url}index.html?seed=${game.seed}`);
    await web.startGame(page);
    const place = await web.boardPlace(page, game.size);
    assert.equal(web.fitProblem(place), '');
    let n = 0;
    for (const key of keys) {
      if (key !== 'bar') {
        await web.waitForView(page, web.expectedView(expected[n].screen, place), place, Limit, `before-click-${n + 1}`, work);
        ++n;
      }
      await press(page, key, game, place);
    }
    if (last.status === 0) {
      // The run is over: the page says so, and under its notice the last
      // screen stays.
      await page.waitForSelector('#notice:not([hidden])', { timeout: Limit * 1000 });
      assert.equal(await page.$eval('#notice-text', (e) => e.textContent), `The game has ended. Final score: ${game.score}.`);
      await page.$eval('#notice', (e) => { e.hidden = true; });
    }
    await web.waitForView(page, web.expectedView(last.screen, place), place, Limit, 'after-the-last-click', work);

    if (game.sound) {
      const capture = await web.capturedSound(page);
      const tones = web.tonesOfRun(last.events);
      const result = web.checkTones(work, capture, tones);
      assert.ok(result.ok, `the page's tones are not the harness's (${tones.join(' ')}):\n${result.report}`);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

test('an error stop leaves its message on the screen and says so', { timeout: 60000 }, async () => {
  const work = web.freshWork('error-stop');
  const data = path.join(work, 'data');
  fs.cpSync(web.env('KALUNDO_DATA'), data, { recursive: true });
  fs.rmSync(path.join(data, 'ALPHA.TXT'));
  const expected = web.harness(work, data, 5, [], 'stop');
  assert.equal(expected.status, 2);

  const size = { width: 640, height: 480, ratio: 1 };
  const page = await web.openPage(browser, size);
  await page.goto(`${broken.url}index.html?seed=5`);
  await web.startGame(page);
  const place = await web.boardPlace(page, size);
  await page.waitForSelector('#notice:not([hidden])', { timeout: Limit * 1000 });
  assert.equal(await page.$eval('#notice-text', (e) => e.textContent),
    'The game has stopped with an error (exit status 2).');
  await page.$eval('#notice', (e) => { e.hidden = true; });
  await web.waitForView(page, web.expectedView(expected.screen, place), place, Limit, 'error-stop', work);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the one-file page plays opened from the disk, on its own', { timeout: 60000 }, async () => {
  const work = web.freshWork('one-file');
  const page = path.join(work, 'kalundo.html');
  fs.copyFileSync(path.join(web.env('KALUNDO_WEB'), 'kalundo.html'), page);
  const keys = ['A', 'B'], size = { width: 640, height: 480, ratio: 1 };
  const tab = await web.openPage(browser, size);
  await tab.goto(`file://${page}?seed=37`);
  await web.startGame(tab);
  const place = await web.boardPlace(tab, size);
  for (let n = 0; n <= keys.length; ++n) {
    const expected = web.harness(work, web.env('KALUNDO_DATA'), 37, keys.slice(0, n), n);
    await web.waitForView(tab, web.expectedView(expected.screen, place), place, Limit, `screen-${n}`, work);
    if (n < keys.length) await web.clickKey(tab, keys[n], place);
  }
  assert.deepEqual(tab.problems, []);
  await tab.close();
});
