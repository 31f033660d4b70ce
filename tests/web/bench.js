'use strict';
// make bench-web: the page's speed figures in headless chromium, with the targets as ratios
// measured in the same run; then again on a phone (390 x 844) with the CPU throttled 6 times, as
// a low-end phone. Writes bench/results/web.txt and web.json.
//   node tests/web/bench.js BUILD_DIR WEB_BUILD_DIR
// Environment: BENCH_WEB_RUNS (20 page loads each), BENCH_IDLE_SECONDS (10),
// BENCH_PHONE_ROUNDS (3: how many times the phone types the calculations).
const fs = require('fs');
const path = require('path');
const d = require('./driver');

const [, , , webArg] = process.argv;
const webBuild = path.resolve(webArg || 'build-web');
const runs = Number(process.env.BENCH_WEB_RUNS || 20);
const idleSeconds = Number(process.env.BENCH_IDLE_SECONDS || 10);
const phoneRounds = Number(process.env.BENCH_PHONE_ROUNDS || 3);
const kThrottling = 6;
const out = path.resolve(__dirname, '../../bench/results');

// The minimal page, the floor for a first frame, and ruota's.
const framePages = [
  { url: `file://${path.join(webBuild, 'minimal-frame.html')}`, read: () => window.firstFrameMs },
  { url: d.pageUrl, read: () => typeof ruotaPage !== 'undefined' && ruotaPage.stats.firstFrameMs },
];
const calculations = ['113{Enter}9.42478{Enter}', '2160{Enter}20{Enter}', '313{Enter}20{Enter}',
                      '413{Enter}20{Enter}', '5265.1{Enter}3{Enter}'];

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.ceil(xs.length * p) - 1];

// CPU seconds of the descendants of a process, from /proc.
function treeCpuSeconds(pid) {
  const ticks = Number(require('child_process').execSync('getconf CLK_TCK'));
  const children = new Map();
  const own = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      own.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticks);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch (e) { /* gone meanwhile */ }
  }
  let total = 0;
  const walk = (p) => {
    total += own.get(p) || 0;
    for (const c of children.get(p) || []) walk(c);
  };
  walk(pid);
  return total - (own.get(pid) || 0);
}

// A page whose CPU runs `throttling` times slower (1: as fast as the machine).
async function newPage(context, throttling) {
  const page = await context.newPage();
  if (throttling > 1) {
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: throttling });
  }
  return page;
}

// First frames of two pages, loaded in turn so that both see the same machine.
async function firstFrames(context, pages, throttling = 1) {
  const times = pages.map(() => []);
  for (let i = 0; i < runs; i++) {
    for (const [k, { url, read }] of pages.entries()) {
      const page = await newPage(context, throttling);
      await page.goto(url);
      await page.waitForFunction(read);
      times[k].push(await page.evaluate(read));
      await page.close();
    }
  }
  return times;
}

// Key to canvas: from the key's event to the canvas drawn (the present), and to the end of the
// main thread's work for the frame that shows it (the canvas painted, the wait for the frame
// left out).
async function keyFigures(page, prefix) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 100))));
  const { drawn, painted } = await page.evaluate(() => ({
    drawn: ruotaPage.stats.keyToCanvasMs, painted: ruotaPage.stats.keyToPaintedMs }));
  const figures = { [`${prefix}keys_timed`]: drawn.length };
  for (const [name, xs] of [['key_to_canvas', drawn], ['key_to_painted', painted]]) {
    figures[`${prefix}${name}_p50_ms`] = percentile(xs, 0.5);
    figures[`${prefix}${name}_p95_ms`] = percentile(xs, 0.95);
    figures[`${prefix}${name}_max_ms`] = Math.max(...xs);
  }
  return figures;
}

// Every method once, then the drawing, the table and help, `rounds` times; one key at a time as a
// brisk hand types them: each shown, the work after it done, then a pause of kKeyGapMs. The
// wait polls by a timer, so that between keys the page draws no frame of its own, as when a
// person types.
const kKeyGapMs = 100;
async function typeCalculations(page, rounds) {
  for (let round = 0; round < rounds; round++)
    for (const keys of calculations)
      for (const key of d.presses(`${keys}DTHXR`)) {
        await page.keyboard.press(key);
        await d.settled(page, { polling: 10 });
        await page.waitForTimeout(kKeyGapMs);
      }
}

// The phone: the calculations typed several times with the CPU throttled; and the first picture against the minimal page's on the same CPU.
async function phoneFigures(browser, results) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                             deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const [minimal, ruota] = await firstFrames(context, framePages, kThrottling);
  results.phone_first_frame_ms = median(ruota);
  results.phone_minimal_first_frame_ms = median(minimal);
  results.phone_first_frame_ratio = results.phone_first_frame_ms / results.phone_minimal_first_frame_ms;
  const page = await newPage(context, kThrottling);
  await page.goto(d.pageUrl);
  await d.settled(page);
  results.phone_smooth = await page.evaluate(() => !document.getElementById('view').hidden);
  await typeCalculations(page, phoneRounds);
  Object.assign(results, await keyFigures(page, 'phone_'));
  await context.close();
}

const f = (x, n = 1) => x.toFixed(n);
function keyLines(r, prefix) {
  const figure = (name) => `p50 ${f(r[`${prefix}${name}_p50_ms`])} ms, ` +
    `p95 ${f(r[`${prefix}${name}_p95_ms`])} ms (target <= 16.7), max ${f(r[`${prefix}${name}_max_ms`])} ms`;
  return [`key to canvas drawn over ${r[`${prefix}keys_timed`]} keys: ${figure('key_to_canvas')}`,
          `key to canvas painted (its frame's work done): ${figure('key_to_painted')}`];
}

(async () => {
  const browser = await d.launch();
  const results = {};
  results.file_bytes = fs.statSync(path.join(webBuild, 'ruota.html')).size;

  const [minimal, ruota] = await firstFrames(browser.context, framePages);
  results.first_frame_ms = median(ruota);
  results.minimal_first_frame_ms = median(minimal);
  results.first_frame_ratio = results.first_frame_ms / results.minimal_first_frame_ms;

  // Key to canvas over whole calculations.
  const page = await d.openRuota(browser.context);
  await typeCalculations(page, 1);
  Object.assign(results, await keyFigures(page, ''));

  // Idle on the main menu: the page's main thread (chromium's own account) and every process
  // of the browser (its own housekeeping included).
  await page.close();
  const idle = await d.openRuota(browser.context);
  const session = await idle.context().newCDPSession(idle);
  await session.send('Performance.enable');
  const taskSeconds = async () => (await session.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  await idle.waitForTimeout(1000);
  const pid = process.pid;  // the browser runs as a child of this node
  const [task0, tree0, t0] = [await taskSeconds(), treeCpuSeconds(pid), Date.now()];
  await idle.waitForTimeout(idleSeconds * 1000);
  const [task1, tree1, t1] = [await taskSeconds(), treeCpuSeconds(pid), Date.now()];
  const wall = (t1 - t0) / 1000;
  results.idle_page_cpu_percent = (task1 - task0) / wall * 100;
  results.idle_browser_cpu_percent = (tree1 - tree0) / wall * 100;
  await idle.close();
  await phoneFigures(browser, results);
  await browser.close();

  const lines = [
    `ruota.html: ${results.file_bytes} bytes (${f(results.file_bytes / 1048576 * 100)} % of 1 MiB)`,
    `first frame of the main menu: ${f(results.first_frame_ms)} ms; minimal page: ` +
      `${f(results.minimal_first_frame_ms)} ms; ratio ${f(results.first_frame_ratio, 2)} (target <= 2) ` +
      `[median of ${runs} loads]`,
    ...keyLines(results, ''),
    `idle on the main menu for ${idleSeconds} s: page ${f(results.idle_page_cpu_percent, 2)} % of a core ` +
      `(target < 1), whole browser ${f(results.idle_browser_cpu_percent, 2)} %`,
    `phone, 390 x 844 at 3 device pixels a CSS pixel (${results.phone_smooth ? 'smoothed' : 'whole factor'}), ` +
      `CPU throttled ${kThrottling} x:`,
    `  first frame: ${f(results.phone_first_frame_ms)} ms; minimal page: ` +
      `${f(results.phone_minimal_first_frame_ms)} ms; ratio ${f(results.phone_first_frame_ratio, 2)} ` +
      `(target <= 2) [median of ${runs} loads]`,
    ...keyLines(results, 'phone_').map((line) => `  ${line}`),
  ];
  fs.mkdirSync(out, { recursive: true });
  fs.writeFileSync(path.join(out, 'web.txt'), `${lines.join('\n')}\n`);
  fs.writeFileSync(path.join(out, 'web.json'), `${JSON.stringify(results, null, 2)}\n`);
  console.log(lines.join('\n'));
  // The desktop's target is on the canvas drawn, as it always was; the phone's on the canvas
  // painted.
  const met = results.file_bytes <= 1048576 && results.first_frame_ratio <= 2 &&
              results.key_to_canvas_p95_ms <= 16.7 && results.idle_page_cpu_percent < 1 &&
              results.phone_first_frame_ratio <= 2 && results.phone_key_to_painted_p95_ms <= 16.7;
  process.exit(met ? 0 : 1);
})();
