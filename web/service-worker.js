'use strict';
// The site's service worker: keeps the page, its manifests and icons, so that once visited the page
// opens without the network, installed or not. Each build names its own cache (the build fills in
// a digest of the files), so a new build replaces the old files at the next visit.
const kCache = 'ruota-@SITE_VERSION@';
// The build fills in the manifests, one a language of the page.
const kFiles = ['index.html', @SITE_MANIFESTS@'ruota-192.png', 'ruota-512.png', 'ruota.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('ruota-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Kept files first, the network for anything else; the site's folder itself is its page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const folder = request.mode === 'navigate' && new URL(request.url).pathname.endsWith('/');
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(folder ? 'index.html' : request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
