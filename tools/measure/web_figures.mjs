// The browser figures of the README, measured in headless Chromium on this
// machine with the page served on 127.0.0.1 (run `make test-web` first; it
// builds everything and installs the test packages):
//   node tools/measure/web_figures.mjs [RUNS]      (default 10)
// - the size of the page's files, raw and gzipped (gzip -9, as a static host
//   would send them);
// - navigation to the first frame: from the start of the navigation (the
//   page's time origin) to the painting of the title screen's first frame,
//   with the cover clicked (by the page's own script, added for this) as
//   soon as it says "Click to start"; split into
//   navigation to that moment and click to the frame. A frame is painted at
//   the first animation frame after the canvas's first putImageData;
// - the page's own processor time while the game waits 10 s for a click:
//   the renderer's main-thread task time from the DevTools performance
//   counters (what the page's code and its painting cost), and the whole
//   renderer process from /proc (which adds Chromium's audio rendering);
// - click to beep: from a click's event time to the moment the beep's first
//   sample is rendered (the audio clock at the click against the beep's
//   sample), and to the moment it reaches the audio output, as the audio
//   context's output timestamp puts it (this adds Chromium's output
//   buffering), over 9 clicks; the beeps are found in the captured sound by
//   kalundo-tones.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import * as web from '../../tests/web/lib.mjs';

const Runs = Number(process.argv[2] || 10);
const root = web.env('KALUNDO_WEB');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const f1 = (x) => x.toFixed(1);

// ------------------------------------------------------------------ sizes
let raw = 0, packed = 0;
console.log('The page\'s files:');
for (const file of ['index.html', 'kalundo-32.png', 'kalundo.js', 'kalundo.wasm', 'kalundo.data']) {
  const bytes = fs.readFileSync(path.join(root, file));
  const gz = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`  ${file.padEnd(15)} ${f1(bytes.length / 1024).padStart(6)} KB, gzipped ${f1(gz / 1024).padStart(6)} KB`);
}
console.log(`  ${'all'.padEnd(15)} ${f1(raw / 1024).padStart(6)} KB, gzipped ${f1(packed / 1024).padStart(6)} KB`);

const work = web.freshWork('figures');
const { browser } = await web.launch(work);
const site = await web.serve(root);

// Notes the time of the first frame painted on the canvas.
const FrameWatch = `(() => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    if (window.kalundoPainted === undefined) {
      window.kalundoPainted = null;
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

// ----------------------------------------------------- navigation to frame
const ready = [], toFrame = [], total = [];
for (let run = 0; run < Runs; ++run) {
  const page = await web.openPage(browser, { width: 1280, height: 960, ratio: 1 });
  await page.evaluateOnNewDocument(FrameWatch);
  await page.goto(`${site.url}index.html?seed=37`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => typeof window.kalundoPainted === 'number', { polling: 1, timeout: 15000 });
  const t = await page.evaluate(() => ({ ready: window.kalundoReadyAt, painted: window.kalundoPainted }));
  ready.push(t.ready);
  toFrame.push(t.painted - t.ready);
  total.push(t.painted);
  await page.close();
}
console.log(`Navigation to the first frame, median of ${Runs}: ${f1(median(total))} ms ` +
  `(navigation to "Click to start" ${f1(median(ready))} ms, click to the frame ${f1(median(toFrame))} ms; ` +
  `slowest ${f1(Math.max(...total))} ms)`);

// --------------------------------------------------- waiting for a click
{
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
{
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
