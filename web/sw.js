// Keeps the game for offline play: every file of the page is cached at install and served
// from the cache first. A new build has a new cache name (the build writes it below); its
// worker takes over only once no tab runs the old build, so one page never mixes the files
// of two builds.
const CACHE = "ovenlark-@OVL_BUILD_ID@";
const FILES = [@OVL_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("ovenlark-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, {ignoreSearch: true}).then((hit) => hit || fetch(request))));
});
