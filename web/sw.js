// Keeps the game's files so it starts offline, and fast on a second visit.
// The cache is named after the build (scripts/web fills it in): a new build
// installs beside the old one and removes it once it takes over.
const CACHE = "freecell-@BUILD@";
const FILES = ["./", "index.html", "freecell.js", "freecell.wasm", "freecell.data", "manifest.webmanifest",
               "icons/icon-192.png", "icons/icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("freecell-") && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache; everything else (the online
// services) from the network as usual.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)));
});
