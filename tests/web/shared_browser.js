'use strict';
// One chromium for all the tests of a file: launched before the first, closed after the last.
const { before, after } = require('node:test');
const d = require('./driver');

// Call at the top of a test file; the function it returns gives the browser inside the tests.
function sharedBrowser() {
  let browser;
  before(async () => {
    browser = await d.launch();
  });
  after(async () => {
    await browser.close();
  });
  return () => browser;
}

module.exports = { sharedBrowser };
