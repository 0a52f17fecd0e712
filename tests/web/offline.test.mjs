// The page as a site serves it (make site): after one visit it plays offline
// from its service worker's cache; a new build published in its place
// replaces the cached one, and the old cache is gone, all but its "Your
// words" panel, which a page of the old build still open gets (and not the
// new build's); "Play again" on the page the worker served needs no network
// either. Each test fails on any page
// error or console error.
//   node --test tests/web/offline.test.mjs    (make test-web sets the environment; see lib.mjs)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as web from './lib.mjs';

const Limit = 15;  // seconds for the page to show a screen
const Size = { width: 800, height: 600, ratio: 1 };
let browser;

before(async () => {
  ({ browser } = await web.launch(web.freshWork('offline-browser')));
});

after(async () => {
  await browser?.close();
});

// A copy of the site in `work`, served; `stop()` takes the server away
// (with its open connections), as when the network is gone. `site.sent`
// lists what the server sent: { name, bytes } (0 bytes for a 304).
async function publish(work) {
  const folder = path.join(work, 'site');
  fs.cpSync(web.env('KALUNDO_SITE'), folder, { recursive: true });
  const sent = [];
  const site = await web.serve(folder, 0, (name, bytes) => sent.push({ name, bytes }));
  site.sent = sent;
  site.folder = folder;
  site.stop = () => {
    site.server.closeAllConnections();
    site.server.close();
  };
  return site;
}

// The version the site's service worker names its cache with.
const versionOf = (folder) => fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8').match(/const Version = '([^']+)'/)[1];

// A page in a fresh browser context (its own caches and workers), with its
// errors and console errors collected in page.problems.
async function freshPage() {
  const context = await browser.createBrowserContext();
  const page = await web.openPage(context, Size);
  page.context = context;
  return page;
}

// Waits until the page's service worker is active, controls the page and
// keeps every file of `version` in its cache (and the older builds' panels
// `kept`, no other file), and no other cache is left.
async function cached(page, version, files, kept = []) {
  const state = () => page.evaluate(async (version) => {
    const registration = await navigator.serviceWorker.getRegistration();
    const names = await caches.keys();
    const keys = names.includes(version) ? await (await caches.open(version)).keys() : [];
    return {
      active: registration?.active?.state ?? null, controlled: !!navigator.serviceWorker.controller, caches: names,
      // The page is kept under the site's address, which serves index.html.
      files: keys.map((request) => new URL(request.url).pathname.split('/').pop() || 'index.html').sort(),
    };
  }, version);
  const deadline = Date.now() + Limit * 1000;
  const want = JSON.stringify([...files, ...kept].sort());
  let now;
  do {
    now = await state();
    if (now.active === 'activated' && now.controlled && now.caches.length === 1 && now.caches[0] === version &&
        JSON.stringify(now.files) === want) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  } while (Date.now() < deadline);
  throw new Error(`within ${Limit} s the service worker did not keep the ${files.length} files of ${version} alone: ${JSON.stringify(now)}`);
}

const filesOf = (folder) => JSON.parse(fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8')
  .match(/const Files = (\[[^\]]*\])/)[1].replace(/'/g, '"'));

// Waits for the board of seed 37 after the clicks `keys`; returns where it is.
async function boardShown(page, work, keys, tag) {
  const place = await web.boardPlace(page, Size);
  const expected = web.harness(work, web.env('KALUNDO_DATA'), 37, keys, tag);
  await web.waitForView(page, web.expectedView(expected.screen, place), place, Limit, tag, work);
  return place;
}

// Starts the game and waits for the board of seed 37, then plays A and
// checks the board after it: the page's files all work together.
async function playsTheBoard(page, work, tag) {
  await web.startGame(page);
  const place = await boardShown(page, work, [], `${tag}-board`);
  await web.clickKey(page, 'A', place);
  await boardShown(page, work, ['A'], `${tag}-after-A`);
}

test('after one visit, a reload with the network gone plays', { timeout: 90000 }, async () => {
  const work = web.freshWork('offline-reload');
  const site = await publish(work);
  const page = await freshPage();
  try {
    await page.goto(`${site.url}index.html?seed=37`);
    await cached(page, versionOf(site.folder), filesOf(site.folder));
    site.stop();
    await page.setOfflineMode(true);
    await page.reload();
    await playsTheBoard(page, work, 'offline');
    // The end key ends the run; "Play again" starts the next one from what
    // the page holds.
    await page.keyboard.press('Escape');
    await page.waitForSelector('#notice:not([hidden])', { timeout: Limit * 1000 });
    await page.click('#again');
    await boardShown(page, work, [], 'offline-again');
    assert.deepEqual(page.problems, []);
  } finally {
    site.stop();
    await page.context.close();
  }
});

test('a new build published in place of the cached one replaces it at the next load', { timeout: 90000 }, async () => {
  const work = web.freshWork('offline-new-build');
  const site = await publish(work);
  const files = filesOf(site.folder), first = versionOf(site.folder);
  // The cache is named by the release (the project's CMakeLists.txt) and the build.
  const release = fs.readFileSync(path.join(web.Root, 'CMakeLists.txt'), 'utf8').match(/^project\(Kalundo VERSION ([0-9.]+) /m)[1];
  assert.match(first, new RegExp(`^kalundo-${release.replace(/\./g, '\\.')}-[0-9a-f]{16}$`));
  const page = await freshPage();
  try {
    await page.goto(`${site.url}index.html?seed=37`);
    await cached(page, first, files);

    // Build B: the same program with a page of different content, its worker
    // written by the build's own step (and no stale compressed copies).
    const index = path.join(site.folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<meta name="kalundo-build" content="B">\n<title>'));
    for (const name of ['index.html', 'service-worker.js'])
      for (const suffix of ['.gz', '.br']) fs.rmSync(path.join(site.folder, name + suffix), { force: true });
    const written = spawnSync('cmake', [`-DFOLDER=${site.folder}`, `-DFILES=${files.join(';')}`,
      `-DTEMPLATE=${path.join(web.Root, 'web/service-worker.js')}`, `-DOUT=${path.join(site.folder, 'service-worker.js')}`,
      '-P', path.join(web.Root, 'web/service_worker.cmake')], { encoding: 'utf8', timeout: 30000 });
    assert.equal(written.status, 0, written.stderr);
    const second = versionOf(site.folder);
    assert.notEqual(second, first);

    // The load that finds the new worker is still build A's, whole; the new
    // worker takes over once that page has its files, and the old cache goes.
    await page.reload();
    assert.equal(await page.$('meta[name="kalundo-build"]'), null);
    await cached(page, second, files);
    await page.reload();
    assert.equal(await page.$eval('meta[name="kalundo-build"]', (e) => e.content), 'B');
    assert.deepEqual(await page.evaluate(() => caches.keys()), [second]);
    await playsTheBoard(page, work, 'new-build');
    assert.deepEqual(page.problems, []);
  } finally {
    site.stop();
    await page.context.close();
  }
});

test('a page of an older build still open gets its own build\'s panel once a new build has taken over', { timeout: 90000 }, async () => {
  const work = web.freshWork('offline-old-panel');
  const site = await publish(work);
  const files = filesOf(site.folder), first = versionOf(site.folder);
  const page = await freshPage();
  try {
    await page.goto(`${site.url}index.html?seed=37`);
    await cached(page, first, files);

    // Build B: another panel (under its own name, as the build names it by
    // its content) and a page that asks for it; build A's panel is no longer
    // on the server.
    const panelA = web.wordsFile(site.folder), panelB = 'words-bbbbbbbbbbbbbbbb.js';
    const script = fs.readFileSync(path.join(site.folder, panelA), 'utf8');
    fs.writeFileSync(path.join(site.folder, panelB), `${script}\nwindow.kalundoPanelBuild = 'B';\n`);
    const index = path.join(site.folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(panelA, panelB));
    for (const name of [panelA, 'index.html', 'service-worker.js'])
      for (const suffix of [name === panelA ? '' : null, '.gz', '.br']) if (suffix !== null) fs.rmSync(path.join(site.folder, name + suffix), { force: true });
    const filesB = files.map((file) => (file === panelA ? panelB : file));
    const written = spawnSync('cmake', [`-DFOLDER=${site.folder}`, `-DFILES=${filesB.join(';')}`,
      `-DTEMPLATE=${path.join(web.Root, 'web/service-worker.js')}`, `-DOUT=${path.join(site.folder, 'service-worker.js')}`,
      '-P', path.join(web.Root, 'web/service_worker.cmake')], { encoding: 'utf8', timeout: 30000 });
    assert.equal(written.status, 0, written.stderr);

    // The open page of build A finds the new worker, which takes over; then
    // its panel is opened, and it is build A's.
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
    await cached(page, versionOf(site.folder), filesB, [panelA]);
    await page.click('#words-open');
    await page.waitForSelector('#words-panel:not([hidden])', { timeout: Limit * 1000 });
    assert.equal(await page.evaluate(() => window.kalundoPanelBuild), undefined);
    assert.deepEqual(page.problems, []);
  } finally {
    site.stop();
    await page.context.close();
  }
});

test('a first visit at the site\'s address sends each file once: the worker\'s copy revalidates what the page loaded', { timeout: 90000 }, async () => {
  const work = web.freshWork('offline-first-visit');
  const site = await publish(work);
  const page = await freshPage();
  try {
    await page.goto(site.url);
    await cached(page, versionOf(site.folder), filesOf(site.folder));
    const whole = site.sent.filter((s) => s.bytes > 0).map((s) => s.name.slice(1) || 'index.html').sort();
    assert.deepEqual(whole, [...new Set(whole)], `sent more than once: ${whole.join(' ')}`);
    assert.ok(whole.includes('index.html') && whole.includes(web.wordsFile(site.folder)), whole.join(' '));
    assert.deepEqual(page.problems, []);
  } finally {
    site.stop();
    await page.context.close();
  }
});
