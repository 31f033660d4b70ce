'use strict';
// build-web/site/ served by a static web server: the same page, a manifest that makes it
// installable with the program's icons, and a service worker that opens it with the server gone.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const path = require('path');
const d = require('./driver');
const { sharedBrowser } = require('./shared_browser');

const browser = sharedBrowser();
const site = path.join(path.dirname(d.pageFile), 'site');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png',
                '.svg': 'image/svg+xml' };

// A static server of the site on a free port, as any host would serve it (the folder is its
// index.html); stop() ends it and every connection it holds.
async function serveSite() {
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/\/$/, '/index.html');
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    response.end(fs.readFileSync(file));
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise((resolve) => {
      server.close(resolve);
      for (const socket of sockets) socket.destroy();
    }),
  };
}

// Width and height from a PNG's header.
function pngSize(buffer) {
  return [buffer.readUInt32BE(16), buffer.readUInt32BE(20)];
}

describe('the site', () => {
  it('holds the page of ruota.html, with its manifest and service worker linked', () => {
    const page = fs.readFileSync(d.pageFile, 'utf8');
    const index = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
    const head = fs.readFileSync(path.join(__dirname, '../../web/site_head.html'), 'utf8');
    assert.ok(index.includes(head), 'index.html has not the site head');
    assert.equal(index.replace(head, ''), page, 'index.html is not ruota.html with the site head');
    assert.doesNotMatch(page, /manifest|serviceWorker/, 'ruota.html asks for files beside it');
  });

  it("names the site in the page's language, and again when it changes", async () => {
    const server = await serveSite();
    const context = await browser().newContext({ locale: 'en-GB' });
    try {
      const page = await d.openRuota(context, { url: server.url });
      const session = await context.newCDPSession(page);
      const read = async () => {
        const got = await session.send('Page.getAppManifest');
        assert.deepEqual(got.errors, [], 'the manifest has errors');
        const { name, lang } = JSON.parse(got.data);
        return { name, lang };
      };
      assert.deepEqual(await read(), { name: 'ruota - spur gear calculator', lang: 'en' });
      await page.click('#language');
      await d.settled(page);
      assert.deepEqual(await read(), { name: 'ruota - calcolo ruote dentate', lang: 'it' });
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
      await server.stop();
    }
  });

  it('is installable, and opens without the server once visited', async () => {
    const server = await serveSite();
    const context = await browser().newContext();
    try {
      const page = await d.openRuota(context, { url: server.url });
      const session = await context.newCDPSession(page);

      // The manifest, as the browser read it, and its icons as served.
      const read = await session.send('Page.getAppManifest');
      assert.deepEqual(read.errors, [], 'the manifest has errors');
      const manifest = JSON.parse(read.data);
      assert.equal(manifest.name, 'ruota - calcolo ruote dentate');
      assert.equal(manifest.display, 'standalone');
      const icons = Object.fromEntries(manifest.icons.map((icon) => [icon.sizes, icon]));
      for (const size of [192, 512]) {
        const icon = icons[`${size}x${size}`];
        assert.ok(icon, `no ${size} px icon`);
        const served = await page.request.get(new URL(icon.src, server.url).href);
        assert.equal(served.headers()['content-type'], 'image/png');
        assert.deepEqual(pngSize(await served.body()), [size, size], `${icon.src} is not ${size} px`);
      }
      assert.equal(icons.any.type, 'image/svg+xml');
      assert.match(await (await page.request.get(new URL(icons.any.src, server.url).href)).text(), /<svg/);

      // The service worker, active and in control of the page.
      const worker = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
        // ready may come while the worker is still activating.
        const active = registration.active;
        while (active.state === 'activating')
          await new Promise((resolve) => active.addEventListener('statechange', resolve, { once: true }));
        return { state: active.state, scope: registration.scope };
      });
      assert.deepEqual(worker, { state: 'activated', scope: server.url });
      // The browser's own check, bar that a test profile is private (no app is installed there).
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors.map((e) => e.errorId)
        .filter((id) => id !== 'in-incognito'), [], 'the browser would not install it');

      // The server gone: a reload, and a new tab on the address, still show the page.
      await server.stop();
      await page.reload();
      await d.settled(page);
      await d.typeKeys(page, '413{Enter}20{Enter}');
      assert.equal(await d.canvasMatchesScript(page, '413{Enter}20{Enter}'), null);
      const again = await d.openRuota(context, { url: `${server.url}index.html` });
      assert.equal(await d.canvasMatchesScript(again, ''), null);
      assert.deepEqual([...page.problems, ...again.problems], []);
    } finally {
      await context.close();
      await server.stop();
    }
  });
});
