'use strict';
// The page in Italian and in English: the browser's language on a first visit (English for one
// the page has not), the language control, the choice kept in local storage over a reload;
// <html lang>, the title, the controls, the panels and the notices in the page's language,
// while the program's screens and the panels' figures stay the same in both.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const { execFileSync } = require('child_process');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();
const nativeScript = process.env.RUOTA_SCRIPT || `${__dirname}/../../build/ruota-script`;

// The page's words that show it is in each language, by what holds them.
const words = {
  it: { title: 'ruota - calcolo ruote dentate', copy: 'Copia', save: 'Salva PNG', 'text-toggle': 'Testo',
        'pad-toggle': 'Tastierino', language: 'English', 'officina-title': 'Officina: identifica, controlla, accoppia',
        'profilo-titolo': 'Profilo', 'profilo-stato': 'Nessun profilo: nessuna ruota calcolata.',
        padEnter: 'Invio', keysKey: 'Invio', boreNone: 'nessuno' },
  en: { title: 'ruota - spur gear calculator', copy: 'Copy', save: 'Save PNG', 'text-toggle': 'Text',
        'pad-toggle': 'Key pad', language: 'Italiano', 'officina-title': 'Workshop: identify, check, mate',
        'profilo-titolo': 'Outline', 'profilo-stato': 'No outline: no wheel computed.',
        padEnter: 'Enter', keysKey: 'Enter', boreNone: 'none' },
};

// What the page shows of its words, by the same names.
const shownWords = (page) => page.evaluate(() => {
  const text = (id) => document.getElementById(id).textContent.trim();
  const shown = { lang: document.documentElement.lang, title: document.title };
  for (const id of ['copy', 'save', 'text-toggle', 'pad-toggle', 'language', 'officina-title', 'profilo-titolo',
                    'profilo-stato'])
    shown[id] = text(id);
  shown.padEnter = document.querySelector('#pad [data-key=Enter]').textContent;
  shown.keysKey = [...document.querySelectorAll('#keys-line kbd')][3].textContent;
  shown.boreNone = document.getElementById('profilo-foro').placeholder;
  return shown;
});

async function openIn(locale, options = {}) {
  const context = await browser().newContext({ locale });
  const page = await d.openRuota(context, options);
  page.closeAll = () => context.close();
  return page;
}

async function switchLanguage(page) {
  await page.click('#language');
  await d.settled(page);
}

// The figures of a panel's answer, in their order.
const figures = (text) => text.match(/-?\d+(?:\.\d+)?(?:e[-+]?\d+)?/g);

describe('the page in two languages', () => {
  const browsers = [['an Italian browser', 'it-IT', 'it'], ['an English one', 'en-US', 'en'],
                    ['a British one', 'en-GB', 'en'], ['a German one, which the page has not', 'de-DE', 'en']];
  for (const [what, locale, language] of browsers) {
    it(`takes the language of ${what}, and the program's screens stay the same`, async () => {
      const page = await openIn(locale);
      assert.deepEqual(await shownWords(page), { lang: language, ...words[language] });
      const keys = '413{Enter}20{Enter}';
      await d.typeKeys(page, keys);
      assert.equal(await d.canvasMatchesScript(page, keys), null);
      await page.click('#copy');
      await page.waitForFunction(() => ruotaPage.stats.copied !== null);
      assert.equal(await page.evaluate(() => ruotaPage.stats.copied), d.scriptText(keys));
      assert.match(await page.textContent('#screen-text'), /CARATTERISTICHE DELLA RUOTA DENTATA/);
      assert.deepEqual(page.problems, []);
      await page.closeAll();
    });
  }

  it('switches with one control, keeps the choice over a reload, and leaves the program where it was', async () => {
    const page = await openIn('it-IT');
    const keys = '413{Enter}20{Enter}D';
    await d.typeKeys(page, keys);
    const text = await page.textContent('#screen-text');
    await switchLanguage(page);
    assert.deepEqual(await shownWords(page), { lang: 'en', ...words.en });
    assert.equal(await page.getAttribute('#language', 'lang'), 'it');
    assert.equal(await page.evaluate(() => localStorage.getItem('ruota-language')), 'en');
    assert.equal(await d.canvasMatchesScript(page, keys), null, 'the switch reached the program');
    assert.equal(await page.evaluate(() => ruotaPage.stats.rings), 0);
    assert.equal(await page.textContent('#screen-text'), text);
    await page.reload();
    await d.settled(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await d.canvasMatchesScript(page, keys), null);
    await switchLanguage(page);
    assert.deepEqual(await shownWords(page), { lang: 'it', ...words.it });
    await page.reload();
    await d.settled(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'it');
    await page.closeAll();
  });

  it('gives the panels the same figures in both, with the warnings in the page\'s language', async () => {
    const page = await openIn('en-GB');
    await d.typeKeys(page, '411.25{Enter}13{Enter}');
    await page.click('#officina summary');
    await page.fill('#officina-mate [name=teeth]', '12');
    await page.click('#officina-mate button[type=submit]');
    await page.fill('#officina-identify [name=teeth]', '40');
    await page.fill('#officina-identify [name=outside]', '16.74');
    await page.click('#officina-identify button[type=submit]');
    await d.settled(page);
    const answers = () => page.evaluate(() => Object.fromEntries(['identify', 'check', 'mate']
      .map((kind) => [kind, document.querySelector(`#officina-${kind} .answer`).textContent])));
    const firstCandidate = () => page.$eval('#officina-identify .candidates tbody tr',
                                            (r) => [...r.cells].map((c) => c.textContent).join(' '));
    const english = await answers();
    const asked = await page.evaluate(() => ({ ...ruotaWorkshop.answers }));
    assert.match(english.mate, /\nTransmission ratio /);
    assert.match(english.mate, new RegExp('\nWARNING: the wheel is undercut\nWARNING: the mate is undercut' +
      '\nWARNING: interference: a tip meets the other wheel below where its involute starts$'));
    assert.match(english.mate, /both wheels of cast iron \(5 m\/s\): wheel /);
    assert.match(english.check, /\nBase diameter /);
    assert.match(english.identify, /^Outside diameter 16\.740 mm; nearest first:\n/);
    assert.match(await firstCandidate(), /^1 module 0\.4 \(fine\) (ISO 53 profile A|the table's tooth) 20° {2}\d+\.\d{3} mm tip [-+]\d+\.\d{3} mm \d+\.\d{2} Use this wheel$/);
    await switchLanguage(page);
    const italian = await answers();
    assert.match(italian.mate, /\nATTENZIONE: la ruota è sottotagliata\n/);
    assert.match(italian.identify, /^Diametro esterno 16\.740 mm; dal più vicino:\n/);
    assert.match(await firstCandidate(), /^1 modulo 0\.4 \(fine\) (ISO 53 profilo A|dente della tabella) 20° {2}\d+\.\d{3} mm testa [-+]\d+\.\d{3} mm \d+\.\d{2} Usa questa ruota$/);
    for (const kind of ['identify', 'check', 'mate'])
      assert.deepEqual(figures(english[kind]), figures(italian[kind]), `${kind}: other figures`);
    // Written again from the answers it had: the program was not asked again.
    assert.deepEqual(await page.evaluate(() => ({ ...ruotaWorkshop.answers })), asked);
    // The Italian text is ruota-script's own, warnings and all.
    const printed = execFileSync(nativeScript, ['--mate', '12', '--', '411.25{Enter}13{Enter}'], { encoding: 'utf8' });
    for (const line of printed.split('\n').filter((l) => l.includes('ATTENZIONE')))
      assert.ok(italian.mate.includes(line.trim()), line);
    await page.closeAll();
  });

  it('names the outline and its files in the page\'s language, the files byte for byte ruota-script\'s', async () => {
    const page = await openIn('en-US');
    const keys = '410.5{Enter}200{Enter}';
    await d.typeKeys(page, keys);
    await page.click('#profilo summary');
    await page.waitForSelector('#profilo-anteprima', { state: 'visible' });
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#profilo-svg')]);
    const bytes = fs.readFileSync(await download.path());
    assert.equal(download.suggestedFilename(), 'ruota-200-teeth.svg');
    assert.ok(bytes.equals(execFileSync(nativeScript, ['--svg', '-', '--', keys])));
    const kib = `${(bytes.length / 1024).toFixed(1)} KiB`;
    assert.match(await page.textContent('#profilo-stato'), new RegExp(`^Wheel of 200 teeth, module 0\\.5 mm: SVG ${kib}, DXF `));
    assert.equal(await page.getAttribute('#profilo-anteprima', 'alt'), 'Outline: Wheel of 200 teeth, module 0.5 mm');
    await page.fill('#profilo-foro', 'abc');
    await d.settled(page);
    assert.equal(await page.textContent('#profilo-stato'), 'No outline: the bore is not a number of mm (with a point: 10.5).');
    await switchLanguage(page);
    assert.equal(await page.textContent('#profilo-stato'), 'Nessun profilo: il foro non è un numero di mm (con il punto: 10.5).');
    await page.closeAll();
  });

  it('says its notices and a beep in the page\'s language', async () => {
    const page = await openIn('en-US', { url: `${d.pageUrl}#k=${encodeURIComponent('41{Foo}')}` });
    assert.equal(await page.textContent('#notice'), 'Invalid link (unknown key token: {Foo}): starting from the menu.');
    await page.evaluate(() => {
      window.heard = [];
      const region = document.getElementById('announce');
      new MutationObserver(() => window.heard.push(region.textContent.trim()))
        .observe(region, { childList: true, characterData: true, subtree: true });
    });
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await d.typeKeys(page, 'X');  // the table takes no X
    await page.waitForFunction(() => window.heard.includes('Beep'));
    await page.click('#copy');
    await page.waitForFunction(() => document.getElementById('notice').textContent === 'Screen copied to the clipboard');
    await page.closeAll();
  });
});
