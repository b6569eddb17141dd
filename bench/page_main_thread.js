#!/usr/bin/env node
// How busy the workbench page keeps the browser's main thread while the default flight runs at 1x: the
// time Chromium spent in main-thread tasks (scripts, style, layout, paint) over the wall time, for a page
// left open as a pilot would leave it, at a window of 1400x1000 on a 1x and a 2x screen. The goal: under
// 15%. Uses the browser tests' harness (playwright-core from tests/host/web/page, `npm ci` there) and
// build/panelhost; PANELHOST and CHROMIUM as for those tests.
//
//   node bench/page_main_thread.js [seconds]      (default 30 a screen)
"use strict";

const h = require("../tests/host/web/page/harness.js");

const GOAL = 0.15;
const SETTLE_MS = 5000;

async function metric(cdp, name) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find((m) => m.name === name).value;
}

async function busyShare(browser, base, deviceScaleFactor, seconds) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 }, deviceScaleFactor });
  await page.goto(base + "/");
  await page.waitForFunction(() => {
    const imgs = [...document.querySelectorAll(".gauge img")];
    return imgs.length > 0 && imgs.every((i) => i.complete && i.naturalWidth > 0);
  });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable", { timeDomain: "timeTicks" });
  await page.waitForTimeout(SETTLE_MS);
  const busy0 = await metric(cdp, "TaskDuration"), t0 = await metric(cdp, "Timestamp");
  const states0 = await page.evaluate(() => window.workbench.page.states);
  await page.waitForTimeout(seconds * 1000);
  const busy1 = await metric(cdp, "TaskDuration"), t1 = await metric(cdp, "Timestamp");
  const states1 = await page.evaluate(() => window.workbench.page.states);
  await page.close();
  return { share: (busy1 - busy0) / (t1 - t0), statesPerSecond: (states1 - states0) / (t1 - t0) };
}

async function main() {
  const seconds = Number(process.argv[2] || 30);
  const host = await h.startHost();
  const { browser } = await h.startBrowser();
  let missed = false;
  try {
    for (const scale of [1, 2]) {
      const r = await busyShare(browser, host.base, scale, seconds);
      missed ||= r.share >= GOAL;
      console.log(`main thread busy at 1x, ${scale}x screen: ${(100 * r.share).toFixed(1)}% over ${seconds} s ` +
                  `(${r.statesPerSecond.toFixed(1)} states a second; goal under ${100 * GOAL}%)`);
    }
  } finally {
    await browser.close();
    await h.stopHost(host);
  }
  process.exit(missed ? 1 : 0);
}

main().catch((e) => { console.error(e); process.exit(2); });
