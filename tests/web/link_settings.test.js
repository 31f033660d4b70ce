'use strict';
// A link is the whole view: the address carries the panels' settings beside the keys (the
// workshop's fields and boxes, the outline's, which panel is open), so a reload or the link
// opened afresh shows the panels as they were, answers and all; settings that are not valid
// are left out with a notice, and the keys are typed all the same.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();

// Every setting the panels have, and a value other than the page's own (the odd box as the
// page has it: 40 teeth are even).
const settings = [
  ['#officina-identify [name=teeth]', '40'], ['#officina-identify [name=outside]', '16.74'],
  ['#officina-identify [name=odd]', false], ['#officina-identify [name=k]', '4'],
  ['#officina-identify [name=wk]', '4.323'], ['#officina-identify [name=wk1]', '5.495'],
  ['#officina-identify [name=pin]', '0.7'], ['#officina-identify [name=over]', '17'],
  ['#officina-identify [name=resolution]', '0.03'],
  ['#officina-check [name=k]', '2'], ['#officina-check [name=w]', '14.6'],
  ['#officina-check [name=pins]', '3.5'], ['#officina-check [name=m]', '90.35'],
  ['#officina-check [name=upper]', '-0.05'], ['#officina-check [name=lower]', '-0.12'],
  ['#officina-mate [name=teeth]', '97'], ['#officina-mate [name=internal]', true],
  ['#officina-mate [name=shift2]', ''], ['#officina-mate [name=centre]', '101'],
  ['#officina-mate [name=keeptips]', true],
  ['#profilo-gioco', '0.1'], ['#profilo-foro', '10, a bore'], ['#profilo-tolleranza', '0.01'],
  ['#profilo-carta', 'letter'], ['#profilo-coppia', true],
];
// Each setting as the page has it, and a setting changed as a user changes it.
const own = (selector, value) => (typeof value === 'boolean' ? false
  : { '#officina-mate [name=teeth]': '40', '#profilo-carta': 'a4' }[selector] || '');
async function setTo(page, selector, value) {
  if (typeof value === 'boolean') await page.setChecked(selector, value);
  else if (await page.$eval(selector, (e) => e instanceof HTMLSelectElement)) await page.selectOption(selector, value);
  else await page.fill(selector, value);
}

// What the user sees of the panels: each setting, each panel open or not, the answers.
const view = (page) => page.evaluate((selectors) => ({
  settings: selectors.map((s) => {
    const e = document.querySelector(s);
    return e.type === 'checkbox' ? e.checked : e.value;
  }),
  open: [...document.querySelectorAll('#panels details')].map((e) => e.open),
  answers: [...document.querySelectorAll('#officina .answer, #profilo-stato')].map((e) => e.textContent),
  // The identification's table: each candidate's pitch, and which wheel the panels are of.
  candidates: [...document.querySelectorAll('#officina-identify .candidates tbody tr')].map((r) => r.cells[1].textContent),
  wheel: document.getElementById('officina-wheel').textContent,
}), settings.map(([selector]) => selector));

const hash = (page) => page.evaluate(() => location.hash);

async function openAt(url) {
  const context = await browser().newContext();
  const page = await d.openRuota(context, { url });
  page.closeAll = () => context.close();
  return page;
}

describe('a link with the panels', () => {
  it('shows the panels as they were after a reload, and where the link is opened afresh', async () => {
    const keys = '413{Enter}30{Enter}';
    const page = await openAt(d.pageUrl);
    await d.typeKeys(page, keys);
    await page.click('#officina summary');
    await page.click('#profilo summary');
    for (const [selector, value] of settings) await setTo(page, selector, value);
    for (const form of ['identify', 'check', 'mate']) await page.click(`#officina-${form} button[type=submit]`);
    await page.mouse.click(5, 5);  // the keys back to the program
    await d.settled(page);
    await page.waitForFunction(() => location.hash.includes('outline.tolerance'));
    const seen = await view(page);
    assert.match(seen.answers[0], /^Diametro esterno 16\.740 mm; dal più vicino:/);
    assert.ok(seen.candidates.includes('modulo 0.4 (fine)'), seen.candidates.join(' | '));
    assert.match(seen.answers[1], /\n {2}letta: spostamento [-+]\d+\.\d{3}, spessore [-+]\d+\.\d{3} mm\n {2}limiti /);
    assert.match(seen.answers[2], /\nInterasse 101\.000 mm\n/);
    assert.match(seen.answers[2], /\nRapporto di trasmissione /);
    assert.match(seen.answers[3], /^Nessun profilo: il foro non è un numero/);
    const link = await page.evaluate(() => location.href);
    assert.ok(link.startsWith(`${d.pageUrl}#k=413{Enter}30{Enter}&p=`), link);

    await page.reload();
    await d.settled(page);
    assert.deepEqual(await view(page), seen);
    assert.equal(await d.canvasMatchesScript(page, keys), null);

    const again = await openAt(link);
    assert.deepEqual(await view(again), seen);
    assert.equal(await d.canvasMatchesScript(again, keys), null);
    assert.deepEqual([...page.problems, ...again.problems], []);
    await again.closeAll();

    // The settings follow the keys typed after, and go once they are the page's own again.
    await d.typeKeys(page, 'D');
    for (const [selector, value] of settings) await setTo(page, selector, own(selector, value));
    await page.click('#officina summary');
    await page.click('#profilo summary');
    await page.waitForFunction(() => !location.hash.includes('&p='));
    assert.equal(await hash(page), `#k=413{Enter}30{Enter}D`);
    await page.closeAll();
  });

  it('keeps the tooth of either panel\'s fields after a reload, and where the link is opened afresh', async () => {
    const page = await openAt(d.pageUrl);
    await d.typeKeys(page, '412{Enter}20{Enter}');
    await page.click('#officina summary');
    await page.click('#profilo summary');
    await page.selectOption('#profilo .tooth-fields [name=rack]', 'table');
    await page.selectOption('#officina .tooth-fields [name=alpha]', '14.5');
    await page.fill('#profilo .tooth-fields [name=shift]', '0.3');
    await page.click('#officina-check button[type=submit]');
    await page.mouse.click(5, 5);
    await d.settled(page);
    await page.waitForFunction(() => location.hash.includes('tooth.shift'));
    assert.equal(await hash(page),
                 '#k=412{Enter}20{Enter}&p=workshop.open:1,outline.open:1,tooth.rack:table,tooth.alpha:14.5,tooth.shift:0.3');
    const tooth = (p) => p.evaluate(() => ({
      fields: [...document.querySelectorAll('.tooth-fields :is(select, input)')].map((e) => e.value),
      answers: [...document.querySelectorAll('#officina-check .answer, #profilo-stato, #profilo-dente')].map((e) => e.textContent),
    }));
    const seen = await tooth(page);
    assert.deepEqual(seen.fields, ['table', '14.5', '0.3', 'table', '14.5', '0.3']);
    assert.match(seen.answers[0], /^Dentiera di riferimento dente della tabella\nAngolo di pressione 14\.5000°\nSpostamento di profilo \+0\.3\n/);
    assert.equal(seen.answers[2], 'Dente: dente della tabella, 14.5°, spostamento +0.3.');
    const link = await page.evaluate(() => location.href);
    await page.reload();
    await d.settled(page);
    assert.deepEqual(await tooth(page), seen);
    const again = await openAt(link);
    assert.deepEqual(await tooth(again), seen);
    assert.deepEqual([...page.problems, ...again.problems], []);
    await again.closeAll();
    await page.closeAll();
  });

  it('opens the menu with the panels of a link that has no keys', async () => {
    const page = await openAt(`${d.pageUrl}#p=workshop.open:1,mate.teeth:50,check.pins:%202%2C5`);
    assert.equal(await d.canvasMatchesScript(page, ''), null);
    const seen = await view(page);
    assert.deepEqual(seen.open, [true, false]);
    const at = (selector) => settings.findIndex(([s]) => s === selector);
    assert.equal(seen.settings[at('#officina-mate [name=teeth]')], '50');
    assert.equal(seen.settings[at('#officina-check [name=pins]')], ' 2,5');
    // Written again in the panels' order.
    assert.equal(await hash(page), '#p=check.pins:%202%2C5,mate.teeth:50,workshop.open:1');
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await page.waitForFunction(() => location.hash.startsWith('#k='));
    assert.equal(await hash(page), '#k=413{Enter}20{Enter}&p=check.pins:%202%2C5,mate.teeth:50,workshop.open:1');
    await page.closeAll();
  });

  const bad = [
    ['a setting the page has not', 'k=41&p=colour:red', /^colour sconosciuta$/],
    ['one given twice', 'k=41&p=check.k:2,check.k:3', /^check\.k ripetuta$/],
    ['a value that cannot be decoded', 'k=41&p=check.k:%E0%A4%A', /^check\.k non decifrabile$/],
    ['a name without a value', 'k=41&p=check.k', /^check\.k non decifrabile$/],
    ['a box neither ticked nor not', 'k=41&p=mate.internal:yes', /^mate\.internal non è 0 né 1$/],
    ['a panel neither open nor closed', 'p=outline.open:2', /^outline\.open non è 0 né 1$/],
    ['a paper the list has not', 'p=outline.paper:a5', /^outline\.paper non è tra a4, letter$/],
    ['a pressure angle the list does not offer', 'k=41&p=tooth.alpha:15', /^tooth\.alpha non è tra 20, 14\.5, 25$/],
  ];
  for (const [what, fragment, reason] of bad) {
    it(`leaves out the settings with a notice for ${what}, and types the keys`, async () => {
      const page = await openAt(`${d.pageUrl}#${fragment}`);
      const keys = fragment.startsWith('k=') ? '41' : '';
      assert.equal(await d.canvasMatchesScript(page, keys), null);
      const notice = /^Impostazioni del collegamento non valide \((.*)\): ignorate\.$/.exec(await page.textContent('#notice'));
      assert.ok(notice, await page.textContent('#notice'));
      assert.match(notice[1], reason);
      assert.ok(await page.isVisible('#notice'));
      const seen = await view(page);
      assert.deepEqual(seen.open, [false, false]);
      assert.deepEqual(seen.settings, settings.map(([selector, value]) => own(selector, value)));
      assert.deepEqual(page.problems, []);
      await page.closeAll();
    });
  }

  it('says both when the keys and the settings are refused, in the address\'s order', async () => {
    const page = await openAt(`${d.pageUrl}#k=${encodeURIComponent('4{Foo}')}&p=colour:red`);
    assert.equal(await d.canvasMatchesScript(page, ''), null);
    assert.deepEqual((await page.textContent('#notice')).split('\n'), [
      'Collegamento non valido (unknown key token: {Foo}): si parte dal menu.',
      'Impostazioni del collegamento non valide (colour sconosciuta): ignorate.',
    ]);
    await page.closeAll();
  });
});
