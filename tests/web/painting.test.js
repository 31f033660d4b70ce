'use strict';
// The page paints only the rows that changed: after every key, on every kind of fit, the canvas
// and the enlarged picture the browser smooths are still exactly the picture of ruota-script.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();

// Keys typed one step after another: a screen, a prompt, digits, an erased one, a refused value,
// the table, the drawing, help and back, the exit screen (another picture size).
const steps = ['4', '1', '3', '5', '{Bksp}', '{Enter}', '-2{Enter}', '20{Enter}', 'D', 'H', 'X', 'T',
               'Q'];

// The picture enlarged by a whole factor, nearest neighbour.
function enlarged(image, factor) {
  const width = image.width * factor, height = image.height * factor;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const from = (Math.floor(y / factor) * image.width + Math.floor(x / factor)) * 3;
      image.rgb.copy(rgb, (y * width + x) * 3, from, from + 3);
    }
  }
  return { width, height, rgb };
}

async function shownView(page) {
  const view = await page.evaluate(() => {
    const c = document.getElementById('view');
    return c.hidden ? null : { url: c.toDataURL('image/png'), factor: Number(c.dataset.factor) };
  });
  if (!view) return null;
  return { image: d.readPng(Buffer.from(view.url.slice(view.url.indexOf(',') + 1), 'base64')),
           factor: view.factor };
}

// Why the enlarged picture is not ruota-script's after `keys` (blinking text: looked at for up
// to a second), or null.
async function viewMatchesScript(page, keys) {
  const expected = d.scriptPng(keys);
  let why = null;
  for (let tries = 0; tries < 12; tries++) {
    const view = await shownView(page);
    why = d.compareImages(view.image, enlarged(expected, view.factor));
    if (!why) return null;
    await page.waitForTimeout(100);
  }
  return why;
}

describe('painting by rows', () => {
  const fits = [
    ['a desktop, whole factor', { viewport: { width: 1400, height: 1100 } }, false],
    ['a desktop, smoothed', { viewport: { width: 1366, height: 768 } }, true],
    ['a phone, smoothed', { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                            hasTouch: true }, true],
  ];
  for (const [where, options, smooth] of fits) {
    it(`shows after every key what ruota-script shows, on ${where}`, async () => {
      const context = await browser().newContext(options);
      const page = await d.openRuota(context);
      let keys = '';
      for (const step of steps) {
        keys += step;
        await d.typeKeys(page, step);
        assert.equal(await d.canvasMatchesScript(page, keys), null, `canvas after ${keys}`);
        if (smooth) assert.equal(await viewMatchesScript(page, keys), null, `enlarged after ${keys}`);
        else assert.equal(await shownView(page), null, 'a whole factor is shown unsmoothed');
      }
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  // Where a CSS pixel is a device pixel, the browser's smoothing of the enlarged picture is what
  // the page drew itself before (a canvas smoothed by drawImage), within a level of a channel.
  // (At most sizes; at a few, such as 888 x 666 CSS pixels, three levels.)
  it('shows the smoothed picture as the page drew it before', async () => {
    const context = await browser().newContext({ viewport: { width: 1366, height: 817 } });
    const page = await d.openRuota(context);
    await d.typeKeys(page, '413{Enter}20{Enter}');
    const before = await page.evaluate(() => {
      const screen = document.getElementById('screen');
      const view = document.getElementById('view');
      const box = view.getBoundingClientRect();
      const up = document.createElement('canvas');
      up.width = view.width;
      up.height = view.height;
      const upContext = up.getContext('2d', { alpha: false });
      upContext.imageSmoothingEnabled = false;
      upContext.drawImage(screen, 0, 0, up.width, up.height);
      const out = document.createElement('canvas');
      out.width = box.width;
      out.height = box.height;
      const outContext = out.getContext('2d', { alpha: false });
      outContext.imageSmoothingQuality = 'high';
      outContext.drawImage(up, 0, 0, out.width, out.height);
      return { x: box.left, y: box.top, width: box.width, height: box.height, url: out.toDataURL() };
    });
    const shown = d.readPng(await page.screenshot({
      clip: { x: before.x, y: before.y, width: before.width, height: before.height } }));
    const drawn = d.readPng(Buffer.from(before.url.slice(before.url.indexOf(',') + 1), 'base64'));
    assert.deepEqual([shown.width, shown.height], [drawn.width, drawn.height]);
    let largest = 0;
    for (let i = 0; i < drawn.rgb.length; i++) largest = Math.max(largest, Math.abs(shown.rgb[i] - drawn.rgb[i]));
    assert.ok(largest <= 1, `the shown picture differs by ${largest} levels`);
    await context.close();
  });
});
