'use strict';
// make bench-web: the page's speed figures in headless chromium, with the targets as ratios
// measured in the same run. Writes bench/results/web.txt and web.json.
//   node tests/web/bench.js BUILD_DIR WEB_BUILD_DIR
// Environment: BENCH_WEB_RUNS (20 page loads each), BENCH_IDLE_SECONDS (10).
const fs = require('fs');
const path = require('path');
const d = require('./driver');

const [, , , webArg] = process.argv;
const webBuild = path.resolve(webArg || 'build-web');
const runs = Number(process.env.BENCH_WEB_RUNS || 20);
const idleSeconds = Number(process.env.BENCH_IDLE_SECONDS || 10);
const out = path.resolve(__dirname, '../../bench/results');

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

// First frames of two pages, loaded in turn so that both see the same machine.
async function firstFrames(context, pages) {
  const times = pages.map(() => []);
  for (let i = 0; i < runs; i++) {
    for (const [k, { url, read }] of pages.entries()) {
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(read);
      times[k].push(await page.evaluate(read));
      await page.close();
    }
  }
  return times;
}

(async () => {
  const browser = await d.launch();
  const results = {};
  results.file_bytes = fs.statSync(path.join(webBuild, 'ruota.html')).size;

  const minimalUrl = `file://${path.join(webBuild, 'minimal-frame.html')}`;
  const [minimal, ruota] = await firstFrames(browser.context, [
    { url: minimalUrl, read: () => window.firstFrameMs },
    { url: d.pageUrl, read: () => typeof ruotaPage !== 'undefined' && ruotaPage.stats.firstFrameMs },
  ]);
  results.first_frame_ms = median(ruota);
  results.minimal_first_frame_ms = median(minimal);
  results.first_frame_ratio = results.first_frame_ms / results.minimal_first_frame_ms;

  // Key to painted canvas over whole calculations: every method once, then the drawing, the
  // table and help.
  const page = await d.openRuota(browser.context);
  const calculations = ['113{Enter}9.42478{Enter}', '2160{Enter}20{Enter}', '313{Enter}20{Enter}',
                        '413{Enter}20{Enter}', '5265.1{Enter}3{Enter}'];
  for (const keys of calculations) await d.typeKeys(page, `${keys}DTHXR`);
  const latencies = await page.evaluate(() => ruotaPage.stats.keyToCanvasMs);
  results.keys_timed = latencies.length;
  results.key_to_canvas_p50_ms = percentile(latencies, 0.5);
  results.key_to_canvas_p95_ms = percentile(latencies, 0.95);
  results.key_to_canvas_max_ms = Math.max(...latencies);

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
  await browser.close();

  const f = (x, n = 1) => x.toFixed(n);
  const lines = [
    `ruota.html: ${results.file_bytes} bytes (${f(results.file_bytes / 1048576 * 100)} % of 1 MiB)`,
    `first frame of the main menu: ${f(results.first_frame_ms)} ms; minimal page: ` +
      `${f(results.minimal_first_frame_ms)} ms; ratio ${f(results.first_frame_ratio, 2)} (target <= 2) ` +
      `[median of ${runs} loads]`,
    `key to painted canvas over ${results.keys_timed} keys: p50 ${f(results.key_to_canvas_p50_ms)} ms, ` +
      `p95 ${f(results.key_to_canvas_p95_ms)} ms (target <= 16.7), max ${f(results.key_to_canvas_max_ms)} ms`,
    `idle on the main menu for ${idleSeconds} s: page ${f(results.idle_page_cpu_percent, 2)} % of a core ` +
      `(target < 1), whole browser ${f(results.idle_browser_cpu_percent, 2)} %`,
  ];
  fs.mkdirSync(out, { recursive: true });
  fs.writeFileSync(path.join(out, 'web.txt'), `${lines.join('\n')}\n`);
  fs.writeFileSync(path.join(out, 'web.json'), `${JSON.stringify(results, null, 2)}\n`);
  console.log(lines.join('\n'));
  const met = results.file_bytes <= 1048576 && results.first_frame_ratio <= 2 &&
              results.key_to_canvas_p95_ms <= 16.7 && results.idle_page_cpu_percent < 1;
  process.exit(met ? 0 : 1);
})();
