// Makes a file of the page smaller for the network, at build time: a script
// is minified whole, and a page (.html) has each of its inline scripts
// minified, the rest kept as written. Comments go, but for the engine's
// compile hints (//# allFunctionsCalledOnLoad) and licence notices.
//   node web/minify.mjs IN OUT
// Uses Debian's terser (package terser; NODE_PATH=/usr/share/nodejs).
import fs from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
let terser;
try {
  terser = require('terser');
} catch {
  terser = require('/usr/share/nodejs/terser');
}

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node web/minify.mjs IN OUT');
  process.exit(2);
}
const Options = {
  ecma: 2020,
  compress: true,
  mangle: true,
  format: { comments: /allFunctionsCalledOnLoad|@license|@preserve|^!/ },
};

async function minified(code, where) {
  const result = await terser.minify(code, Options).catch((error) => {
    console.error(`${input}: ${where}: ${error.message}`);
    process.exit(1);
  });
  return result.code;
}

const text = fs.readFileSync(input, 'utf8');
let out;
if (input.endsWith('.html')) {
  // Inline classic scripts only: <script> with no src and no type (JSON
  // and other data blocks are left alone).
  out = '';
  let at = 0;
  const scripts = /<script>([\s\S]*?)<\/script>/g;
  for (let match; (match = scripts.exec(text)); ) {
    const line = text.slice(0, match.index).split('\n').length;
    out += text.slice(at, match.index) + '<script>' + (await minified(match[1], `script at line ${line}`)) + '</script>';
    at = match.index + match[0].length;
  }
  out += text.slice(at);
} else {
  out = await minified(text, 'script');
}
fs.writeFileSync(output + '.new', out);
fs.renameSync(output + '.new', output);
