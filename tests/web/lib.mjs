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
// without a click, and talking to nothing but this machine.
export async function launch(work) {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--autoplay-policy=no-user-gesture-required',
  ];
  // Chromium will not start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, pipe: true });
  return { browser, profile };
}

// A page of `size` { width, height, ratio } (CSS pixels and device pixel
// ratio), its errors collected in page.problems.
export async function openPage(browser, size) {
  const page = await browser.newPage();
  await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: size.ratio });
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(error.message));
  return page;
}

// Clicks the cover and so starts the game.
export async function startGame(page) {
  await page.waitForFunction(() => document.getElementById('cover-text').textContent === 'Click to start',
    { timeout: 15000 });
  await page.click('#cover');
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

// Where the page should show the 640x480 screen in a viewport, in device
// pixels: the largest whole scale that fits, centred.
export function placement(size) {
  const width = Math.floor(size.width * size.ratio), height = Math.floor(size.height * size.ratio);
  const scale = Math.floor(Math.min(width / 640, height / 480));
  return { width, height, scale, left: Math.floor((width - 640 * scale) / 2), top: Math.floor((height - 480 * scale) / 2) };
}

// The whole viewport as it should look: the harness's screen at the scale,
// on black. RGB bytes, row by row.
export function expectedView(screen, place) {
  const out = Buffer.alloc(place.width * place.height * 3);
  for (let y = 0; y < place.height; ++y) {
    const sy = Math.floor((y - place.top) / place.scale);
    if (y < place.top || sy >= 480) continue;
    for (let x = place.left; x < place.left + 640 * place.scale; ++x) {
      const sx = Math.floor((x - place.left) / place.scale), from = (sy * 640 + sx) * 4, to = (y * place.width + x) * 3;
      out[to] = screen.data[from];
      out[to + 1] = screen.data[from + 1];
      out[to + 2] = screen.data[from + 2];
    }
  }
  return out;
}

// How many pixels of a screenshot (PNG bytes) differ from `expected`.
export function differingPixels(shot, expected, place) {
  const image = PNG.sync.read(shot);
  if (image.width !== place.width || image.height !== place.height) return place.width * place.height;
  let differ = 0;
  for (let i = 0, j = 0; i < image.data.length; i += 4, j += 3)
    if (image.data[i] !== expected[j] || image.data[i + 1] !== expected[j + 1] || image.data[i + 2] !== expected[j + 2]) ++differ;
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

// A real click on the middle of a key's pixel at the page's scale.
export async function clickKey(page, key, place, ratio) {
  const [x, y] = keyCentre(key);
  const s = place.scale;
  await page.mouse.click((place.left + x * s + s / 2) / ratio, (place.top + y * s + s / 2) / ratio);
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
        return Real.prototype.resume.call(this);
      });
      this.resume = () => ready;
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

export function freshWork(name) {
  const work = path.join(env('WORK'), name);
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  return work;
}
