'use strict';
// The browser's own print of the page: the results table whole, as text, on one page of A4 or
// Letter, laid out as the screen has it (every column to the last, Primitivo, Interno and the
// revolutions per minute), whatever the window and whether the text view is shown; nothing of
// the picture, the controls or the panels. Any other screen prints its text view.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ruota-print-test-'));
let printed = 0;

// Chromium's print to PDF of the page, as its pages' count and its text, laid out.
async function print(page, format) {
  const file = path.join(scratch, `print-${printed++}.pdf`);
  fs.writeFileSync(file, await page.pdf({ format }));
  const pages = Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
  const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
  fs.rmSync(file);
  return { pages, text };
}

// Lines with their words parted by one blank: a PDF's text has its own spacing.
const words = (text) => text.split('\n').map((line) => line.trim().split(/\s+/).join(' '))
  .filter((line) => line !== '');

// Words of the page's own, which the paper must not show: its controls and its panels.
const pageWords = ['Copia', 'Salva PNG', 'Tastierino', 'Officina', 'Profilo', 'Tasti:'];

function assertNoPageWords(text) {
  for (const word of pageWords) assert.ok(!text.includes(word), `the print shows "${word}"`);
}

describe('the page printed', () => {
  const keys = '413{Enter}20{Enter}';
  const windows = [
    ['a wide window', { width: 1400, height: 1100 }, false],
    ['a wide window with the text view', { width: 1400, height: 1100 }, true],
    ['a phone held upright', { width: 390, height: 844 }, false],  // the text view shown
  ];
  for (const [what, viewport, withText] of windows) {
    it(`gives the results table whole on one page of A4 and of Letter: ${what}`, async () => {
      const page = await d.openRuota(browser().context, { viewport });
      await d.typeKeys(page, keys);
      if (withText) await page.click('#text-toggle');
      const screen = words(d.scriptText(keys));
      assert.ok(screen.some((line) => /Esterno Primitivo Interno$/.test(line)));
      assert.ok(screen.some((line) => /In giri al minuto$/.test(line)));
      for (const format of ['A4', 'Letter']) {
        const { pages, text } = await print(page, format);
        assert.equal(pages, 1, `${format}: ${pages} pages`);
        // Every row of the screen as a line of the paper, its columns in their order.
        assert.deepEqual(words(text), screen, format);
        assertNoPageWords(text);
      }
      await page.emulateMedia({ media: 'print' });
      for (const hidden of ['#stage', '#bar', '#panels', '#screen-text'])
        assert.equal(await page.isVisible(hidden), false, `${hidden} is printed`);
      await page.emulateMedia({ media: 'screen' });
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  const others = [
    ['the menu', ''],
    ['the drawing after the table', `${keys}D`],
    ['a help screen', 'H'],
  ];
  for (const [what, screenKeys] of others) {
    it(`gives the text view of any other screen: ${what}`, async () => {
      const page = await d.openRuota(browser().context);
      await d.typeKeys(page, screenKeys);
      const view = await page.evaluate(() => document.getElementById('screen-text').innerText);
      const { text } = await print(page, 'A4');
      // The view's words in its order (a line of buttons is one line on paper).
      const all = (t) => t.split(/\s+/).filter((w) => w !== '');
      assert.deepEqual(all(text), all(view));
      assert.ok(!text.includes('\u2591'), 'the print shows cells that are not text');
      assertNoPageWords(text);
      await page.close();
    });
  }
});
