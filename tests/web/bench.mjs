// The browser game's size and speed in headless Chromium (a measurement, never a test):
//  - first visit: every byte the local server sent to a fresh profile, until the service
//    worker holds the game (the page's own downloads plus the worker's revalidation), with
//    the build's gzip encodings where the server has them;
//  - navigation to the first drawn frame (the page's performance clock), median of runs;
//  - a busy level: level 45 (every station) worked with mouse drags and taps for a while,
//    the game's own work per animation frame (events, step, draw calls) and the intervals
//    between the frames the browser showed, against the same intervals of an idle page
//    (the floor: what the browser and its software WebGL cost with nothing to do).
// Budgets: first visit at most 10 MB, first frame within 3 s, a busy frame within 16.7 ms.
import {mkdtempSync, rmSync} from "node:fs";
import os from "node:os";
import path from "node:path";
import {
  COOK_AND_BAKE, SERVE, launchOrSkip, launchProfile, mouseInput, play, serveSite, state, waitForFirstFrame, waitForState,
} from "./harness.mjs";

const RUNS = Number(process.env.OVL_BENCH_RUNS || 3);
const MB = 1024 * 1024;

const {browser, skip} = await launchOrSkip();
if (skip) {
  console.log(`bench-web skipped: ${skip}`);
  process.exit(0);
}
const server = await serveSite();

// A fresh profile on disk, as a new player's browser has (an in-memory context keeps no
// large file in its HTTP cache, so the worker would download the data a second time).
async function firstVisit() {
  const profile = mkdtempSync(path.join(os.tmpdir(), "ovl-bench-"));
  const context = await launchProfile(profile, {viewport: {width: 960, height: 640}});
  const page = context.pages()[0] || await context.newPage();
  server.reset();
  await page.goto(server.url);
  await waitForFirstFrame(page);
  const firstFrameMs = await page.evaluate(() => window.ovlFirstFrameAt);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  const bytes = server.bytesSent();
  await context.close();
  rmSync(profile, {recursive: true, force: true, maxRetries: 5, retryDelay: 200});
  return {bytes, firstFrameMs};
}

// The intervals between the frames the page showed over `ms`.
function frameIntervals(page, ms) {
  return page.evaluate((duration) => new Promise((done) => {
    const seen = [];
    let last = performance.now();
    const end = last + duration;
    function tick(now) {
      seen.push(now - last);
      last = now;
      if (now < end) requestAnimationFrame(tick);
      else done(seen);
    }
    requestAnimationFrame(tick);
  }), ms);
}

// Frame intervals the page saw over `ms`, and the game's own work in that time.
async function sampleFrames(page, ms) {
  await page.evaluate(() => globalThis.ovlTurnTimes());
  const intervals = await frameIntervals(page, ms);
  const turns = await page.evaluate(() => globalThis.ovlTurnTimes());
  intervals.sort((a, b) => a - b);
  const mean = intervals.reduce((a, b) => a + b, 0) / intervals.length;
  return {turns, intervalMeanMs: mean, intervalP95Ms: intervals[Math.floor(intervals.length * 0.95)]};
}

async function busyLevel() {
  const context = await browser.newContext({viewport: {width: 960, height: 640}});
  const page = await context.newPage();
  await page.goto(`${server.url}?start=kitchen:45&seed=4&wallclock=1000022`);
  await waitForFirstFrame(page);
  await waitForState(page, (s) => s.scene === "PlayingScene", "the kitchen of level 45");
  const input = mouseInput(page);
  let working = true;
  // Every station busy: bread on both plates, sauce, cheese and toppings, the oven, the
  // grill and the juices, again and again while the frames are sampled.
  const worker = (async () => {
    while (working) {
      await play(input, COOK_AND_BAKE);
      await play(input, SERVE);
    }
  })();
  await page.waitForTimeout(1500);
  const busy = await sampleFrames(page, 8000);
  working = false;
  await worker;
  const served = (await state(page)).screen.servedCustomerCount;
  await context.close();
  return {...busy, served};
}

async function idleFloor() {
  const context = await browser.newContext({viewport: {width: 960, height: 640}});
  const page = await context.newPage();
  await page.setContent("<canvas width=960 height=640></canvas>");
  const intervals = await frameIntervals(page, 3000);
  await context.close();
  return intervals.reduce((a, b) => a + b, 0) / intervals.length;
}

const visits = [];
for (let i = 0; i < RUNS; ++i) visits.push(await firstVisit());
const frames = visits.map((v) => v.firstFrameMs).sort((a, b) => a - b);
const busy = await busyLevel();
const floorMs = await idleFloor();
await browser.close();
await server.close();

const result = {
  first_visit_mb: +(visits[0].bytes / MB).toFixed(2),
  first_visit_budget_mb: 10,
  first_frame_ms_median: Math.round(frames[Math.floor(frames.length / 2)]),
  first_frame_ms_runs: frames.map(Math.round),
  first_frame_budget_ms: 3000,
  busy_turn_mean_ms: +busy.turns.meanMs.toFixed(2),
  busy_turn_p95_ms: +busy.turns.p95Ms.toFixed(2),
  busy_turn_max_ms: +busy.turns.maxMs.toFixed(2),
  busy_turns: busy.turns.turns,
  busy_frame_interval_mean_ms: +busy.intervalMeanMs.toFixed(2),
  busy_frame_interval_p95_ms: +busy.intervalP95Ms.toFixed(2),
  idle_page_frame_interval_ms: +floorMs.toFixed(2),
  busy_interval_ratio_to_idle: +(busy.intervalMeanMs / floorMs).toFixed(2),
  busy_frame_budget_ms: 16.7,
  served_during_busy: busy.served,
};
console.log(JSON.stringify(result, null, 1));
