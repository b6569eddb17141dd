// The workbench page in headless Chromium against a real `panelhost serve` with the default panel and
// flight. Every wait is for a condition; the pictures taken are kept in SCREENSHOT_DIR.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFile } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const h = require("./harness.js");

const COM1 = "COM1_Corvane_QT3";
const POWER_OFF = 6;     // the power knob's left half
const POWER_ON = 7;      // the power knob's right half
const TRANSFER = 1;      // the transfer key

let host, browser;

before(async () => {
  host = await h.startHost();
  browser = await h.startBrowser();
});

after(async () => {
  if (browser) await h.stopBrowser(browser);
  if (host) assert.equal(await h.stopHost(host), 0, "panelhost stops cleanly on SIGTERM");
});

async function openPage() {
  const page = await browser.browser.newPage({ viewport: { width: 1400, height: 1000 }, deviceScaleFactor: 2 });
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.goto(host.base + "/");
  // Every gauge's picture has arrived.
  await page.waitForFunction(() => {
    const imgs = [...document.querySelectorAll(".gauge img")];
    return imgs.length > 0 && imgs.every((i) => i.complete && i.naturalWidth > 0 && i.dataset.version);
  });
  return { page, problems };
}

function defaultPanelGauges() {
  const cfg = fs.readFileSync(path.join(h.REPO, "panels/default/panel.cfg"), "utf8");
  return [...cfg.matchAll(/^gauge\d+\s*=\s*[^!]+!([^,\s]+)/gm)].map((m) => m[1]).sort();
}

async function token(number) {
  const { body } = await h.api(host, "GET", "/api/state");
  const t = body.tokens.find((x) => x.token === number);
  return t ? t.value : undefined;
}

async function until(what, check, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`gave up waiting: ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

test("the page shows every gauge of the default panel at its place, sharp, with its hotspots' cursors", async () => {
  const { page, problems } = await openPage();
  const shown = await page.$$eval(".gauge", (gs) => gs.map((g) => g.dataset.gauge).sort());
  assert.deepEqual(shown, defaultPanelGauges());
  // Pictures come at the screen's density: twice the CSS size on this 2x screen.
  // (A gauge that changes all the time may be between two pictures: wait for each to have one.)
  await page.waitForFunction(() => [...document.querySelectorAll(".gauge img")].every(
    (i) => i.complete && i.naturalWidth === 2 * i.clientWidth && i.naturalHeight === 2 * i.clientHeight));
  const cursors = await page.$$eval(".hotspot", (spots) => [...new Set(spots.map((s) => getComputedStyle(s).cursor.split(",").pop().trim()))].sort());
  assert.deepEqual(cursors, ["n-resize", "pointer", "s-resize"]);
  await h.screenshot(page, "panel");
  assert.deepEqual(problems, []);
  await page.close();
});

async function shownTexts(gauge) {
  const { body } = await h.api(host, "GET", `/api/gauges/${gauge}`);
  return body.elements.filter((e) => e.kind === "string" && !e.hidden && e.text).map((e) => e.text);
}

test("the default panel opens lit: every radio on, the transponder replying with altitude, COM 1 heard", async () => {
  const { page } = await openPage();
  for (const radio of [COM1, "COM2_Corvane_QT3", "NAVCOM2_Corvane_QT2", "XPDR_Corvane_QT9_us"])
    assert.ok((await shownTexts(radio)).length >= 2, `${radio} shows its displays`);
  const { body: audio } = await h.api(host, "GET", "/api/gauges/AUD_Corvane_QT1M");
  const frame = (name) => audio.elements.find((e) => e.name === name).frame;
  assert.equal(frame("rotary_selector"), 1, "the audio selector at COM 1");
  assert.equal(frame("n1_light"), 2, "NAV1 heard, as the flight says");
  const { body: xpdr } = await h.api(host, "GET", "/api/gauges/XPDR_Corvane_QT9_us");
  assert.equal(xpdr.elements.find((e) => e.name === "alt_light").frame, 1);
  await h.screenshot(page, "lit");
  await page.close();
});

test("the power knob switches the COM display off and on, with its click; a click outside every box sends nothing", async () => {
  const { page } = await openPage();
  const gauge = page.locator(`[data-gauge="${COM1}"]`);
  const clicks = [];
  page.on("request", (r) => { if (r.url().endsWith("/api/click")) clicks.push(r.postDataJSON()); });
  // The top left corner of the faceplate holds no hotspot.
  await gauge.click({ position: { x: 3, y: 3 } });
  await page.waitForTimeout(200);
  assert.deepEqual(clicks, []);

  await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${POWER_OFF}"]`).click();
  await until("COM1 dark", async () => (await shownTexts(COM1)).length === 0);
  const dark = await until("the dark display on the page", async () => {
    const shot = await gauge.screenshot();
    return (await shownTexts(COM1)).length === 0 && shot;
  });
  await page.evaluate(() => { window.workbench.sound.played.length = 0; });
  const sound = page.waitForRequest((r) => r.url().endsWith("/sound/click.wav")).catch(() => null);
  await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${POWER_ON}"]`).click();
  await until("COM1 shows its frequencies", async () => (await shownTexts(COM1)).length >= 2);
  await sound;
  assert.equal(clicks.length, 2);
  await page.waitForFunction(() => window.workbench.sound.played.includes("click.wav"));
  await until("the lit display on the page", async () => !(await gauge.screenshot()).equals(dark));
  await h.screenshot(page, "com1-on");
  await page.close();
});

test("the transfer key swaps the active and standby frequencies in the simulation", async () => {
  const { page } = await openPage();
  const { body: panel } = await h.api(host, "GET", "/api/panel");
  assert.ok(panel.windows[0].gauges.some((g) => g.name === COM1));
  // Powered by the test before, or now.
  const lit = (await h.api(host, "GET", `/api/gauges/${COM1}`)).body.elements.some((e) => e.kind === "string" && e.text);
  if (!lit) await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${POWER_ON}"]`).click();
  const active = await token(23), standby = await token(617);
  assert.notEqual(active, standby);
  await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${TRANSFER}"]`).click();
  await until("the frequencies swapped", async () => (await token(23)) === standby && (await token(617)) === active);
  await h.screenshot(page, "com1-transferred");
  await page.close();
});

test("the map's aircraft moves along the route", async () => {
  const { page } = await openPage();
  await page.click("[data-speed='16']");
  const aircraft = page.locator("#map-aircraft");
  await page.waitForFunction(() => document.querySelector("#map-aircraft").getAttribute("transform"));
  const where = await aircraft.getAttribute("transform");
  const first = await page.locator("#map").screenshot({ path: path.join(process.env.SCREENSHOT_DIR || path.join(__dirname, "screenshots"), "map-1.png") });
  await page.waitForFunction((t) => {
    const now = document.querySelector("#map-aircraft").getAttribute("transform");
    const xy = (s) => s.match(/translate\(([-\d.]+) ([-\d.]+)\)/).slice(1).map(Number);
    const [a, b] = [xy(t), xy(now)];
    return Math.hypot(a[0] - b[0], a[1] - b[1]) > 3;
  }, where, { timeout: 20000 });
  const second = await page.locator("#map").screenshot({ path: path.join(process.env.SCREENSHOT_DIR || path.join(__dirname, "screenshots"), "map-2.png") });
  assert.ok(!first.equals(second), "the two pictures of the map differ");
  await page.click("[data-speed='1']");
  await page.close();
});

test("a recorded session is a script that panelhost run passes", async () => {
  const { page } = await openPage();
  await page.click("#record");
  await page.waitForFunction(() => window.workbench.page.state.recording === true);
  const standby = await token(617);
  await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${TRANSFER}"]`).click();
  await until("the frequencies swapped", async () => (await token(23)) === standby);
  // COM 2's standby held at 119.00 from the token table.
  const row = page.locator('#tokens tr[data-token="871"]');
  await row.locator("input").fill(String(0x1900));
  await row.locator("button.hold").click();
  await until("the token held", async () => (await token(871)) === 0x1900);
  await page.waitForTimeout(300);
  await page.click("#record");
  await page.waitForSelector("#recorded:not([hidden])");
  const bytes = await page.evaluate(async () => {
    const data = await fetch(document.querySelector("#recorded a").href).then((r) => r.arrayBuffer());
    return [...new Uint8Array(data)];
  });
  const text = Buffer.from(bytes).toString("latin1");
  assert.match(text, /click COM1_Corvane_QT3 hotspot transfer_key/);
  assert.match(text, /hold 871 0x1900/);
  assert.match(text, /expect COM2_Corvane_QT3 element standby_display text "s119.00"/);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "recorded-")), "session.script");
  fs.writeFileSync(file, Buffer.from(bytes));
  const run = await new Promise((resolve) => {
    execFile(h.PANELHOST, ["run", file], (error, stdout, stderr) =>
      resolve({ code: error ? error.code : 0, output: stdout + stderr }));
  });
  assert.equal(run.code, 0, run.output);
  assert.match(run.output, /all expectations met/);
  await h.screenshot(page, "recorded");
  await page.close();
});
