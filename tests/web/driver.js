'use strict';
// Drives ruota's page in Debian's chromium and the native ruota-script beside it.
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { readPng } = require('./png');

const root = path.resolve(__dirname, '../..');
const webBuild = path.resolve(process.env.RUOTA_WEB_BUILD || path.join(root, 'build-web'));
const nativeScript = path.resolve(process.env.RUOTA_SCRIPT ||
                                  path.join(root, 'build', 'ruota-script'));
const pageFile = path.join(webBuild, 'ruota.html');
const pageUrl = `file://${pageFile}`;

function chromiumArgs() {
  const args = ['--headless', '--disable-gpu', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--no-first-run',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A browser of its own (with a fresh profile, as playwright makes one) for each test file. Its
// pages are in an Italian browser unless a test asks for another `locale`: the page's own words
// follow the browser's language.
async function launch() {
  const browser = await chromium.launch({
    executablePath: process.env.RUOTA_CHROMIUM || '/usr/bin/chromium', headless: true,
    args: chromiumArgs(),
  });
  const newContext = (options = {}) =>
    browser.newContext({ viewport: { width: 1400, height: 1100 }, acceptDownloads: true, locale: 'it-IT',
                         ...options });
  const context = await newContext();
  return { browser, context, newContext, close: () => browser.close() };
}

// A page of ruota, loaded and showing its main menu. Options as for browser.newContext's pages:
// viewport, `init` (a script run before the page's own) and `url` (the file by default).
async function openRuota(context, { viewport, init, url = pageUrl } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url().slice(0, 80)}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  if (viewport) await page.setViewportSize(viewport);
  if (init) await page.addInitScript(init);
  await page.goto(url);
  await settled(page);
  page.problems = problems;
  return page;
}

// Waits until the program sleeps with every event handled and the work after its last picture
// (the screen's text, the panels, the address) done.
// `polling`: as page.waitForFunction's (every frame by default, which keeps the page drawing).
async function settled(page, { polling = 'raf' } = {}) {
  await page.waitForFunction(() => typeof ruotaPage !== 'undefined' && ruotaPage.idle() &&
                                   !ruotaPage.laterPending() && ruotaPage.stats.presents > 0,
                             null, { polling });
}

// After a change of the page's size: the page sees it at its next frame, the program then.
async function resized(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await settled(page);
}

// ruota-script's key syntax as presses of real keys.
const named = {
  Enter: 'Enter', Esc: 'Escape', Bksp: 'Backspace', Tab: 'Tab', Up: 'ArrowUp', Down: 'ArrowDown',
  Left: 'ArrowLeft', Right: 'ArrowRight', Home: 'Home', End: 'End', PgUp: 'PageUp',
  PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete', 'Ctrl+Break': 'Control+Pause',
};
function presses(keys) {
  const out = [];
  for (let i = 0; i < keys.length;) {
    if (keys.startsWith('{{', i)) {
      out.push('{');
      i += 2;
      continue;
    }
    if (keys[i] === '{') {
      const end = keys.indexOf('}', i);
      const token = keys.slice(i + 1, end);
      i = end + 1;
      let m;
      if (named[token]) out.push(named[token]);
      else if (/^F\d+$/.test(token)) out.push(token);
      else if ((m = /^Alt\+([A-Z])$/.exec(token))) out.push(`Alt+Key${m[1]}`);
      else if ((m = /^Ctrl\+([A-Z])$/.exec(token))) out.push(`Control+Key${m[1]}`);
      else throw new Error(`no key for {${token}}`);
      continue;
    }
    const ch = String.fromCodePoint(keys.codePointAt(i));
    out.push(ch === '\n' ? 'Enter' : ch);
    i += ch.length;
  }
  return out;
}

// A character no US key types (è, à, ù, °) comes as a layout that has it would send it.
async function pressKey(page, key) {
  if ([...key].length !== 1 || key.charCodeAt(0) < 0x80) return page.keyboard.press(key);
  const session = page.cdp || (page.cdp = await page.context().newCDPSession(page));
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key, unmodifiedText: key });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
}

async function typeKeys(page, keys) {
  for (const key of presses(keys)) await pressKey(page, key);
  await settled(page);
}

// The canvas backing store as RGB bytes.
async function canvasImage(page) {
  const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  return readPng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ruota-web-test-'));
let pngCount = 0;
function scriptPng(keys) {
  const file = path.join(scratch, `ref-${pngCount++}.png`);
  execFileSync(nativeScript, ['--png', file, '--', keys]);
  const image = readPng(fs.readFileSync(file));
  fs.rmSync(file);
  return image;
}
function scriptText(keys) {
  return execFileSync(nativeScript, ['--', keys], { encoding: 'utf8' });
}

// How many pixels differ, and the first one.
function compareImages(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height)
    return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  let differing = 0, first = null;
  for (let i = 0; i < expected.rgb.length; i += 3) {
    if (actual.rgb[i] !== expected.rgb[i] || actual.rgb[i + 1] !== expected.rgb[i + 1] ||
        actual.rgb[i + 2] !== expected.rgb[i + 2]) {
      if (!first) first = { x: (i / 3) % expected.width, y: Math.floor(i / 3 / expected.width) };
      differing++;
    }
  }
  return differing ? `${differing} pixels differ, first at (${first.x}, ${first.y})` : null;
}

// Whether the canvas shows what ruota-script --png shows after the same keys; blinking text is
// compared in its visible half, so the canvas is looked at for up to a second.
async function canvasMatchesScript(page, keys) {
  const expected = scriptPng(keys);
  let why = null;
  for (let tries = 0; tries < 12; tries++) {
    why = compareImages(await canvasImage(page), expected);
    if (!why) return null;
    await page.waitForTimeout(100);
  }
  return why;
}

module.exports = { launch, openRuota, settled, resized, typeKeys, presses, canvasImage, canvasMatchesScript,
                   compareImages, scriptPng, scriptText, readPng, pageFile, pageUrl };
