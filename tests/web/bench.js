'use strict';
// make bench-web: the page's speed figures in headless chromium, with the targets as ratios
// measured in the same run; then again on a phone (390 x 844) with the CPU throttled 6 times, as
// a low-end phone. Writes bench/results/web.txt and web.json.
//   node tests/web/bench.js BUILD_DIR WEB_BUILD_DIR
// Environment: BENCH_WEB_RUNS (20 page loads each), BENCH_IDLE_SECONDS (10),
// BENCH_PHONE_ROUNDS (3: how many times the phone types the calculations), BENCH_PHONE_ONLY=1
// (the phone alone, into web-phone.txt and web-phone.json).
const fs = require('fs');
const path = require('path');
const d = require('./driver');
const { outsideProbe } = require('./outside_probe');

const [, , , webArg] = process.argv;
const webBuild = path.resolve(webArg || 'build-web');
const runs = Number(process.env.BENCH_WEB_RUNS || 20);
const idleSeconds = Number(process.env.BENCH_IDLE_SECONDS || 10);
const phoneRounds = Number(process.env.BENCH_PHONE_ROUNDS || 3);
const phoneOnly = process.env.BENCH_PHONE_ONLY === '1';
const kThrottling = 6;
const out = path.resolve(__dirname, '../../bench/results');

// The minimal page, the floor for a first frame, and ruota's.
const minimalFrameUrl = `file://${path.join(webBuild, 'minimal-frame.html')}`;
const framePages = [
  { url: minimalFrameUrl, read: () => window.firstFrameMs },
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

// --- The phone, as a user feels it ----------------------------------------------------------------
// Measured from outside (outside_probe.js), ruota beside minimal pages in the same run: the first
// picture against a WebAssembly page that paints one 640 x 480 canvas, each key against a page
// that puts a band of its canvas and a line of text per key. These are the figures the targets
// are on; the page's own (ruotaPage.stats, which leaves out the wait for the frame) are beside.
const minimalKeysUrl = `file://${path.resolve(__dirname, '../../bench/web/minimal_keys.html')}`;
const kTextSelector = { ruota: '#screen-text', minimal: '#line' };

async function probedPage(context, textSelector) {
  const page = await newPage(context, kThrottling);
  await page.addInitScript(outsideProbe, textSelector);
  return page;
}

// The probe's word `what` on the console, waited for without touching the page; null after
// `timeoutMs`.
const told = (page, what, timeoutMs = 30000) =>
  page.waitForEvent('console', { predicate: (m) => m.text() === `outside-probe ${what}`, timeout: timeoutMs })
    .catch(() => null);

// First pictures seen from outside, ruota's and the minimal page's loaded in turn.
async function outsideFirstPictures(context) {
  const pages = [minimalFrameUrl, d.pageUrl];
  const times = pages.map(() => []);
  for (let i = 0; i < runs; i++) {
    for (const [k, url] of pages.entries()) {
      const page = await probedPage(context, null);
      const shown = told(page, 'first-picture');
      await page.goto(url, { waitUntil: 'commit' });
      await shown;
      times[k].push(await page.evaluate(() => outsideProbe.firstPicture));
      await page.close();
    }
  }
  return times;
}

// Types `keys` one at a time, each seen to its end (its picture's frame, its text's frame when
// the text changed) before a hand's pause; on ruota's page the work after it is done by then.
async function typeProbed(page, keys, isRuota) {
  let n = await page.evaluate(() => outsideProbe.keys.length);
  for (const key of d.presses(keys)) {
    const painted = told(page, `painted ${n}`);
    const text = told(page, `text ${n}`, 2000);
    await page.keyboard.press(key);
    await Promise.all([painted, text]);
    await page.waitForTimeout(kKeyGapMs);
    if (isRuota) await d.settled(page, { polling: 10 });
    n++;
  }
}

const probedKeys = (page) => page.evaluate(() => outsideProbe.keys);

async function phoneFigures(browser, results) {
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const context = await browser.newContext(phone);
  const [minimal, ruota] = await outsideFirstPictures(context);
  results.phone_first_picture_ms = median(ruota);
  results.phone_minimal_first_picture_ms = median(minimal);
  results.phone_first_picture_ratio = results.phone_first_picture_ms / results.phone_minimal_first_picture_ms;
  const [ownMinimal, ownRuota] = await firstFrames(context, framePages, kThrottling);
  results.phone_own_first_frame_ms = median(ownRuota);
  results.phone_own_minimal_first_frame_ms = median(ownMinimal);

  const ruotaPageOn = await probedPage(context, kTextSelector.ruota);
  await ruotaPageOn.goto(d.pageUrl);
  await d.settled(ruotaPageOn);
  results.phone_smooth = await ruotaPageOn.evaluate(() => !document.getElementById('view').hidden);
  const minimalContext = await browser.newContext(phone);
  const minimalPage = await probedPage(minimalContext, kTextSelector.minimal);
  await minimalPage.goto(minimalKeysUrl);
  // Side by side: each calculation typed on the minimal page, then on ruota's.
  for (let round = 0; round < phoneRounds; round++) {
    for (const keys of calculations) {
      await typeProbed(minimalPage, `${keys}DTHXR`, false);
      await typeProbed(ruotaPageOn, `${keys}DTHXR`, true);
    }
  }
  const seen = { ruota: await probedKeys(ruotaPageOn), minimal: await probedKeys(minimalPage) };
  for (const [who, keys] of Object.entries(seen)) {
    const painted = keys.map((k) => k.painted);
    const text = keys.filter((k) => k.textPainted !== undefined).map((k) => k.textPainted);
    results[`phone_${who}_keys`] = keys.length;
    results[`phone_${who}_key_to_frame_p50_ms`] = percentile(painted, 0.5);
    results[`phone_${who}_key_to_frame_p95_ms`] = percentile(painted, 0.95);
    results[`phone_${who}_key_to_frame_max_ms`] = Math.max(...painted);
    results[`phone_${who}_text_keys`] = text.length;
    results[`phone_${who}_key_to_text_p50_ms`] = percentile(text, 0.5);
    results[`phone_${who}_key_to_text_p95_ms`] = percentile(text, 0.95);
    results[`phone_${who}_key_to_text_max_ms`] = Math.max(...text);
  }
  results.phone_key_to_frame_ratio = results.phone_ruota_key_to_frame_p95_ms / results.phone_minimal_key_to_frame_p95_ms;
  results.phone_key_to_text_ratio = results.phone_ruota_key_to_text_p95_ms / results.phone_minimal_key_to_text_p95_ms;
  Object.assign(results, await keyFigures(ruotaPageOn, 'phone_own_'));
  await minimalContext.close();
  await context.close();
}

const f = (x, n = 1) => x.toFixed(n);
function outsideKeyLines(r, name, what, target) {
  const figures = (who) => `p50 ${f(r[`phone_${who}_${name}_p50_ms`])} ms, p95 ${f(r[`phone_${who}_${name}_p95_ms`])} ms, ` +
    `max ${f(r[`phone_${who}_${name}_max_ms`])} ms`;
  const keys = name === 'key_to_text' ? 'text_keys' : 'keys';
  return [`  ${what}: ruota ${figures('ruota')} (${r[`phone_ruota_${keys}`]} keys); minimal page ` +
          `${figures('minimal')} (${r[`phone_minimal_${keys}`]} keys); p95 ratio ${f(r[`phone_${name}_ratio`], 2)} ` +
          `(target <= ${target})`];
}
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

  if (!phoneOnly) await desktopFigures(browser, results);
  await phoneFigures(browser, results);
  await browser.close();

  const lines = [
    `ruota.html: ${results.file_bytes} bytes (${f(results.file_bytes / 1048576 * 100)} % of 1 MiB)`,
    ...(phoneOnly ? [] : desktopLines(results)),
    ...phoneLines(results),
  ];
  fs.mkdirSync(out, { recursive: true });
  const name = phoneOnly ? 'web-phone' : 'web';
  fs.writeFileSync(path.join(out, `${name}.txt`), `${lines.join('\n')}\n`);
  fs.writeFileSync(path.join(out, `${name}.json`), `${JSON.stringify(results, null, 2)}\n`);
  console.log(lines.join('\n'));
  // The desktop's target is on the canvas drawn, as it always was; the phone's are the ratios
  // seen from outside.
  const desktopMet = phoneOnly || (results.first_frame_ratio <= 2 && results.key_to_canvas_p95_ms <= 16.7 &&
                                   results.idle_page_cpu_percent < 1);
  const met = results.file_bytes <= 1048576 && desktopMet && results.phone_first_picture_ratio <= 1.5 &&
              results.phone_key_to_frame_ratio <= 2 && results.phone_key_to_text_ratio <= 3;
  process.exit(met ? 0 : 1);
})();

// The desktop: the first frame against the minimal page's, keys over whole calculations, idle.
async function desktopFigures(browser, results) {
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
}

function desktopLines(results) {
  return [
    `first frame of the main menu: ${f(results.first_frame_ms)} ms; minimal page: ` +
      `${f(results.minimal_first_frame_ms)} ms; ratio ${f(results.first_frame_ratio, 2)} (target <= 2) ` +
      `[median of ${runs} loads]`,
    ...keyLines(results, ''),
    `idle on the main menu for ${idleSeconds} s: page ${f(results.idle_page_cpu_percent, 2)} % of a core ` +
      `(target < 1), whole browser ${f(results.idle_browser_cpu_percent, 2)} %`,
  ];
}

function phoneLines(results) {
  return [
    `phone, 390 x 844 at 3 device pixels a CSS pixel (${results.phone_smooth ? 'smoothed' : 'whole factor'}), ` +
      `CPU throttled ${kThrottling} x; measured from outside, ruota beside minimal pages in the same run ` +
      '(the targets are on these):',
    `  first picture shown (its frame done): ${f(results.phone_first_picture_ms)} ms; minimal WebAssembly page ` +
      `painting 640 x 480: ${f(results.phone_minimal_first_picture_ms)} ms; ratio ` +
      `${f(results.phone_first_picture_ratio, 2)} (target <= 1.5) [median of ${runs} loads each, in turn]`,
    ...outsideKeyLines(results, 'key_to_frame', 'key to the end of the frame that shows it', 2),
    ...outsideKeyLines(results, 'key_to_text', 'key to the screen\'s text painted', 3),
    '  the page\'s own figures (ruotaPage.stats: from the key to the canvas drawn, and to the end of',
    '  the frame\'s work with the wait for the frame left out; no target):',
    `    first frame ${f(results.phone_own_first_frame_ms)} ms; minimal page ` +
      `${f(results.phone_own_minimal_first_frame_ms)} ms`,
    ...keyLines(results, 'phone_own_').map((line) => `    ${line}`),
  ];
}
