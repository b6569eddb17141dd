// The pilot's hands on the gauges: a click on a hotspot, the mouse wheel on a knob, and the keyboard for
// every hotspot (Tab to move between them, Enter or Space to press one, the arrows to turn a knob). A knob
// is two hotspots side by side, its left half turning it anticlockwise (down arrow) and its right half
// clockwise (up arrow); whichever way the knob is turned, the half for that way takes the click.
"use strict";

// A mouse wheel's notch comes as one event of 50 to 120 pixels, as the system and the screen's density
// have it; a touchpad sends many small ones, which add up to a step every TOUCHPAD_STEP pixels.
const WHEEL_NOTCH_LEAST = 40;
const WHEEL_NOTCH = 100;      // a larger event: several notches at once
const TOUCHPAD_STEP = 50;
const WHEEL_LINE = 40;        // pixels a line of wheel travel counts as

class HotspotInput {
  // `send(gauge, x, y)` clicks the gauge at a point of its faceplate.
  constructor(send) {
    this.send = send;
  }

  attach(box, g) {
    const spots = g.hotspots.map((h, i) => {
      const spot = document.createElement("div");
      spot.className = `hotspot ${h.cursor}`;
      spot.dataset.hotspot = h.number;
      spot.tabIndex = 0;
      spot.setAttribute("role", "button");
      spot.setAttribute("aria-label", `${g.name} ${describe(h)} ${h.number}`);
      // The first box in table order takes a click where boxes overlap: it lies on top.
      spot.style.zIndex = String(g.hotspots.length - i);
      Object.assign(spot.style, {
        left: `${100 * h.x / g.face_width}%`, top: `${100 * h.y / g.face_height}%`,
        width: `${100 * h.width / g.face_width}%`, height: `${100 * h.height / g.face_height}%`,
      });
      spot.addEventListener("keydown", (event) => this.key(event, g, i));
      box.appendChild(spot);
      return spot;
    });
    box.addEventListener("click", (event) => {
      const [x, y] = facePoint(box, g, event);
      // Outside every box a click does nothing, as in the simulator.
      if (hotspotAt(g, x, y) >= 0) this.send(g.name, x, y);
    });
    let travel = 0;
    box.addEventListener("wheel", (event) => {
      const [x, y] = facePoint(box, g, event);
      const i = hotspotAt(g, x, y);
      if (i < 0 || !isKnobHalf(g.hotspots[i])) return;
      event.preventDefault();
      const delta = event.deltaY * (event.deltaMode === 1 ? WHEEL_LINE : event.deltaMode === 2 ? WHEEL_NOTCH * 3 : 1);
      let steps = 0;
      if (Math.abs(delta) >= WHEEL_NOTCH_LEAST) {
        steps = Math.max(1, Math.round(Math.abs(delta) / WHEEL_NOTCH));
        travel = 0;
      } else {
        travel += delta;
        steps = Math.floor(Math.abs(travel) / TOUCHPAD_STEP);
        travel -= Math.sign(travel) * steps * TOUCHPAD_STEP;
      }
      // Rolled away from the pilot, the wheel turns the knob clockwise.
      for (let k = 0; k < steps; k++) this.turn(g, i, delta < 0);
    }, { passive: false });
    return spots;
  }

  press(g, i) {
    const [x, y] = clickPoint(g, i);
    this.send(g.name, x, y);
  }

  // The knob whose half `i` is, turned one step; a half without a partner turns only its own way.
  turn(g, i, clockwise) {
    const h = g.hotspots[i];
    const wanted = clockwise ? "up" : "down";
    const half = h.cursor === wanted ? i : partnerOf(g, i);
    if (half >= 0) this.press(g, half);
  }

  key(event, g, i) {
    const h = g.hotspots[i];
    if (event.key === "Enter" || event.key === " ") {
      this.press(g, i);
    } else if (isKnobHalf(h) && (event.key === "ArrowUp" || event.key === "ArrowRight")) {
      this.turn(g, i, true);
    } else if (isKnobHalf(h) && (event.key === "ArrowDown" || event.key === "ArrowLeft")) {
      this.turn(g, i, false);
    } else {
      return;
    }
    event.preventDefault();
  }
}

function describe(h) {
  return { up: "turn clockwise", down: "turn anticlockwise", hand: "press" }[h.cursor] || "hotspot";
}

function isKnobHalf(h) {
  return h.cursor === "up" || h.cursor === "down";
}

function facePoint(box, g, event) {
  const rect = box.getBoundingClientRect();
  return [(event.clientX - rect.left) * g.face_width / rect.width, (event.clientY - rect.top) * g.face_height / rect.height];
}

function inside(h, x, y) {
  return x >= h.x && x < h.x + h.width && y >= h.y && y < h.y + h.height;
}

// The hotspot that takes a click at a faceplate point: the first in table order whose box holds it.
function hotspotAt(g, x, y) {
  return g.hotspots.findIndex((h) => inside(h, x, y));
}

// A point of hotspot i's box that no box before it in the table covers, so that the click lands on it.
function clickPoint(g, i) {
  const h = g.hotspots[i];
  const steps = 8;
  const candidates = [[h.x + h.width / 2, h.y + h.height / 2]];
  for (let a = 0; a <= steps; a++)
    for (let b = 0; b <= steps; b++)
      candidates.push([h.x + (h.width - 1) * a / steps + 0.5, h.y + (h.height - 1) * b / steps + 0.5]);
  return candidates.find(([x, y]) => hotspotAt(g, x, y) === i) || candidates[0];
}

// The other half of the knob whose half is hotspot i: of the hotspots with the opposite arrow beside it
// (overlapping it across the line that joins them), the one most like it in size, then the nearest. The
// halves of a concentric knob's outer ring flank the inner knob's: alike in size, they pair with each other.
function partnerOf(g, i) {
  const h = g.hotspots[i];
  const opposite = h.cursor === "up" ? "down" : "up";
  const centre = (b) => [b.x + b.width / 2, b.y + b.height / 2];
  const [cx, cy] = centre(h);
  let best = -1, bestScore = Infinity;
  g.hotspots.forEach((o, j) => {
    if (o.cursor !== opposite) return;
    const sideBySide = o.y < h.y + h.height && h.y < o.y + o.height;
    const stacked = o.x < h.x + h.width && h.x < o.x + o.width;
    if (!sideBySide && !stacked) return;
    const [ox, oy] = centre(o);
    const score = Math.abs(o.width - h.width) + Math.abs(o.height - h.height) + 0.1 * Math.hypot(ox - cx, oy - cy);
    if (score < bestScore) { best = j; bestScore = score; }
  });
  return best;
}

window.HotspotInput = HotspotInput;
