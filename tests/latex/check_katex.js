// Reads the output of zetra-solve --output latex (one record or a batch) on standard input and
// renders every align* environment with KaTeX, which throws on anything it cannot parse.
// Prints the number of environments checked; exits 1 on the first failure.
'use strict';
const katex = require('katex');

const input = require('fs').readFileSync(0, 'utf8');
const block = /\\begin\{align\*\}\n[\s\S]*?\n\\end\{align\*\}\n/g;

// Nothing may stand outside the environments but the empty lines between batch records.
const outside = input.replace(block, '').replace(/^error: line \d+: .*\n/gm, '');
if (outside.trim() !== '') {
  console.error('text outside the align* environments:\n' + outside.slice(0, 400));
  process.exit(1);
}

// Strict: anything outside LaTeX is an error, except letters KaTeX has no font metrics for
// (Greek, Cyrillic, CJK in \text), which a document typesets with its own fonts.
const strict = (code) => (code === 'unknownSymbol' ? 'ignore' : 'error');
// KaTeX names each such letter on the console; that is no finding.
const warn = console.warn;
console.warn = (message, ...rest) => {
  if (!String(message).startsWith('No character metrics')) warn(message, ...rest);
};

let count = 0;
for (const [tex] of input.matchAll(block)) {
  try {
    katex.renderToString(tex, {displayMode: true, throwOnError: true, strict});
  } catch (e) {
    console.error(e.message + '\nin:\n' + tex);
    process.exit(1);
  }
  ++count;
}
if (count === 0) {
  console.error('no align* environment in the input');
  process.exit(1);
}
console.log(count + ' environments rendered');
