// Serves the browser build on this machine only (127.0.0.1), for `make
// play-web` and the browser tests. Any static host serves the page as well;
// this one just needs nothing but Node.js.
//   node web/serve.mjs FOLDER [PORT]     (PORT 0 or busy: a free one)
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
};

// Serves the files of `root` (nothing outside it) on 127.0.0.1:port; a port
// in use falls back to a free one. Resolves to { server, url }.
export async function serve(root, port = 0) {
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
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'content-type': Types[path.extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache' });
      response.end(request.method === 'HEAD' ? undefined : bytes);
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
    console.error('usage: node web/serve.mjs FOLDER [PORT]   (FOLDER holds the browser build: make web)');
    process.exit(64);
  }
  const { url } = await serve(folder, Number(port || 0));
  console.log(`Kalundo is served at ${url} (Ctrl-C stops it)`);
}
