'use strict';
// What a screen reader hears after each key: once, what changed. A typed character or an edit
// of the line: the line as it now reads, one line; a new screen: its first line and the figures
// of its tables as the text view has them; a beep: one word. The whole screen is never read out.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();

// Every text the live region is given, in order.
const recordAnnouncements = () => {
  window.announced = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('announce');
    new MutationObserver(() => window.announced.push(region.textContent.trim()))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
};

// What the live region was given for `key`, pressed alone and seen to its end.
async function heardFor(page, key) {
  await page.evaluate(() => { window.announced = []; });
  await d.typeKeys(page, key);
  await page.waitForTimeout(50);  // a beep's word waits for the screen's text, a task later
  return page.evaluate(() => window.announced);
}

describe('the announcements', () => {
  it('say the line being typed as it now reads, one line per key', async () => {
    const page = await d.openRuota(browser().context, { init: recordAnnouncements });
    const steps = [
      ['4', 'Per il calcolo del diametro esterno occorre sapere :'],
      ['1', 'Modulo ?'],
      ['3', 'Modulo ? 3'], ['.', 'Modulo ? 3.'], ['5', 'Modulo ? 3.5'], ['{Bksp}', 'Modulo ? 3.'],
      ['{Esc}', 'Modulo ?'], ['-', 'Modulo ? -'], ['2', 'Modulo ? -2'],
      ['{Enter}', 'Bip. Modulo ?'],                      // refused: not greater than zero
      ['x', 'Modulo ? x'], ['{Enter}', 'Redo from start. Modulo ?'],
      ['3', 'Modulo ? 3'],
      ['{Enter}', 'Redo from start Numero di denti ?'],  // the row as the program wrote it
      ['2', 'Redo from start Numero di denti ? 2'],
    ];
    for (const [key, line] of steps) {
      const heard = await heardFor(page, key);
      assert.deepEqual(heard, [line], `after ${key}`);
      assert.doesNotMatch(heard[0], /\n/);
    }
    assert.equal(await page.getAttribute('#screen-text', 'aria-live'), null, 'the whole screen is a live region');
    await page.close();
  });

  it('say a new screen by its first line and its figures, and a beep by one word', async () => {
    const page = await d.openRuota(browser().context, { init: recordAnnouncements });
    await d.typeKeys(page, '413{Enter}20');
    const [results] = await heardFor(page, '{Enter}');
    assert.match(results, /^CARATTERISTICHE DELLA RUOTA DENTATA CON ANGOLO DI PRESSIONE TRA I DENTI DI 20°: /);
    // Every figure of the table, each after its label, as the text view has them.
    for (const pair of ['N° DENTI 20', 'MODULO 3.00', 'DIAMETRI DELLA RUOTA Esterno 65.10',
                        'Ingranaggi per grande forza 45.000', 'per denti fusi 4.477',
                        'fibra su bronzo o acciaio: In metri al secondo 13, In giri al minuto 4138'])
      assert.ok(results.includes(pair), `"${pair}" not in "${results}"`);
    assert.doesNotMatch(results, /Disegno|PROCEDURA/, 'more than what changed');
    const [drawing] = await heardFor(page, 'D');
    assert.match(drawing, /^TUTTE LE MISURE SONO ESPRESSE IN MILLIMETRI: Circonf\. Esterna 65\.10, /);
    assert.deepEqual(await heardFor(page, 'X'), ['Bip']);  // the drawing takes no X
    assert.deepEqual(await heardFor(page, 'X'), ['Bip'], 'a second beep is not heard');
    assert.deepEqual(await heardFor(page, 'R'), ['Vuoi calcolare :']);
    await page.close();
  });
});
