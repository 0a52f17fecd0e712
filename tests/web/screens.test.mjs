// The board on every kind of screen: phones and tablets in both
// orientations, laptops with display scaling, desktops. On each the board is
// whole, centred, at least 90 % of the limiting side, on whole device pixels,
// at a whole scale wherever that still fills 90 %, and the page is no wider
// than the screen; a game played on it (by taps on the touch screens) shows
// the harness's screens pixel for pixel, scaled nearest-neighbour. A press
// counts when the finger goes down, once. The cover's words fit the device.
//   node --test tests/web/    (make test-web sets the environment; see lib.mjs)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as web from './lib.mjs';

const Screens = [
  { name: 'phone, portrait', width: 390, height: 844, ratio: 3, touch: true },
  { name: 'phone, landscape', width: 844, height: 390, ratio: 3, touch: true },
  { name: 'tablet, portrait', width: 820, height: 1180, ratio: 2, touch: true },
  { name: 'tablet, landscape', width: 1180, height: 820, ratio: 2, touch: true },
  { name: 'small laptop', width: 1366, height: 657, ratio: 1 },
  { name: 'laptop at 125 %', width: 1536, height: 730, ratio: 1.25 },
  { name: 'laptop at 150 %', width: 1280, height: 600, ratio: 1.5 },
  { name: 'desktop', width: 1920, height: 960, ratio: 1 },
  { name: 'large desktop', width: 2560, height: 1300, ratio: 1 },
];

// Seed 37: A E O I R win the first game; the board of the second follows.
const Seed = 37, WholeGame = ['A', 'E', 'O', 'I', 'R'], ShortGame = ['A', 'K'];
const Limit = 15;
let browser, site;

before(async () => {
  ({ browser } = await web.launch(web.freshWork('screens')));
  site = await web.serve(web.env('KALUNDO_WEB'));
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

// The page as laid out: no wider or taller than the screen, and the visual
// viewport the screen itself.
async function checkViewport(page, size) {
  const seen = await page.evaluate(() => ({
    inner: [innerWidth, innerHeight], visual: [visualViewport.width, visualViewport.height, visualViewport.scale],
    scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
  }));
  assert.deepEqual(seen.inner, [size.width, size.height], 'the layout viewport is the screen');
  assert.deepEqual(seen.visual, [size.width, size.height, 1], 'the visual viewport is the screen, unzoomed');
  assert.ok(seen.scroll[0] <= size.width && seen.scroll[1] <= size.height, `the page scrolls: ${seen.scroll}`);
}

async function checkFit(page, size) {
  await checkViewport(page, size);
  const place = await web.boardPlace(page, size);
  assert.equal(web.fitProblem(place), '', `${size.width}x${size.height} @${size.ratio}`);
  return place;
}

for (const size of Screens) {
  test(`screen: ${size.name}, ${size.width}x${size.height} at ${size.ratio}`, { timeout: 90000 }, async () => {
    const work = web.freshWork(`screen-${size.width}x${size.height}`);
    const keys = size.touch ? WholeGame : ShortGame;
    const expected = [];
    for (let n = 0; n <= keys.length; ++n) expected.push(web.harness(work, web.env('KALUNDO_DATA'), Seed, keys.slice(0, n), n));

    const page = await web.openPage(browser, size);
    await page.goto(`${site.url}index.html?seed=${Seed}`);
    const words = await web.coverReady(page);
    const hint = await page.$eval('#hint', (e) => e.innerText);
    if (size.touch) {
      assert.equal(words, 'Tap to start');
      assert.ok(!hint.includes('Esc') && hint.startsWith('Tap the letters'), hint);
    } else {
      assert.equal(words, 'Click to start');
      assert.ok(hint.includes('Esc') && hint.startsWith('Click the letters'), hint);
    }
    await checkViewport(page, size);
    if (size.touch) await page.tap('#start'); else await page.click('#start');
    let place = await checkFit(page, size);

    // The board takes no browser gestures: no scrolling or zoom, no text
    // selection, no long-press menu.
    const board = await page.$eval('#canvas', (e) => {
      const style = getComputedStyle(e), menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      e.dispatchEvent(menu);
      return { touch: style.touchAction, select: style.userSelect, menu: menu.defaultPrevented };
    });
    assert.deepEqual(board, { touch: 'none', select: 'none', menu: true });

    for (let n = 0; n < keys.length; ++n) {
      await web.waitForView(page, web.expectedView(expected[n].screen, place), place, Limit, `before-${n + 1}`, work);
      const [x, y] = web.keyPoint(keys[n], place);
      if (size.touch && n === 0) {
        // The finger stays down until the game has taken the press.
        await page.touchscreen.touchStart(x, y);
        await web.waitForView(page, web.expectedView(expected[1].screen, place), place, Limit, 'finger-down', work);
        await page.touchscreen.touchEnd();
      } else if (size.touch) {
        await page.touchscreen.tap(x, y);
      } else {
        await page.mouse.click(x, y);
      }
    }
    await web.waitForView(page, web.expectedView(expected[keys.length].screen, place), place, Limit, 'last', work);
    // A press that counted twice would have been a letter tried again.
    const news = await page.$eval('#news', (e) => e.textContent);
    assert.ok(!news.includes('already tried'), news);

    if (size.touch) {
      // Turned the other way, the board fits again, and shows the same screen.
      const turned = { ...size, width: size.height, height: size.width };
      await page.setViewport(web.viewport(turned));
      await page.waitForFunction((w) => innerWidth === w, { timeout: 5000 }, turned.width);
      // The page places the board from its resize event, which the browser
      // sends with the next frame, after innerWidth has already changed.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      place = await checkFit(page, turned);
      await web.waitForView(page, web.expectedView(expected[keys.length].screen, place), place, Limit, 'turned', work);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

test('the full-screen button keeps the board whole and centred', { timeout: 60000 }, async () => {
  const size = { width: 1366, height: 657, ratio: 1 };
  const page = await web.openPage(browser, size);
  await page.goto(`${site.url}index.html?seed=${Seed}`);
  await web.startGame(page);
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement && document.getElementById('fullscreen').getAttribute('aria-pressed') === 'true',
    { timeout: 5000 });
  const now = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  await checkFit(page, { ...size, ...now });
  await page.click('#fullscreen');
  await page.waitForFunction(() => !document.fullscreenElement, { timeout: 5000 });
  await checkFit(page, size);
  assert.deepEqual(page.problems, []);
  await page.close();
});
