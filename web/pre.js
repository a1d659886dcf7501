// Runs inside the game's module before it starts: the store's folder mirrored in IndexedDB,
// the queries the page's tests use, and the page's options from the address.
/* global Module, FS, IDBFS, UTF8ToString, addRunDependency, removeRunDependency */

Module.ovlStoragePersistent = false;

// The game starts only once the store's folder holds what IndexedDB kept.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const folder = "/store";
  FS.mkdir(folder);
  let mounted = false;
  try {
    FS.mount(IDBFS, {}, folder);
    mounted = true;
  } catch (e) {
    Module.ovlStorageMissing(String(e));
  }
  if (!mounted) return;
  addRunDependency("ovl-store");
  FS.syncfs(true, function (err) {
    if (err) {
      // A private window without IndexedDB: play on in memory.
      Module.ovlStorageMissing(String(err && err.message ? err.message : err));
    } else {
      Module.ovlStoragePersistent = true;
    }
    removeRunDependency("ovl-store");
  });
});

// One write at a time; a write asked for meanwhile runs right after it, so the last state
// always lands.
(function () {
  let running = false;
  let again = false;
  function write() {
    if (!Module.ovlStoragePersistent) return;
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn("ovenlark: saving progress to the browser's storage failed: " + err);
      if (again) {
        again = false;
        write();
      }
    });
  }
  Module.ovlPersist = write;
  // A phone's browser may end a hidden page without warning.
  addEventListener("pagehide", write);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") write();
  });
})();

if (!Module.ovlStorageMissing) {
  Module.ovlStorageMissing = function (why) {
    console.warn("ovenlark: this browser keeps no storage for the page (" + why + "): progress lasts until it closes");
  };
}
if (!Module.ovlFirstFrame) Module.ovlFirstFrame = function () {};

// The page's address query becomes options: ?start=menu&seed=3 is --start menu --seed 3
// (a flag without a value, ?tap-to-move, stands alone).
Module.arguments = Module.arguments || [];
new URLSearchParams(location.search).forEach(function (value, name) {
  if (!/^[a-z-]+$/.test(name)) return;
  Module.arguments.push("--" + name);
  if (value !== "") Module.arguments.push(value);
});

function ovlQuery(fn) {
  if (!Module.calledRun) return null;
  return JSON.parse(UTF8ToString(fn()));
}
// The driver's `state` and `dump`, and the sounds asked for since the last call.
globalThis.ovlState = function () {
  return ovlQuery(Module._ovl_web_state);
};
globalThis.ovlDump = function () {
  return ovlQuery(Module._ovl_web_dump);
};
globalThis.ovlSounds = function () {
  return ovlQuery(Module._ovl_web_sounds);
};
// The game's own work per animation frame since the last call (for the benchmark).
globalThis.ovlTurnTimes = function () {
  return ovlQuery(Module._ovl_web_turn_times);
};
