'use strict';
// The page's "Profilo" panel: its downloads are byte for byte the files of the native
// ruota-script --svg, --dxf and --pdf for the same keys, backlash, bore and tolerance (and the
// sheet's paper and the page's language), named after the wheel; its preview follows a new
// wheel; a value that leaves no outline says why and offers nothing, a wheel too large for a
// sheet says why it has no PDF and offers its outline; typing in the fields types nothing into
// the program.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const { execFileSync, spawnSync } = require('child_process');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();
const nativeScript = process.env.RUOTA_SCRIPT || `${__dirname}/../../build/ruota-script`;

function nativeFile(option, keys, extra) {
  return execFileSync(nativeScript, [option, '-', ...extra, '--', keys]);
}

async function openPanel(page) {
  await page.click('#profilo summary');
}

// Types into a field key by key, then leaves it, so the keys that follow are the program's again.
async function fill(page, selector, value) {
  await page.fill(selector, '');
  await page.type(selector, value);
  await page.evaluate(() => document.activeElement.blur());
  await d.settled(page);
}

async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
}

const kib = (bytes) => `${(bytes.length / 1024).toFixed(1)} KiB`;

describe('the Profilo panel', () => {
  const wheels = [
    ['module 3, 20 teeth, bore and backlash', '413{Enter}20{Enter}', '0.1', '10', '',
     'Ruota di 20 denti, modulo 3 mm', 'ruota-20-denti'],
    ['module 0.5, 200 teeth, defaults', '410.5{Enter}200{Enter}', '', '', '',
     'Ruota di 200 denti, modulo 0.5 mm', 'ruota-200-denti'],
    ['module 3, 20 teeth, a coarser tolerance', '413{Enter}20{Enter}', '', ' 10 ', '0.01',
     'Ruota di 20 denti, modulo 3 mm', 'ruota-20-denti'],
    // The tooth's fields: ruota-script's --rack, --alpha and --shift.
    ['module 2, 15 teeth of the table\'s rack at 14.5°, shifted', '412{Enter}15{Enter}', '0.05', '8', '',
     'Ruota di 15 denti, modulo 2 mm', 'ruota-15-denti', { rack: 'table', alpha: '14.5', shift: '0.45' },
     'Dente: dente della tabella, 14.5°, spostamento +0.45.'],
    ['module 3, 20 teeth, ISO at 25°, shifted less', '413{Enter}20{Enter}', '', '', '',
     'Ruota di 20 denti, modulo 3 mm', 'ruota-20-denti', { rack: 'iso', alpha: '25', shift: ' -0.3' },
     'Dente: ISO 53 profilo A, 25°, spostamento -0.3.'],
  ];
  const iso = 'Dente: ISO 53 profilo A, 20°, spostamento 0.';
  for (const [what, keys, backlash, bore, tolerance, title, name, tooth = {}, toothLine = iso] of wheels) {
    it(`downloads what ruota-script writes: ${what}`, async () => {
      const page = await d.openRuota(browser().context);
      await openPanel(page);
      await d.typeKeys(page, keys);
      await fill(page, '#profilo-gioco', backlash);
      await fill(page, '#profilo-foro', bore);
      await fill(page, '#profilo-tolleranza', tolerance);
      if (tooth.rack) await page.selectOption('#profilo .tooth-fields [name=rack]', tooth.rack);
      if (tooth.alpha) await page.selectOption('#profilo .tooth-fields [name=alpha]', tooth.alpha);
      if (tooth.shift) await fill(page, '#profilo .tooth-fields [name=shift]', tooth.shift);
      await d.settled(page);
      const extra = [...(backlash ? ['--backlash', backlash] : []), ...(bore ? ['--bore', bore.trim()] : []),
                     ...(tolerance ? ['--tolerance', tolerance] : []),
                     ...(tooth.rack && tooth.rack !== 'iso' ? ['--rack', tooth.rack] : []),
                     ...(tooth.alpha ? ['--alpha', tooth.alpha] : []),
                     ...(tooth.shift ? ['--shift', tooth.shift.trim()] : [])];
      const svg = await downloaded(page, '#profilo-svg');
      const dxf = await downloaded(page, '#profilo-dxf');
      assert.ok(svg.bytes.equals(nativeFile('--svg', keys, extra)), 'the SVG differs from ruota-script\'s');
      assert.ok(dxf.bytes.equals(nativeFile('--dxf', keys, extra)), 'the DXF differs from ruota-script\'s');
      assert.equal(svg.name, `${name}.svg`);
      assert.equal(dxf.name, `${name}.dxf`);
      assert.equal(await page.textContent('#profilo-stato'), `${title}: SVG ${kib(svg.bytes)}, DXF ${kib(dxf.bytes)}.`);
      assert.equal(await page.getAttribute('#profilo-anteprima', 'alt'), `Profilo: ${title}`);
      assert.equal(await page.textContent('#profilo-dente'), toothLine);
      assert.equal(await page.isVisible('#profilo-anteprima'), true);
      // The fields' keys stayed in the fields: the program still shows the table of `keys`.
      assert.equal(await d.canvasMatchesScript(page, keys), null);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  // Ticked, the pair: the wheel with the workshop's mate (its teeth, shift, centre distance,
  // whole tips), byte for byte ruota-script --mate's files, its preview the pair's SVG turning,
  // standing still under prefers-reduced-motion and while the panel is closed.
  const pairs = [
    ['20 and 40 teeth, the mate shifted, with backlash and a bore', '413{Enter}20{Enter}',
     { teeth: '40', shift2: '0.2' }, '0.1', '10', ['--mate', '40', '--shift2', '0.2'], 'Coppia: ruota di 20 denti e compagna di 40, modulo 3 mm, interasse 90.586 mm',
     'coppia-20-40-denti'],
    ['12 and 30 teeth, shifted, at a centre distance, tips whole', '412{Enter}12{Enter}',
     { teeth: '30', centre: '43', keeptips: true }, '', '',
     ['--mate', '30', '--centre', '43', '--keep-tips'],
     'Coppia: ruota di 12 denti e compagna di 30, modulo 2 mm, interasse 43.000 mm', 'coppia-12-30-denti'],
  ];
  for (const [what, keys, mate, backlash, bore, mateFlags, title, name] of pairs) {
    it(`downloads the pair ruota-script --mate writes, turning it in the preview: ${what}`, async () => {
      const page = await d.openRuota(browser().context);
      await page.click('#officina summary');
      await openPanel(page);
      await d.typeKeys(page, keys);
      for (const [field, value] of Object.entries(mate)) {
        const input = page.locator(`#officina-mate [name=${field}]`);
        if (typeof value === 'boolean') await input.setChecked(value);
        else await input.fill(value);
      }
      await fill(page, '#profilo-gioco', backlash);
      await fill(page, '#profilo-foro', bore);
      await page.check('#profilo-coppia');
      await d.settled(page);
      const extra = [...mateFlags, ...(backlash ? ['--backlash', backlash] : []), ...(bore ? ['--bore', bore] : [])];
      const svg = await downloaded(page, '#profilo-svg');
      const dxf = await downloaded(page, '#profilo-dxf');
      const pdf = await downloaded(page, '#profilo-pdf');
      assert.ok(svg.bytes.equals(nativeFile('--svg', keys, extra)), 'the SVG differs from ruota-script\'s');
      assert.ok(dxf.bytes.equals(nativeFile('--dxf', keys, extra)), 'the DXF differs from ruota-script\'s');
      assert.ok(pdf.bytes.equals(nativeFile('--pdf', keys, [...extra, '--paper', 'a4', '--lang', 'it'])),
                'the PDF differs from ruota-script\'s');
      assert.deepEqual([svg.name, dxf.name, pdf.name], [`${name}.svg`, `${name}.dxf`, `${name}.pdf`]);
      assert.equal(await page.textContent('#profilo-stato'), `${title}: SVG ${kib(svg.bytes)}, DXF ${kib(dxf.bytes)}.`);
      assert.equal(await page.isVisible('#profilo-anteprima'), false);
      assert.equal(await page.isVisible('#profilo-coppia-anteprima svg #mate'), true);
      // It turns: the wheel and the mate the other way, at the ratio.
      await page.waitForFunction(() => ruotaPairTurn.isTurning());
      await page.waitForFunction(() => document.querySelector('#profilo-coppia-anteprima #wheel').getAttribute('transform'));
      const [wheel, mateTurn] = await page.$$eval('#profilo-coppia-anteprima path', (ps) =>
        ps.map((p) => p.getAttribute('transform').match(/rotate\(([-\d.e]+) /)[1]).map(Number));
      const teeth = Number(keys.match(/\{Enter\}(\d+)\{Enter\}$/)[1]);
      assert.ok(Math.abs(mateTurn + (wheel * teeth) / Number(mate.teeth)) < 1e-9, `${wheel} ${mateTurn}`);
      // Closed, it stops (once the panel's toggle is told) and stays still.
      await page.click('#profilo summary');
      await page.waitForFunction(() => !ruotaPairTurn.isTurning());
      const still = () => page.getAttribute('#profilo-coppia-anteprima #wheel', 'transform');
      const stopped = await still();
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      assert.equal(await still(), stopped, 'turning while closed');
      assert.equal(await page.evaluate(() => ruotaPairTurn.isTurning()), false, 'turning while closed');
      // Unticked, the wheel alone again.
      await page.click('#profilo summary');
      await page.uncheck('#profilo-coppia');
      await d.settled(page);
      assert.equal(await page.isVisible('#profilo-coppia-anteprima'), false);
      assert.equal(await page.isVisible('#profilo-anteprima'), true);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  it('keeps the pair still for a reader who asks for less motion, and says a ring has no outline', async () => {
    const context = await browser().newContext({ reducedMotion: 'reduce' });
    const page = await d.openRuota(context);
    await page.click('#officina summary');
    await openPanel(page);
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await page.check('#profilo-coppia');
    await d.settled(page);
    assert.equal(await page.isVisible('#profilo-coppia-anteprima svg #wheel'), true);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.equal(await page.evaluate(() => ruotaPairTurn.isTurning()), false);
    assert.equal(await page.getAttribute('#profilo-coppia-anteprima #wheel', 'transform'), null);
    await page.locator('#officina-mate [name=internal]').setChecked(true);
    await d.settled(page);
    assert.equal(await page.textContent('#profilo-stato'), 'Nessun profilo: una corona interna non ha ancora un profilo.');
    assert.equal(await page.isDisabled('#profilo-svg'), true);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  // The sheet on the paper chosen, in the page's language: first Italian, then English.
  const sheets = [
    ['module 3, 20 teeth, bore and backlash, on A4', '413{Enter}20{Enter}', 'a4', '0.1', '10',
     ['ruota-20-denti', 'ruota-20-teeth']],
    ['module 2, 100 teeth, tiled on four pages of Letter', '412{Enter}100{Enter}', 'letter', '', '',
     ['ruota-100-denti', 'ruota-100-teeth']],
  ];
  for (const [what, keys, paper, backlash, bore, names] of sheets) {
    it(`downloads the sheet ruota-script --pdf writes, in either language: ${what}`, async () => {
      const context = await browser().newContext();  // the language chosen is kept in it
      const page = await d.openRuota(context);
      await openPanel(page);
      await d.typeKeys(page, keys);
      await fill(page, '#profilo-gioco', backlash);
      await fill(page, '#profilo-foro', bore);
      await page.selectOption('#profilo-carta', paper);
      await d.settled(page);
      const extra = [...(backlash ? ['--backlash', backlash] : []), ...(bore ? ['--bore', bore] : [])];
      const paperName = { a4: 'A4', letter: 'Letter' }[paper];
      const lines = [`PDF su ${paperName}, da stampare in scala 100 %: `,
                     `PDF on ${paperName}, to be printed at 100 % scale: `];
      for (const [i, language] of ['it', 'en'].entries()) {
        if (language === 'en') {
          await page.click('#language');
          await d.settled(page);
        }
        const pdf = await downloaded(page, '#profilo-pdf');
        const native = nativeFile('--pdf', keys, ['--paper', paper, '--lang', language, ...extra]);
        assert.ok(pdf.bytes.equals(native), `the ${language} PDF differs from ruota-script's`);
        assert.equal(pdf.name, `${names[i]}.pdf`);
        assert.equal(await page.textContent('#profilo-foglio'), `${lines[i]}${kib(native)}.`);
      }
      assert.equal(await d.canvasMatchesScript(page, keys), null);
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  it('says why a wheel too large for a sheet has no PDF, and still offers its outline', async () => {
    const keys = '4120{Enter}100{Enter}';  // 2 m across
    const page = await d.openRuota(browser().context);
    await openPanel(page);
    await d.typeKeys(page, keys);
    for (const paper of ['a4', 'letter']) {
      await page.selectOption('#profilo-carta', paper);
      await d.settled(page);
      const native = spawnSync(nativeScript, ['--pdf', '-', '--paper', paper, '--', keys], { encoding: 'utf8' });
      assert.equal(native.status, 2);
      assert.equal(native.stdout, '');
      const why = /^ruota-script: no sheet: (.*)\n$/.exec(native.stderr);
      assert.ok(why, native.stderr);
      assert.equal(await page.textContent('#profilo-foglio'), `Nessun PDF: ${why[1]}.`);
      assert.equal(await page.isDisabled('#profilo-pdf'), true);
      const svg = await downloaded(page, '#profilo-svg');
      assert.ok(svg.bytes.equals(nativeFile('--svg', keys, [])), 'the SVG differs from ruota-script\'s');
    }
    assert.match(await page.textContent('#profilo-stato'), /^Ruota di 100 denti, modulo 20 mm: SVG /);
    await d.typeKeys(page, 'R413{Enter}20{Enter}');
    assert.equal(await page.isDisabled('#profilo-pdf'), false);
    assert.match(await page.textContent('#profilo-foglio'), /^PDF su Letter, /);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('makes no outline while it is closed', async () => {
    const page = await d.openRuota(browser().context);
    await d.typeKeys(page, '413{Enter}20{Enter}');
    const made = () => page.evaluate(() => document.getElementById('profilo-stato').textContent);
    // The panel's toggle comes as a task of its own, after the click.
    const shows = (wheel) => page.waitForFunction(
      (w) => document.getElementById('profilo-stato').textContent.startsWith(w), wheel);
    assert.equal(await made(), 'Nessun profilo: nessuna ruota calcolata.');
    await openPanel(page);
    await shows('Ruota di 20 denti, modulo 3 mm');
    await openPanel(page);  // closed again: the next wheel's outline is not made
    // Its toggle, a task of its own, is handled frames before the next key.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    await d.typeKeys(page, 'R410.5{Enter}200{Enter}');
    assert.match(await made(), /Ruota di 20 denti, modulo 3 mm/);
    await openPanel(page);
    await shows('Ruota di 200 denti, modulo 0.5 mm');
    await page.close();
  });

  it('drops a lone surrogate of a field, and keeps the field after it', async () => {
    const page = await d.openRuota(browser().context);
    await openPanel(page);
    await d.typeKeys(page, '413{Enter}20{Enter}');
    // Made in the page: a lone surrogate cannot cross to the browser as it is.
    await page.evaluate(() => {
      const field = (id, value) => {
        const input = document.getElementById(id);
        input.value = value;
        input.dispatchEvent(new Event('input'));
      };
      field('profilo-foro', '10');
      field('profilo-gioco', `0.1${String.fromCharCode(0xD800)}`);
    });
    await d.settled(page);
    const dxf = await downloaded(page, '#profilo-dxf');
    assert.ok(dxf.bytes.equals(nativeFile('--dxf', '413{Enter}20{Enter}', ['--backlash', '0.1', '--bore', '10'])),
              'the DXF differs from ruota-script\'s');
    await page.close();
  });

  it('says why there is no outline, offers no file, and follows a new wheel', async () => {
    const page = await d.openRuota(browser().context);
    await openPanel(page);
    const noWheel = 'Nessun profilo: nessuna ruota intera da 5 a 10000 denti calcolata.';
    const says = (text) => page.waitForFunction((t) => document.getElementById('profilo-stato').textContent === t, text);
    await says(noWheel);
    assert.equal(await page.isDisabled('#profilo-svg'), true);
    await d.typeKeys(page, '1365{Enter}3{Enter}');  // 19.67 teeth on the table
    await says(noWheel);
    await d.typeKeys(page, 'R413{Enter}20{Enter}');
    assert.match(await page.textContent('#profilo-stato'), /Ruota di 20 denti, modulo 3 mm/);
    for (const [field, value, reason] of [['#profilo-foro', '53', /cuts the root circle/],
                                          ['#profilo-gioco', '2.4', /leaves no tooth/],
                                          ['#profilo-tolleranza', '0.0001', /the tolerance is not/],
                                          ['#profilo-gioco', 'abc', /il gioco non è un numero/],
                                          ['#profilo-foro', '1,5', /il foro non è un numero/],
                                          ['#profilo-tolleranza', '-', /la tolleranza non è un numero/],
                                          ['#profilo .tooth-fields [name=shift]', '2.5',
                                           /^Nessun profilo: --shift needs a number of modules from -1 to 2, not "2\.5"\.$/],
                                          ['#profilo .tooth-fields [name=shift]', '1.5',
                                           /^Nessun profilo: the teeth come to a point/]]) {
      await fill(page, field, value);
      assert.match(await page.textContent('#profilo-stato'), reason);
      assert.equal(await page.isDisabled('#profilo-dxf'), true);
      assert.equal(await page.isDisabled('#profilo-pdf'), true);
      assert.equal(await page.textContent('#profilo-foglio'), '');
      assert.equal(await page.isHidden('#profilo-anteprima'), true);
      await fill(page, field, '');
    }
    await d.typeKeys(page, 'R410.5{Enter}200{Enter}');
    assert.match(await page.textContent('#profilo-stato'), /Ruota di 200 denti, modulo 0.5 mm/);
    assert.equal(await page.isDisabled('#profilo-svg'), false);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
