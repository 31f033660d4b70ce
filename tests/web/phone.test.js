'use strict';
// ruota's page for a finger and for a screen reader, on a phone upright and on its side and on a
// desktop: the screen as text (the results as tables of figures, as ruota-script prints them),
// the size of every control, taps near a target, the Stop key, notices, a link to a wheel.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const viewports = [
  ['a phone upright', phone],
  ['a phone on its side', { ...phone, viewport: { width: 844, height: 390 } }],
  ['a desktop', { viewport: { width: 1366, height: 768 } }],
];

async function openIn(options, url) {
  const context = await browser().newContext(options);
  const page = await d.openRuota(context, url ? { url } : {});
  await d.settled(page);
  page.closeAll = () => context.close();
  page.touch = Boolean(options.hasTouch);
  return page;
}



async function press(page, selector) {
  if (page.touch) await page.tap(selector);
  else await page.click(selector);
  await d.settled(page);
}

// Taps the picture at a point given in picture pixels.
async function tapPicture(page, x, y) {
  const at = await page.evaluate(([px, py]) => {
    const screen = document.getElementById('screen');
    const shown = screen.classList.contains('smoothed') ? document.getElementById('view') : screen;
    const r = shown.getBoundingClientRect();
    return { x: r.left + px * r.width / screen.width, y: r.top + py * r.height / screen.height };
  }, [x, y]);
  await page.touchscreen.tap(at.x, at.y);
  await d.settled(page);
}

// The text view's tables: every row's label and figure cells, with their font sizes.
function readTables(page) {
  return page.evaluate(() => [...document.querySelectorAll('#screen-text table')].map((t) => ({
    caption: t.caption ? t.caption.textContent : null,
    rows: [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent)),
    sizes: [...t.querySelectorAll('th, td, caption')].map((c) => parseFloat(getComputedStyle(c).fontSize)),
  })));
}

// ruota-script's figures: the runs of its text with a digit in them, rows 19 to 53.
function scriptFigures(keys) {
  return d.scriptText(keys).split('\n').slice(18, 53)
    .flatMap((row) => row.match(/\S+(?: \S+)*/g) || []).filter((run) => /\d/.test(run));
}

const sorted = (list) => [...list].sort();

describe('the screen as text', () => {
  for (const [where, options] of viewports) {
    it(`shows the results of a calculation tapped in alone, at 16 px or more, on ${where}`, async () => {
      const page = await openIn(options);
      const shown = () => page.evaluate(() => document.body.classList.contains('with-text'));
      assert.equal(await shown(), where !== 'a desktop', 'shown without asking only on a phone');
      if (!(await shown())) await press(page, '#text-toggle');
      if (!(await page.isVisible('#pad'))) await press(page, '#pad-toggle');
      await press(page, '#screen-text button[data-key="4"]');
      await press(page, '#screen-text button[data-key="1"]');
      for (const key of ['3', 'Enter', '2', '0', 'Enter']) await press(page, `#pad button[data-key="${key}"]`);
      const keys = '413{Enter}20{Enter}';
      assert.equal(await d.canvasMatchesScript(page, keys), null);

      const tables = await readTables(page);
      const figures = tables.flatMap((t) => t.rows.flat()).filter((c) => /\d/.test(c));
      assert.deepEqual(sorted(figures), sorted(scriptFigures(keys)), 'the figures are not ruota-script\'s');
      assert.deepEqual(tables[0].rows.map((r) => r[0]),
                       ['N° DENTI', 'MODULO', 'PASSO (in mm)', 'H del Dente', 'DIAMETRI DELLA RUOTA Esterno',
                        'DIAMETRI DELLA RUOTA Primitivo', 'DIAMETRI DELLA RUOTA Interno']);
      assert.deepEqual(tables[1].rows[0], ['Ingranggi lavoranti raramente', '18.000']);
      assert.equal(tables.at(-1).caption, 'fibra su bronzo o acciaio');
      assert.deepEqual(tables.at(-1).rows, [['In metri al secondo', '13'], ['In giri al minuto', '4138']]);
      const smallest = Math.min(...tables.flatMap((t) => t.sizes));
      assert.ok(smallest >= 16, `text of ${smallest} px`);
      // Every line of text is a row of ruota-script's, as it prints it.
      const script = d.scriptText(keys);
      for (const line of await page.$$eval('#screen-text .line, #screen-text button', (es) => es.map((e) => e.textContent)))
        assert.ok(script.includes(line), `"${line}" is not ruota-script's`);
      const widths = await page.evaluate(() => {
        const v = document.getElementById('screen-text');
        return { view: v.scrollWidth - v.clientWidth, page: document.documentElement.scrollWidth - window.innerWidth };
      });
      assert.deepEqual(widths, { view: 0, page: 0 }, 'something scrolls sideways');
      assert.equal(await page.getAttribute('#screen-text', 'aria-live'), null, 'the whole screen is announced');
      const selectable = await page.$eval('#screen-text td', (e) => getComputedStyle(e).userSelect);
      assert.notEqual(selectable, 'none');

      await press(page, '#screen-text button[data-key="D"]');
      assert.deepEqual((await readTables(page))[0].rows,
                       [['Circonf. Esterna', '65.10'], ['Altezza del dente', '6.00'], ['Circonf. Primitiva', '60.00'],
                        ['Larghezza del dente', 'da18.00 a 45.00'], ['Spessore del dente', 'da 3.77 a 4.71'],
                        ['Circonf. Interna', '52.98']]);
      assert.deepEqual(page.problems, []);
      await page.closeAll();
    });
  }

  it('comes by itself when the window gets too small for the cells, and goes again', async () => {
    const page = await openIn(viewports[2][1]);
    const shown = () => page.evaluate(() => document.body.classList.contains('with-text'));
    const sizes = [[{ width: 639, height: 768 }, true], [{ width: 1366, height: 768 }, false],
                   [{ width: 1366, height: 479 }, true], [{ width: 640, height: 480 }, false]];
    for (const [size, small] of sizes) {
      await page.setViewportSize(size);
      await d.resized(page);
      assert.equal(await shown(), small, `at ${size.width} x ${size.height}`);
    }
    await page.closeAll();
  });

  it('keeps the text for screen readers while hidden, and follows every key', async () => {
    const page = await openIn(viewports[2][1]);
    const state = () => page.evaluate(() => {
      const v = document.getElementById('screen-text');
      const style = getComputedStyle(v);
      return { count: Number(v.dataset.screen), hidden: style.display === 'none' || style.visibility === 'hidden',
               text: v.textContent };
    });
    const before = await state();
    await d.typeKeys(page, '4');
    await d.settled(page);
    const after = await state();
    assert.equal(after.hidden, false);
    assert.ok(after.count > before.count);
    assert.match(after.text, /il modulo e il numero di denti/);
    await page.closeAll();
  });

  it('changes only what a key changed: a digit typed keeps every other node of the view', async () => {
    const page = await openIn(phone);
    // Each node of the view, marked as a script sees it (a mark the page's own copies lack).
    const mark = () => page.evaluate(() => {
      const nodes = [...document.getElementById('screen-text').children];
      nodes.forEach((node, i) => { node.testMark = i; });
      return nodes.length;
    });
    const kept = () => page.evaluate(() => [...document.getElementById('screen-text').children]
      .map((node) => (node.testMark === undefined ? 'new' : node.testMark)));
    await d.typeKeys(page, '41');  // the module asked for
    const count = await mark();
    await d.typeKeys(page, '3');
    const after = await kept();
    assert.equal(after.length, count);
    assert.deepEqual(after.filter((n) => n === 'new'), ['new'], `nodes ${after.join(' ')}`);
    assert.match(await page.textContent('#screen-text'), /Modulo \? 3/);
    // A new screen keeps what it shares with the last one (the command bar) and no more.
    await d.typeKeys(page, '{Enter}20{Enter}');
    await mark();
    await d.typeKeys(page, 'D');
    const drawing = await kept();
    assert.ok(drawing.includes('new') && drawing.some((n) => n !== 'new'), `nodes ${drawing.join(' ')}`);
    assert.deepEqual(page.problems, []);
    await page.closeAll();
  });

  it('reads a row of figures too long for the screen one figure a column', async () => {
    const page = await openIn(viewports[0][1]);
    await d.typeKeys(page, '513{Enter}1E38{Enter}');
    await d.settled(page);
    const keys = '513{Enter}1E38{Enter}';
    const tables = await readTables(page);
    assert.equal(tables[0].rows.length, 7);
    assert.deepEqual(sorted(tables.flatMap((t) => t.rows.flat()).filter((c) => /\d/.test(c))),
                     sorted(scriptFigures(keys)));
    await page.closeAll();
  });
});

describe('touch', () => {
  for (const [where, options] of viewports) {
    it(`makes every control and key at least 44 CSS px both ways on ${where}`, async () => {
      const page = await openIn(options);
      if (!(await page.isVisible('#pad'))) await press(page, '#pad-toggle');
      if (!(await page.evaluate(() => document.body.classList.contains('with-text')))) await press(page, '#text-toggle');
      const sizes = await page.$$eval('button', (buttons) => buttons.filter((b) => b.offsetParent !== null)
        .map((b) => {
          const r = b.getBoundingClientRect();
          return { name: b.id || b.dataset.key || b.textContent.trim(), width: r.width, height: r.height };
        }));
      const small = sizes.filter((s) => s.width < 44 || s.height < 44);
      assert.deepEqual(small, [], `controls smaller than 44 px on ${where}`);
      const least = (k) => Math.min(...sizes.map((s) => s[k])).toFixed(1);
      console.log(`# ${where}: ${sizes.length} controls, the least ${least('width')} x ${least('height')} px`);
      assert.ok(sizes.some((s) => s.name === 'Stop'));
      assert.deepEqual(page.problems, []);
      await page.closeAll();
    });
  }

  it('never stops pinch zoom', async () => {
    const page = await openIn(phone);
    const viewport = await page.getAttribute('meta[name=viewport]', 'content');
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/);
    const actions = await page.$$eval('*', (es) => es.map((e) => getComputedStyle(e).touchAction));
    assert.deepEqual(actions.filter((a) => !['auto', 'manipulation'].includes(a) && !a.includes('pinch-zoom')), []);
    await page.closeAll();
  });

  it('takes a tap near a menu line or the command bar for its key; Stop leaves a prompt', async () => {
    const page = await openIn(phone);
    await tapPicture(page, 200, 18 * 8 + 0.5);  // half a row under the middle of "4 - Il DIAMETRO ..."
    assert.equal(await d.canvasMatchesScript(page, '4'), null);
    await tapPicture(page, 632, 11 * 8 + 4);    // past the last letter of "1 _ il modulo ..."
    assert.equal(await d.canvasMatchesScript(page, '41'), null);
    await press(page, '#pad button[data-key="Stop"]');
    assert.equal(await d.canvasMatchesScript(page, '41{Ctrl+Break}'), null);
    await tapPicture(page, 300, 100);          // "Hit any key ...": a tap anywhere
    await page.waitForSelector('#restart', { state: 'visible' });
    await press(page, '#restart');
    await tapPicture(page, 8 * 65, 55 * 8 + 4);  // two rows above "<H=Help>"
    assert.equal(await d.canvasMatchesScript(page, 'H'), null);
    await tapPicture(page, 600, 300);          // a help screen: a tap anywhere returns
    assert.equal(await d.canvasMatchesScript(page, 'HX'), null);
    await tapPicture(page, 320, 30 * 8);        // far from every target: nothing
    assert.equal(await d.canvasMatchesScript(page, 'HX'), null);
    assert.equal(await page.evaluate(() => ruotaPage.stats.rings), 0);
    await page.closeAll();
  });
});

describe('notices', () => {
  const recordCopies = () => {
    window.copies = [];
    const clipboard = { writeText: async (text) => { window.copies.push(text); } };
    Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
  };
  const notice = (page) => page.evaluate(() => {
    const n = document.getElementById('notice');
    return n.hidden ? null : n.textContent;
  });

  it('says that the screen was copied, the picture saved and the link copied', async () => {
    const context = await browser().newContext({ ...phone, acceptDownloads: true });
    const page = await d.openRuota(context, { init: recordCopies });
    page.touch = true;
    assert.equal(await notice(page), null);
    await press(page, '#copy');
    await page.waitForFunction(() => !document.getElementById('notice').hidden);
    assert.equal(await notice(page), 'Schermo copiato negli appunti');
    assert.equal(await page.getAttribute('#notice', 'role'), 'status');
    const [download] = await Promise.all([page.waitForEvent('download'), press(page, '#save')]);
    assert.equal(await notice(page), `Immagine salvata: ${download.suggestedFilename()}`);
    await d.typeKeys(page, '4');
    await press(page, '#link');
    await page.waitForFunction(() => /Collegamento/.test(document.getElementById('notice').textContent));
    assert.equal(await notice(page), 'Collegamento copiato negli appunti');
    assert.deepEqual(await page.evaluate(() => window.copies), [d.scriptText(''), `${d.pageUrl}#k=4`]);
    await page.keyboard.press('Control+Shift+KeyC');
    await page.waitForFunction(() => window.copies.length === 3);
    assert.equal(await notice(page), 'Schermo copiato negli appunti');
    await context.close();
  });
});

describe('a link to a wheel', () => {
  const link = (keys) => `${d.pageUrl}#k=${encodeURIComponent(keys)}`;

  it('opens on the results of its keys, keeps every key typed after, and survives a reload', async () => {
    const keys = '413{Enter}20{Enter}';
    const page = await openIn(phone, link(keys));
    assert.equal(await d.canvasMatchesScript(page, keys), null);
    assert.equal((await readTables(page))[0].rows[4][1], '65.10');
    const entries = await page.evaluate(() => history.length);
    await d.typeKeys(page, 'D');
    await page.waitForFunction(() => location.hash.endsWith('D'));
    assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), `#k=${keys}D`);
    assert.equal(await page.evaluate(() => history.length), entries, 'a key added to the history');
    await page.reload();
    await d.settled(page);
    assert.equal(await d.canvasMatchesScript(page, `${keys}D`), null);
    // A script put in the address by hand starts the page again with it.
    await Promise.all([page.waitForEvent('load'), page.evaluate(() => { location.hash = '#k=5'; })]);
    await d.settled(page);
    assert.equal(await d.canvasMatchesScript(page, '5'), null);
    assert.deepEqual(page.problems, []);
    await page.closeAll();
  });

  it('holds each key in the address once it is shown, on a page that is never idle', async () => {
    // What waits for the page to be idle (the screen as text, the panels) never comes here: the
    // address must not wait for it, or a reload right after a key loses the key.
    const context = await browser().newContext(phone);
    const page = await context.newPage();
    await page.addInitScript(() => { window.requestIdleCallback = () => 0; });
    const running = () => page.waitForFunction(() => typeof ruotaPage !== 'undefined' &&
                                                     ruotaPage.idle() && ruotaPage.stats.presents > 0);
    await page.goto(link('41'));
    await running();
    await page.keyboard.press('2');
    await running();
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
    assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), '#k=412');
    await page.reload();
    await running();
    assert.equal(await d.canvasMatchesScript(page, '412'), null);
    await context.close();
  });

  it('takes at most 4 096 keys of a link', async () => {
    const keys = `41${`${'1'.repeat(99)}{Esc}`.repeat(50)}`;  // 5 002 keys, none refused
    const page = await openIn(phone, link(keys));
    const taken = d.presses(keys).slice(0, 4096).map((k) => (k === 'Escape' ? '{Esc}' : k)).join('');
    await page.waitForFunction(() => location.hash.length > 100);
    assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), `#k=${taken}`);
    assert.equal(await d.canvasMatchesScript(page, taken), null);
    await page.closeAll();
  });

  // Keys that fill a number prompt and clear it: 4 000 keys, none refused.
  const filler = `${'1'.repeat(99)}{Esc}`.repeat(40);

  it('records from the last return to the menu when the keys pass what a link replays', async () => {
    // 4 095 keys that end on the menu, then a wheel typed: the 4 097th key would pass 4 096.
    const opened = `41${filler}${'1'.repeat(86)}{Esc}3{Enter}20{Enter}R`;
    assert.equal(d.presses(opened).length, 4095);
    const page = await openIn(phone, link(opened));
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await page.waitForFunction(() => location.hash.length < 100);
    assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), '#k=413{Enter}20{Enter}');
    await page.reload();
    await d.settled(page);
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null);
    await page.closeAll();
  });

  it('says that the link is cut when no return to the menu is in reach, and records again from it', async () => {
    const context = await browser().newContext(phone);
    const page = await d.openRuota(context, { url: link(`41${filler}${'1'.repeat(93)}`) });  // 4 095 keys
    page.touch = true;
    await d.typeKeys(page, '{Esc}3{Enter}');
    await page.waitForFunction(() => location.hash === '');
    assert.match(await page.textContent('#notice'), /^Il link non arriva qui: più di 4096 tasti dal menu\./);
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: async () => {} }, configurable: true });
    });
    await press(page, '#link');
    await page.waitForFunction(() => /porta al menu/.test(document.getElementById('notice').textContent));
    // Back on the menu, the keys from there are the record again.
    await d.typeKeys(page, '20{Enter}R5');
    await page.waitForFunction(() => location.hash !== '');
    assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), '#k=5');
    await context.close();
  });

  const bad = [['an unknown key', '41{Foo}', /\{Foo\}/], ['an unterminated key', '4{Enter', /\{Enter/],
               ['text that is not URL-encoded', '%E0%A4%A', /decifrabile/]];
  for (const [what, fragment, reason] of bad) {
    it(`opens the main menu with a notice for ${what}`, async () => {
      const page = await openIn(phone, `${d.pageUrl}#k=${fragment.startsWith('%') ? fragment : encodeURIComponent(fragment)}`);
      assert.equal(await d.canvasMatchesScript(page, ''), null);
      const text = await page.textContent('#notice');
      assert.ok(await page.isVisible('#notice'));
      assert.match(text, /^Collegamento non valido \(.*\): si parte dal menu\.$/);
      assert.match(text, reason);
      await page.closeAll();
    });
  }
});

describe('an upright phone', () => {
  // Boxes that scroll inside the page: elements taller inside than they show, that scroll.
  const scrollBoxes = (page) => page.evaluate(() => [...document.querySelectorAll('body *')]
    .filter((e) => ['auto', 'scroll'].includes(getComputedStyle(e).overflowY) && e.scrollHeight > e.clientHeight + 1)
    .map((e) => e.id || e.tagName));

  async function openWithPanels(keys) {
    const page = await openIn(phone);
    await d.typeKeys(page, keys);
    await press(page, '#officina summary');
    await press(page, '#profilo summary');
    if (keys) await page.waitForSelector('#profilo-anteprima', { state: 'visible' });  // the outline made
    await d.settled(page);
    return page;
  }

  it('shows its controls once the first picture is painted, or once a program that cannot start stops', async () => {
    const controls = (page) => page.evaluate(() => ({
      starting: document.documentElement.classList.contains('starting'),
      heights: ['bar', 'pad', 'panels'].map((id) => document.getElementById(id).getBoundingClientRect().height > 40),
      words: document.getElementById('copy').textContent,
    }));
    const started = await openIn({ ...phone, locale: 'en-GB' });
    assert.deepEqual(await controls(started), { starting: false, heights: [true, true, true], words: 'Copy' });
    await started.closeAll();

    // A WebAssembly that no browser compiles: the program stops before any picture.
    const context = await browser().newContext({ ...phone, locale: 'en-GB' });
    const page = await context.newPage();
    await page.addInitScript(() => {
      WebAssembly.compile = () => Promise.reject(new WebAssembly.CompileError('refused for the test'));
    });
    await page.goto(d.pageUrl);
    await page.waitForSelector('#notice:not([hidden])');
    assert.deepEqual(await controls(page), { starting: false, heights: [true, true, true], words: 'Copy' });
    await context.close();
  });

  it('scrolls as one page: the text in its flow, the panels under it, no box of its own', async () => {
    const page = await openWithPanels('413{Enter}20{Enter}');
    assert.deepEqual(await scrollBoxes(page), []);
    const boxes = await page.evaluate(() => Object.fromEntries(['stage', 'screen-text', 'panels'].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [id, { top: r.top + scrollY, bottom: r.bottom + scrollY, height: r.height }];
    })));
    assert.ok(boxes['screen-text'].top >= boxes.stage.bottom - 1, 'the text is not under the picture');
    assert.ok(boxes.panels.top >= boxes['screen-text'].bottom - 1, 'the panels are not under the text');
    assert.ok(boxes['screen-text'].height >= 844, `the results have ${boxes['screen-text'].height} px`);
    assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > innerHeight * 2));
    await page.closeAll();
  });

  it('lets every download and the mate\'s answer be reached and tapped, the pad still at hand', async () => {
    const page = await openWithPanels('413{Enter}20{Enter}');
    // A finger scrolls the page to the end; what it taps there is what it sees.
    const atPoint = (selector) => page.evaluate((s) => {
      const target = document.querySelector(s);
      const r = target.getBoundingClientRect();
      const y = r.top + r.height / 2;
      const shown = y > 0 && y < innerHeight;
      return shown && target.contains(document.elementFromPoint(r.left + r.width / 2, y));
    }, selector);
    await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
    await page.waitForTimeout(100);
    for (const selector of ['#profilo-svg', '#profilo-dxf'])
      assert.ok(await atPoint(selector), `${selector} cannot be tapped at the end of the page`);
    const [download] = await Promise.all([page.waitForEvent('download'), page.tap('#profilo-dxf')]);
    assert.equal(download.suggestedFilename(), 'ruota-20-denti.dxf');
    await page.evaluate(() => document.querySelector('#officina-mate .answer').scrollIntoView({ block: 'center' }));
    assert.ok(await atPoint('#officina-mate .answer'), 'the mate\'s answer is hidden');
    // Back over the results, the pad is on the screen, over the text.
    await page.evaluate(() => document.getElementById('screen-text').scrollIntoView());
    assert.ok(await atPoint('#pad button[data-key="Enter"]'), 'the pad went with the text');
    await page.closeAll();
  });

  it('makes every field 44 px tall with 16 px text, and a check box\'s label its target', async () => {
    const page = await openWithPanels('');
    const fields = await page.$$eval('#panels :is(input:not([type=checkbox], [type=hidden]), select, summary, label:has(input[type=checkbox]))',
                                     (es) => es.map((e) => ({ name: e.name || e.id || e.textContent.trim(),
                                                             height: e.getBoundingClientRect().height,
                                                             size: parseFloat(getComputedStyle(e).fontSize) })));
    assert.ok(fields.length >= 12, `only ${fields.length} fields`);
    assert.deepEqual(fields.filter((f) => f.height < 44 || f.size < 16), []);
    // The readings, the allowances, the mate's shift and centre distance, the pair's box among them.
    const names = fields.map((f) => f.name);
    for (const name of ['pin', 'over', 'resolution', 'w', 'm', 'upper', 'lower', 'shift2', 'centre'])
      assert.ok(names.includes(name), `no field ${name}`);
    assert.ok(names.some((n) => n.startsWith('la coppia')), 'no box for the pair');
    // A tap on the label's words, away from the box, ticks it.
    const words = await page.evaluate(() => {
      const label = document.querySelector('#officina-mate input[name=internal]').closest('label');
      const r = label.getBoundingClientRect();
      return { x: r.right - 8, y: r.top + 4 };
    });
    await page.touchscreen.tap(words.x, words.y);
    assert.equal(await page.isChecked('#officina-mate input[name=internal]'), true);
    // The candidates' table: 16 px text, its buttons 44 px both ways, within the screen's width.
    await page.fill('#officina-identify [name=teeth]', '24');
    await page.fill('#officina-identify [name=outside]', '52.8');
    await press(page, '#officina-identify button[type=submit]');
    const table = await page.$$eval('#officina-identify .candidates :is(td, th, button)', (es) => es.map((e) => {
      const r = e.getBoundingClientRect();
      return { tag: e.tagName, width: r.width, height: r.height, size: parseFloat(getComputedStyle(e).fontSize) };
    }));
    assert.ok(table.some((e) => e.tag === 'BUTTON'), 'no candidate to use');
    assert.deepEqual(table.filter((e) => e.size < 16 || (e.tag === 'BUTTON' && (e.width < 44 || e.height < 44))), []);
    assert.ok(await page.$eval('#officina-identify .candidates', (e) => e.getBoundingClientRect().right <= 390));
    await page.closeAll();
  });

  it('wraps a long notice within the screen', async () => {
    const page = await openIn(phone, `${d.pageUrl}#k=${encodeURIComponent(`41{${'Sconosciuto'.repeat(8)}}`)}`);
    const notice = await page.evaluate(() => {
      const n = document.getElementById('notice');
      const r = n.getBoundingClientRect();
      return { left: r.left, right: r.right, height: r.height, cut: n.scrollWidth > n.clientWidth, text: n.textContent };
    });
    assert.match(notice.text, /^Collegamento non valido \(.*\.\.\.\): si parte dal menu\.$/);
    assert.equal(notice.cut, false, 'the notice is cut off');
    assert.ok(notice.left >= 0 && notice.right <= 390, `the notice spans ${notice.left} to ${notice.right}`);
    assert.ok(notice.height > 50, 'the notice is one line');
    await page.closeAll();
  });
});
