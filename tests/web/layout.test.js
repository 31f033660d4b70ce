'use strict';
// ruota's page at the sizes people open it: scaling on a desktop, a resize, a phone in both
// orientations; taps and clicks on the picture, and the key pad.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();

// How the picture is shown: the canvas on view, its size and place in CSS pixels, and the
// stage it is centred in.
function shown(page) {
  return page.evaluate(() => {
    const screen = document.getElementById('screen');
    const smooth = screen.classList.contains('smoothed');
    const c = smooth ? document.getElementById('view') : screen;
    const r = c.getBoundingClientRect();
    const s = document.getElementById('stage').getBoundingClientRect();
    return { smooth, factor: Number(c.dataset.factor), left: r.left - s.left, top: r.top - s.top,
             width: r.width, height: r.height, stageWidth: s.width, stageHeight: s.height,
             viewBacking: smooth ? [c.width, c.height] : null, dpr: window.devicePixelRatio,
             backing: [screen.width, screen.height] };
  });
}

function assertCentredAndWhole(s, picture) {
  assert.ok(Math.abs(s.left * 2 + s.width - s.stageWidth) <= 2, `not centred across: ${JSON.stringify(s)}`);
  assert.ok(Math.abs(s.top * 2 + s.height - s.stageHeight) <= 2, `not centred down: ${JSON.stringify(s)}`);
  assert.ok(s.width <= s.stageWidth + 0.5 && s.height <= s.stageHeight + 0.5, 'larger than its space');
  assert.ok(Math.abs(s.width * picture[1] - s.height * picture[0]) <= picture[0], 'not in proportion');
  if (!s.smooth)
    assert.ok(Math.abs(s.width * s.dpr - picture[0] * s.factor) < 1, `not a whole factor: ${JSON.stringify(s)}`);
  else  // the picture enlarged by the whole factor, for the browser to smooth down
    assert.deepEqual(s.viewBacking, picture.map((n) => n * s.factor), 'not enlarged by the whole factor');
}

// Clicks (or taps) the middle of a cell of the picture.
async function pressCell(page, row, column, { tap = false } = {}) {
  const s = await shown(page);
  const stage = await page.evaluate(() => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return { x: r.left, y: r.top };
  });
  const cellHeight = s.backing[1] === 400 ? 16 : 8;
  const x = stage.x + s.left + (column - 0.5) * 8 * s.width / s.backing[0];
  const y = stage.y + s.top + (row - 0.5) * cellHeight * s.height / s.backing[1];
  if (tap) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
  await d.settled(page);
}

describe('on a desktop', () => {
  it('shows the picture at the largest whole factor, and fits it again after a resize', async () => {
    const page = await d.openRuota(browser().context);
    let s = await shown(page);
    assert.equal(s.smooth, false);
    assert.equal(s.factor, 2);
    assertCentredAndWhole(s, [640, 480]);
    for (const viewport of [{ width: 2000, height: 1600 }, { width: 900, height: 700 },
                            { width: 700, height: 560 }, { width: 500, height: 400 }]) {
      await page.setViewportSize(viewport);
      await d.resized(page);
      s = await shown(page);
      assertCentredAndWhole(s, [640, 480]);
      await d.typeKeys(page, '');
      assert.equal(await d.canvasMatchesScript(page, ''), null, 'the backing store changed');
    }
    await page.setViewportSize({ width: 2000, height: 1600 });
    await d.resized(page);
    assert.equal((await shown(page)).factor, 3);
    // The same CSS size on a screen with twice the device pixels: twice the factor.
    const session = await page.context().newCDPSession(page);
    await session.send('Emulation.setDeviceMetricsOverride',
                       { width: 2000, height: 1600, deviceScaleFactor: 2, mobile: false });
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));  // emulation sends none
    await d.resized(page);
    s = await shown(page);
    assert.equal(s.dpr, 2);
    assert.equal(s.factor, 6);
    assertCentredAndWhole(s, [640, 480]);
    await session.send('Emulation.clearDeviceMetricsOverride');
    await page.setViewportSize({ width: 2000, height: 1600 });
    await d.resized(page);
    await d.typeKeys(page, 'Q');  // the text screen, 640 x 400
    s = await shown(page);
    assert.deepEqual(s.backing, [640, 400]);
    assertCentredAndWhole(s, [640, 400]);
    await page.close();
  });

  it('types the key of a clicked menu line or command-bar item, and nothing for other cells', async () => {
    const page = await d.openRuota(browser().context);
    await pressCell(page, 30, 40);  // a blank cell
    await pressCell(page, 9, 20);   // the menu's title
    await pressCell(page, 18, 25);  // "4 - Il DIAMETRO ..."
    await pressCell(page, 12, 40);  // "1 _ il modulo e il numero di denti"
    await d.typeKeys(page, '3{Enter}20{Enter}');
    await pressCell(page, 58, 6);   // <D=Disegno>
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}D'), null);
    assert.equal(await page.evaluate(() => ruotaPage.stats.rings), 0);
    await page.close();
  });
});

describe('on a phone', () => {
  let context;
  before(async () => {
    context = await browser().newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                         isMobile: true, hasTouch: true });
  });
  after(async () => {
    await context.close();
  });

  it('shows the key pad and the picture smoothly scaled, in both orientations', async () => {
    const page = await d.openRuota(context);
    assert.equal(await page.isVisible('#pad'), true);
    let s = await shown(page);
    assert.equal(s.smooth, true);
    assertCentredAndWhole(s, [640, 480]);
    await page.setViewportSize({ width: 844, height: 390 });
    await d.resized(page);
    s = await shown(page);
    assertCentredAndWhole(s, [640, 480]);
    await page.tap('#pad-toggle');
    assert.equal(await page.isVisible('#pad'), false);
    await d.resized(page);
    assertCentredAndWhole(await shown(page), [640, 480]);
    await page.close();
  });

  it('makes a whole calculation with taps on the picture and on the key pad', async () => {
    const page = await d.openRuota(context);
    await pressCell(page, 18, 25, { tap: true });
    await pressCell(page, 12, 30, { tap: true });
    for (const key of ['3', 'Enter', '2', '5', 'Backspace', '0', 'Enter'])
      await page.tap(`#pad button[data-key="${key}"]`);
    await d.settled(page);
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null);
    await page.tap('#pad button[data-key="D"]');
    await d.settled(page);
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}D'), null);
    await page.tap('#pad button[data-key="H"]');
    await d.settled(page);
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}DH'), null);
    await page.close();
  });
});
