'use strict';
// node ruota-script.js against the native ruota-script on a table of key scripts: standard
// output, standard error and exit status must be the same, byte for byte.
//   node script_matches_native.js NATIVE_RUOTA_SCRIPT NODE_RUOTA_SCRIPT_JS TABLE...
const { execFile } = require('child_process');
const fs = require('fs');

const [native, wasm, ...tables] = process.argv.slice(2);
if (!native || !wasm || !tables.length) {
  console.error('usage: node script_matches_native.js RUOTA_SCRIPT RUOTA_SCRIPT_JS TABLE...');
  process.exit(2);
}

// `bytes`, when given, is one more argument as printf's octal escapes: node passes a program
// only well-formed UTF-8, so a shell's printf makes the bytes.
function run(file, args, input, bytes) {
  if (bytes !== undefined) {
    args = ['-c', 'k=$(printf "$1"); shift; exec "$@" "$k"', 'sh', bytes, file, ...args];
    file = '/bin/sh';
  }
  return new Promise((resolve) => {
    const child = execFile(file, args, { encoding: 'buffer', maxBuffer: 1 << 24 },
                           (error, stdout, stderr) => {
                             resolve({ status: error ? error.code : 0, stdout, stderr });
                           });
    child.stdin.on('error', () => {});  // a run that reads nothing may close it first
    child.stdin.end(input || '');
  });
}

function describe(a, b) {
  for (const part of ['status', 'stdout', 'stderr']) {
    const same = part === 'status' ? a[part] === b[part] : a[part].equals(b[part]);
    if (!same) return `${part} differs: native ${JSON.stringify(String(a[part]))}, ` +
                      `node ${JSON.stringify(String(b[part]))}`;
  }
  return null;
}

// Each script runs with the listing, the colours and the status line, and again with --json
// (every number of RUOTA to the bit); a second set of invocations checks the command line itself.
const cases = [];
// A table's line is KEYS, a tab and what it covers; # starts a comment.
for (const table of tables) {
  for (const line of fs.readFileSync(table, 'utf8').split('\n')) {
    if (line.startsWith('#') || line.trim() === '') continue;
    const keys = line.split('\t')[0];
    cases.push({ args: ['--colours', '--status', '--', keys] }, { args: ['--json', '--', keys] });
  }
}
// The command line itself, --json, and a batch on standard input.
for (const args of [['--help'], [], ['--bogus', 'x'], ['{Nope}'], ['--', '--status'],
                    ['413{Enter}20{Enter}'], ['--json', '413{Enter}20{Enter}'],
                    ['--json', '111E38{Enter}1E-38{Enter}D'], ['--json', 'Q{Wait 7}']])
  cases.push({ args });
const batch = ['413{Enter}20{Enter}', '', '{Nope}', '5265.1{Enter}3{Enter}D', 'Q'].join('\n') + '\n';
cases.push({ args: ['--batch'], input: batch }, { args: ['--batch', '--json'], input: batch });
// Bytes that are not UTF-8 (overlong, a surrogate's, truncated, a lone continuation, beyond
// U+10FFFF, a lead of five), as KEYS, in a token's message and as lines of a batch.
const malformed = ['41\\300\\200', '41\\340\\200\\257', '41\\355\\240\\200', '41\\342\\202',
                   '41\\200', '41\\364\\220\\200\\200', '41\\370\\210\\200\\200\\200',
                   '41\\360\\237\\230{Enter}', '{\\300\\200}'];
const bytesOf = (escaped) => Buffer.from(escaped.replace(/\\([0-7]{3})/g,
  (_, octal) => String.fromCharCode(parseInt(octal, 8))), 'latin1');
for (const bytes of malformed)
  cases.push({ args: ['--colours', '--status', '--'], bytes }, { args: ['--json', '--'], bytes });
const malformedLines = Buffer.concat(malformed.map((m) => bytesOf(m + '\n')));
cases.push({ args: ['--batch'], input: malformedLines },
           { args: ['--batch', '--json'], input: malformedLines });
// The workshop: for the wheel of every key script of the tables, and a few identifications.
const wheels = cases.filter((c) => c.args[0] === '--json' && c.args.length === 3)
  .map((c) => c.args[2]).join('\n') + '\n';
for (const args of [['--check', '--batch'], ['--check', '--batch', '--json'],
                    ['--check', '--span', '2', '--pins', '3.5', '--batch', '--json'],
                    ['--mate', '40', '--batch', '--json'], ['--mate', '97', '--internal', '--batch'],
                    ['--mate', '97', '--internal', '--batch', '--json'],
                    ['--check', '--batch', '--json', '--shift', '0.3', '--alpha', '25'],
                    ['--check', '--batch', '--rack', 'table', '--shift', '-0.5', '--bore', '5'],
                    ['--mate', '40', '--batch', '--json', '--rack', 'table', '--alpha', '14.5']])
  cases.push({ args, input: wheels });
// Wheels named by their flags, shifted, at each angle, of each rack, and their refusals; their
// files alone on standard output.
for (const args of [['--check', '--teeth', '12', '--module', '2', '--shift', '0.3'],
                    ['--check', '--json', '--teeth', '12', '--module', '10', '--shift', '0.3'],
                    ['--check', '--json', '--teeth', '9', '--diametral-pitch', '24', '--alpha',
                     '14.5', '--shift', '1'],
                    ['--check', '--json', '--teeth', '7', '--module', '1.5', '--shift', '-0.5',
                     '--rack', 'table', '--bore', '3'],
                    ['--check', '--pins', '2.5', '--teeth', '20', '--module', '2'],
                    ['--mate', '97', '--internal', '--json', '--teeth', '20', '--module', '1.5'],
                    ['--mate', '40', '--teeth', '20', '--module', '2', '--shift', '0.3'],
                    ['--svg', '-', '--teeth', '30', '--diametral-pitch', '10', '--alpha', '14.5'],
                    ['--dxf', '-', '--teeth', '20', '--module', '3', '--rack', 'table', '--bore',
                     '10'],
                    ['--svg', '-', '--teeth', '12', '--module', '2', '--shift', '0.3'],
                    ['--pdf', '-', '--teeth', '20', '--module', '2.5', '--alpha', '25'],
                    ['--check', '--teeth', '4', '--module', '2'],
                    ['--check', '--teeth', '20', '--module', '2', '--shift', '2.5'],
                    ['--check', '--teeth', '20', '--module', '2', '--alpha', '30'],
                    ['--check', '--teeth', '20', '--module', '2', '--diametral-pitch', '10'],
                    ['--check', '--teeth', '20', '--module', '2', '412{Enter}20{Enter}']])
  cases.push({ args });
for (const args of [['--identify', '20', '44.1', '--json'], ['--identify', '21', '45.83', '--odd'],
                    ['--identify', '40', '16.74', '--span', '4:4.323:5.495', '--json'],
                    ['--identify', '20', 'abc'], ['--check', '--pins', '8', '412{Enter}20{Enter}']])
  cases.push({ args });
// The ends of the workshop's and the outline's ranges, a huge pin, a bore that would cross the
// teeth, and KEYS that name a file (this script's own).
for (const args of [['--identify', '5', '1.7976931348623157e308', '--odd', '--json'],
                    ['--identify', '20', '1e308'], ['--identify', '20', '1000000', '--json'],
                    ['--mate', '10000', '--json', '411e35{Enter}20{Enter}'],
                    ['--mate', '40', '--json', '411e-45{Enter}20{Enter}'],
                    ['--check', '--json', '410.01{Enter}20{Enter}'],
                    ['--check', '--pins', '1e12', '412{Enter}20{Enter}'],
                    ['--dxf', '-', '410.01{Enter}20{Enter}'],
                    ['--dxf', '-', '--bore', '35.3199', '412{Enter}20{Enter}'],
                    ['--svg', '-', '--bore', '35.319', '--tolerance', '1', '412{Enter}20{Enter}'],
                    ['--check', __filename], ['--mate', '40', __filename]])
  cases.push({ args });

(async () => {
  let failures = 0;
  let next = 0;
  async function worker() {
    while (next < cases.length) {
      const { args, input, bytes } = cases[next++];
      const [a, b] = await Promise.all([run(native, args, input, bytes),
                                        run('node', [wasm, ...args], input, bytes)]);
      const why = describe(a, b);
      if (why) {
        failures++;
        const shown = bytes === undefined ? args : [...args, bytes];
        console.error(`FAIL ruota-script ${JSON.stringify(shown)}: ${why.slice(0, 2000)}`);
      }
    }
  }
  await Promise.all([worker(), worker(), worker(), worker()]);
  console.log(`${cases.length - failures} of ${cases.length} runs the same in node and natively`);
  process.exit(failures ? 1 : 0);
})();
