'use strict';
// The page's scripts as the page holds them: each file named, in turn, without its comments and
// blank lines, read by acorn as emscripten reads its own JavaScript. A third of the page's
// script is its comments, which the browser would read and skip before the first picture.
//   node cmake/strip_comments.js FILE...  (NODE_PATH must find acorn)
const fs = require('fs');
const acorn = require('acorn');

function strip(source, file) {
  const comments = [];
  try {
    acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'script',
                          onComment: (block, text, start, end) => comments.push([start, end]) });
  } catch (err) {
    throw new Error(`${file}: ${err.message}`);
  }
  let out = '';
  let at = 0;
  for (const [start, end] of comments) {
    out += source.slice(at, start);
    at = end;
  }
  out += source.slice(at);
  return out.split('\n').map((line) => line.trimEnd()).filter((line) => line !== '').join('\n');
}

try {
  const files = process.argv.slice(2);
  process.stdout.write(files.map((file) => strip(fs.readFileSync(file, 'utf8'), file)).join('\n') + '\n');
} catch (err) {
  process.stderr.write(`strip_comments: ${err.message}\n`);
  process.exit(1);
}
