// Kalundo's service worker: keeps the page's files so that the game plays
// offline after one visit. The build writes the version, named from the
// files' own content, and the list of files into it (web/service_worker.cmake),
// so a new build is a new worker: it fetches the new files into a cache of
// its own, takes over once the page that found it has loaded all its files
// (it asks with "take-over"), and deletes the caches of older builds; the
// next load of the page then gets the new files, all of them together.
const Version = 'kalundo-@KALUNDO_VERSION@';
const Files = [@KALUNDO_FILES@];

self.addEventListener('install', (event) => {
  // Revalidated with the server, so that no file of an older build comes
  // out of the browser's HTTP cache.
  event.waitUntil(caches.open(Version).then((cache) => cache.addAll(Files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('kalundo-') && name !== Version).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache (the page's address with or
// without index.html, whatever its query); anything else goes to the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url), scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const file = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!Files.includes(file)) return;
  event.respondWith(caches.open(Version).then((cache) => cache.match(file)).then((kept) => kept || fetch(event.request)));
});
