// Writes docs/words.png, the README's picture of the page's "Your words"
// panel: the page served from build-web, words pasted, a refused line shown.
//   node tools/words_screenshot.mjs    (after make test-web; see tests/web/lib.mjs)
import fs from 'node:fs';
import path from 'node:path';
import * as web from '../tests/web/lib.mjs';

const work = web.freshWork('words-screenshot');
const { browser } = await web.launch(work);
const site = await web.serve(web.env('KALUNDO_WEB'));
try {
  const page = await web.openPage(browser, { width: 800, height: 600, ratio: 1 });
  await page.goto(`${site.url}index.html`);
  await page.waitForFunction(() => !document.getElementById('start').hasAttribute('aria-disabled'));
  await page.click('#words-open');
  await page.waitForSelector('#words-panel:not([hidden])');
  await page.type('#words-text', 'gato\nperro\ncami\u00f3n\nni\u00f1o\noso polar\ncig\u00fce\u00f1a\n');
  await page.waitForFunction(() => document.getElementById('words-report').textContent.startsWith('6 words'));
  const out = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'docs', 'words.png');
  fs.writeFileSync(out, await page.screenshot({ type: 'png' }));
  console.log(`wrote ${out}`);
} finally {
  await browser.close();
  site.server.close();
}
