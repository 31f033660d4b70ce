'use strict';
// ruota's page in chromium, in a desktop-sized window: every screen against ruota-script's
// picture and text, the page's own keys and controls, the bell, the end and the restart.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();

async function freshPage(options) {
  return d.openRuota(browser().context, options);
}

async function assertShows(page, keys) {
  assert.equal(await d.canvasMatchesScript(page, keys), null, `canvas after ${JSON.stringify(keys)}`);
}

describe('the file', () => {
  it('is one page of at most 1 MiB that needs nothing from outside', async () => {
    const html = fs.readFileSync(d.pageFile, 'utf8');
    assert.ok(fs.statSync(d.pageFile).size <= 1024 * 1024, 'ruota.html is larger than 1 MiB');
    // A data: URL is in the file, and so is a fragment (a link that waits for one of its own
    // elements).
    assert.doesNotMatch(html, /<(script|link|img)[^>]+(src|href)="(?!data:|#)/, 'a resource outside the file');
    const page = await freshPage();
    assert.equal(await page.title(), 'ruota - calcolo ruote dentate');
    assert.equal(await page.getAttribute('html', 'lang'), 'it');
    assert.match(await page.getAttribute('link[rel=icon]', 'href'), /^data:image\/png;base64,/);
    assert.match(await page.textContent('#keys-line'), /Invio/);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('paints its first picture before the work that can come after it, which comes all the same', async () => {
    // What the page has made when the program first draws on its canvas.
    const page = await freshPage({
      init: () => {
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (...args) {
          window.atFirstPicture ??= {
            fields: document.querySelectorAll('#panels input, #panels select').length,
            textView: document.getElementById('screen-text').childElementCount,
            laterScripts: typeof ruotaWorkshop !== 'undefined' || typeof ruotaToothFields !== 'undefined',
          };
          return put.apply(this, args);
        };
      },
    });
    assert.deepEqual(await page.evaluate(() => window.atFirstPicture), { fields: 0, textView: 0, laterScripts: false });
    const after = await page.evaluate(() => ({
      fields: document.querySelectorAll('#panels input, #panels select').length,
      toothBoxes: [...document.querySelectorAll('.tooth-fields')].map((box) => box.querySelectorAll('select, input').length),
      text: /PROCEDURA/.test(document.getElementById('screen-text').textContent),
      laterScripts: typeof ruotaWorkshop !== 'undefined' && typeof ruotaProfile !== 'undefined',
      kept: document.querySelectorAll('#panels template, #page-later').length,
    }));
    assert.ok(after.fields > 20, `${after.fields} fields in the panels`);
    assert.deepEqual({ ...after, fields: 0 }, { fields: 0, toothBoxes: [3, 3], text: true, laterScripts: true, kept: 0 });
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('runs the same from a static web server', async () => {
    const server = http.createServer((request, response) => {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(fs.readFileSync(d.pageFile));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
      const page = await freshPage({ url: `http://127.0.0.1:${server.address().port}/ruota.html` });
      await d.typeKeys(page, '413{Enter}20{Enter}');
      await assertShows(page, '413{Enter}20{Enter}');
      assert.deepEqual(page.problems, []);
      await page.close();
    } finally {
      server.close();
    }
  });
});

describe('the screens', () => {
  const walks = [
    ['the main menu', ''],
    ['a calculation screen', '4'],
    ['a number being typed', '413.5'],
    ['a refused number', '41-3{Enter}'],
    ['text that is not a number', '411,5{Enter}'],
    ['the results table', '413{Enter}20{Enter}'],
    ['the drawing', '413{Enter}20{Enter}D'],
    ['the table again', '413{Enter}20{Enter}DT'],
    ['a table with values that do not fit', '513{Enter}1E38{Enter}'],
    ['the help of the main menu', 'H'],
    ['the help of a calculation screen', '2H'],
    ['the help of the results table', '413{Enter}20{Enter}H'],
    ['the help of the drawing', '413{Enter}20{Enter}DH'],
    ['back from help', '413{Enter}20{Enter}DHX'],
    ['a second calculation', '413{Enter}20{Enter}R1160{Enter}3{Enter}'],
    ['the keys è, Alt and function keys refused', 'è{Alt+X}{F1}{Home}'],
    ['the exit screen', 'Q'],
    ['the stop on Ctrl+Break', '41{Ctrl+Break}'],
  ];
  for (const [what, keys] of walks) {
    it(`shows ${what} as ruota-script does`, async () => {
      const page = await freshPage();
      await d.typeKeys(page, keys);
      await assertShows(page, keys);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

describe('the typing cursor', () => {
  it('blinks over the cell where the next character goes, never in the picture', async () => {
    const page = await freshPage();
    await d.typeKeys(page, '412.5');
    const seen = new Set();
    let box = null;
    for (let i = 0; i < 12; i++) {
      // The cursor's own canvas, read back in picture pixels: where it is opaque.
      box = await page.evaluate(() => {
        const c = document.getElementById('cursor');
        const scale = c.width / document.getElementById('screen').width;
        const alpha = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let left = Infinity, bottom = -Infinity;
        for (let i = 3; i < alpha.length; i += 4) {
          if (alpha[i] === 0) continue;
          const p = (i - 3) / 4;
          left = Math.min(left, p % c.width);
          bottom = Math.max(bottom, Math.floor(p / c.width) + 1);
        }
        return left === Infinity ? null : { column: left / scale / 8 + 1, bottom: bottom / scale };
      });
      seen.add(box === null ? 'off' : JSON.stringify(box));
      await page.waitForTimeout(60);
    }
    assert.ok(seen.has('off') && seen.size === 2, `the cursor did not blink in one place: ${[...seen]}`);
    const where = JSON.parse([...seen].find((x) => x !== 'off'));
    const row = d.scriptText('412.5').split('\n').findIndex((line) => line.endsWith('? 2.5')) + 1;
    assert.ok(Math.abs(where.column - (d.scriptText('412.5').split('\n')[row - 1].length + 1)) < 0.01);
    assert.ok(Math.abs(where.bottom - row * 8) < 0.01, `cursor at ${where.bottom}, row ${row}`);
    await assertShows(page, '412.5');
    await page.close();
  });
});

describe('the end of the program', () => {
  it('keeps the last screen and starts again from the restart control', async () => {
    const page = await freshPage();
    assert.equal(await page.isVisible('#restart'), false);
    await d.typeKeys(page, '413{Enter}20{Enter}Q');
    await page.waitForSelector('#restart', { state: 'visible', timeout: 10000 });
    await assertShows(page, '413{Enter}20{Enter}Q{Wait 7}');
    await page.keyboard.press('4');  // keys do nothing once the program has ended
    await assertShows(page, '413{Enter}20{Enter}Q{Wait 7}');
    await page.click('#copy');  // the last screen can still be copied
    await d.settled(page);
    assert.equal(await page.evaluate(() => ruotaPage.stats.copied), d.scriptText('413{Enter}20{Enter}Q{Wait 7}'));
    await page.click('#restart');
    await d.settled(page);
    assert.equal(await page.isVisible('#restart'), false);
    await assertShows(page, '');
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await assertShows(page, '413{Enter}20{Enter}');
    await page.close();
  });

  it('holds no more memory after many stops and restarts', async () => {
    // Stops at a menu, in a long number being typed, on the results and on the drawing, twelve
    // times.
    const stops = ['{Ctrl+Break}x', `41${'1234567890'.repeat(6)}{Ctrl+C}x`,
                   '413{Enter}20{Enter}{Ctrl+Break}x', '413{Enter}20{Enter}D{Ctrl+Break}x'];
    const page = await freshPage();
    const heap = [];
    for (let round = 0; round < 12; round++) {
      for (const keys of stops) {
        await d.typeKeys(page, keys);
        await page.waitForSelector('#restart', { state: 'visible' });
        await page.click('#restart');
        await d.settled(page);
      }
      heap.push(await page.evaluate(() => Module._ruota_heap_in_use()));
    }
    // A block of a few hundred bytes comes and goes with the keys that went through; what a
    // stop left behind (a typed line is over 240 bytes) would raise the floor round after round.
    const floor = (rounds) => Math.min(...rounds);
    assert.ok(floor(heap.slice(7)) - floor(heap.slice(2, 7)) < 1024, `bytes held: ${heap}`);
    await assertShows(page, '');
    await page.close();
  });

  it('ends after Ctrl+Break and the key after it', async () => {
    const page = await freshPage();
    await d.typeKeys(page, '41{Ctrl+C}x');
    await page.waitForSelector('#restart', { state: 'visible' });
    await assertShows(page, '41{Ctrl+C}x');
    await page.close();
  });
});

describe('text and pictures out and in', () => {
  const recordCopies = () => {
    window.copies = [];
    const clipboard = { writeText: async (text) => { window.copies.push(text); } };
    Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
  };

  it('copies the screen as ruota-script prints it, by key and by the Copia control', async () => {
    const page = await freshPage({ init: recordCopies });
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await page.keyboard.press('Control+Shift+KeyC');
    await d.settled(page);
    await d.typeKeys(page, 'D');
    await page.click('#copy');
    await d.settled(page);
    assert.deepEqual(await page.evaluate(() => window.copies),
                     [d.scriptText('413{Enter}20{Enter}'), d.scriptText('413{Enter}20{Enter}D')]);
    await assertShows(page, '413{Enter}20{Enter}D');  // copying typed nothing
    await page.close();
  });

  it('saves the backing store as the PNG ruota-script writes', async () => {
    const page = await freshPage();
    await d.typeKeys(page, '413{Enter}20{Enter}D');
    for (const save of [() => page.click('#save'), () => page.keyboard.press('Control+Shift+KeyS')]) {
      const [download] = await Promise.all([page.waitForEvent('download'), save()]);
      assert.match(download.suggestedFilename(), /^ruota-\d{8}-\d{6}\.png$/);
      const saved = d.readPng(fs.readFileSync(await download.path()));
      assert.equal(d.compareImages(saved, d.scriptPng('413{Enter}20{Enter}D')), null);
    }
    await page.close();
  });

  const paste = (text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  };

  it('types the first line of a paste while a number is typed, and beeps elsewhere', async () => {
    const page = await freshPage();
    await page.evaluate(paste, 'qx');  // the main menu takes no paste: one beep, not Q
    await d.settled(page);
    assert.equal(await page.evaluate(() => ruotaPage.stats.rings), 1);
    await assertShows(page, '');
    await d.typeKeys(page, '41');
    // The first line is found whole however long the clipboard; then nothing printable, a beep.
    await page.evaluate(paste, '\u0001'.repeat(5000) + '9\n8');
    await d.settled(page);
    await assertShows(page, '419');
    await page.evaluate(paste, '\u0007'.repeat(3) + '\nlater');
    await d.settled(page);
    assert.equal(await page.evaluate(() => ruotaPage.stats.rings), 2);
    await page.evaluate(paste, '9'.repeat(2 * 1024 * 1024));
    await d.settled(page);
    await assertShows(page, `419${'9'.repeat(255)}`);
    await d.typeKeys(page, '{Esc}');
    const before = `419${'9'.repeat(255)}{Esc}`;
    await page.evaluate(paste, '2.5\u0007x\r\nsecond line');
    await d.settled(page);
    await assertShows(page, `${before}2.5x`);
    await page.evaluate(paste, '7'.repeat(300));
    await d.settled(page);
    await assertShows(page, `${before}2.5x${'7'.repeat(255)}`);
    await page.close();
  });

  it('drops a lone surrogate of a paste, and keeps the character after it', async () => {
    // A paste's pieces: text, or [unit, times], a UTF-16 unit made in the page (a lone
    // surrogate cannot cross to the browser as it is).
    const pasteUnits = (pieces) => {
      const text = pieces.map((p) => (typeof p === 'string' ? p : String.fromCharCode(p[0]).repeat(p[1])));
      const data = new DataTransfer();
      data.setData('text/plain', text.join(''));
      document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
    };
    const cases = [
      [['1', [0xD800, 1], '2'], '12'],  // a high one before a digit
      [[[0xDC00, 1], '3'], '3'],        // a low one first
      [['4', [0xDBFF, 1]], '4'],        // a high one last
      [[[0xD800, 3000], '6'], '6'],     // pieces of the text with lone ones alone, then a digit
    ];
    const page = await freshPage();
    await d.typeKeys(page, '41');
    for (const [pieces, typed] of cases) {
      await page.evaluate(pasteUnits, pieces);
      await d.settled(page);
      await assertShows(page, `41${typed}`);
      await d.typeKeys(page, '{Esc}');
    }
    await page.close();
  });
});

describe('keys', () => {
  // Whether the page kept a key from the browser.
  const taken = (init) => {
    const e = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
    window.dispatchEvent(e);
    return e.defaultPrevented;
  };

  it('takes the keys the program uses and leaves those that leave or reload the page', async () => {
    const page = await freshPage();
    const cases = [
      [{ key: 'F1', code: 'F1' }, true], [{ key: 'F5', code: 'F5' }, true],
      [{ key: 'Backspace', code: 'Backspace' }, true], [{ key: 'Tab', code: 'Tab' }, false],
      [{ key: 'Tab', code: 'Tab', shiftKey: true }, false], [{ key: 'm', code: 'KeyM', ctrlKey: true, shiftKey: true }, true],
      [{ key: 'a', code: 'KeyA', ctrlKey: true }, true], [{ key: 'd', code: 'KeyD', altKey: true }, true],
      [{ key: 'è', code: 'BracketLeft' }, true], [{ key: 'ArrowUp', code: 'ArrowUp', ctrlKey: true }, true],
      [{ key: 'Enter', code: 'NumpadEnter' }, true], [{ key: 'Pause', code: 'Pause', ctrlKey: true }, true],
      [{ key: 'r', code: 'KeyR', ctrlKey: true }, false], [{ key: 'w', code: 'KeyW', ctrlKey: true }, false],
      [{ key: 'l', code: 'KeyL', ctrlKey: true }, false], [{ key: 'F5', code: 'F5', ctrlKey: true }, false],
      [{ key: 'p', code: 'KeyP', ctrlKey: true }, false],
      [{ key: 'F11', code: 'F11' }, false], [{ key: 'v', code: 'KeyV', ctrlKey: true }, false],
      [{ key: 'Tab', code: 'Tab', ctrlKey: true }, false],
      [{ key: 'PageDown', code: 'PageDown', ctrlKey: true }, false],
      [{ key: '1', code: 'Digit1', ctrlKey: true }, false], [{ key: '+', code: 'Equal', ctrlKey: true }, false], [{ key: 'F4', code: 'F4', altKey: true }, false],
      [{ key: 'ArrowLeft', code: 'ArrowLeft', altKey: true }, false],
      [{ key: 'I', code: 'KeyI', ctrlKey: true, shiftKey: true }, false],
      [{ key: 'r', code: 'KeyR', metaKey: true }, false],
    ];
    for (const [init, expected] of cases)
      assert.equal(await page.evaluate(taken, init), expected, JSON.stringify(init));
    await page.close();
  });

  it('types the keypad decimal key as the decimal point, whatever the layout types', async () => {
    const page = await freshPage();
    await d.typeKeys(page, '411');
    const session = await page.context().newCDPSession(page);
    await session.send('Input.dispatchKeyEvent',
                       { type: 'keyDown', key: ',', code: 'NumpadDecimal', text: ',', location: 3 });
    await d.settled(page);
    await d.typeKeys(page, '5');
    await assertShows(page, '411.5');
    await page.close();
  });

  it('rings the bell for a refused key, and flashes without sound', async () => {
    const page = await freshPage();
    await d.typeKeys(page, 'XY');
    const stats = await page.evaluate(() => ruotaPage.stats);
    assert.equal(stats.rings, 2);
    assert.equal(stats.flashes, 0);
    await page.close();
    const silent = await freshPage({ init: () => { delete window.AudioContext; } });
    await d.typeKeys(silent, 'X');
    assert.equal(await silent.evaluate(() => ruotaPage.stats.flashes), 1);
    assert.ok(await silent.evaluate(() => document.getElementById('stage').classList.contains('flash')));
    await silent.close();
  });
});
