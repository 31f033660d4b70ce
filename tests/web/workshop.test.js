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
      // The figures are on the page as the text writes them.
      const shown = await page.textContent('#officina-check .answer');
      const over = script(['--check', '--span', '2', '--pins', '3.5', keys]).match(/rulli da 3\.500 mm +([\d.]+ mm)/)[1];
      assert.ok(shown.includes(`: ${over}`), `${over} | ${shown}`);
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

  // The tooth's fields, typed into either panel's box, are ruota-script's flags: the answers are
  // its JSON, the tooth's rows and sizes its text's (at the text's three decimals), and the
  // figures the same in English.
  const teeth = [
    ['412{Enter}20{Enter}', '#profilo', { rack: 'table', alpha: '14.5', shift: '0.3' },
     ['--rack', 'table', '--alpha', '14.5', '--shift', '0.3']],
    ['411.25{Enter}13{Enter}', '#officina', { rack: 'iso', alpha: '25', shift: ' -0.25 ' },
     ['--alpha', '25', '--shift', '-0.25']],
    ['413{Enter}30{Enter}', '#officina', { rack: 'table', alpha: '20', shift: '' }, ['--rack', 'table']],
  ];
  const collapsed = (text) => text.split('\n').map((l) => l.trim().replace(/ {2,}/g, ' ')).filter(Boolean);
  const figures = (text) => text.match(/-?\d+(?:\.\d+)?(?:e[-+]?\d+)?/g);
  for (const [keys, box, tooth, flags] of teeth) {
    it(`takes the rack, angle and shift of either panel as ruota-script's flags: ${flags.join(' ')}`, async () => {
      const context = await browser().newContext();  // its language is switched
      const page = await d.openRuota(context);
      await page.click('#officina summary');
      await page.click('#profilo summary');
      await d.typeKeys(page, keys);
      await page.selectOption(`${box} .tooth-fields [name=rack]`, tooth.rack);
      await page.selectOption(`${box} .tooth-fields [name=alpha]`, tooth.alpha);
      await page.fill(`${box} .tooth-fields [name=shift]`, tooth.shift);
      await d.settled(page);
      // Both boxes show the same tooth.
      for (const name of ['rack', 'alpha', 'shift']) {
        assert.deepEqual(await page.$$eval(`.tooth-fields [name=${name}]`, (es) => es.map((e) => e.value)),
                         [tooth[name], tooth[name]], name);
      }
      for (const [kind, args] of [['check', ['--check', '--span', '2']], ['mate', ['--mate', '40']]]) {
        if (kind === 'check') await fill(page, 'check', { k: '2' });
        const door = await answer(page, kind);
        const refused = script([...args, ...flags, keys]);
        if (refused.status) {  // as ruota-script refuses it, on the panel's one line
          const line = await page.textContent(`#officina-${kind} .answer`);
          assert.ok(line.startsWith('Errore: ') && refused.stderr.includes(line.slice(8)), `${line} | ${refused.stderr}`);
          continue;
        }
        assert.ok(holds(door, script([...args, ...flags, '--json', keys])), kind);
        const shown = collapsed(await page.textContent(`#officina-${kind} .answer`));
        const text = collapsed(script([...args, ...flags, keys]));
        // The tooth as the text names it, row for row.
        for (const label of ['Dentiera di riferimento', 'Angolo di pressione', 'Spostamento di profilo'])
        {
          const named = (l) => l.startsWith(`${label} `) && /^[-+\d]/.test(l.slice(label.length + 1));
          assert.deepEqual(shown.filter(named), text.filter(named), label);
        }
        // Each size the text gives in mm, given to the text's decimals.
        const sizes = text.filter((l) => / \d+\.\d{3} mm$/.test(l) && !l.startsWith('Quota su'));
        let matched = 0;
        for (const row of sizes) {
          const label = row.replace(/ [-\d.]+ mm$/, '');
          const line = shown.find((l) => l.startsWith(`${label} `) && / [-\d.e]+ mm$/.test(l));
          if (!line) continue;  // a figure the panel words otherwise
          const figure = Number(line.match(/ ([-\d.e]+) mm$/)[1]).toFixed(3);
          assert.equal(`${label} ${figure} mm`, row, kind);
          matched += 1;
        }
        assert.ok(matched >= (kind === 'check' ? 12 : 1), `${kind}: ${matched} sizes`);
      }
      const italian = await page.$$eval('#officina :is(#officina-check, #officina-mate) .answer', (es) => es.map((e) => e.textContent));
      await page.click('#language');
      await d.settled(page);
      const english = await page.$$eval('#officina :is(#officina-check, #officina-mate) .answer', (es) => es.map((e) => e.textContent));
      assert.match(english[0], /^Basic rack (ISO 53 profile A|the table's tooth)\nPressure angle (20\.0000|14\.5000|25\.0000)°\n/);
      assert.deepEqual(english.map(figures), italian.map(figures));
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  // The answers' figures, in either language, are those of ruota-script's text for the same
  // flags, in its order: mm to three decimals, angles and the pair's factors to four, the shifts
  // as given or worked out, readings and their limits; the text's rows naming the wheel (its
  // teeth and module) are the panel's heading.
  const textFigures = (text) => text.split('\n')
    .filter((l) => !/^ {2}(Numero dei denti|Passo diametrale|Modulo|Denti della ruota)/.test(l))
    .join('\n').match(/[-+]?\d+(?:\.\d+)?/g);
  const asText = [
    ['412{Enter}20{Enter}', { rack: 'iso', alpha: '20', shift: '0.3' },
     { check: { k: '3', w: '15.75', pins: '5', m: '50.3', upper: '-0.05', lower: '-0.12' },
       mate: { teeth: '40', internal: false, shift2: '0.2', centre: '', keeptips: false } },
     ['--shift', '0.3'], ['--span', '3:15.75', '--pins', '5:50.3', '--allowance=-0.05:-0.12'],
     ['--mate', '40', '--shift2', '0.2']],
    ['413{Enter}30{Enter}', { rack: 'table', alpha: '14.5', shift: '' },
     { check: { k: '', w: '', pins: '', m: '', upper: '', lower: '' },
       mate: { teeth: '12', internal: false, shift2: '', centre: '63.5', keeptips: true } },
     ['--rack', 'table', '--alpha', '14.5'], [], ['--mate', '12', '--centre', '63.5', '--keep-tips']],
    ['411.25{Enter}13{Enter}', { rack: 'iso', alpha: '25', shift: '' },
     { check: { k: '2', w: '', pins: '2', m: '', upper: '', lower: '' },
       mate: { teeth: '60', internal: true, shift2: '', centre: '', keeptips: false } },
     ['--alpha', '25'], ['--span', '2', '--pins', '2'], ['--mate', '60', '--internal']],
  ];
  for (const [keys, tooth, forms, toothFlags, checkFlags, mateFlags] of asText) {
    it(`shows ruota-script's text figures in both languages: ${[...toothFlags, ...mateFlags].join(' ')}`, async () => {
      const context = await browser().newContext();
      const page = await d.openRuota(context);
      await page.click('#officina summary');
      await d.typeKeys(page, keys);
      await page.selectOption('#officina .tooth-fields [name=rack]', tooth.rack);
      await page.selectOption('#officina .tooth-fields [name=alpha]', tooth.alpha);
      await page.fill('#officina .tooth-fields [name=shift]', tooth.shift);
      await fill(page, 'check', forms.check);
      await fill(page, 'mate', forms.mate);
      await answer(page, 'check');
      await answer(page, 'mate');
      const expected = [script(['--check', ...checkFlags, ...toothFlags, keys]),
                        script([...mateFlags, ...toothFlags, keys])].map(textFigures);
      const shown = async () => (await page.$$eval('#officina-check .answer, #officina-mate .answer',
                                                    (es) => es.map((e) => e.textContent))).map(textFigures);
      assert.deepEqual(await shown(), expected, 'Italian');
      await page.click('#language');
      await d.settled(page);
      assert.deepEqual(await shown(), expected, 'English');
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  // "Usa questa ruota": a candidate of the identification becomes the wheel of the check, the
  // mate and the outline, as ruota-script's --teeth, --module or --diametral-pitch, --rack,
  // --alpha and --shift (the shift as the table writes it); a DP wheel's lengths to four decimals
  // beside inches; the panels say which wheel they are of, a link keeps it, and a button goes
  // back to the table's.
  it('makes a candidate of the identification the wheel of the panels, and goes back to the table\'s', async () => {
    const page = await d.openRuota(browser().context);
    await page.click('#officina summary');
    await page.click('#profilo summary');
    const keys = '413{Enter}20{Enter}';
    await d.typeKeys(page, keys);
    assert.equal(await page.textContent('#officina-wheel'), 'I pannelli sono della ruota della tabella.');
    await fill(page, 'identify', { teeth: '24', outside: '52.8', k: '3', wk: '15.71', wk1: '21.61' });
    await answer(page, 'identify');
    const rows = await page.$$eval('#officina-identify .candidates tbody tr', (rs) => rs.map((r) => [...r.cells].map((c) => c.textContent)));
    assert.deepEqual(rows[0].slice(0, 8), ['1', 'modulo 2 (preferenziale)', 'ISO 53 profilo A', '20°', '+0.203 ± 0.015',
                                           '52.810 mm', 'testa -0.010 mm, passo di base -0.004 mm', '0.15']);
    assert.deepEqual(rows[2].slice(0, 8), ['3', 'DP 12 (modulo 2.1167)', 'dente della tabella', '25°', '-0.412 ± 0.011',
                                           '52.6550 mm (2.0730 in)', 'testa +0.1450 mm (+0.0057 in), passo di base -0.1267 mm (-0.0050 in)', '4.49']);
    const chosen = [
      [1, 'I pannelli sono della ruota scelta: 24 denti, modulo 2.', ['--teeth', '24', '--module', '2', '--shift', '0.203'],
       'Ruota di 24 denti, modulo 2 mm'],
      [3, 'I pannelli sono della ruota scelta: 24 denti, passo diametrale 12.',
       ['--teeth', '24', '--diametral-pitch', '12', '--rack', 'table', '--alpha', '25', '--shift', '-0.412'],
       'Ruota di 24 denti, modulo 2.11667 mm'],
    ];
    for (const [place, said, flags, title] of chosen) {
      await page.click(`#officina-identify .candidates tbody tr:nth-child(${place}) button`);
      await d.settled(page);
      assert.equal(await page.textContent('#officina-wheel'), said);
      assert.ok(holds(await page.evaluate(() => ruotaWorkshop.answers.check), script(['--check', ...flags, '--json'])), `${place}`);
      const shown = (await page.textContent('#officina-check .answer')).match(/[-+]?\d+(?:\.\d+)?/g);
      const text = script(['--check', ...flags]).split('\n')
        .filter((l) => !/^ {2}(Numero dei denti|Passo diametrale|Modulo)/.test(l)).join('\n').match(/[-+]?\d+(?:\.\d+)?/g);
      assert.deepEqual(shown, text, `${place}`);
      assert.ok(holds(await page.evaluate(() => ruotaWorkshop.answers.mate), script(['--mate', '40', ...flags, '--json'])));
      assert.match(await page.textContent('#profilo-stato'), new RegExp(`^${title.replace('.', '\\.')}: SVG `));
    }
    // A reload keeps the wheel chosen.
    await page.reload();
    await d.settled(page);
    await page.waitForFunction(() => ruotaWorkshop.answers.check !== null);
    assert.equal(await page.textContent('#officina-wheel'), chosen[1][1]);
    assert.ok(holds(await page.evaluate(() => ruotaWorkshop.answers.check), script(['--check', ...chosen[1][2], '--json'])));
    // Back to the table's wheel, with the tooth as the fields have it.
    await page.click('#officina-table-wheel');
    await d.settled(page);
    assert.equal(await page.textContent('#officina-wheel'), 'I pannelli sono della ruota della tabella.');
    assert.equal(await page.isVisible('#officina-table-wheel'), false);
    assert.ok(holds(await page.evaluate(() => ruotaWorkshop.answers.check),
                    script(['--check', '--rack', 'table', '--alpha', '25', '--shift', '-0.412', '--json', keys])));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('says ruota-script\'s refusal of a tooth on its one line', async () => {
    const page = await d.openRuota(browser().context);
    await page.click('#officina summary');
    await d.typeKeys(page, '412{Enter}20{Enter}');
    for (const shift of ['2.5', '-1.5', 'abc']) {
      await page.fill('#officina .tooth-fields [name=shift]', shift);
      await d.settled(page);
      const refused = script(['--check', '--shift', shift, '412{Enter}20{Enter}']);
      assert.equal(refused.status, 2);
      for (const kind of ['check', 'mate']) {
        const line = await page.textContent(`#officina-${kind} .answer`);
        assert.match(line, /^Errore: --shift needs [^\n]*$/);
        assert.ok(refused.stderr.includes(line.slice('Errore: '.length)), `${line} | ${refused.stderr}`);
      }
    }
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

  it('says so when the door fails, and the program goes on', async () => {
    // The door's module traps at its second question (the first is the check the panel asks for
    // the wheel just computed, the second its mate).
    const page = await d.openRuota(browser().context, {
      init: () => {
        let made = null;
        Object.defineProperty(window, 'ruotaDoor', {
          configurable: true,
          get: () => made,
          set: (factory) => {
            made = (options) => factory(options).then((door) => {
              // emscripten's own first call puts the export in its place: put ours back after it.
              const ask = door._ruota_door_ask;
              let asked = 0;
              const trapping = (...args) => {
                if (++asked === 2) throw new WebAssembly.RuntimeError('unreachable');
                const answer = ask(...args);
                door._ruota_door_ask = trapping;
                return answer;
              };
              door._ruota_door_ask = trapping;
              return door;
            });
          },
        });
      },
    });
    await page.click('#officina summary');
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await page.waitForFunction(() => ruotaWorkshop.answers.check !== null);
    await d.settled(page);
    assert.equal(await page.textContent('#notice'),
                 'I pannelli si sono fermati per un errore interno: ricaricare la pagina.');
    assert.equal(await page.evaluate(() => ruotaPage.ask(['--check'])), null);
    await d.typeKeys(page, 'd');
    assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}d'), null);
    assert.deepEqual(page.problems, []);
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
