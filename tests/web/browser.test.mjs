// The browser game in Debian's Chromium: the built page (build/web) served on 127.0.0.1 and
// played through Playwright as a player would, with the game's state read through the
// page's window.ovlState(). Skipped, with the reason, only where Chromium cannot start.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, describe, test} from "node:test";
import {
  LEVEL1_QUERY, launchOrSkip, launchProfile, mouseInput, repo, serveSite, state, touchInput, waitForFirstFrame,
  waitForState, watchErrors, winLevel1,
} from "./harness.mjs";
import {decodePng, meanDifference} from "./png.mjs";

const work = mkdtempSync(path.join(os.tmpdir(), "ovl-web-"));
const shots = process.env.OVL_WEB_SHOTS || path.join(repo, "build/web-tests");
let browser = null;
let server = null;
let skip = "";

before(async () => {
  const launched = await launchOrSkip();
  if (launched.skip) {
    skip = launched.skip;
    console.log(`# browser tests skipped: ${skip}`);
    return;
  }
  browser = launched.browser;
  server = await serveSite();
  execFileSync("mkdir", ["-p", shots]);
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  rmSync(work, {recursive: true, force: true, maxRetries: 5, retryDelay: 200});
});

// The native game's headless picture of `start` (the tutorial by default) after `frames` frames.
function nativeShot(frames, name, start = "tutorial") {
  const program = process.env.OVL_NATIVE || path.join(repo, "build/dev/app/ovenlark");
  const assets = process.env.OVL_NATIVE_ASSETS || path.join(repo, "build/dev/assets");
  const script = path.join(work, `${name}.ovl`);
  const png = path.join(work, `${name}.png`);
  writeFileSync(script, `frames ${frames}\nscreenshot ${png}\n`);
  execFileSync(program, ["--headless", "--assets", assets, "--data-dir", path.join(work, `${name}-data`),
                         "--start", start, "--seed", "1", "--script", script], {stdio: ["ignore", "ignore", "inherit"]});
  return decodePng(readFileSync(png));
}

describe("the game in the browser", () => {
  test("the first frame is the tutorial, drawn as the native game draws it, with no console error", async (t) => {
    if (skip) return t.skip(skip);
    const page = await browser.newPage({viewport: {width: 960, height: 640}});
    const errors = watchErrors(page);
    await page.goto(`${server.url}?seed=1`);
    await waitForFirstFrame(page);
    // Once the first page has faded in; the moment is taken by the game's clock (not its
    // frame count: a slow frame in the page covers more time), halfway through the capture.
    const before = await waitForState(page, (x) => x.scene === "TutorialScene" && x.time >= 1.5, "the tutorial");
    const shot = path.join(shots, "first-frame.png");
    await page.screenshot({path: shot});
    const afterShot = await state(page);
    const frame = Math.round(((before.time + afterShot.time) / 2) * 60);
    const web = decodePng(readFileSync(shot));
    // The same moment natively, and the main menu: the browser's picture must be far
    // closer to the first than to the second.
    const same = meanDifference(web, nativeShot(frame, "same"));
    const other = meanDifference(web, nativeShot(120, "other", "menu"));
    t.diagnostic(`frame ${frame}: mean difference to the native frame ${same.toFixed(2)}, to the menu ${other.toFixed(2)}`);
    assert.ok(same < 3, `the page's tutorial differs from the native one by ${same.toFixed(2)} on average`);
    assert.ok(other > 10 * same, `the comparison cannot tell pages apart (${same.toFixed(2)} vs ${other.toFixed(2)})`);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("clicks go from the tutorial through the menu, the loading screen and the selection into a kitchen; sound starts on the first click", async (t) => {
    if (skip) return t.skip(skip);
    const page = await browser.newPage({viewport: {width: 1200, height: 700}});
    const errors = watchErrors(page);
    await page.goto(server.url);
    await waitForFirstFrame(page);
    await waitForState(page, (x) => x.scene === "TutorialScene", "the tutorial");
    const input = mouseInput(page);
    await input.tap(856, 78);  // skip
    await waitForState(page, (x) => x.scene === "MainScene", "the main menu");
    const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    assert.equal(audio, "running", "the first click starts the sound");
    await page.waitForTimeout(1100);  // the menu answers once its 1 s fade is over
    // The desktop's keys: T turns playing by taps on and off; Escape, the back key, asks a
    // page that has no exit dialogue, and the game stays.
    const tapToMove = (await state(page)).tapToMove;
    await page.keyboard.press("t");
    await waitForState(page, (x) => x.tapToMove === !tapToMove, "T to turn playing by taps over");
    await page.keyboard.press("t");
    await waitForState(page, (x) => x.tapToMove === tapToMove, "T to turn it back");
    await page.keyboard.press("Escape");
    await page.waitForTimeout(200);
    assert.equal((await state(page)).scene, "MainScene", "Escape leaves the game where it is");
    await input.tap(300, 247);  // play
    await waitForState(page, (x) => x.scene === "SelectionScene", "the level selection", 20000);
    await page.screenshot({path: path.join(shots, "selection.png")});
    await input.tap(326, 421);  // level 1
    const kitchen = await waitForState(page, (x) => x.scene === "PlayingScene", "the kitchen");
    assert.equal(kitchen.level.levelNum, 1);
    const sounds = await page.evaluate(() => globalThis.ovlSounds());
    for (const music of ["sound/mainmenu.mp3", "sound/mainmusic.wav"])
      assert.ok(sounds.some((x) => x.path === music && x.kind === "music"), `${music}: ${JSON.stringify(sounds)}`);
    await page.waitForTimeout(800);
    await page.screenshot({path: path.join(shots, "kitchen.png")});
    assert.deepEqual(errors, []);
    await page.close();
  });

  test("mouse drags win level 1; the progress stays after a reload, in a new browser on the same profile, and offline", async (t) => {
    if (skip) return t.skip(skip);
    const profile = path.join(work, "profile");
    let context = await launchProfile(profile, {viewport: {width: 960, height: 640}});
    t.after(() => context.close());
    let page = context.pages()[0] || await context.newPage();
    const errors = watchErrors(page);
    await page.goto(server.url + LEVEL1_QUERY);
    await waitForFirstFrame(page);
    const won = await winLevel1(page, mouseInput(page));
    assert.deepEqual([won.result.won, won.result.servedCustomers], [true, 3]);
    await page.screenshot({path: path.join(shots, "level1-won-by-mouse.png")});

    await page.goto(server.url);
    await waitForFirstFrame(page);
    assert.equal((await waitForState(page, (x) => x.scene === "TutorialScene", "the tutorial")).progress, 2);
    // The service worker has the game by now; it serves the next visits.
    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.deepEqual(errors, []);
    await context.close();

    context = await launchProfile(profile, {viewport: {width: 960, height: 640}});
    t.after(() => context.close());
    page = context.pages()[0] || await context.newPage();
    await page.goto(server.url);
    await waitForFirstFrame(page);
    assert.equal((await waitForState(page, (x) => x.scene === "TutorialScene", "the tutorial")).progress, 2);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), "the service worker controls the page");

    await context.setOffline(true);
    await page.reload();
    await waitForFirstFrame(page);
    const offline = await waitForState(page, (x) => x.scene === "TutorialScene", "the tutorial offline");
    assert.equal(offline.progress, 2);
    assert.equal(await page.evaluate(() => fetch("ovenlark.wasm").then((r) => r.ok)), true);
    await context.close();
  });

  test("the page can be installed: its manifest opens it standalone and names icons that load at their sizes, 192 and 512 among them", async (t) => {
    if (skip) return t.skip(skip);
    const page = await browser.newPage({viewport: {width: 960, height: 640}});
    await page.goto(server.url);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const url = new URL(link.getAttribute("href"), document.baseURI);
      const json = await (await fetch(url)).json();
      const icons = [];
      for (const icon of json.icons) {
        const img = new Image();
        img.src = new URL(icon.src, url).href;
        await img.decode();
        icons.push({sizes: icon.sizes, loaded: `${img.naturalWidth}x${img.naturalHeight}`});
      }
      return {name: json.name, display: json.display, startUrl: json.start_url, icons};
    });
    assert.equal(manifest.name, "Ovenlark");
    assert.equal(manifest.display, "standalone");
    assert.ok(manifest.startUrl, "the manifest has a start address");
    for (const icon of manifest.icons) assert.equal(icon.loaded, icon.sizes, `icon ${icon.sizes}`);
    const sizes = manifest.icons.map((i) => i.sizes);
    for (const wanted of ["192x192", "512x512"]) assert.ok(sizes.includes(wanted), `no ${wanted} icon in ${sizes}`);
    await page.close();
  });

  test("a second tab waits while the game runs in the first, and starts once that one is closed", async (t) => {
    if (skip) return t.skip(skip);
    const context = await browser.newContext({viewport: {width: 960, height: 640}});
    t.after(() => context.close());
    const first = await context.newPage();
    await first.goto(server.url);
    await waitForFirstFrame(first);
    const second = await context.newPage();
    const errors = watchErrors(second);
    await second.goto(server.url);
    await second.waitForFunction(() => /another tab/.test(document.getElementById("status").textContent));
    assert.equal(await second.evaluate(() => typeof globalThis.ovlState), "undefined", "the second game did not load");
    await first.close();
    await waitForFirstFrame(second);
    await waitForState(second, (x) => x.scene === "TutorialScene", "the tutorial in the second tab");
    assert.deepEqual(errors, []);
  });

  test("touches in a phone's browser win level 1, and one tap is one touch", async (t) => {
    if (skip) return t.skip(skip);
    const context = await browser.newContext({viewport: {width: 844, height: 390}, deviceScaleFactor: 2,
                                              hasTouch: true, isMobile: true});
    const page = await context.newPage();
    const errors = watchErrors(page);
    await page.goto(`${server.url}?start=selection`);
    await waitForFirstFrame(page);
    await waitForState(page, (x) => x.scene === "SelectionScene" && x.screen.currentWindow === 1, "the selection");
    const input = await touchInput(page);
    // A touch answered twice (as a finger and again as the browser's emulated mouse) would
    // turn two windows.
    await input.tap(915, 302);
    await page.waitForTimeout(400);
    assert.equal((await state(page)).screen.currentWindow, 2);

    await page.goto(server.url + LEVEL1_QUERY);
    await waitForFirstFrame(page);
    const won = await winLevel1(page, input);
    assert.deepEqual([won.result.won, won.result.servedCustomers], [true, 3]);
    await page.screenshot({path: path.join(shots, "level1-won-by-touch.png")});
    const scroll = await page.evaluate(() => [window.scrollX, window.scrollY, document.documentElement.scrollHeight]);
    assert.deepEqual(scroll.slice(0, 2), [0, 0], "the page never scrolls");
    assert.deepEqual(errors, []);
    await context.close();
  });
});
