// The workbench page: the panel's windows with every gauge at its place, live from the host's event stream;
// clicks, wheel and keys on hotspots sent to the gauges; the flight controls, the moving map, the token
// table and the log. Nothing here knows one gauge from another: the panel description says what there is.
"use strict";

const sound = new PanelSound();
const map = new MovingMap(document.getElementById("map"), (nm) => jump(nm));
// The pilot's clicks, wheel turns and keys reach the gauges in the order he made them: each is sent once the
// one before it has been answered (requests in flight side by side may be answered in any order).
let clicksSent = Promise.resolve();
const sendClick = (gauge, x, y) => (clicksSent = clicksSent.then(() => act("/api/click", { gauge, x, y })));
const panelView = new PanelView(document.getElementById("panel"), new HotspotInput(sendClick));
const log = new EventLogView(document.getElementById("log"), document.getElementById("log-gauge"),
                             document.getElementById("log-kind"));

const page = {
  state: null,
  flightEpoch: null,
  panelEpoch: null,
  soundSeq: 0,
  logSeq: 0,
  tokenRows: new Map(), // token -> row
  stream: null,
  states: 0,
};
const recording = new SessionRecording(document.getElementById("record"), document.getElementById("recorded"),
                                       (path, body) => act(path, body));
window.workbench = { sound, page, panelView, map, log, recording };

async function request(method, path, body) {
  const options = { method, headers: {} };
  if (body !== undefined) {
    options.headers["Content-Type"] = "application/json";
    options.body = JSON.stringify(body);
  }
  const response = await fetch(path, options);
  const data = await response.json().catch(() => ({}));
  if (!response.ok) throw new Error(data.error || `${method} ${path}: ${response.status}`);
  return data;
}

function showError(error) {
  document.getElementById("error").textContent = error ? String(error.message || error) : "";
}

async function act(path, body) {
  try {
    showError(null);
    return await request("POST", path, body);
  } catch (e) {
    showError(e);
    return null;
  }
}

// ---- The panel ---------------------------------------------------------------------------------------

async function loadPanel() {
  panelView.build(await request("GET", "/api/panel"));
  await loadChoices("/api/panels", "panels", "panel-choice");
}

// A chooser's list from the host, the one in use chosen.
async function loadChoices(path, key, id) {
  const list = await request("GET", path);
  const select = document.getElementById(id);
  select.textContent = "";
  for (const name of list[key]) {
    const o = document.createElement("option");
    o.value = o.textContent = name;
    o.selected = name === list.current;
    select.appendChild(o);
  }
}

// ---- Live state --------------------------------------------------------------------------------------

function connect() {
  if (page.stream) page.stream.close();
  const stream = new EventSource(`/api/stream?sounds_after=${page.soundSeq}&log_after=${page.logSeq}`);
  page.stream = stream;
  stream.onmessage = (event) => apply(JSON.parse(event.data));
  stream.onerror = () => {
    setStatus("reconnecting…", false);
    stream.close();
    setTimeout(connect, 1000);
  };
}

// Eighteen states a second: a text is written only when it changes, as every write costs the browser a
// layout and a paint.
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

function setStatus(text, live) {
  const status = document.getElementById("status");
  setText(status, text);
  status.classList.toggle("live", live);
}

function apply(state) {
  page.state = state;
  page.states += 1;
  setStatus(`live · frame ${state.frame} · UTC ${state.utc} · ${state.paused ? "paused" : state.speed + "x"}`, true);
  if (state.panel_epoch !== page.panelEpoch) {
    page.panelEpoch = state.panel_epoch;
    loadPanel().then(() => panelView.updatePictures(page.state.gauges)).catch(showError);
  }
  panelView.updatePictures(state.gauges);
  for (const s of state.sounds) sound.play(s.file);
  page.soundSeq = state.sound_seq;
  sound.setMarker(state.power && state.marker_audio ? state.marker : 0);
  if (state.flight_epoch !== page.flightEpoch) {
    page.flightEpoch = state.flight_epoch;
    loadFlight();
  }
  map.update(state.aircraft);
  updateControls(state);
  updateTokens(state.tokens);
  log.apply(state.log);
  page.logSeq = state.log_seq;
  if (state.recording !== recording.recording) recording.update(state.recording);
}

function updateControls(state) {
  const power = document.getElementById("power");
  setText(power, `Avionics power: ${state.power ? "on" : "off"}`);
  power.classList.toggle("on", state.power);
  power.classList.toggle("off", !state.power);
  const pause = document.getElementById("pause");
  setText(pause, state.paused ? "Resume" : "Pause");
  pause.classList.toggle("active", state.paused);
  for (const b of document.querySelectorAll("[data-speed]"))
    b.classList.toggle("active", Number(b.dataset.speed) === state.speed);
  const a = state.aircraft;
  setText(document.getElementById("readout"), a
    ? `${state.flight}: ${Math.round(a.altitude_ft)} ft · heading ${Math.round(a.heading_deg)}° · ` +
      `track ${Math.round(a.track_deg)}° · ${Math.round(a.ground_speed_kt)} kt · ` +
      `marker ${["none", "outer", "middle", "inner"][state.marker] || state.marker}`
    : "no flight");
}

// ---- Flight, map and controls ------------------------------------------------------------------------

async function loadFlight() {
  const flight = await request("GET", "/api/flight");
  map.setFlight(flight);
  const slider = document.getElementById("jump-nm");
  slider.max = Math.max(0, Math.ceil(flight.length_nm || 0));
  const list = document.getElementById("waypoints");
  list.textContent = "";
  for (const w of flight.route) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = w.ident;
    b.title = `jump to ${w.ident}, ${w.distance_nm.toFixed(1)} NM along the route`;
    b.addEventListener("click", () => jump(w.distance_nm));
    list.appendChild(b);
  }
  await loadChoices("/api/flights", "flights", "flight-choice");
}

function jump(nm) {
  act("/api/jump", { nm });
}

function wireControls() {
  document.getElementById("power").addEventListener("click", () =>
    act("/api/power", { on: !(page.state && page.state.power) }));
  document.getElementById("power-up").addEventListener("click", () => act("/api/power-up", {}));
  document.getElementById("power-failure").addEventListener("click", () =>
    act("/api/power-failure", { seconds: Number(document.getElementById("failure-seconds").value) }));
  document.getElementById("pause").addEventListener("click", () =>
    act("/api/pause", { paused: !(page.state && page.state.paused) }));
  for (const b of document.querySelectorAll("[data-speed]"))
    b.addEventListener("click", () => act("/api/speed", { speed: Number(b.dataset.speed) }));
  document.getElementById("restart").addEventListener("click", () => act("/api/restart", {}));
  document.getElementById("choose-panel").addEventListener("click", () =>
    act("/api/panel", { name: document.getElementById("panel-choice").value }));
  document.getElementById("time-jump").addEventListener("click", () =>
    act("/api/time-jump", { minutes: Number(document.getElementById("time-jump-minutes").value) }));
  wireNight();
  document.getElementById("map-zoom-in").addEventListener("click", () => map.zoomBy(1));
  document.getElementById("map-zoom-out").addEventListener("click", () => map.zoomBy(-1));
  document.getElementById("map-follow").addEventListener("change", (e) => map.setFollow(e.target.checked));
  document.getElementById("choose-flight").addEventListener("click", () =>
    act("/api/flight", { name: document.getElementById("flight-choice").value }));
  const slider = document.getElementById("jump-nm");
  const label = document.getElementById("jump-label");
  slider.addEventListener("input", () => { label.textContent = `${slider.value} NM`; });
  document.getElementById("jump").addEventListener("click", () => jump(Number(slider.value)));
  document.getElementById("mute").addEventListener("change", (e) => sound.setMuted(e.target.checked));
  // Sound may start only after the person has done something on the page.
  document.addEventListener("pointerdown", () => sound.audio(), { once: true });
}

// Night: the room dark, the page dimmed around the panel, as a pilot's eyes adapted to the dark want it.
// Kept for the next visit.
function wireNight() {
  const button = document.getElementById("night");
  const set = (on) => {
    document.body.classList.toggle("night", on);
    button.setAttribute("aria-pressed", String(on));
    try { localStorage.setItem("workbench.night", on ? "1" : "0"); } catch (e) { /* private window */ }
  };
  let saved = null;
  try { saved = localStorage.getItem("workbench.night"); } catch (e) { /* private window */ }
  set(saved === "1");
  button.addEventListener("click", () => set(!document.body.classList.contains("night")));
}

// ---- Tokens and log ----------------------------------------------------------------------------------

function tokenText(t) {
  if (t.integer) return `${t.value} (0x${(t.value >>> 0).toString(16).toUpperCase()})`;
  if (t.value === null) return "NaN";
  return Number.isInteger(t.value) ? String(t.value) : t.value.toFixed(4);
}

function updateTokens(tokens) {
  const body = document.querySelector("#tokens tbody");
  for (const t of tokens) {
    let row = page.tokenRows.get(t.token);
    if (!row) {
      row = document.createElement("tr");
      row.dataset.token = t.token;
      row.innerHTML = "<td></td><td class=\"value\"></td><td class=\"readers\"></td>" +
        "<td><input aria-label=\"new value\"> <button type=\"button\" class=\"hold\">hold</button> " +
        "<button type=\"button\" class=\"release\">release</button></td>";
      row.cells[0].textContent = t.name ? `${t.token} ${t.name}` : t.token;
      const input = row.querySelector("input");
      const send = () => {
        const value = Number(input.value.trim());
        if (input.value.trim() === "" || !Number.isFinite(value)) { showError(new Error(`token ${t.token}: not a number`)); return; }
        act("/api/tokens", { token: t.token, value });
      };
      row.querySelector("button.hold").addEventListener("click", send);
      row.querySelector("button.release").addEventListener("click", () => act("/api/tokens/release", { token: t.token }));
      input.addEventListener("keydown", (e) => { if (e.key === "Enter") send(); });
      // Rows in token order.
      const after = [...body.rows].find((r) => Number(r.dataset.token) > t.token);
      body.insertBefore(row, after || null);
      page.tokenRows.set(t.token, row);
    }
    setText(row.cells[1], tokenText(t) + (t.held ? " held" : ""));
    row.classList.toggle("held", t.held);
    row.querySelector("button.release").disabled = !t.held;
    setText(row.cells[2], t.read_by.join(", "));
  }
}

// ---- Start -------------------------------------------------------------------------------------------

async function start() {
  wireControls();
  try {
    const [description, state] = await Promise.all([request("GET", "/api/panel"), request("GET", "/api/state")]);
    page.panelEpoch = state.panel_epoch;
    panelView.build(description);
    loadChoices("/api/panels", "panels", "panel-choice").catch(showError);
    // Sounds already played before this page opened stay unplayed; the log shows its history.
    page.soundSeq = state.sound_seq;
    apply(Object.assign(state, { sounds: [] }));
    page.logSeq = state.log_seq;
    connect();
  } catch (e) {
    setStatus("the host does not answer", false);
    showError(e);
  }
}

start();
