'use strict';
// The page's screenshots for the README: a desktop window in Italian and a phone held upright in
// English, each with a calculation's table on it. node tests/web/screenshots.js [WEB_BUILD_DIR]
const path = require('path');
const d = require('./driver');

const out = path.resolve(__dirname, '../../docs/screenshots');

(async () => {
  const browser = await d.launch();
  const desktop = await browser.newContext({ viewport: { width: 1366, height: 1040 } });
  const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                           isMobile: true, hasTouch: true, locale: 'en-GB' });
  const shot = async (page, name) => {
    await page.screenshot({ path: path.join(out, name) });
    console.log(`docs/screenshots/${name}`);
  };
  for (const [context, name] of [[desktop, 'web-desktop.png'], [phone, 'web-phone.png']]) {
    const page = await d.openRuota(context);
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await shot(page, name);
    if (context !== phone) continue;
    // Further down the same page: the controls and the workshop's answers.
    await page.tap('#officina summary');
    await page.waitForFunction(() => ruotaWorkshop.answers.mate !== null);
    await page.evaluate(() => document.getElementById('bar').scrollIntoView());
    await d.settled(page);
    await shot(page, 'web-phone-workshop.png');
  }
  await browser.close();
})();
