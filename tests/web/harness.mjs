// What the browser tests and the benchmark share: Debian's Chromium found on PATH, the
// built page served on 127.0.0.1, the game's design coordinates mapped into the page, and
// drags by mouse and by touch.
import {execFileSync} from "node:child_process";
import {existsSync} from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";
import {startServer} from "./serve.mjs";

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.OVL_WEB_SITE || path.join(repo, "build/web");
export const DESIGN = {width: 960, height: 640};

export function findChromium() {
  if (process.env.OVL_CHROMIUM) return process.env.OVL_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
    } catch {
      // not this one
    }
  }
  return "";
}

// WebGL through SwiftShader (no GPU here), and sound without a first gesture only where a
// test says so.
export const chromiumArgs = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--no-first-run"];

// Resolves to a launched browser, or to {skip: reason} where Chromium cannot start.
export async function launchOrSkip(options = {}) {
  const executablePath = findChromium();
  if (!executablePath) return {skip: "chromium is not on PATH (scripts/install-deps.sh installs it)"};
  try {
    return {browser: await chromium.launch({executablePath, args: chromiumArgs, ...options})};
  } catch (e) {
    return {skip: `chromium cannot start here: ${String(e.message).split("\n")[0]}`};
  }
}

export async function launchProfile(userDataDir, contextOptions = {}) {
  return chromium.launchPersistentContext(userDataDir, {
    executablePath: findChromium(), args: chromiumArgs, ...contextOptions});
}

export async function serveSite() {
  if (!existsSync(path.join(site, "index.html"))) throw new Error(`${site} has no built page: run make web`);
  return startServer(site);
}

// Console errors, uncaught exceptions, and the game's own reports of an asset it could not
// use (its log reaches the console as warnings: "cannot play sound ...", "cannot load ...").
export function watchErrors(page) {
  const errors = [];
  page.on("console", (m) => {
    if (m.type() === "error" || (m.type() === "warning" && m.text().startsWith("cannot ")))
      errors.push(`console: ${m.text()}`);
  });
  page.on("pageerror", (e) => errors.push(`page: ${e.message}`));
  return errors;
}

export async function waitForFirstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => document.getElementById("cover").classList.contains("gone"), null, {timeout});
}

export async function state(page) {
  return page.evaluate(() => globalThis.ovlState());
}

// Waits until `predicate(state)` holds (the game runs in real time).
export async function waitForState(page, predicate, what, timeout = 15000) {
  const start = Date.now();
  let last = null;
  while (Date.now() - start < timeout) {
    last = await state(page);
    if (last && predicate(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 600)}`);
}

// The game's screen in the page: the largest 3:2 rectangle of the viewport, centred.
export function toPage(viewport, x, y) {
  const s = Math.min(viewport.width / DESIGN.width, viewport.height / DESIGN.height);
  const left = (viewport.width - DESIGN.width * s) / 2;
  const top = (viewport.height - DESIGN.height * s) / 2;
  return {x: left + x * s, y: top + (DESIGN.height - y) * s};
}

const FRAME_MS = 17;

export function mouseInput(page) {
  const vp = page.viewportSize();
  return {
    async tap(x, y) {
      const p = toPage(vp, x, y);
      await page.mouse.click(p.x, p.y);
      await page.waitForTimeout(FRAME_MS * 2);
    },
    async drag(x1, y1, x2, y2, steps) {
      const a = toPage(vp, x1, y1);
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      await page.waitForTimeout(FRAME_MS);
      for (let i = 1; i <= steps; ++i) {
        const p = toPage(vp, x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps);
        await page.mouse.move(p.x, p.y);
        await page.waitForTimeout(FRAME_MS);
      }
      await page.mouse.up();
      await page.waitForTimeout(FRAME_MS * 2);
    },
  };
}

// Real touch events through the DevTools protocol (Playwright's touchscreen only taps).
export async function touchInput(page) {
  const vp = page.viewportSize();
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: type === "touchEnd" ? [] : [{x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1}]});
  return {
    async tap(x, y) {
      const p = toPage(vp, x, y);
      await touch("touchStart", p);
      await touch("touchEnd", p);
      await page.waitForTimeout(FRAME_MS * 2);
    },
    async drag(x1, y1, x2, y2, steps) {
      await touch("touchStart", toPage(vp, x1, y1));
      await page.waitForTimeout(FRAME_MS);
      for (let i = 1; i <= steps; ++i) {
        await touch("touchMove", toPage(vp, x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps));
        await page.waitForTimeout(FRAME_MS);
      }
      await touch("touchEnd", toPage(vp, x2, y2));
      await page.waitForTimeout(FRAME_MS * 2);
    },
  };
}

// Level 1 from a fresh store, as the e2e script kitchen_level1_won.ovl plays it (the page
// is opened with its seed and wall clock, so the three orders are 6 | 14 | 1).
export const LEVEL1_QUERY = "?start=kitchen:1&seed=4&wallclock=1000022";

// Level 1's gestures, in design coordinates: start the grill and the juice, make a round
// base with sauce, cheese and a topping and put it in the oven; then, once it has baked,
// serve the pizza, the fries and the juice.
export const COOK_AND_BAKE = [
  ["tap", 105.7, 308.2], ["tap", 222.6, 49], ["tap", 379.4, 55.9],
  ["drag", 595.3, 266.1, 351.2, 124.8, 6], ["drag", 666.2, 266.1, 351.2, 124.8, 6],
  ["drag", 602, 158.2, 351.2, 124.8, 6], ["drag", 351.2, 139.8, 881, 218.6, 8],
];
export const SERVE = [
  ["drag", 905.7, 283.8, 320.6, 448.9, 8], ["drag", 232.6, 123.8, 543.6, 449.1, 8],
  ["drag", 92.3, 167.9, 766.4, 449.1, 8],
];

export async function play(input, gestures) {
  for (const [kind, ...args] of gestures) await input[kind](...args);
}

export async function winLevel1(page, input) {
  await waitForState(page, (s) => s.scene === "PlayingScene" && s.screen && s.screen.customer1Order === "6",
                     "the kitchen of level 1 with its first order");
  await play(input, COOK_AND_BAKE);
  await waitForState(page, (s) => s.screen.pizzaStates && s.screen.pizzaStates[0] && s.screen.pizzaStates[0].isBaked,
                     "the pizza baked");
  // Fries (1.5 s) and the juice (3.4 s) were started before the pizza went in.
  await play(input, SERVE);
  return waitForState(page, (s) => s.progress === 2, "progress 2 after the level was won");
}
