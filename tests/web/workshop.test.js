'use strict';
// The workshop panel beside the picture: its answers are ruota-script --json's to the last
// byte, for the wheel the program has just computed, and its warnings the program's labels; its
// fields keep their keys only while they have the focus, and the picture's keys stay the
// program's.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();
const nativeScript = path.resolve(process.env.RUOTA_SCRIPT ||
                                  path.join(__dirname, '../../build/ruota-script'));

function script(args) {
  try {
    return execFileSync(nativeScript, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    return { status: e.status, stderr: e.stderr };
  }
}

async function fill(page, form, values) {
  for (const [name, value] of Object.entries(values)) {
    const input = page.locator(`#officina-${form} [name=${name}]`);
    if (typeof value === 'boolean') await input.setChecked(value);
    else await input.fill(value);
  }
}

// The program's door answers with ruota-script --json's object as it prints it, and the labels of
// its warnings.
function holds(door, printed) {
  return door.startsWith(`{"answer":${printed.trimEnd()},"warnings":`);
}

async function answer(page, form) {
  await page.click(`#officina-${form} button[type=submit]`);
  await d.settled(page);
  return page.evaluate((kind) => ruotaWorkshop.answers[kind], form);
}

describe('the workshop panel', () => {
  it('answers as ruota-script --json for the wheel just computed', async () => {
    const page = await d.openRuota(browser().context);
    await page.click('#officina summary');
    const wheels = [['412{Enter}20{Enter}', '40', false], ['413{Enter}30{Enter}', '97', true],
                    ['411.25{Enter}13{Enter}', '15', false]];
    let keys = '';
    for (const [wheel, mate, internal] of wheels) {
      const typed = (keys ? 'r' : '') + wheel;
      keys = wheel;
      await d.typeKeys(page, typed);
      await page.waitForFunction(() => ruotaWorkshop.answers.check !== null);
      // The usual span and pin, then asked ones; external and internal mates.
      await fill(page, 'check', { k: '', pins: '' });
      assert.ok(holds(await answer(page, 'check'), script(['--check', '--json', keys])), `check ${keys}`);
      await fill(page, 'check', { k: '2', pins: '3.5' });
      assert.ok(holds(await answer(page, 'check'),
                      script(['--check', '--span', '2', '--pins', '3.5', '--json', keys])), `check ${keys}`);
      await fill(page, 'mate', { teeth: mate, internal });
      const mateArgs = ['--mate', mate, ...(internal ? ['--internal'] : []), '--json', keys];
      assert.ok(holds(await answer(page, 'mate'), script(mateArgs)), `mate ${keys}`);
      // Its warnings in the words of ruota-script's text, which reads the same labels.
      const warned = (text) => text.split('\n').map((l) => l.trim()).filter((l) => l.startsWith('ATTENZIONE'));
      assert.deepEqual(warned(await page.textContent('#officina-mate .answer')),
                       warned(script(mateArgs.filter((a) => a !== '--json'))), `mate ${keys}`);
      // The figures are on the page as text.
      const shown = await page.textContent('#officina-check .answer');
      assert.ok(shown.includes(JSON.parse(script(['--check', '--span', '2', '--pins', '3.5', '--json', keys])).pins.over.toString()));
    }
    await fill(page, 'identify', { teeth: '40', outside: '16.74', odd: false, k: '4', wk: '4.323', wk1: '5.495' });
    assert.ok(holds(await answer(page, 'identify'),
                    script(['--identify', '40', '16.74', '--span', '4:4.323:5.495', '--json'])));
    await fill(page, 'identify', { teeth: '21', outside: '45.83', odd: true, k: '', wk: '', wk1: '' });
    assert.ok(holds(await answer(page, 'identify'), script(['--identify', '21', '45.83', '--odd', '--json'])));
    // A bad request is said on the panel, not thrown.
    await fill(page, 'identify', { teeth: '20', outside: 'abc', odd: false });
    assert.match(await answer(page, 'identify'),
                 /^\{"error":\{"code":"bad_arguments","message":"the outside diameter must be a number/);
    assert.match(await page.textContent('#officina-identify .answer'), /^Errore: the outside diameter/);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  // No calculation brought to the table, and a table of fractional teeth (from DE and M).
  const noWheels = [['4', 'no_wheel', /^Nessuna ruota calcolata: portare un calcolo fino alla tabella\.$/],
                    ['1365{Enter}3{Enter}', 'not_whole', /^Errore: the number of teeth is not a whole number/]];
  for (const [keys, code, shown] of noWheels) {
    it(`says when there is no whole wheel: ${code}`, async () => {
      const page = await d.openRuota(browser().context);
      await d.typeKeys(page, keys);
      await page.click('#officina summary');
      await page.waitForFunction(() => ruotaWorkshop.answers.check !== null);
      assert.match(await page.evaluate(() => ruotaWorkshop.answers.check), new RegExp(`^\\{"error":\\{"code":"${code}"`));
      assert.match(await page.textContent('#officina-check .answer'), shown);
      await page.close();
    });
  }

  it('asks the program nothing while it is closed, and answers when it opens', async () => {
    const page = await d.openRuota(browser().context);
    await d.typeKeys(page, '412{Enter}20{Enter}');
    assert.equal(await page.evaluate(() => ruotaWorkshop.answers.check), null);
    await page.click('#officina summary');
    await page.waitForFunction(() => ruotaWorkshop.answers.check !== null);
    assert.ok(holds(await page.evaluate(() => ruotaWorkshop.answers.check),
                    script(['--check', '--json', '412{Enter}20{Enter}'])));
    await page.click('#officina summary');  // closed again: a new wheel is not asked about
    await d.typeKeys(page, 'R413{Enter}30{Enter}');
    assert.ok(holds(await page.evaluate(() => ruotaWorkshop.answers.check),
                    script(['--check', '--json', '412{Enter}20{Enter}'])));
    await page.close();
  });

  it('drops a lone surrogate of a field, and keeps the separator after it', async () => {
    const page = await d.openRuota(browser().context);
    await page.click('#officina summary');
    await d.typeKeys(page, '412{Enter}20{Enter}');
    // A lone surrogate cannot cross to the browser as it is: it is made in the page.
    const cases = [['k', 0xD800, '3'], ['pins', 0xDC00, '3.5']];
    for (const [name, unit, value] of cases) {
      await page.evaluate(([field, u, v]) => {
        const input = document.querySelector(`#officina-check [name=${field}]`);
        input.value = v + String.fromCharCode(u);
      }, [name, unit, value]);
    }
    assert.ok(holds(await answer(page, 'check'),
                    script(['--check', '--span', '3', '--pins', '3.5', '--json', '412{Enter}20{Enter}'])));
    await page.close();
  });

  it('takes no key from the program unless one of its fields has the focus', async () => {
    const page = await d.openRuota(browser().context);
    await page.click('#officina summary');
    await d.typeKeys(page, '4');
    // Typed into a field: the field has them, the program none.
    await page.click('#officina-mate [name=teeth]');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('1q2');
    await d.settled(page);
    assert.equal(await page.inputValue('#officina-mate [name=teeth]'), '1q2');
    assert.equal(await d.canvasMatchesScript(page, '4'), null, 'the program took a key of the field');
    // A click on the picture gives the keys back to the program.
    await page.mouse.click(5, 5);
    await d.typeKeys(page, '13{Enter}20{Enter}');
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null);
    // Enter in a field asks its question and gives the keys back too.
    await page.click('#officina-mate [name=teeth]');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('50');
    await page.keyboard.press('Enter');
    await d.settled(page);
    assert.ok(holds(await page.evaluate(() => ruotaWorkshop.answers.mate),
                    script(['--mate', '50', '--json', '413{Enter}20{Enter}'])));
    await d.typeKeys(page, 'd');
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}d'), null);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
