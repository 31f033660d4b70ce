'use strict';
// ruota's page with the keyboard alone: Tab and Shift+Tab move the focus between the picture,
// the controls and the panels' fields, with a ring to show where, and never reach the program;
// every other key still does. The Menu control and Ctrl+Shift+M start the program again at its
// main menu from anywhere, and the address records again from there.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const { execFileSync } = require('child_process');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();
const nativeScript = process.env.RUOTA_SCRIPT || `${__dirname}/../../build/ruota-script`;

// What has the focus, by its id or the control's own words.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (!e || e === document.body) return 'body';
  return e.id || e.getAttribute('name') || e.textContent.trim().slice(0, 20);
});

// The focus ring of what has the focus: the width of its outline, in CSS pixels.
const ringWidth = (page) => page.evaluate(() => {
  const style = getComputedStyle(document.activeElement);
  return style.outlineStyle === 'none' ? 0 : parseFloat(style.outlineWidth);
});

// Presses `key` until `target` has the focus; the names focused on the way.
async function tabTo(page, target, key = 'Tab') {
  const passed = [];
  for (let i = 0; i < 40; i++) {
    await page.keyboard.press(key);
    const now = await focused(page);
    passed.push(now);
    if (now === target) return passed;
  }
  throw new Error(`${key} never reached ${target}: ${passed.join(', ')}`);
}

describe('the keyboard alone', () => {
  it('computes a wheel, opens a panel, downloads a file and comes back to the picture', async () => {
    const page = await d.openRuota(browser().context, { viewport: { width: 1366, height: 768 } });
    assert.deepEqual(await tabTo(page, 'stage'), ['stage'], 'the picture comes first');
    assert.ok(await ringWidth(page) >= 2, 'no focus ring on the picture');
    await d.typeKeys(page, '413{Enter}20{Enter}');
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null);

    // Every control on the way, each with its ring; the program sees none of the Tabs.
    const passed = await tabTo(page, 'profilo-titolo');
    for (const control of ['copy', 'save', 'link', 'text-toggle', 'pad-toggle', 'menu', 'officina-title'])
      assert.ok(passed.includes(control), `Tab passed ${control} by: ${passed.join(', ')}`);
    assert.ok(await ringWidth(page) >= 2, 'no focus ring on the panel\'s title');
    await page.keyboard.press('Enter');
    await d.settled(page);
    assert.ok(await page.$eval('#profilo details', (e) => e.open), 'Enter did not open the panel');
    await tabTo(page, 'profilo-gioco');
    await page.keyboard.type('0.1');  // a field takes every key, the program none
    await d.settled(page);
    await tabTo(page, 'profilo-svg');
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    assert.ok(fs.readFileSync(await download.path())
      .equals(execFileSync(nativeScript, ['--svg', '-', '--backlash', '0.1', '--', '413{Enter}20{Enter}'])));

    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null, 'the program took a key');
    assert.equal(await page.evaluate(() => ruotaPage.stats.rings), 0, 'the program heard a Tab');
    await tabTo(page, 'stage', 'Shift+Tab');
    await d.typeKeys(page, 'D');
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}D'), null);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('works a focused control with Enter and the space bar, and gives the program every other key', async () => {
    const page = await d.openRuota(browser().context, { viewport: { width: 1366, height: 768 } });
    await tabTo(page, 'text-toggle');
    await page.keyboard.press('Enter');
    assert.equal(await page.getAttribute('#text-toggle', 'aria-pressed'), 'true');
    await page.keyboard.press(' ');
    assert.equal(await page.getAttribute('#text-toggle', 'aria-pressed'), 'false');
    await d.typeKeys(page, '4');  // a control focused: the digit is the program's
    assert.equal(await d.canvasMatchesScript(page, '4'), null);
    assert.equal(await focused(page), 'text-toggle');
    await page.close();
  });
});

describe('the Menu control', () => {
  // Where the program may be when the user wants the main menu back; how the user asks.
  const states = [
    ['a number being typed', '41234', (page) => page.click('#menu')],
    ['the drawing', '413{Enter}20{Enter}D', (page) => page.keyboard.press('Control+Shift+KeyM')],
    ['a help screen', '413{Enter}20{Enter}H', (page) => page.click('#menu')],
    ['the stop screen', '41{Ctrl+Break}', (page) => page.keyboard.press('Control+Shift+KeyM')],
    ['the exit screen', 'Q', (page) => page.click('#menu')],
  ];
  for (const [where, keys, ask] of states) {
    it(`starts the program again at its main menu from ${where}, and the address with it`, async () => {
      const page = await d.openRuota(browser().context);
      await d.typeKeys(page, keys);
      await ask(page);
      await d.settled(page);
      assert.equal(await d.canvasMatchesScript(page, ''), null, 'not the main menu');
      assert.equal(await page.isVisible('#restart'), false);
      await page.waitForFunction(() => location.hash === '');
      assert.equal(await page.evaluate(() => ruotaPage.stats.rings), 0);
      await d.typeKeys(page, '413{Enter}20{Enter}');
      assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null);
      await page.waitForFunction(() => location.hash !== '');
      assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), '#k=413{Enter}20{Enter}');
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  it('holds no more memory after many returns to the menu', async () => {
    const page = await d.openRuota(browser().context);
    const heap = [];
    for (let round = 0; round < 12; round++) {
      for (const keys of [`41${'1234567890'.repeat(6)}`, '413{Enter}20{Enter}D', 'H']) {
        await d.typeKeys(page, keys);
        await page.keyboard.press('Control+Shift+KeyM');
        await d.settled(page);
      }
      heap.push(await page.evaluate(() => Module._ruota_heap_in_use()));
    }
    const floor = (rounds) => Math.min(...rounds);
    assert.ok(floor(heap.slice(7)) - floor(heap.slice(2, 7)) < 1024, `bytes held: ${heap}`);
    assert.equal(await d.canvasMatchesScript(page, ''), null);
    await page.close();
  });
});
