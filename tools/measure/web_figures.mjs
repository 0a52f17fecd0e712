// The browser figures of the README, measured in headless Chromium on this
// machine with the site (make site) served on 127.0.0.1 by web/serve.mjs,
// compressed as a host would serve it (run `make test-web` first; it builds
// everything and installs the test packages):
//   node tools/measure/web_figures.mjs [RUNS] [FIGURE...]   (default 10 runs; every figure)
// FIGURE is sizes, first-visit, frame, idle or beep:
// - sizes: the page's files, raw, gzipped and brotli-compressed (the site's
//   .gz and .br copies, which the server sends);
// - first-visit: the bytes the server sends for a first visit to the site's
//   address in a fresh browser profile, the cover clicked and the game played
//   up to its board,
//   until the service worker has kept every file (its install revalidates
//   the files the page has just loaded, 304s of no body); and the same files
//   gzipped, for a host without brotli;
// - frame: navigation to the first painted frame against the floor, side by
//   side: Kalundo's page, its cover clicked (by a script added for this) as
//   soon as it offers to start, and a bare page that draws one 640x480 frame
//   with putImageData from a minimal emscripten program
//   (tools/measure/bare_frame.c and .html, built here with emcc and served
//   the same way), each run in a fresh browser profile, the two pages in
//   turn, RUNS times each. A frame is painted at the first animation frame
//   after the canvas's first putImageData; the time counts from the start of
//   the navigation (the page's time origin). Kalundo's median is split into
//   navigation to the cover's offer, the click to the game's first
//   putImageData, and that to the painted frame;
// - idle: the page's own processor time while the game waits 10 s for a
//   click: the renderer's main-thread task time from the DevTools
//   performance counters (what the page's code and its painting cost), and
//   the whole renderer process from /proc (which adds Chromium's audio
//   rendering);
// - beep: click to beep: from a click's event time to the moment the beep's
//   first sample is rendered (the audio clock at the click against the
//   beep's sample), and to the moment it reaches the audio output, as the
//   audio context's output timestamp puts it (this adds Chromium's output
//   buffering), over 9 clicks; the beeps are found in the captured sound by
//   kalundo-tones.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import * as web from '../../tests/web/lib.mjs';

const Runs = Number(process.argv[2] || 10);
const Figures = process.argv.slice(3).length ? process.argv.slice(3) : ['sizes', 'first-visit', 'frame', 'idle', 'beep'];
const root = web.env('KALUNDO_SITE');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const f1 = (x) => x.toFixed(1);
const kb = (bytes) => f1(bytes / 1024);
const size = (file) => (fs.existsSync(file) ? fs.statSync(file).size : null);

const work = web.freshWork('figures');
const { browser } = await web.launch(work);
const sent = [];  // { name, bytes, encoding } for every response of the site
const site = await web.serve(root, 0, (name, bytes, encoding) => sent.push({ name, bytes, encoding }));

// The page's own files: those its service worker keeps.
const Files = JSON.parse(fs.readFileSync(path.join(root, 'service-worker.js'), 'utf8')
  .match(/const Files = (\[[^\]]*\])/)[1].replace(/'/g, '"'));

// Put into a page before its scripts: notes when the canvas's first frame is
// painted and, on Kalundo's page, clicks the cover as soon as it offers to
// start (its start button live).
const FrameWatch = `(() => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    if (window.kalundoPut === undefined) {
      window.kalundoPut = performance.now();
      requestAnimationFrame(() => { window.kalundoPainted = performance.now(); });
    }
  };
  window.kalundoReadyAt = null;
  new MutationObserver(() => {
    const start = document.getElementById('start');
    if (start && !start.hasAttribute('aria-disabled') && window.kalundoReadyAt === null) {
      window.kalundoReadyAt = performance.now();
      document.getElementById('cover').click();
    }
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
})();`;

const Viewport = { width: 1280, height: 960, ratio: 1 };

// A page in a fresh browser profile (no cache, no service worker).
async function freshPage() {
  const context = await browser.createBrowserContext();
  const page = await web.openPage(context, Viewport);
  page.context = context;
  return page;
}

// ------------------------------------------------------------------ sizes
if (Figures.includes('sizes')) {
  let raw = 0, gz = 0, br = 0;
  console.log('The site\'s files, raw / gzipped / brotli:');
  for (const file of [...Files, 'service-worker.js']) {
    const bytes = size(path.join(root, file));
    const z = size(path.join(root, file + '.gz')) ?? bytes, b = size(path.join(root, file + '.br')) ?? bytes;
    raw += bytes;
    gz += z;
    br += b;
    console.log(`  ${file.padEnd(26)} ${kb(bytes).padStart(6)} / ${kb(z).padStart(6)} / ${kb(b).padStart(6)} KB`);
  }
  console.log(`  ${'all'.padEnd(26)} ${kb(raw).padStart(6)} / ${kb(gz).padStart(6)} / ${kb(br).padStart(6)} KB`);
}

// ------------------------------------------------------------ first visit
if (Figures.includes('first-visit')) {
  sent.length = 0;
  const page = await freshPage();
  // At the site's own address, as a visitor opens it (no test seed): the
  // game's first board is there when the live region tells its new game.
  await page.goto(site.url);
  await web.startGame(page);
  await page.waitForFunction(() => document.getElementById('news').childNodes.length > 0, { timeout: 15000, polling: 50 });
  await page.waitForFunction(async (count) => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length === count;
  }, { timeout: 15000, polling: 100 }, Files.length);
  await sleep(1000);
  await page.context.close();
  const wire = sent.reduce((sum, s) => sum + s.bytes, 0);
  const fileOf = (s) => s.name.slice(1) || 'index.html';
  const asGzip = sent.reduce((sum, s) => sum + (s.bytes && s.encoding ? size(path.join(root, fileOf(s) + '.gz')) : s.bytes), 0);
  const list = sent.map((s) => `${fileOf(s)} ${s.bytes ? kb(s.bytes) + ' KB' + (s.encoding ? ' ' + s.encoding : '') : '304'}`);
  console.log(`The first visit: ${kb(wire)} KB sent in ${sent.length} responses (${kb(asGzip)} KB with gzip instead of brotli): ${list.join(', ')}`);
}

// ----------------------------------------------- navigation to first frame
if (Figures.includes('frame')) {
  const bare = path.join(work, 'bare');
  fs.mkdirSync(bare);
  const built = spawnSync('emcc', ['-Os', '-sENVIRONMENT=web', path.join(web.Root, 'tools/measure/bare_frame.c'),
    '-o', path.join(bare, 'bare_frame.js')], { stdio: 'inherit', env: { NODE_PATH: '/usr/share/nodejs', ...process.env } });
  if (built.status !== 0) throw new Error('emcc could not build the bare page');
  fs.copyFileSync(path.join(web.Root, 'tools/measure/bare_frame.html'), path.join(bare, 'index.html'));
  const floor = await web.serve(bare);
  const times = { kalundo: [], bare: [] }, ready = [], toPut = [], toPaint = [];
  for (let run = 0; run < Runs; ++run) {
    for (const name of run % 2 ? ['bare', 'kalundo'] : ['kalundo', 'bare']) {
      const page = await freshPage();
      await page.evaluateOnNewDocument(FrameWatch);
      await page.goto(`${name === 'bare' ? floor.url : site.url}index.html?seed=37`, { waitUntil: 'domcontentloaded' });
      await page.waitForFunction(() => typeof window.kalundoPainted === 'number', { polling: 1, timeout: 15000 });
      const t = await page.evaluate(() => ({ ready: window.kalundoReadyAt, put: window.kalundoPut, painted: window.kalundoPainted }));
      times[name].push(t.painted);
      if (name === 'kalundo') {
        ready.push(t.ready);
        toPut.push(t.put - t.ready);
        toPaint.push(t.painted - t.put);
      }
      await page.context.close();
    }
  }
  floor.server.close();
  const k = median(times.kalundo), b = median(times.bare);
  console.log(`Navigation to the first painted frame, median of ${Runs} each, in turn: Kalundo ${f1(k)} ms, ` +
    `the bare page ${f1(b)} ms: ${(k / b).toFixed(2)}x (Kalundo: ${f1(median(ready))} ms to the cover's offer, ` +
    `${f1(median(toPut))} ms from the click to the first putImageData, ${f1(median(toPaint))} ms to the painted frame; ` +
    `slowest ${f1(Math.max(...times.kalundo))} ms against ${f1(Math.max(...times.bare))} ms)`);
}

// --------------------------------------------------- waiting for a click
if (Figures.includes('idle')) {
  const page = await web.openPage(browser, { width: 1280, height: 960, ratio: 1 });
  await page.goto(`${site.url}index.html?seed=37`);
  await web.startGame(page);
  // The board waits for the first click once the title is over.
  const place = await web.boardPlace(page, { width: 1280, height: 960, ratio: 1 });
  const board = web.harness(work, web.env('KALUNDO_DATA'), 37, [], 'board');
  await web.waitForView(page, web.expectedView(board.screen, place), place, 15, 'board', work);
  await sleep(1000);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const taskTime = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  // The renderer processes of this browser: its descendants of --type=renderer.
  const parent = (p) => Number(fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
  const ours = (p) => {
    for (let q = Number(p); q > 1; q = parent(q)) if (q === browser.process().pid) return true;
    return false;
  };
  const renderers = () => fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p)).filter((p) => {
    try {
      return fs.readFileSync(`/proc/${p}/cmdline`, 'utf8').includes('--type=renderer') && ours(p);
    } catch {
      return false;
    }
  });
  const ticks = () => renderers().reduce((sum, p) => {
    const fields = fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
    return sum + Number(fields[11]) + Number(fields[12]);  // utime + stime
  }, 0);
  const hz = 100;  // the kernel's clock ticks per second (USER_HZ)
  const task0 = await taskTime(), ticks0 = ticks(), start = Date.now();
  await sleep(10000);
  const task1 = await taskTime(), ticks1 = ticks(), seconds = (Date.now() - start) / 1000;
  console.log(`Waiting ${f1(seconds)} s for a click: the page's own work ${((task1 - task0) / seconds * 100).toFixed(3)} % ` +
    `of a core, the whole renderer process ${((ticks1 - ticks0) / hz / seconds * 100).toFixed(2)} %`);
  await page.close();
}

// ------------------------------------------------------------ click to beep
if (Figures.includes('beep')) {
  // Seed 37: four right letters, then five wrong ones; the game goes on.
  const letters = 'A E O I B C D F G'.split(' ');
  const page = await web.openPage(browser, { width: 1280, height: 960, ratio: 1 });
  await page.evaluateOnNewDocument(web.CaptureScript);
  await page.evaluateOnNewDocument(`window.kalundoClicks = [];
    window.addEventListener('pointerdown', (event) => {
      if (event.target.id !== 'canvas') return;
      const audio = window.kalundoCapture.context;
      const click = { at: event.timeStamp, seen: performance.now(), clock: audio.currentTime };
      setTimeout(() => window.kalundoClicks.push(Object.assign(click, { output: audio.getOutputTimestamp() })), 100);
    }, true);`);
  await page.goto(`${site.url}index.html?seed=37`);
  await web.startGame(page);
  const place = await web.boardPlace(page, { width: 1280, height: 960, ratio: 1 });
  for (let n = 0; n < letters.length; ++n) {
    const expected = web.harness(work, web.env('KALUNDO_DATA'), 37, letters.slice(0, n), `beep-${n}`);
    await web.waitForView(page, web.expectedView(expected.screen, place), place, 15, `beep-${n}`, work);
    await web.clickKey(page, letters[n], place);
    await sleep(150);
  }
  await sleep(800);
  const clicks = await page.evaluate(() => window.kalundoClicks);
  const capture = await web.capturedSound(page);
  const file = path.join(work, 'speaker.raw');
  fs.writeFileSync(file, capture);
  const list = spawnSync(web.env('KALUNDO_TONES'), [file], { encoding: 'utf8' }).stdout;
  const beeps = list.split('\n').map((l) => l.trim().split(/\s+/))
    .filter((f) => f[0] === 'tone' && Math.abs(Number(f[4]) - 300) < 1 && Math.abs(Number(f[6]) - 300) < 1)
    .map((f) => Number(f[2]) / 1000).slice(-letters.length);
  if (beeps.length !== letters.length || clicks.length !== letters.length)
    throw new Error(`found ${beeps.length} beeps and ${clicks.length} clicks for ${letters.length} clicks`);
  // Rendered: how far ahead of the audio clock (the sample being rendered)
  // at the click the beep starts, plus the click's way to the page. Heard:
  // when that sample leaves for the speakers, by the output timestamp.
  const rendered = beeps.map((second, i) => (second - clicks[i].clock) * 1000 + clicks[i].seen - clicks[i].at);
  const heard = beeps.map((second, i) => clicks[i].output.performanceTime + (second - clicks[i].output.contextTime) * 1000 - clicks[i].at);
  const summary = (late) => `mean ${f1(late.reduce((a, b) => a + b) / late.length)} ms, worst ${f1(Math.max(...late))} ms`;
  console.log(`Click to beep over ${beeps.length} clicks: rendered ${summary(rendered)}; at the output ${summary(heard)}`);
  await page.close();
}

await browser.close();
site.server.close();
