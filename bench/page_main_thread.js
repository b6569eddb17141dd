#!/usr/bin/env node
// How busy the workbench page keeps the browser's main thread while the default flight runs at 1x: the
// time Chromium's renderer spent in main-thread tasks (scripts, style, layout, paint, loading pictures and
// the event stream), from a trace, over the wall time, for a page
// left open as a pilot would leave it, at a window of 1400x1000 on a 1x and a 2x screen. The goal: under
// 15%. Uses the browser tests' harness (playwright-core from tests/host/web/page, `npm ci` there) and
// build/panelhost; PANELHOST and CHROMIUM as for those tests.
//
//   node bench/page_main_thread.js [seconds]      (default 30 a screen)
"use strict";

const h = require("../tests/host/web/page/harness.js");

const GOAL = 0.15;
const SETTLE_MS = 5000;

// The renderer's main thread in a trace: the wall time and the processor time of its outermost tasks. On a
// machine shared with other work the wall time counts the waits for a processor too; the processor time
// does not.
function mainThreadTime(traceEvents) {
  const main = new Set(traceEvents.filter((e) => e.ph === "M" && e.name === "thread_name" && e.args.name === "CrRendererMain")
    .map((e) => `${e.pid}:${e.tid}`));
  const tasks = traceEvents.filter((e) => e.ph === "X" && e.dur && main.has(`${e.pid}:${e.tid}`)).sort((a, b) => a.ts - b.ts);
  let wall = 0, cpu = 0, end = -Infinity;
  for (const e of tasks) {
    if (e.ts < end) continue;          // inside a task already counted
    wall += e.dur;
    cpu += e.tdur || 0;
    end = e.ts + e.dur;
  }
  return { wall: wall / 1e6, cpu: cpu / 1e6 };
}

async function busyShare(browser, base, deviceScaleFactor, seconds) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 }, deviceScaleFactor });
  await page.goto(base + "/");
  await page.waitForFunction(() => {
    const imgs = [...document.querySelectorAll(".gauge img")];
    return imgs.length > 0 && imgs.every((i) => i.complete && i.naturalWidth > 0);
  });
  await page.waitForTimeout(SETTLE_MS);
  const states0 = await page.evaluate(() => window.workbench.page.states);
  const t0 = Date.now();
  await browser.startTracing(page, { categories: ["toplevel", "devtools.timeline", "disabled-by-default-devtools.timeline"] });
  await page.waitForTimeout(seconds * 1000);
  const trace = JSON.parse((await browser.stopTracing()).toString());
  const elapsed = (Date.now() - t0) / 1000;
  const states1 = await page.evaluate(() => window.workbench.page.states);
  await page.close();
  const busy = mainThreadTime(trace.traceEvents);
  return { wall: busy.wall / elapsed, cpu: busy.cpu / elapsed, statesPerSecond: (states1 - states0) / elapsed };
}

async function main() {
  const seconds = Number(process.argv[2] || 30);
  const host = await h.startHost();
  const { browser } = await h.startBrowser();
  let missed = false;
  try {
    for (const scale of [1, 2]) {
      const r = await busyShare(browser, host.base, scale, seconds);
      missed ||= r.cpu >= GOAL;
      console.log(`main thread busy at 1x, ${scale}x screen, over ${seconds} s: ${(100 * r.cpu).toFixed(1)}% ` +
                  `processor time, ${(100 * r.wall).toFixed(1)}% wall time in tasks ` +
                  `(${r.statesPerSecond.toFixed(1)} states a second; goal under ${100 * GOAL}%)`);
    }
  } finally {
    await browser.close();
    await h.stopHost(host);
  }
  process.exit(missed ? 1 : 0);
}

main().catch((e) => { console.error(e); process.exit(2); });
