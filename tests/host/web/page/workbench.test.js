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
const INNER_DOWN = 3, INNER_UP = 4;   // the inner tuning knob's halves: standby 25 kHz down and up
const OUTER_DOWN = 2, OUTER_UP = 5;   // the outer knob's: standby MHz down and up
const COM1_STANDBY = 617;

let host, browser;

before(async () => {
  host = await h.startHost();
  browser = await h.startBrowser();
});

after(async () => {
  if (browser) await h.stopBrowser(browser);
  if (host) assert.equal(await h.stopHost(host), 0, "panelhost stops cleanly on SIGTERM");
});

async function openPage(viewport = { width: 1400, height: 1000 }, deviceScaleFactor = 2) {
  const page = await browser.browser.newPage({ viewport, deviceScaleFactor });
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

// Every picture has (nearly) as many pixels as the screen shows it with, and no more than the next whole
// scale: sharp, not wasted. (A gauge that changes all the time may be between two pictures: the one shown
// counts.)
async function picturesSharp(page) {
  await page.waitForFunction(() => [...document.querySelectorAll(".gauge img")].every((i) => {
    const shown = i.getBoundingClientRect().width * devicePixelRatio;
    return i.naturalWidth >= 0.9 * shown && i.naturalWidth < shown + i.naturalWidth / 2;
  }));
}

function defaultPanelGauges(panel = "default") {
  const cfg = fs.readFileSync(path.join(h.REPO, `panels/${panel}/panel.cfg`), "utf8");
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
  await picturesSharp(page);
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

// Where each click the page sends lands: the hotspot the host says took it.
function clicksOf(page) {
  const taken = [];
  page.on("response", async (r) => {
    if (r.url().endsWith("/api/click") && r.ok()) taken.push((await r.json()).hotspot);
  });
  return taken;
}

async function poweredCom1(page) {
  const lit = async () => (await h.api(host, "GET", `/api/gauges/${COM1}`)).body.elements.some(
    (e) => e.kind === "string" && !e.hidden && e.text);
  if (!(await lit())) await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${POWER_ON}"]`).click();
  await until("COM1 powered", lit);
}

test("the mouse wheel on either half of a knob turns it the wheel's way; elsewhere the page scrolls", async () => {
  const { page } = await openPage();
  await poweredCom1(page);
  const taken = clicksOf(page);
  // One event a notch, as a mouse wheel sends them (Chromium gives the page 100 / devicePixelRatio).
  const wheelOver = async (hotspot, dy, notches = 1) => {
    const box = await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${hotspot}"]`).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    for (let i = 0; i < notches; i++) await page.mouse.wheel(0, dy);
  };
  // [over, wheel travel a notch, the half that must take each click, notches]
  const cases = [
    [INNER_DOWN, -100, INNER_UP, 1],    // away from the pilot: clockwise, whichever half is under the pointer
    [INNER_UP, -100, INNER_UP, 1],
    [INNER_UP, 100, INNER_DOWN, 2],     // two notches towards: two steps anticlockwise
    [OUTER_UP, 100, OUTER_DOWN, 1],     // the outer ring pairs with its own other half, not the inner knob's
    [OUTER_DOWN, -100, OUTER_UP, 1],
  ];
  for (const [over, dy, half, count] of cases) {
    const standby = await token(COM1_STANDBY);
    taken.length = 0;
    await wheelOver(over, dy, count);
    await until(`${count} click(s) on hotspot ${half}`, async () => taken.length >= count);
    await page.waitForTimeout(150);
    assert.deepEqual(taken, Array(count).fill(half), `wheel ${dy} over hotspot ${over}`);
    await until(`the standby frequency moved: wheel ${dy} over ${over}`, async () => (await token(COM1_STANDBY)) !== standby);
  }
  // A touchpad's small steps add up to a notch before the knob moves.
  taken.length = 0;
  for (let i = 0; i < 4; i++) await wheelOver(INNER_UP, -40);
  await until("one click from four small steps", async () => taken.length === 1);
  // Over a key the wheel is not taken: the page scrolls.
  const scrolled = await page.evaluate(() => scrollY);
  taken.length = 0;
  await wheelOver(TRANSFER, 300);
  await page.waitForFunction((y) => scrollY > y, scrolled);
  assert.deepEqual(taken, []);
  await page.close();
});

test("the keyboard reaches every hotspot: Tab moves on, Enter and Space press, the arrows turn a knob", async () => {
  const { page } = await openPage();
  await poweredCom1(page);
  const taken = clicksOf(page);
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    return e && e.dataset.hotspot ? `${e.closest(".gauge").dataset.gauge}/${e.dataset.hotspot}` : null;
  });
  await page.locator(`[data-gauge="${COM1}"] [data-hotspot="1"]`).focus();
  await page.keyboard.press("Tab");
  assert.equal(await focused(), `${COM1}/2`);
  await page.keyboard.press("Shift+Tab");
  assert.equal(await focused(), `${COM1}/1`);
  // Focused, the box shows itself as the mouse over it would.
  const outline = await page.locator(`[data-gauge="${COM1}"] [data-hotspot="1"]`).evaluate((e) => getComputedStyle(e).outlineStyle);
  assert.equal(outline, "solid");

  const active = await token(23), standby = await token(COM1_STANDBY);
  await page.keyboard.press("Enter");
  await until("Enter on the transfer key swapped the frequencies", async () =>
    (await token(23)) === standby && (await token(COM1_STANDBY)) === active);
  await page.keyboard.press(" ");
  await until("Space swapped them back", async () => (await token(23)) === active);

  await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${INNER_DOWN}"]`).focus();
  taken.length = 0;
  for (const key of ["ArrowUp", "ArrowRight", "ArrowDown", "ArrowLeft"]) await page.keyboard.press(key);
  await until("four turns", async () => taken.length === 4);
  assert.deepEqual(taken, [INNER_UP, INNER_UP, INNER_DOWN, INNER_DOWN]);
  const scrolled = await page.evaluate(() => scrollY);
  assert.equal(scrolled, 0, "the arrows turned the knob instead of scrolling the page");
  await page.close();
});

// Every box of the controls and the header holds its text, and every control lies inside its box.
async function textStaysInItsBox(page) {
  const spilled = await page.evaluate(() => {
    const out = [];
    for (const box of document.querySelectorAll("header, #controls, [aria-label=map]")) {
      const outer = box.getBoundingClientRect();
      for (const e of box.querySelectorAll("button, label, select, input, output, h2, span, p")) {
        const r = e.getBoundingClientRect();
        if (!r.width) continue;
        if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX === "visible" && e.clientWidth)
          out.push(`${e.id || e.textContent.trim()}: text wider than its box`);
        if (r.left < outer.left - 0.5 || r.right > outer.right + 0.5)
          out.push(`${e.id || e.textContent.trim()} runs out of ${box.id || box.getAttribute("aria-label") || box.tagName}`);
      }
    }
    return out;
  });
  assert.deepEqual(spilled, []);
}

test("the panel is scaled to the window: beside the controls at 1024x700, grown at 2560x1440", async () => {
  {
    const { page, problems } = await openPage({ width: 1024, height: 700 }, 2);
    await picturesSharp(page);
    const panel = await page.locator("#panel .window").first().boundingBox();
    const controls = await page.locator("#controls").boundingBox();
    assert.ok(panel.x + panel.width <= controls.x, "the controls stand beside the panel");
    assert.ok(panel.y + panel.height <= 700, "the whole panel is in view");
    assert.ok(controls.y + controls.height <= 700, "every flight control is in view");
    await textStaysInItsBox(page);
    await h.screenshot(page, "scaled-1024x700");
    assert.deepEqual(problems, []);
    await page.close();
  }
  {
    const { page } = await openPage({ width: 2560, height: 1440 }, 1);
    await picturesSharp(page);
    const body = await page.locator(".window-body").first().boundingBox();
    assert.ok(body.width >= 1.4 * 600, `the panel grows (${body.width} px wide)`);
    const controls = await page.locator("#controls").boundingBox();
    assert.ok(body.x + body.width <= controls.x);
    // Clicks land where the scaled picture shows the box.
    await poweredCom1(page);
    const taken = clicksOf(page);
    await page.locator(`[data-gauge="${COM1}"] [data-hotspot="${TRANSFER}"]`).click();
    await until("the click taken", async () => taken.length === 1);
    assert.deepEqual(taken, [TRANSFER]);
    await textStaysInItsBox(page);
    await h.screenshot(page, "scaled-2560x1440");
    await page.close();
  }
});

test("night lighting darkens the room and the faceplates, and is kept for the next visit", async () => {
  const { page } = await openPage();
  const gauge = page.locator(`[data-gauge="${COM1}"]`);
  const brightness = async () => {
    const png = await gauge.screenshot();
    return page.evaluate(async (b64) => {
      const img = new Image();
      img.src = `data:image/png;base64,${b64}`;
      await img.decode();
      const c = document.createElement("canvas");
      c.width = img.width; c.height = img.height;
      const ctx = c.getContext("2d");
      ctx.drawImage(img, 0, 0);
      const d = ctx.getImageData(0, 0, c.width, c.height).data;
      let sum = 0;
      for (let i = 0; i < d.length; i += 4) sum += d[i] + d[i + 1] + d[i + 2];
      return sum / (d.length / 4) / 3;
    }, png.toString("base64"));
  };
  const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  const day = await brightness(), dayBackground = await background();
  await page.click("#night");
  assert.equal(await page.getAttribute("#night", "aria-pressed"), "true");
  const night = await brightness();
  assert.ok(night < 0.8 * day, `the faceplate dimmed (${day.toFixed(1)} -> ${night.toFixed(1)})`);
  assert.notEqual(await background(), dayBackground);
  await textStaysInItsBox(page);
  await h.screenshot(page, "night");
  await page.reload();
  await page.waitForSelector(".gauge img");
  assert.ok(await page.evaluate(() => document.body.classList.contains("night")), "still night after a reload");
  await page.click("#night");
  assert.ok(!(await page.evaluate(() => document.body.classList.contains("night"))));
  await page.close();
});

test("the choosers show another panel of panels/ and skip the flight ahead", async () => {
  // On a 1x screen: the catalogue's seventeen gauges at 4 times their size would keep the host drawing.
  const { page } = await openPage(undefined, 1);
  const options = await page.$$eval("#panel-choice option", (os) => os.map((o) => o.value));
  assert.deepEqual(options, ["catalogue", "default"]);
  assert.equal(await page.inputValue("#panel-choice"), "default");
  assert.deepEqual(await page.$$eval("#flight-choice option", (os) => os.map((o) => o.value)), ["default"]);

  const shown = () => page.$$eval(".gauge", (gs) => gs.map((g) => g.dataset.gauge).sort());
  await page.selectOption("#panel-choice", "catalogue");
  await page.click("#choose-panel");
  const catalogue = defaultPanelGauges("catalogue");
  await page.waitForFunction((n) => document.querySelectorAll(".gauge").length === n, catalogue.length);
  assert.deepEqual(await shown(), catalogue);
  await picturesSharp(page);
  await textStaysInItsBox(page);
  await h.screenshot(page, "catalogue");

  const before = (await h.api(host, "GET", "/api/state")).body.time_s;
  await page.fill("#time-jump-minutes", "10");
  await page.click("#time-jump");
  await until("ten minutes later", async () => (await h.api(host, "GET", "/api/state")).body.time_s >= before + 600);
  assert.equal(await page.textContent("#error"), "");

  await page.selectOption("#panel-choice", "default");
  await page.click("#choose-panel");
  await page.waitForFunction((n) => document.querySelectorAll(".gauge").length === n, defaultPanelGauges().length);
  assert.deepEqual(await shown(), defaultPanelGauges());
  await page.click("#restart");
  await page.close();
});

test("the map zooms, follows the aircraft, keeps its labels apart and inside, and the aircraft on top", async () => {
  const { page } = await openPage();
  await page.waitForFunction(() => document.querySelector("#map-aircraft") &&
    document.querySelector("#map-aircraft").style.display !== "none");
  const labelsApartAndInside = () => page.evaluate(() => {
    // As the screen shows them, the view's slide included.
    const map = document.querySelector("#map").getBoundingClientRect();
    const boxes = [...document.querySelectorAll("#map text")].map((t) => t.getBoundingClientRect());
    const apart = boxes.every((a, i) => boxes.every((b, j) => i === j ||
      a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top));
    const inside = boxes.every((b) => b.left >= map.left && b.top >= map.top && b.right <= map.right && b.bottom <= map.bottom);
    return { count: boxes.length, apart, inside };
  });
  const whole = await labelsApartAndInside();
  assert.ok(whole.count >= 4 && whole.apart && whole.inside, JSON.stringify(whole));
  const aircraftLast = () => page.evaluate(() => document.querySelector("#map").lastElementChild.id === "map-aircraft");
  assert.ok(await aircraftLast());

  const span = () => page.evaluate(() => {
    const at = [...document.querySelectorAll("#map .waypoint")].map((w) => w.getBBox());
    return Math.hypot(at[0].x - at[1].x, at[0].y - at[1].y);
  });
  const one = await span();
  await page.click("#map-zoom-in");
  assert.ok(Math.abs(await span() - 2 * one) < 0.5, "zoomed in twice as near");
  await page.click("#map-zoom-in");
  await page.check("#map-follow");
  const where = () => page.evaluate(() => document.querySelector("#map-aircraft").getAttribute("transform")
    .match(/translate\(([-\d.]+) ([-\d.]+)\)/).slice(1).map(Number));
  await page.click("[data-speed='16']");
  for (let i = 0; i < 3; i++) {
    await page.waitForTimeout(700);
    const [x, y] = await where();
    assert.ok(Math.hypot(x - 200, y - 200) < 2, `the aircraft stays in the middle (${x}, ${y})`);
  }
  await page.click("[data-speed='1']");
  const near = await labelsApartAndInside();
  assert.ok(near.apart && near.inside, JSON.stringify(near));
  assert.ok(await aircraftLast());
  await page.locator("#map").screenshot({ path: path.join(process.env.SCREENSHOT_DIR || path.join(__dirname, "screenshots"), "map-zoomed.png") });
  await page.close();
});

// A page of another site, open in the same browser, tries to drive the workbench: a form-like POST (sent
// without asking first), a JSON POST (asked first) and the event stream. None of them reaches it.
test("another site's page cannot drive or read the workbench", async () => {
  const http = require("node:http");
  const target = host.base;
  const foreign = http.createServer((req, res) => {
    res.writeHead(200, { "Content-Type": "text/html" });
    res.end(`<!doctype html><script>
      window.tried = (async () => {
        const results = [];
        const attempt = async (what, promise) => { try { await promise; results.push(what + ": sent"); } catch (e) { results.push(what + ": failed"); } };
        await attempt("form", fetch("${target}/api/pause", { method: "POST", mode: "no-cors",
          headers: { "Content-Type": "text/plain" }, body: JSON.stringify({ paused: true }) }));
        await attempt("json", fetch("${target}/api/pause", { method: "POST",
          headers: { "Content-Type": "application/json" }, body: JSON.stringify({ paused: true }) }));
        await attempt("state", fetch("${target}/api/state").then((r) => r.json()));
        return results;
      })();
    </script>`);
  });
  await new Promise((resolve) => foreign.listen(0, "127.0.0.1", resolve));
  const page = await browser.browser.newPage();
  const answers = [];
  page.on("response", (r) => { if (r.url().startsWith(target)) answers.push(`${r.request().method()} ${new URL(r.url()).pathname} ${r.status()}`); });
  try {
    await page.goto(`http://127.0.0.1:${foreign.address().port}/`);
    const results = await page.evaluate(() => window.tried);
    assert.deepEqual(results.slice(1), ["json: failed", "state: failed"], "the page could read an answer");
    // The form-like POST reached the server and was refused for its origin; the JSON one never got past
    // its preflight question.
    assert.ok(answers.includes("POST /api/pause 403"), answers.join(", "));
    assert.ok(!answers.some((a) => a.startsWith("POST /api/pause 2")), answers.join(", "));
    const { body } = await h.api(host, "GET", "/api/state");
    assert.equal(body.paused, false, "the simulation was not paused");
  } finally {
    await page.close();
    foreign.close();
  }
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
