// The site folder as `make site` writes it, written again by web/site.cmake
// from this build's files under umask 077, as a careful user's shell has it:
// every file (the compressors' copies too) must be readable by all and the
// folder open to all, or a web server running as another user could not send
// them.
//   node --test tests/web/    (make test-web sets the environment; see lib.mjs)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import * as web from './lib.mjs';

const which = (name) => spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).stdout.trim();

test('site: readable by a web server when written under umask 077', () => {
  const built = web.env('KALUNDO_WEB');
  const work = web.freshWork('site-modes');
  const to = path.join(work, 'site');
  // The page's files are those of the site make site wrote, without the copies.
  const files = fs.readdirSync(web.env('KALUNDO_SITE')).filter((name) => !/\.(gz|br)$/.test(name));
  assert.ok(files.includes('index.html') && files.includes('kalundo.wasm'), `the site holds ${files}`);
  const run = spawnSync('sh', ['-c', 'umask 077 && exec "$@"', 'sh', 'cmake', `-DFROM=${built}`, `-DTO=${to}`,
    `-DFILES=${files.join(';')}`, `-DZOPFLI=${which('zopfli')}`, `-DBROTLI=${which('brotli')}`,
    '-P', path.join(web.Root, 'web', 'site.cmake')], { encoding: 'utf8', timeout: 120000 });
  assert.equal(run.status, 0, run.stderr);
  const modes = [[to, fs.statSync(to).mode & 0o777]];
  for (const name of fs.readdirSync(to)) modes.push([name, fs.statSync(path.join(to, name)).mode & 0o777]);
  assert.ok(modes.some(([name]) => name.endsWith('.br')), 'the site has its compressed copies');
  const closed = modes.filter(([name, mode], i) => (i === 0 ? (mode & 0o055) !== 0o055 : (mode & 0o044) !== 0o044))
    .map(([name, mode]) => `${name} ${mode.toString(8)}`);
  assert.deepEqual(closed, [], 'files a web server cannot read');
});

// A first visit loads every file the service worker keeps, and the worker
// itself: with a host that sends the gzip copies, at most 100 KB in all.
test('site: a first visit is at most 100 KB gzipped', () => {
  const site = web.env('KALUNDO_SITE');
  const worker = fs.readFileSync(path.join(site, 'service-worker.js'), 'utf8');
  const kept = JSON.parse(worker.match(/const Files = (\[[^\]]*\])/)[1].replace(/'/g, '"'));
  const sizes = [...kept, 'service-worker.js'].map((name) => {
    const file = path.join(site, name);
    const sent = fs.existsSync(`${file}.gz`) ? `${file}.gz` : file;
    return [name, fs.statSync(sent).size];
  });
  assert.ok(kept.includes('kalundo.wasm') && kept.some((name) => /^words-.*\.js$/.test(name)), `the worker keeps ${kept}`);
  const total = sizes.reduce((sum, [, size]) => sum + size, 0);
  assert.ok(total <= 100 * 1024, `${(total / 1024).toFixed(1)} KB: ${sizes.map(([n, s]) => `${n} ${s}`).join(', ')}`);
});
