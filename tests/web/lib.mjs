// Shared steps of the browser tests and figures: the build served on
// 127.0.0.1, headless Chromium, the harness's screens and event log for the
// same seed and clicks, the page's screen compared pixel for pixel, and the
// page's sound captured as it is played.
//
// Where things are, from the environment, each with a default in the
// project's folders as `make test-web` leaves them: KALUNDO_WEB (the browser
// build, build-web), KALUNDO_SIM, KALUNDO_TONES and KALUNDO_LISTS (the
// harness, the tone checker and the word-list tool, in build), KALUNDO_DATA (data), WORK (a scratch folder,
// build-web/test-work), KALUNDO_NPM_DIR (the folder whose node_modules `npm
// ci` filled with puppeteer-core and pngjs, build-web/npm), CHROMIUM (the
// browser; default: chromium on PATH).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export { serve } from '../../web/serve.mjs';

export const Root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const Defaults = {
  KALUNDO_WEB: 'build-web', KALUNDO_SITE: 'build-web/site', KALUNDO_SIM: 'build/kalundo-sim', KALUNDO_TONES: 'build/kalundo-tones',
  KALUNDO_DATA: 'data', WORK: 'build-web/test-work', KALUNDO_NPM_DIR: 'build-web/npm',
  KALUNDO_LISTS: 'build/kalundo-lists',
};

// A setting: the environment's, or the default under the project's root.
export const env = (name) => process.env[name] || path.join(Root, Defaults[name]);

const require = createRequire(path.join(env('KALUNDO_NPM_DIR'), 'index.js'));
const { PNG } = require('pngjs');
const puppeteer = require('puppeteer-core');

// -------------------------------------------------------------- the browser

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('chromium not found on PATH (set CHROMIUM to the browser to use)');
}

// Headless Chromium with a fresh profile in `work`, allowed to play sound
// without a click (unless `gesture`: then only after a real press or key, as
// browsers do by default), and talking to nothing but this machine.
export async function launch(work, { gesture = false } = {}) {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    `--autoplay-policy=${gesture ? 'document-user-activation-required' : 'no-user-gesture-required'}`,
  ];
  // Chromium will not start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, pipe: true });
  return { browser, profile };
}

// A page of `size` { width, height, ratio } (CSS pixels and device pixel
// ratio), its errors collected in page.problems.
// A touch screen (size.touch) is a phone's or a tablet's: touch events, and
// the page's meta viewport honoured. `languages` are the browser's languages
// the page sees (navigator.languages), as an Accept-Language list.
export async function openPage(browser, size, { languages = 'en-US,en' } = {}) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Network.setUserAgentOverride', { userAgent: await page.browser().userAgent(), acceptLanguage: languages });
  await page.setViewport(viewport(size));
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') page.problems.push(`console: ${message.text()}`); });
  return page;
}

// Puppeteer's viewport for a size.
export function viewport(size) {
  return { width: size.width, height: size.height, deviceScaleFactor: size.ratio, isMobile: !!size.touch,
    hasTouch: !!size.touch, isLandscape: size.width > size.height };
}

// Waits until the cover offers to start, then clicks it and so starts the
// game.
export async function startGame(page) {
  await coverReady(page);
  await page.click('#cover');
}

// Waits until the cover's start button is live; returns its words.
export async function coverReady(page) {
  await page.waitForFunction(() => !document.getElementById('start').hasAttribute('aria-disabled'), { timeout: 15000 });
  return page.$eval('#start', (e) => e.innerText);
}

// ------------------------------------------------------------ the harness

// Key centres on the 640x480 screen: a letter, or "." for the end key.
export function keyCentre(key) {
  if (key === '.') return [325, 375];
  const k = key.charCodeAt(0) - 65;
  if (key === 'Y') return [265, 375];
  if (key === 'Z') return [295, 375];
  return [265 + 30 * (k % 6), 255 + 30 * Math.floor(k / 6)];
}

// Runs the harness with `seed` and the first clicks on `keys` in `data`;
// returns { status, screen (decoded PNG), events (lines) }.
export function harness(work, data, seed, keys, tag) {
  const png = path.join(work, `expect-${tag}.png`), log = path.join(work, `expect-${tag}.log`);
  const args = ['--data', data, '--seed', String(seed), '--screenshot', png, '--events', log];
  for (const key of keys) args.push('--click', keyCentre(key).join(','));
  const run = spawnSync(env('KALUNDO_SIM'), args, { timeout: 30000 });
  if (run.error) throw run.error;
  return { status: run.status, screen: PNG.sync.read(fs.readFileSync(png)), events: fs.readFileSync(log, 'utf8').trim().split('\n') };
}

// ------------------------------------------------------------ the screen

// Where the page should show the 640x480 screen in a viewport whose whole
// scale fills it (at least 90 % of its limiting side), in device pixels: the
// largest whole scale that fits, centred.
export function placement(size) {
  const width = Math.floor(size.width * size.ratio), height = Math.floor(size.height * size.ratio);
  const scale = Math.floor(Math.min(width / 640, height / 480));
  const w = 640 * scale, h = 480 * scale;
  return { width, height, ratio: size.ratio, w, h, left: Math.floor((width - w) / 2), top: Math.floor((height - h) / 2), mask: [] };
}

// Where the page shows the board, read from the page, in device pixels:
// { width, height (the viewport), ratio, left, top, w, h (the canvas), mask
// (the rectangles of the page's own buttons, which may lie over the board or
// its bars, and those of the elements `also` names) }. Throws when the
// canvas does not sit on whole device pixels.
export async function boardPlace(page, size, also = []) {
  const seen = await page.evaluate((also) => {
    const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
    const masks = [...document.querySelectorAll(['#controls button', ...also].join(','))].filter((e) => e.getClientRects().length > 0).map(box);
    return { canvas: box(document.getElementById('canvas')), masks, view: [visualViewport.width, visualViewport.height] };
  }, also);
  const device = (v) => {
    const d = v * size.ratio;
    if (Math.abs(d - Math.round(d)) > 0.01) throw new Error(`the canvas's edge ${v} CSS px is not on a device pixel (${d})`);
    return Math.round(d);
  };
  const [l, t, r, b] = seen.canvas;
  const left = device(l), top = device(t);
  return {
    width: Math.floor(seen.view[0] * size.ratio), height: Math.floor(seen.view[1] * size.ratio), ratio: size.ratio,
    left, top, w: device(r) - left, h: device(b) - top, viewCss: seen.view,
    // With room for a focus ring (3 CSS px, 3 px out).
    mask: seen.masks.map(([ml, mt, mr, mb]) => [Math.floor((ml - 6) * size.ratio) - 1, Math.floor((mt - 6) * size.ratio) - 1,
      Math.ceil((mr + 6) * size.ratio) + 1, Math.ceil((mb + 6) * size.ratio) + 1]),
  };
}

// The rules of the board's size on a screen, checked on a boardPlace: inside
// the viewport, centred, at least 90 % of the limiting side, the 4:3 shape,
// and a whole number of device pixels per game pixel wherever that still
// fills 90 %. Returns a reason, or '' when the board keeps them.
export function fitProblem(place) {
  const { width, height, left, top, w, h } = place;
  if (left < 0 || top < 0 || left + w > width || top + h > height)
    return `the board ${w}x${h} at ${left},${top} is not inside the viewport ${width}x${height}`;
  const limit = Math.min(width / 640, height / 480);
  if (w / 640 < 0.9 * limit || h / 480 < 0.9 * limit) return `the board ${w}x${h} fills less than 90 % of ${width}x${height}`;
  if (Math.abs(w / h - 4 / 3) > 0.01) return `the board ${w}x${h} is not 4:3`;
  const slack = 2 * Math.ceil(place.ratio) + 1;
  if (Math.abs(left - (width - left - w)) > slack || Math.abs(top - (height - top - h)) > slack)
    return `the board ${w}x${h} at ${left},${top} is not centred in ${width}x${height}`;
  const whole = Math.floor(limit);
  if (whole >= 1 && whole >= 0.9 * limit && (w !== 640 * whole || h !== 480 * whole))
    return `the board is ${w}x${h}, not the whole scale ${whole} that fills 90 %`;
  return '';
}

// The view the page should show: the harness's screen where the board is,
// scaled nearest-neighbour; black around it; the page's buttons not looked
// at.
export function expectedView(screen, place) {
  return { screen, place };
}

const inMask = (mask, x, y) => mask.some(([l, t, r, b]) => x >= l && x < r && y >= t && y < b);

// How many pixels of a screenshot (PNG bytes) differ from `expected`, in all
// four channels: a pixel the page shows see-through (alpha below 255) is a
// differing pixel, whatever a browser would show behind it. At a
// fractional scale, a device pixel whose centre falls within a fiftieth of a
// game pixel of a game pixel's edge may show either neighbour. A viewport
// that ends inside a device pixel (730 CSS px at 1.25) gives a screenshot
// whose last row is not the page's: it is not looked at.
export function differingPixels(shot, expected, place) {
  const image = PNG.sync.read(shot);
  const fits = (got, want) => got === want || got === want + 1;
  if (!fits(image.width, place.width) || !fits(image.height, place.height)) return place.width * place.height;
  const { screen } = expected, { left, top, w, h, mask } = place;
  const same = (i, sx, sy) => {
    const j = (Math.min(479, Math.max(0, sy)) * 640 + Math.min(639, Math.max(0, sx))) * 4;
    return image.data[i] === screen.data[j] && image.data[i + 1] === screen.data[j + 1] && image.data[i + 2] === screen.data[j + 2] &&
      image.data[i + 3] === screen.data[j + 3];
  };
  const e = 0.02;
  let differ = 0;
  for (let y = 0; y < place.height; ++y) {
    for (let x = 0; x < place.width; ++x) {
      const i = (y * image.width + x) * 4;
      if (mask.length && inMask(mask, x, y)) continue;
      if (x < left || y < top || x >= left + w || y >= top + h) {
        if (image.data[i] || image.data[i + 1] || image.data[i + 2] || image.data[i + 3] !== 255) ++differ;
        continue;
      }
      const fx = (x - left + 0.5) * 640 / w, fy = (y - top + 0.5) * 480 / h;
      if (same(i, Math.floor(fx), Math.floor(fy))) continue;
      const xs = [Math.floor(fx - e), Math.floor(fx + e)], ys = [Math.floor(fy - e), Math.floor(fy + e)];
      if (!xs.some((sx) => ys.some((sy) => same(i, sx, sy)))) ++differ;
    }
  }
  return differ;
}

// Takes screenshots until the page shows `expected`, for at most `seconds`;
// throws with the count of differing pixels (and keeps the last shot).
export async function waitForView(page, expected, place, seconds, label, work) {
  const deadline = Date.now() + seconds * 1000;
  let differ = 0, shot = null;
  do {
    shot = await page.screenshot({ type: 'png' });
    differ = differingPixels(shot, expected, place);
    if (differ === 0) return;
    await new Promise((resolve) => setTimeout(resolve, 30));
  } while (Date.now() < deadline);
  const kept = path.join(work, `failed-${label}.png`);
  fs.writeFileSync(kept, shot);
  throw new Error(`${label}: the page did not show the harness's screen within ${seconds} s: ${differ} pixels differ (see ${kept})`);
}

// The middle of a key's pixel on the page, in CSS pixels.
export function keyPoint(key, place) {
  const [x, y] = keyCentre(key);
  return [(place.left + (x + 0.5) * place.w / 640) / place.ratio, (place.top + (y + 0.5) * place.h / 480) / place.ratio];
}

// A real click on the middle of a key's pixel at the page's scale.
export async function clickKey(page, key, place) {
  const [x, y] = keyPoint(key, place);
  await page.mouse.click(x, y);
}

// -------------------------------------------------------------- the sound

// Put into the page before its scripts run: the audio context the page makes
// runs at 48 kHz, and whatever it sends to its speakers also goes to an
// AudioWorklet that hands every block of sound, with its sample number, to
// the page's window.kalundoCapture. The context's clock stands still until
// the worklet listens (adding a worklet moves Chromium's rendering to another
// thread, which may drop blocks): the page's resume() waits for it.
export const CaptureScript = `(() => {
  const Real = window.AudioContext;
  const source = 'class Capture extends AudioWorkletProcessor {' +
    ' process(inputs) { const c = inputs[0] && inputs[0][0];' +
    '   if (c && c.some((v) => v !== 0)) this.port.postMessage({ at: currentFrame, samples: c.slice() });' +
    '   return true; } }' +
    ' registerProcessor("kalundo-capture", Capture);';
  window.kalundoCapture = { blocks: [], ready: false, context: null };
  window.AudioContext = class extends Real {
    constructor(options) {
      super(Object.assign({}, options, { sampleRate: 48000 }));
      Real.prototype.suspend.call(this);
      window.kalundoCapture.context = this;
      const speakers = super.destination, tap = this.createGain();
      tap.connect(speakers);
      Object.defineProperty(this, 'destination', { value: tap });
      const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
      const ready = this.audioWorklet.addModule(url).then(() => {
        const node = new AudioWorkletNode(this, 'kalundo-capture');
        node.port.onmessage = (event) => window.kalundoCapture.blocks.push(event.data);
        tap.connect(node);
        node.connect(speakers);
        window.kalundoCapture.ready = true;
      });
      this.resume = () => ready.then(() => Real.prototype.resume.call(this));
    }
  };
})();`;

// The captured sound as raw signed 16-bit samples at 48 kHz from sample 0,
// silence where nothing was sent.
export async function capturedSound(page) {
  const base64 = await page.evaluate(() => {
    const blocks = window.kalundoCapture.blocks;
    const end = blocks.reduce((last, b) => Math.max(last, b.at + b.samples.length), 0);
    const pcm = new Int16Array(end);
    for (const b of blocks)
      for (let i = 0; i < b.samples.length; ++i) pcm[b.at + i] = Math.max(-32768, Math.min(32767, Math.round(b.samples[i] * 32767)));
    let text = '';
    const bytes = new Uint8Array(pcm.buffer);
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// The tones of a harness run as kalundo-tones expectations: F:MS for each
// tone (a change of pitch without a gap starts a new one; the same pitch
// again at once goes on), 0:MS for each silence between two tones, 0:* for a
// silence in which the game waited for the player.
export function tonesOfRun(events) {
  const changes = [];  // { frequency, at, waited }, one per switch of the speaker
  for (const line of events) {
    const [at, what, value] = line.split(' ');
    if (what === 'sound' || what === 'nosound') changes.push({ frequency: what === 'sound' ? Number(value) : 0, at: Number(at), waited: false });
    else if (what === 'press' && changes.length) changes[changes.length - 1].waited = true;
  }
  const spans = [];  // { frequency, ms, waited }, merged where nothing changes
  for (let i = 0; i + 1 < changes.length; ++i) {
    const c = changes[i], ms = changes[i + 1].at - c.at, last = spans[spans.length - 1];
    if (ms === 0 && !c.waited) continue;
    if (last && last.frequency === c.frequency) {
      last.ms += ms;
      last.waited ||= c.waited;
    } else {
      spans.push({ frequency: c.frequency, ms, waited: c.waited });
    }
  }
  while (spans.length && spans[0].frequency === 0) spans.shift();
  return spans.map((s) => (s.frequency ? `${s.frequency}:${s.ms}` : s.waited ? '0:*' : `0:${s.ms}`));
}

// Runs kalundo-tones on a capture; returns { ok, report }.
export function checkTones(work, capture, tones) {
  const file = path.join(work, 'speaker.raw');
  fs.writeFileSync(file, capture);
  const run = spawnSync(env('KALUNDO_TONES'), [file, ...tones], { encoding: 'utf8', timeout: 30000 });
  return { ok: run.status === 0, report: run.stdout + run.stderr };
}

// The name of the "Your words" panel's script in a folder of the page's
// files (it is named by its content).
export function wordsFile(folder) {
  const found = fs.readdirSync(folder).filter((name) => /^words-[0-9a-f]{16}\.js$/.test(name));
  if (found.length !== 1) throw new Error(`${folder}: not one panel script: ${found.join(' ')}`);
  return found[0];
}

export function freshWork(name) {
  const work = path.join(env('WORK'), name);
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  return work;
}

// --------------------------------------------------------- the live region

// The messages of the page's live region (#news) as Chromium's accessibility
// tree holds them: one string per message, oldest first.
export async function liveMessages(page) {
  const tree = await page.accessibility.snapshot({ interestingOnly: false, root: await page.$('#news') });
  if (!tree || tree.role !== 'log') throw new Error(`the live region is not a log in the accessibility tree: ${tree?.role}`);
  const texts = (node) => (node.role === 'StaticText' ? [node.name] : (node.children || []).flatMap(texts));
  return (tree.children || []).map((line) => texts(line).join(''));
}

// Waits until the live region's latest messages are `lines`, for at most
// `seconds`; throws with what it holds.
export async function waitForMessages(page, lines, seconds = 15) {
  const deadline = Date.now() + seconds * 1000;
  let got = [];
  do {
    got = await liveMessages(page);
    if (JSON.stringify(got.slice(-lines.length)) === JSON.stringify(lines)) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  } while (Date.now() < deadline);
  throw new Error(`the live region does not end with\n  ${lines.join('\n  ')}\nbut holds\n  ${got.join('\n  ')}`);
}
