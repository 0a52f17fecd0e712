// The page's "Your words" panel in headless Chromium: pasted words are played
// (the board is the harness's on the folder kalundo-lists makes of the same
// words, same seed), kept after a reload and cleared by "Play the usual
// words"; a link is played, in both its forms, in the page and in the
// one-file page, without showing its words until "Show the words"; the
// link's round trip (both forms, marks pasted after it, empty, damaged); a
// words file opened with the file button, as editors save it; a refused word
// is shown in the panel with its line, and the game waits; a paste, a file
// and a link over the page's limit are refused, and the game still plays.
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

// A #w1= link's value for the game's words, written from the link's rules
// on their own: a check digit, then every letter as 5 bits (A..Z 1..26, "-"
// 27, 0 after each word) in base64url digits of 6 bits, the last one filled
// with zero bits; the check digit c = (7 c + d + 1) mod 64 over the digits d
// after it, from 0.
const Base64url = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
function packed(words) {
  let bits = words.map((w) => [...w].map((c) => (c === '-' ? 27 : c.charCodeAt(0) - 64).toString(2).padStart(5, '0')).join('') + '00000').join('');
  bits += '0'.repeat((6 - bits.length % 6) % 6);
  const digits = bits.match(/.{6}/g).map((d) => parseInt(d, 2));
  const check = digits.reduce((c, d) => (c * 7 + d + 1) % 64, 0);
  return [check, ...digits].map((d) => Base64url[d]).join('');
}

// The first node of an accessibility tree that `wanted` picks.
function findNode(node, wanted) {
  if (!node) return null;
  if (wanted(node)) return node;
  for (const child of node.children || []) {
    const found = findNode(child, wanted);
    if (found) return found;
  }
  return null;
}

// What the panel shows of the words: its box and every text in it.
const panelText = (page) => page.$eval('#words-panel', (p) => p.innerText + '\n' + document.getElementById('words-text').value);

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
  assert.equal(await page.$eval('#words-link', (a) => a.textContent), `${site.url}index.html?seed=${Seed}#w1=${packed(['GATO', 'PERRO', 'CAMION'])}`);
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

// A link's words are played at once, in the page and in the one-file page,
// in both forms; the panel says how many there are and shows them only when
// "Show the words" is pressed.
const Played = ['GATO', 'PERRO', 'RATON'];
const PlayedLinks = [
  { form: 'old', fragment: '#words=GATO,PERRO,RAT%C3%93N', box: 'GATO\nPERRO\nRAT\u00d3N' },
  { form: 'new', fragment: `#w1=${packed(Played)}`, box: 'GATO\nPERRO\nRATON' },
];
test('a link is played at once, its words hidden until asked for, in the page and in the one-file page', { timeout: 120000 }, async () => {
  const work = web.freshWork('words-link');
  // The new form's value, as the page has written it since it first did.
  assert.equal(packed(Played), 'zOGjwQLKTwSDR7gA');
  const expected = expectedBoard(work, 'GATO\nPERRO\nRAT\u00d3N\n', 'link');
  const onDisk = path.join(work, 'kalundo.html');
  fs.copyFileSync(path.join(web.env('KALUNDO_WEB'), 'kalundo.html'), onDisk);
  for (const { form, fragment, box } of PlayedLinks) {
    for (const address of [`${site.url}index.html?seed=${Seed}${fragment}`, `file://${onDisk}?seed=${Seed}${fragment}`]) {
      const label = `${form}-${address.startsWith('file') ? 'one-file' : 'page'}`;
      const page = await web.openPage(browser, Size);
      await page.goto(address);
      await waitForCover(page);
      assert.equal(await page.$eval('#words-chosen', (e) => e.textContent), 'Playing the words of the link (3 words)', label);
      await openPanel(page);
      assert.equal(await page.$eval('#words-report', (e) => e.textContent), '3 words from a link.', label);
      for (const word of [...Played, 'RAT\u00d3N']) assert.ok(!(await panelText(page)).includes(word), `${label}: ${word} shown`);
      const button = findNode(await page.accessibility.snapshot({ root: await page.$('#words-panel') }),
        (node) => node.role === 'button' && node.name === 'Show the words');
      assert.ok(button, `${label}: no "Show the words" button for a screen reader`);
      await page.click('#words-show');
      assert.equal(await page.$eval('#words-text', (e) => e.value), box, label);
      assert.match(await page.$eval('#words-report', (e) => e.textContent), /^3 words: GATO, PERRO, RATON\./, label);
      await page.click('#words-close');
      await web.startGame(page);
      await web.waitForView(page, expected, await placeOf(page), Limit, label, work);
      // A link's words are played, not kept.
      assert.equal(await page.evaluate(() => localStorage.getItem('kalundo.words')), null, label);
      assert.deepEqual(page.problems, [], label);
      await page.close();
    }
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
      const words = (text) => JSON.parse(module.UTF8ToString(pass(text, (at) => module._KalundoWords(at, module.lengthBytesUTF8(text), 0))));
      const refused = words('gato\n4x4\n'), made = words('gato\nperro\n');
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

// The page's words of a link that cannot be played.
const LinkEmpty = 'This link holds no words: ask for the link again, or play the usual words.';
const LinkBroken = 'This link is damaged, so its words cannot be read: copy the whole link again.';
const LinkNewer = 'This link was made by a newer Kalundo: reload the page, or ask for a link of the words again.';

// Each link as it may be opened: the words the panel makes of it (shown
// when asked for), or what the cover and the panel say instead.
const LinkCases = [
  { name: 'new form', fragment: '#w1=zOGjwQLKTwSDR7gA', words: ['GATO', 'PERRO', 'RATON'] },
  { name: 'new form, a word in two parts', fragment: `#w1=${packed(['OSO-POLAR', 'GATO'])}`, words: ['OSO-POLAR', 'GATO'] },
  { name: 'new form and a full stop', fragment: '#w1=zOGjwQLKTwSDR7gA.', words: ['GATO', 'PERRO', 'RATON'] },
  { name: 'new form and a comma', fragment: '#w1=zOGjwQLKTwSDR7gA,', words: ['GATO', 'PERRO', 'RATON'] },
  { name: 'new form and a bracket', fragment: '#w1=zOGjwQLKTwSDR7gA)', words: ['GATO', 'PERRO', 'RATON'] },
  { name: 'new form and a >', fragment: '#w1=zOGjwQLKTwSDR7gA>', words: ['GATO', 'PERRO', 'RATON'] },
  { name: 'new form opened where the page is open', fragment: '#w1=zOGjwQLKTwSDR7gA', open: true, words: ['GATO', 'PERRO', 'RATON'] },
  { name: 'old form', fragment: '#words=GATO,PERRO,RAT%C3%93N', words: ['GATO', 'PERRO', 'RATON'] },
  { name: 'old form, a word in two parts', fragment: '#words=oso+polar,gato', words: ['OSO-POLAR', 'GATO'] },
  { name: 'old form and a full stop', fragment: '#words=GATO,PERRO.', words: ['GATO', 'PERRO'] },
  { name: 'old form and a comma', fragment: '#words=GATO,PERRO,', words: ['GATO', 'PERRO'] },
  { name: 'old form and a bracket', fragment: '#words=GATO,PERRO)', words: ['GATO', 'PERRO'] },
  { name: 'old form and a >', fragment: '#words=GATO,PERRO>', words: ['GATO', 'PERRO'] },
  { name: 'old form, empty', fragment: '#words=', problem: LinkEmpty },
  { name: 'old form, commas only', fragment: '#words=,,', problem: LinkEmpty },
  { name: 'new form, empty', fragment: '#w1=', problem: LinkEmpty },
  { name: 'new form, a digit changed', fragment: '#w1=2OGjwQLKTwDC1L3B', problem: LinkBroken },
  { name: 'new form, cut short', fragment: '#w1=2OGjwQLKTwDC1L', problem: LinkBroken },
  { name: 'new form, the check digit alone', fragment: '#w1=2', problem: LinkBroken },
  { name: 'new form, not its digits', fragment: '#w1=GATO*PERRO', problem: LinkBroken },
  { name: 'new form, readable words', fragment: '#w1=GATO,PERRO', problem: LinkBroken },
  { name: 'a newer form', fragment: '#w2=2OGjwQLKTwDC1L3A', problem: LinkNewer },
  { name: 'old form, not URL-encoded', fragment: '#words=%ZZ', refused: 'Line 1: "%ZZ": "%" is not a letter' },
];

test('a link\'s round trip: both forms, marks after it, empty and damaged', { timeout: 120000 }, async () => {
  const page = await web.openPage(browser, Size);
  for (const c of LinkCases) {
    await page.goto('about:blank');
    if (c.open) {
      await page.goto(`${site.url}index.html?seed=${Seed}`);
      await waitForCover(page);
      await page.evaluate((fragment) => { location.hash = fragment; }, c.fragment);
      await page.waitForFunction(() => document.getElementById('words-chosen')?.textContent, { timeout: Limit * 1000 });
    } else {
      await page.goto(`${site.url}index.html?seed=${Seed}${c.fragment}`);
    }
    await waitForCover(page);
    const chosen = await page.$eval('#words-chosen', (e) => e.textContent);
    if (c.words) {
      const n = c.words.length;
      assert.equal(chosen, `Playing the words of the link (${n} words)`, c.name);
      await openPanel(page);
      assert.equal(await page.$eval('#words-report', (e) => e.textContent), `${n} words from a link.`, c.name);
      for (const word of c.words) assert.ok(!(await panelText(page)).includes(word), `${c.name}: ${word} shown`);
      await page.click('#words-show');
      const report = await page.$eval('#words-report', (e) => e.textContent);
      assert.ok(report.startsWith(`${n} words: ${c.words.join(', ')}.`), `${c.name}: ${report}`);
      // The panel's own link for the words is the new form.
      assert.equal(await page.$eval('#words-link', (a) => a.textContent), `${site.url}index.html?seed=${Seed}#w1=${packed(c.words)}`, c.name);
    } else {
      // The cover says what is wrong, and stays when it is clicked, with the panel saying it too.
      if (c.problem) assert.equal(chosen, c.problem, c.name);
      await page.click('#cover');
      await page.waitForFunction(() => !document.getElementById('words-panel').hidden, { timeout: Limit * 1000 });
      const report = await page.$eval('#words-report', (e) => e.textContent);
      if (c.problem) assert.equal(report, c.problem, c.name);
      else assert.ok(report.startsWith(c.refused), `${c.name}: ${report}`);
      assert.equal(await page.$eval('#cover', (e) => e.hidden), false, c.name);
    }
    assert.deepEqual(page.problems, [], c.name);
  }
  await page.close();
});

// A words file as editors save it: its bytes, and the text the panel's box
// shows of it.
const FileWords = ['gato', 'perro', 'cami\u00f3n', 'ni\u00f1o', 'cig\u00fce\u00f1a'];
const utf16be = (text) => Buffer.from(text, 'utf16le').swap16();
const FileCases = [
  { name: 'UTF-8, LF (a Linux or Mac editor)', bytes: Buffer.from(FileWords.join('\n') + '\n') },
  { name: 'UTF-8 with a BOM, CRLF (Notepad\'s UTF-8 with BOM)', bytes: Buffer.from('\ufeff' + FileWords.join('\r\n')) },
  { name: 'Windows-1252, CRLF (Notepad\'s ANSI)', bytes: Buffer.from(FileWords.join('\r\n'), 'latin1') },
  { name: 'UTF-8, accents decomposed (a Mac)', bytes: Buffer.from(FileWords.join('\n').normalize('NFD') + '\n') },
  { name: 'UTF-16 LE with a BOM, CRLF (Notepad\'s Unicode)', bytes: Buffer.from('\ufeff' + FileWords.join('\r\n') + '\r\n', 'utf16le') },
  { name: 'UTF-16 BE with a BOM, CRLF (Notepad\'s Unicode big endian)', bytes: utf16be('\ufeff' + FileWords.join('\r\n') + '\r\n') },
  { name: 'UTF-16 LE without a BOM, CRLF', bytes: Buffer.from(FileWords.join('\r\n') + '\r\n', 'utf16le') },
];
// What the panel says of those words, after the words themselves: the
// letters the board plays otherwise.
const FileNotes = 'Accents are taken off, as the board has none: line 3, CAMI\u00d3N, is played as CAMION, and so on.';
const FileEnye = ['Line 4: NI\u00d1O is played as NINO: the board has no \u00d1.',
  'Line 5: CIG\u00dcE\u00d1A is played as CIGUENA: the board has no \u00d1.'];

test('a words file opened with the file button is read as its editor saved it, and played', { timeout: 150000 }, async () => {
  const work = web.freshWork('words-files');
  const expected = expectedBoard(work, FileWords.join('\n') + '\n', 'files');
  for (const c of FileCases) {
    const file = path.join(work, 'palabras.txt');
    fs.writeFileSync(file, c.bytes);
    const page = await web.openPage(browser, Size);
    await page.goto(`${site.url}index.html?seed=${Seed}`);
    await waitForCover(page);
    await openPanel(page);
    await (await page.$('#words-file')).uploadFile(file);
    await page.waitForFunction(() => document.getElementById('words-report').textContent, { timeout: Limit * 1000 });
    const lines = await page.$$eval('#words-report div', (all) => all.map((e) => e.textContent.normalize('NFC')));
    assert.match(lines[0], /^5 words: GATO, PERRO, CAMION, NINO, CIGUENA\. /, c.name);
    assert.deepEqual(lines.slice(1), [...FileEnye, FileNotes], c.name);
    assert.equal((await page.$eval('#words-text', (e) => e.value)).normalize('NFC'), FileWords.join('\n') + '\n', c.name);
    await page.click('#words-play');
    await web.waitForView(page, expected, await placeOf(page), Limit, c.name.replace(/\W+/g, '-'), work);
    assert.deepEqual(page.problems, [], c.name);
    await page.evaluate(() => localStorage.clear());
    await page.close();
  }
});

// A file that is no text, opened with the file button: refused in one line,
// and the box keeps the words it held. Each is opened under the same name,
// as a file mended and opened again.
const NotTextCases = [
  { name: 'a PDF', bytes: Buffer.from('%PDF-1.7\n%\u00e2\u00e3\u00cf\u00d3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n', 'latin1'),
    report: 'This is a PDF document, not plain text: save the words as Plain Text (.txt), UTF-8.' },
  { name: 'a PNG picture', bytes: Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000', 'hex'),
    report: 'This is a picture (PNG), not a text: save the words as Plain Text (.txt), UTF-8.' },
];

test('a file that is no text is refused in the panel, which keeps its words', { timeout: 60000 }, async () => {
  const work = web.freshWork('words-not-text');
  const page = await web.openPage(browser, Size);
  await page.goto(`${site.url}index.html?seed=${Seed}`);
  await waitForCover(page);
  await openPanel(page);
  await page.type('#words-text', 'gato\nperro\n');
  for (const c of NotTextCases) {
    const file = path.join(work, 'palabras.txt');
    fs.writeFileSync(file, c.bytes);
    await (await page.$('#words-file')).uploadFile(file);
    await page.waitForFunction((report) => document.getElementById('words-report').textContent === report, { timeout: Limit * 1000 }, c.report)
      .catch(async () => assert.equal(await page.$eval('#words-report', (e) => e.textContent), c.report, c.name));
    assert.equal(await page.$eval('#words-text', (e) => e.value), 'gato\nperro\n', c.name);
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

// More than the page takes, in each way words come in, refused in the panel
// before the game sees them; just as much is checked. Either way the game
// then plays.
const PageLimit = 256 * 1024;
const MB = 1024 * 1024;
const LimitCases = [
  { name: 'a paste of 1 MB', paste: 'GATO\n'.repeat(MB / 5 + 1),
    report: 'That is 1025 KB of text, more than the 256 KB of words the page takes: nothing was pasted.', box: '' },
  { name: 'a paste at the limit, every line refused', paste: '4\n'.repeat(PageLimit / 2),
    report: /^Line 1: "4": "4" is not a letter.*Line 20: "4": .*131052 more lines are refused too\.$/s },
  { name: 'a paste at the limit and a key typed', paste: 'GATO\n'.repeat((PageLimit - 4) / 5) + 'PERA', typed: 'x',
    report: 'The box holds 257 KB of text, more than the 256 KB of words the page takes: shorten it to play it.' },
  { name: 'a file of 1 MB', file: Buffer.alloc(MB, 'GATO\r\n'),
    report: '"palabras.txt" is 1024 KB, more than the 256 KB of words the page takes: nothing was read from it.' },
  { name: 'a file at the limit, every line refused', file: Buffer.alloc(PageLimit, '4\n'),
    report: /^Line 1: "4": .*131052 more lines are refused too\.$/s },
  { name: 'a file one byte over the limit', file: Buffer.alloc(PageLimit + 1, 'GATO\n'),
    report: '"palabras.txt" is 257 KB, more than the 256 KB of words the page takes: nothing was read from it.' },
  { name: 'a link of 1 MB, old form', fragment: '#words=' + 'GATO,'.repeat(MB / 5),
    report: 'This link is 1024 KB long, more than the 256 KB of words the page takes: nothing was read from it.' },
  { name: 'a link of 1 MB, new form', fragment: '#w1=' + 'A'.repeat(MB),
    report: 'This link is 1024 KB long, more than the 256 KB of words the page takes: nothing was read from it.' },
  { name: 'words kept by the browser over the limit', stored: 'GATO\n'.repeat(PageLimit / 4),
    report: 'The words kept from your last visit are more than the 256 KB the page takes: choose your words again.' },
];

test('a paste, a file or a link over the page\'s limit is refused, and the game still plays', { timeout: 180000 }, async () => {
  const work = web.freshWork('words-limits');
  const usual = expectedBoard(work, null, 'usual');
  const context = browser.defaultBrowserContext();
  await context.overridePermissions(site.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  for (const c of LimitCases) {
    const page = await web.openPage(browser, Size);
    await page.goto(`${site.url}index.html?seed=${Seed}${c.fragment || ''}`);
    if (c.stored) {
      await page.evaluate((words) => localStorage.setItem('kalundo.words', words), c.stored);
      await page.reload();
    }
    await waitForCover(page);
    if (c.fragment || c.stored) {
      assert.equal(await page.$eval('#words-chosen', (e) => e.textContent), c.report, c.name);
      await page.click('#cover');
      await page.waitForFunction(() => !document.getElementById('words-panel').hidden, { timeout: Limit * 1000 });
    } else {
      await openPanel(page);
      if (c.paste) {
        // A real paste, from the clipboard; then a key typed after it.
        await page.evaluate((text) => navigator.clipboard.writeText(text), c.paste);
        await page.focus('#words-text');
        await page.keyboard.press('KeyV', { commands: ['Paste'] });
        if (c.typed) await page.keyboard.type(c.typed);
      } else {
        const file = path.join(work, 'palabras.txt');
        fs.writeFileSync(file, c.file);
        await (await page.$('#words-file')).uploadFile(file);
      }
    }
    await page.waitForFunction(() => document.getElementById('words-report').textContent, { timeout: Limit * 1000 });
    const report = await page.$eval('#words-report', (e) => e.textContent);
    if (typeof c.report === 'string') assert.equal(report, c.report, c.name);
    else assert.match(report, c.report, c.name);
    if (c.box !== undefined) assert.equal(await page.$eval('#words-text', (e) => e.value), c.box, c.name);
    // The game has not stopped: the usual words play.
    assert.equal(await page.$eval('#problem', (e) => e.hidden), true, `${c.name}: ${await page.$eval('#problem', (e) => e.textContent)}`);
    await page.click('#words-usual');
    await web.startGame(page);
    await web.waitForView(page, usual, await placeOf(page), Limit, c.name.replace(/\W+/g, '-'), work);
    assert.deepEqual(page.problems, [], c.name);
    await page.close();
  }
});

// The panel in the page's language: its own words, what it says of the
// words (the game's reason and spread as gettext says them from the same
// catalogue), and the cover's line; the cover's switch turns them all.
const PanelSays = {
  en: {
    title: 'Your words', play: 'Play these words', usual: 'Play the usual words', close: 'Close', box: 'Your words, one a line',
    refused: (reason) => `Line 2: "4x4": ${reason}`, words: (spread) => `2 words: GATO, PERRO. ${spread}.`,
    chosen: 'Playing your words (2 words)',
  },
  es: {
    title: 'Tus palabras', play: 'Jugar con estas palabras', usual: 'Jugar con las palabras de siempre', close: 'Cerrar',
    box: 'Tus palabras, una por línea',
    refused: (reason) => `Línea 2: «4x4»: ${reason}`, words: (spread) => `2 palabras: GATO, PERRO. ${spread}.`,
    chosen: 'Se juega con tus palabras (2 palabras)',
  },
};
const Reason = '"%s" is not a letter: the keys have only A to Z (a space or - may stand between two parts of a word)';
const Spread = 'every word is exactly as likely to be drawn as any other';
const capital = (text) => text.charAt(0).toUpperCase() + text.slice(1);

test('the panel speaks the page\'s language, and turns with the cover\'s switch', { timeout: 90000 }, async () => {
  const context = await browser.createBrowserContext();
  const page = await web.openPage(context, Size, { languages: 'es-ES,es' });
  const shownNow = () => page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return { title: $('words-title').textContent, play: $('words-play').textContent, usual: $('words-usual').textContent,
      close: $('words-close').textContent, box: $('words-text').getAttribute('aria-label'), report: $('words-report').innerText };
  });
  const expect = (language, report) => {
    const { refused, words, chosen, ...rest } = PanelSays[language];
    return { ...rest, report };
  };
  await page.goto(`${site.url}index.html?seed=${Seed}`);
  await waitForCover(page);
  await openPanel(page);
  await page.type('#words-text', 'gato\n4x4');
  const refusedEs = PanelSays.es.refused(capital(gettextSays('es', Reason).replace('%s', '4')));
  await page.waitForFunction((said) => document.getElementById('words-report').innerText === said, { timeout: Limit * 1000 }, refusedEs);
  assert.deepEqual(await shownNow(), expect('es', refusedEs));
  // Two good words, played: the cover says so in Spanish.
  await page.$eval('#words-text', (e) => { e.value = ''; });
  await page.type('#words-text', 'gato\nperro');
  const wordsEs = PanelSays.es.words(capital(gettextSays('es', Spread)));
  await page.waitForFunction((said) => document.getElementById('words-report').innerText === said, { timeout: Limit * 1000 }, wordsEs);
  await page.click('#words-close');
  assert.equal(await page.$eval('#words-chosen', (e) => e.textContent), '');
  await openPanel(page);
  await page.click('#words-play');
  await page.waitForSelector('#cover[hidden]', { timeout: Limit * 1000 });
  await page.keyboard.press('Escape');
  await page.waitForSelector('#notice:not([hidden])', { timeout: Limit * 1000 });
  await page.reload();
  await waitForCover(page);
  assert.equal(await page.$eval('#words-chosen', (e) => e.textContent), PanelSays.es.chosen);
  // The switch: the cover's line and the panel in English.
  await page.click('#language');
  assert.equal(await page.$eval('#words-chosen', (e) => e.textContent), PanelSays.en.chosen);
  await openPanel(page);
  assert.deepEqual(await shownNow(), expect('en', PanelSays.en.words(capital(Spread))));
  assert.deepEqual(page.problems, []);
  await context.close();
});
