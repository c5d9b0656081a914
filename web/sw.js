// Keeps the game's site in the browser, so the installed game starts and
// plays with the network off. The build writes its version and its files in
// here (tools/web/finish_site.py), so each build's worker keeps its files in
// a cache of its own, and a page is only ever served one build's files.
'use strict';
const VERSION = '@VERSION@';
const FILES = /* files */ [];
const SIZES = /* sizes */ [];
const CACHE = 'party-' + VERSION;

// Fetches every file once, into this build's cache, telling the pages how
// far it has got: on a first visit the game's download is this one.
async function keepEveryFile() {
  const cache = await caches.open(CACHE);
  const total = SIZES.reduce((a, b) => a + b, 0);
  let done = 0;
  let told = -1;
  const tell = async () => {
    const percent = Math.floor((100 * done) / Math.max(1, total));
    if (percent === told) return;
    told = percent;
    for (const page of await self.clients.matchAll({ includeUncontrolled: true, type: 'window' }))
      page.postMessage({ party: 'download', done: done, total: total });
  };
  for (const file of FILES) {
    // Revalidated, never taken stale from the browser's cache: a file the
    // page itself has just fetched costs a "not modified", not its bytes.
    const response = await fetch(file, { cache: 'no-cache' });
    if (!response.ok) throw new Error(file + ': ' + response.status);
    const parts = [];
    const reader = response.body.getReader();
    for (;;) {
      const { done: finished, value } = await reader.read();
      if (finished) break;
      parts.push(value);
      done += value.length;
      await tell();
    }
    // Kept as the decoded bytes with their type alone: the encoding the
    // server sent them in is the network's business, not the cache's.
    const type = response.headers.get('Content-Type') || 'application/octet-stream';
    await cache.put(file, new Response(new Blob(parts, { type: type }), { headers: { 'Content-Type': type } }));
  }
}

self.addEventListener('install', (event) => {
  // The first worker takes charge at once (the page waits for it); a newer
  // build's waits until a page starts with no game running (see page.js).
  event.waitUntil(keepEveryFile().then(() => (self.registration.active ? undefined : self.skipWaiting())));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
  // Which build this is and what it keeps (the browser test asks).
  if (event.data === 'what do you keep' && event.ports[0]) event.ports[0].postMessage({ cache: CACHE, files: FILES });
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) if (name.startsWith('party-') && name !== CACHE) await caches.delete(name);
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const kept =
        (await cache.match(request, { ignoreSearch: true })) ||
        (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
      return kept || fetch(request);
    })(),
  );
});
