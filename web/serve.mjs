// Serves the browser build on this machine only (127.0.0.1), for `make
// play-web` and the browser tests, as a static host would: the .wasm file as
// application/wasm, a file's .br or .gz copy beside it to a browser that
// takes that encoding, an ETag that lets the browser revalidate a file
// without fetching it again, and no-cache on everything, the service worker
// among it, so that a new build is seen at the next load. Needs nothing but
// Node.js.
//   node web/serve.mjs FOLDER [PORT]     (PORT 0 or busy: a free one)
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The encodings a request's Accept-Encoding takes (none with q=0).
function accepted(header) {
  const taken = new Set();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return taken;
}

// Serves the files of `root` (nothing outside it) on 127.0.0.1:port; a port
// in use falls back to a free one. `sent(name, bytes, encoding)`, when
// given, hears of every response body sent. Resolves to { server, url }.
export async function serve(root, port = 0, sent = null) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = path.join(base, path.normalize(name.endsWith('/') ? name + 'index.html' : name));
    if (!file.startsWith(base + path.sep) || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(403).end();
      return;
    }
    const takes = accepted(request.headers['accept-encoding']);
    const copies = [['br', '.br'], ['gzip', '.gz']].filter(([encoding]) => takes.has(encoding));
    const choice = [...copies, [null, '']].find(([, suffix]) => !suffix || fs.existsSync(file + suffix));
    fs.readFile(file + choice[1], (error, bytes) => {
      if (error) {
        response.writeHead(error.code === 'ENOENT' || error.code === 'EISDIR' ? 404 : 500).end();
        return;
      }
      const tag = `"${crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 24)}${choice[0] ? '-' + choice[0] : ''}"`;
      const headers = { 'content-type': Types[path.extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache', etag: tag };
      if (fs.existsSync(file + '.gz') || fs.existsSync(file + '.br')) headers.vary = 'Accept-Encoding';
      if (choice[0]) headers['content-encoding'] = choice[0];
      if ((request.headers['if-none-match'] || '').split(',').map((t) => t.trim()).includes(tag)) {
        response.writeHead(304, headers).end();
        sent?.(name, 0, choice[0]);
        return;
      }
      headers['content-length'] = bytes.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : bytes);
      sent?.(name, request.method === 'HEAD' ? 0 : bytes.length, choice[0]);
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', (error) => {
      if (error.code !== 'EADDRINUSE' || port === 0) return reject(error);
      server.listen(0, '127.0.0.1', resolve);
    });
    server.listen(port, '127.0.0.1', resolve);
  });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]   (FOLDER holds the page: make site, or make web)');
    process.exit(64);
  }
  const { url } = await serve(folder, Number(port || 0));
  console.log(`Kalundo is served at ${url} (Ctrl-C stops it)`);
}
