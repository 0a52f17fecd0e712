// Kalundo's service worker: keeps the page's files so that the game plays
// offline after one visit. The build writes the version, named from the
// files' own content, and the list of files into it (web/service_worker.cmake),
// so a new build is a new worker: it fetches the new files into a cache of
// its own, takes over once the page that found it has loaded all its files
// (it asks with "take-over"), and deletes the caches of older builds; the
// next load of the page then gets the new files, all of them together. A
// page of an older build that is still open may yet ask for its own "Your
// words" panel (words-HASH.js, named by its content): the new worker keeps
// the older builds' panels, so that page gets the panel of its own build.
const Version = 'kalundo-@KALUNDO_VERSION@';
const Files = [@KALUNDO_FILES@];

// The page is kept under the site's own address ("./", which serves
// index.html), the address a visitor opens: the copy made just after a first
// visit is then a revalidation of the page just loaded, not a second download.
const keyOf = (file) => (file === 'index.html' ? './' : file);

self.addEventListener('install', (event) => {
  // Revalidated with the server, so that no file of an older build comes
  // out of the browser's HTTP cache.
  event.waitUntil(caches.open(Version).then((cache) => cache.addAll(Files.map((file) => new Request(keyOf(file), { cache: 'no-cache' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

const Panel = /^words-[0-9a-f]{16}\.js$/;

// The panels of the older builds' caches, moved into this build's.
async function keepPanels(older) {
  const cache = await caches.open(Version);
  for (const name of older) {
    const old = await caches.open(name);
    for (const request of await old.keys()) {
      const file = new URL(request.url).pathname.split('/').pop();
      if (Panel.test(file) && !(await cache.match(request))) await cache.put(request, await old.match(request));
    }
  }
}

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then(async (names) => {
      const older = names.filter((name) => name.startsWith('kalundo-') && name !== Version);
      await keepPanels(older);
      await Promise.all(older.map((name) => caches.delete(name)));
    })
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache (the page's address with or
// without index.html, whatever its query), and so do the older builds'
// panels; anything else goes to the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url), scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const file = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!Files.includes(file) && !Panel.test(file)) return;
  event.respondWith(caches.open(Version).then((cache) => cache.match(keyOf(file))).then((kept) => kept || fetch(event.request)));
});
