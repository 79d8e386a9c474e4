// Keeps every file of the site, so that the guide opens again with no network. What the guide opens with
// is kept when the worker is installed (the page has kept most of it already); the pictures follow in the
// background in the order the page asks, the page on screen and its neighbours first, and the page is told
// how far the storing has come.
'use strict';
const cacheName = 'guide-@VERSION@';
const shell = @SHELL@;

async function keep(cache, url) {
  if (await cache.match(url)) return;
  const response = await fetch(url);
  if (!response.ok) throw new Error(url + ': ' + response.status);
  await cache.put(url, response);
}

self.addEventListener('install', event => {
  event.waitUntil(caches.open(cacheName)
    .then(cache => Promise.all(shell.map(url => keep(cache, url))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('guide-') && k !== cacheName).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(cacheName).then(async cache => {
    const kept = await cache.match(request, {ignoreSearch: true});
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok) cache.put(request, response.clone());
    return response;
  }));
});

// The files still to store, in order, each with its size; what is stored so far, in bytes.
let queue = [], total = 0, stored = 0, storing = null;
const inFlight = 3;

async function tell() {
  const done = queue.length === 0 && storing === null;
  for (const client of await self.clients.matchAll({includeUncontrolled: true}))
    client.postMessage({stored, total, done});
}

async function storeAll() {
  const cache = await caches.open(cacheName);
  let lastTold = 0;
  const next = async () => {
    while (queue.length) {
      const {url, bytes} = queue.shift();
      try {
        await keep(cache, url);
        stored += bytes;
      } catch {
        // The network went away: what is left waits for the page to ask again.
        queue.unshift({url, bytes});
        throw new Error('offline');
      }
      if (Date.now() - lastTold > 250) {
        lastTold = Date.now();
        tell();
      }
    }
  };
  try {
    await Promise.all(Array.from({length: inFlight}, next));
  } finally {
    storing = null;
    await tell();
  }
}

self.addEventListener('message', event => {
  const message = event.data || {};
  if (message.store) {
    // Asked again (another tab, or a page after the worker slept): only what is not in the queue yet.
    if (total === 0) {
      total = message.store.reduce((sum, file) => sum + file.bytes, 0);
      queue = message.store.slice();
    }
  }
  if (message.hurry && queue.length) {
    const first = new Set(message.hurry);
    queue = [...queue.filter(file => first.has(file.url)), ...queue.filter(file => !first.has(file.url))];
  }
  if (queue.length && !storing) storing = storeAll();
  event.waitUntil(storing || tell());
});
