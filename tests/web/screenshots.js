'use strict';
// The page's screenshots for the README: a desktop window and a phone held upright, each with a
// calculation's table on it. node tests/web/screenshots.js [WEB_BUILD_DIR]
const path = require('path');
const d = require('./driver');

const out = path.resolve(__dirname, '../../docs/screenshots');

(async () => {
  const browser = await d.launch();
  const desktop = await browser.newContext({ viewport: { width: 1366, height: 1040 } });
  const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                           isMobile: true, hasTouch: true });
  for (const [context, name] of [[desktop, 'web-desktop.png'], [phone, 'web-phone.png']]) {
    const page = await d.openRuota(context);
    await d.typeKeys(page, '413{Enter}20{Enter}');
    await page.screenshot({ path: path.join(out, name) });
    console.log(`docs/screenshots/${name}`);
  }
  await browser.close();
})();
