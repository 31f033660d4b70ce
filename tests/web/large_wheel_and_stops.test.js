'use strict';
// A large wheel on the page, and what stops the program: the heap grows, the panels make their
// figures only while open, a heap that cannot grow is a line in the panel, and whatever stops
// the program is not typed again by the reload that follows.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();
const link = (keys) => `${d.pageUrl}#k=${encodeURIComponent(keys)}`;
const stoppedNotice = 'ruota si è fermato per un errore interno: ricaricare la pagina.';
const restartedNotice = 'ruota si era fermato per un errore interno: si riparte dal menu.';

// A page in a context of its own, every console message kept.
async function openLogged(url, init) {
  const context = await browser().newContext();
  const page = await context.newPage();
  page.messages = [];
  page.on('console', (m) => page.messages.push(m.text()));
  page.on('pageerror', (e) => page.messages.push(e.message));
  if (init) await page.addInitScript(init);
  await page.goto(url);
  page.closeAll = () => context.close();
  return page;
}

const noticeText = (page) => page.evaluate(() => {
  const n = document.getElementById('notice');
  return n.hidden ? null : n.textContent;
});

describe('a large wheel', () => {
  it('opens the link of a 3 000-tooth wheel, and again after a reload', async () => {
    const keys = '413{Enter}3000{Enter}';
    const page = await openLogged(link(keys));
    await d.settled(page);
    assert.equal(await d.canvasMatchesScript(page, keys), null);
    await page.reload();
    await d.settled(page);
    assert.equal(await d.canvasMatchesScript(page, keys), null);
    // Its outline, made once the panel opens: some megabytes, on a heap that grows.
    await page.click('#profilo summary');
    await page.waitForFunction(() => /3000 denti/.test(document.getElementById('profilo-stato').textContent));
    await d.typeKeys(page, 'D');
    assert.equal(await d.canvasMatchesScript(page, `${keys}D`), null);
    assert.equal(page.messages.filter((m) => /Aborted|fermato/.test(m)).length, 0, page.messages.join('\n'));
    await page.closeAll();
  });

  it('gets a line in the panel when the heap cannot grow, and the program goes on', async () => {
    const keys = '4110{Enter}10000{Enter}';
    const page = await openLogged(link(keys), () => {
      WebAssembly.Memory.prototype.grow = () => { throw new RangeError('no more memory'); };
    });
    await d.settled(page);
    await page.click('#profilo summary');
    await page.waitForFunction(() => /memoria/.test(document.getElementById('profilo-stato').textContent));
    assert.match(await page.textContent('#profilo-stato'), /^Nessun profilo: la pagina non ha la memoria/);
    assert.equal(await page.isDisabled('#profilo-svg'), true);
    await d.typeKeys(page, 'D');
    assert.equal(await d.canvasMatchesScript(page, `${keys}D`), null);
    assert.equal(await noticeText(page), null);
    await page.closeAll();
  });
});

describe('a stop', () => {
  // Ways the program stops for good, each from a page function it calls (the bell): an abort,
  // and an error thrown through it, after a key and while a link is typed at the start; a link
  // with the panels' settings loses them too.
  const abortAtBell = () => { ruotaPage.ringBell = () => abort('a fault in a test'); };
  const throwAtBell = () => { ruotaPage.ringBell = () => { throw new Error('a fault in a test'); }; };
  const cases = [
    ['an abort after a key', '413{Enter}20{Enter}', abortAtBell, 'x'],
    ['an error thrown through the program after a key', '413{Enter}20{Enter}D', throwAtBell, 'x'],
    ['an error while the link is typed', '413{Enter}20{Enter}x', throwAtBell, null],
    ['an abort with the panels open', '413{Enter}20{Enter}', abortAtBell, 'x', '&p=workshop.open:1,mate.teeth:97'],
  ];
  for (const [what, keys, fault, key, settings = ''] of cases) {
    it(`is not typed again by the reload after ${what}`, async () => {
      // The fault is in place before the program starts, on this load only.
      const init = `if (!sessionStorage.getItem('test-loaded')) {
        sessionStorage.setItem('test-loaded', '1');
        const instantiate = WebAssembly.instantiate;
        WebAssembly.instantiate = (...args) => { (${fault})(); return instantiate(...args); };
      }`;
      const page = await openLogged(link(keys) + settings, init);
      if (key) {
        await d.settled(page);
        await page.keyboard.press(key);
      }
      await page.waitForFunction((text) => document.getElementById('notice').textContent === text,
                                 stoppedNotice);
      // No keys in the address, only the mark that the reload takes away.
      assert.equal(await page.evaluate(() => location.hash), '#fermato');
      await page.reload();
      await d.settled(page);
      assert.equal(await page.evaluate(() => location.hash), '');
      assert.deepEqual(await page.evaluate(() => [document.getElementById('officina-details').open,
                                                  document.querySelector('#officina-mate [name=teeth]').value]),
                       [false, '40']);
      // The notice first: it goes after a while, and a loaded machine may take that long to
      // compare the picture.
      assert.equal(await noticeText(page), restartedNotice);
      assert.equal(await d.canvasMatchesScript(page, ''), null);
      // The program runs, and a reload after this one says nothing.
      await d.typeKeys(page, '413{Enter}20{Enter}');
      assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null);
      await page.reload();
      await d.settled(page);
      assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null);
      assert.equal(await noticeText(page), null);
      await page.closeAll();
    });
  }
});
