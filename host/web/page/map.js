// The moving map, drawn by the page itself in SVG: the navaids with their service ranges, the route and
// its waypoints, the track flown so far and the aircraft with its track ahead, always on top. North is up.
// At first the map shows the whole route and its navaids; it zooms (its buttons, or the wheel over it) and
// can follow the aircraft, keeping it in the middle. Symbols and labels keep their size at any zoom.
"use strict";

const SVG_NS = "http://www.w3.org/2000/svg";
const MAP_SIZE = 400;
const MAP_MARGIN = 36;
const MAP_ZOOMS = [1, 2, 4, 8, 16, 32];
const MAP_REDRAW_SLIDE = 16;      // pixels the followed view slides before it is drawn anew
const LABEL_PRIORITY = { waypoint: 3, vor: 2, localizer: 2, marker: 1 };

function svgElement(name, attributes, parent) {
  const e = document.createElementNS(SVG_NS, name);
  for (const [k, v] of Object.entries(attributes || {})) e.setAttribute(k, v);
  if (parent) parent.appendChild(e);
  return e;
}

class MovingMap {
  constructor(svg, onWaypoint) {
    this.svg = svg;
    this.onWaypoint = onWaypoint;   // called with a waypoint's distance along the route, in NM
    this.flight = null;
    this.zoom = 1;
    this.follow = false;
    this.centre = [0, 0];           // the middle of the view, in the map's own pixels at zoom 1
    this.trailPoints = [];          // [x, y] at zoom 1, or null where the track breaks
    this.lastTrail = null;
    this.aircraftAt = null;
    this.lastAircraft = null;
    let travel = 0;
    svg.addEventListener("wheel", (event) => {
      event.preventDefault();
      travel += event.deltaMode === 0 ? event.deltaY : event.deltaY * 40;
      if (Math.abs(travel) < 100) return;
      const rect = svg.getBoundingClientRect();
      const at = [(event.clientX - rect.left) * MAP_SIZE / rect.width, (event.clientY - rect.top) * MAP_SIZE / rect.height];
      this.zoomBy(travel < 0 ? 1 : -1, at);
      travel = 0;
    }, { passive: false });
  }

  // Equirectangular around the middle of the area, with east-west distances shrunk by the latitude's
  // cosine so that a nautical mile is as long either way.
  fit(points) {
    let south = Infinity, north = -Infinity, west = Infinity, east = -Infinity;
    for (const p of points) {
      south = Math.min(south, p.lat); north = Math.max(north, p.lat);
      west = Math.min(west, p.lon); east = Math.max(east, p.lon);
    }
    if (!isFinite(south)) { south = north = west = east = 0; }
    this.lat0 = (south + north) / 2;
    this.lon0 = (west + east) / 2;
    this.cos = Math.cos(this.lat0 * Math.PI / 180);
    const spanX = Math.max((east - west) * this.cos, 0.05);
    const spanY = Math.max(north - south, 0.05);
    this.scale = (MAP_SIZE - 2 * MAP_MARGIN) / Math.max(spanX, spanY);   // pixels per degree of latitude at zoom 1
  }

  // A position in the map's own pixels at zoom 1, the middle of the area at 0, 0.
  place(lat, lon) {
    return [(lon - this.lon0) * this.cos * this.scale, -(lat - this.lat0) * this.scale];
  }

  // A point of the map's own pixels on the screen's SVG, the view's middle at `centre`.
  view(p, centre = this.centre) {
    return [MAP_SIZE / 2 + (p[0] - centre[0]) * this.zoom, MAP_SIZE / 2 + (p[1] - centre[1]) * this.zoom];
  }

  project(lat, lon) {
    return this.view(this.place(lat, lon));
  }

  setFlight(flight) {
    this.flight = flight;
    this.fit([...flight.route, ...flight.navaids]);
    if (!this.follow) this.centre = [0, 0];
    this.trailPoints = flight.trail.map((p) => (p && p[0] !== null ? this.place(p[0], p[1]) : null));
    this.lastTrail = null;
    this.draw();
  }

  setFollow(on) {
    this.follow = on;
    if (on && this.aircraftAt) this.centre = this.aircraftAt;
    if (!on && this.zoom === 1) this.centre = [0, 0];
    this.draw();
  }

  // One step of zoom in (+1) or out (-1), keeping the map's point under `at` (SVG pixels) where it is.
  zoomBy(steps, at) {
    const i = Math.max(0, Math.min(MAP_ZOOMS.length - 1, MAP_ZOOMS.indexOf(this.zoom) + steps));
    const zoom = MAP_ZOOMS[i];
    if (zoom === this.zoom) return;
    if (!this.follow && at) {
      const p = [this.centre[0] + (at[0] - MAP_SIZE / 2) / this.zoom, this.centre[1] + (at[1] - MAP_SIZE / 2) / this.zoom];
      this.centre = [p[0] - (at[0] - MAP_SIZE / 2) / zoom, p[1] - (at[1] - MAP_SIZE / 2) / zoom];
    }
    if (zoom === 1 && !this.follow) this.centre = [0, 0];
    this.zoom = zoom;
    this.draw();
  }

  // Everything but the aircraft, at the present view; again whenever the view moves.
  draw() {
    const svg = this.svg;
    while (svg.firstChild) svg.removeChild(svg.firstChild);
    this.aircraft = null;
    const flight = this.flight;
    if (!flight) return;
    this.drawnCentre = this.centre;
    const pixelsPerNm = this.scale / 60 * this.zoom;
    // Everything under the aircraft, moved as one while the view follows it a little way.
    this.scene = svgElement("g", { class: "scene" }, svg);
    const ranges = svgElement("g", { class: "ranges" }, this.scene);
    const routeLayer = svgElement("g", { class: "route-layer" }, this.scene);
    this.trailPath = svgElement("path", { class: "trail" }, this.scene);
    const symbols = svgElement("g", { class: "symbols" }, this.scene);
    const labelLayer = svgElement("g", { class: "labels" }, this.scene);
    const labels = [];

    for (const n of flight.navaids) {
      const [x, y] = this.project(n.lat, n.lon);
      if (n.kind !== "marker" && n.range_nm > 0)
        svgElement("circle", { class: "range", cx: x, cy: y, r: n.range_nm * pixelsPerNm }, ranges);
      let symbol = null;
      if (n.kind === "marker") {
        svgElement("ellipse", { class: "marker", cx: x, cy: y, rx: 4, ry: 8,
                                transform: `rotate(${(n.course_deg || 0).toFixed(1)} ${x} ${y})` }, symbols);
      } else if (n.kind === "localizer") {
        const a = (n.course_deg + 180) * Math.PI / 180;   // the beam points out along the approach, backwards
        const len = 40;
        const tip = [x + Math.sin(a) * len, y - Math.cos(a) * len];
        const side = 6;
        const left = [tip[0] + Math.cos(a) * side, tip[1] + Math.sin(a) * side];
        const right = [tip[0] - Math.cos(a) * side, tip[1] - Math.sin(a) * side];
        svgElement("path", { class: "navaid", d: `M${x},${y} L${left} L${right} Z` }, symbols);
        const xs = [x, left[0], right[0]], ys = [y, left[1], right[1]];
        symbol = labelBox(Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys));
      } else {
        const hex = [];
        for (let i = 0; i < 6; i++) {
          const a = Math.PI / 3 * i;
          hex.push(`${(x + 6 * Math.cos(a)).toFixed(1)},${(y + 6 * Math.sin(a)).toFixed(1)}`);
        }
        svgElement("polygon", { class: "navaid", points: hex.join(" ") }, symbols);
        svgElement("circle", { class: "navaid", cx: x, cy: y, r: 1.5 }, symbols);
      }
      labels.push({ x, y, symbol, radius: n.kind === "marker" ? 8 : 6, priority: LABEL_PRIORITY[n.kind] || 1,
                    className: "navaid-label", text: n.kind === "marker" ? n.ident : `${n.ident} ${n.frequency_mhz.toFixed(2)}` });
    }

    const route = flight.route.map((w) => this.project(w.lat, w.lon));
    svgElement("polyline", { class: "route", points: route.map((p) => p.join(",")).join(" ") }, routeLayer);
    flight.route.forEach((w, i) => {
      const [x, y] = route[i];
      const mark = svgElement("path", { class: "waypoint", d: `M${x},${y - 6} L${x + 5},${y + 4} L${x - 5},${y + 4} Z`,
                                        "data-ident": w.ident }, symbols);
      const title = svgElement("title", {}, mark);
      title.textContent = `${w.ident}: jump here (${w.distance_nm.toFixed(1)} NM along the route)`;
      mark.addEventListener("click", () => this.onWaypoint(w.distance_nm));
      labels.push({ x, y, radius: 6, priority: LABEL_PRIORITY.waypoint, className: "waypoint-label", text: w.ident });
    });

    // Following, the scene slides up to MAP_REDRAW_SLIDE before it is drawn again: labels keep that far
    // from the edge so that none slides out of the map.
    for (const l of placeLabels(labels, MAP_SIZE, this.follow ? MAP_REDRAW_SLIDE + 2 : 2)) {
      const text = svgElement("text", { class: l.className, x: l.lx.toFixed(1), y: l.ly.toFixed(1) }, labelLayer);
      text.textContent = l.text;
    }

    // The aircraft last: nothing drawn over it.
    this.trackLine = svgElement("line", { class: "track" }, svg);
    this.aircraft = svgElement("path", {
      id: "map-aircraft", class: "aircraft",
      d: "M0,-9 L1.6,-3 L9,1 L9,3 L1.6,1 L1,6 L3.5,8 L3.5,9.5 L0,8.5 L-3.5,9.5 L-3.5,8 L-1,6 L-1.6,1 L-9,3 L-9,1 L-1.6,-3 Z",
    }, svg);
    this.aircraft.style.display = "none";
    this.drawTrail();
    if (this.lastAircraft) this.showAircraft(this.lastAircraft);
  }

  drawTrail() {
    let d = "", pen = false;
    for (const p of this.trailPoints) {
      if (!p) { pen = false; continue; }
      const [x, y] = this.view(p, this.drawnCentre);
      d += `${pen ? "L" : "M"}${x.toFixed(1)},${y.toFixed(1)}`;
      pen = true;
    }
    this.trailPath.setAttribute("d", d);
  }

  breakTrail() {
    this.trailPoints.push(null);
    this.lastTrail = null;
  }

  update(aircraft) {
    this.lastAircraft = aircraft;
    if (!this.aircraft) return;
    if (!aircraft) { this.aircraft.style.display = "none"; return; }
    const at = this.place(aircraft.lat, aircraft.lon);
    this.aircraftAt = at;
    const trailGrew = !this.lastTrail || Math.hypot(at[0] - this.lastTrail[0], at[1] - this.lastTrail[1]) * this.zoom > 2;
    if (trailGrew) {
      this.trailPoints.push(at);
      this.lastTrail = at;
    }
    // Following, the view keeps the aircraft in the middle: the scene slides under it, and is drawn anew
    // (its labels placed again) once it has slid a little way.
    if (this.follow && Math.hypot(at[0] - this.centre[0], at[1] - this.centre[1]) * this.zoom >= 0.5) {
      this.centre = at;
      const dx = (this.drawnCentre[0] - at[0]) * this.zoom, dy = (this.drawnCentre[1] - at[1]) * this.zoom;
      if (Math.hypot(dx, dy) > MAP_REDRAW_SLIDE) {
        this.draw();
        return;
      }
      this.scene.setAttribute("transform", `translate(${dx.toFixed(2)} ${dy.toFixed(2)})`);
    }
    if (trailGrew) this.drawTrail();
    this.showAircraft(aircraft);
  }

  showAircraft(aircraft) {
    const [x, y] = this.project(aircraft.lat, aircraft.lon);
    this.aircraft.style.display = "";
    this.aircraft.setAttribute("transform", `translate(${x.toFixed(2)} ${y.toFixed(2)}) rotate(${aircraft.heading_deg.toFixed(1)})`);
    // Two minutes ahead along the track over the ground.
    const ahead = aircraft.ground_speed_kt * 2 / 60 * this.scale / 60 * this.zoom;
    const t = aircraft.track_deg * Math.PI / 180;
    this.trackLine.setAttribute("x1", x);
    this.trackLine.setAttribute("y1", y);
    this.trackLine.setAttribute("x2", x + Math.sin(t) * ahead);
    this.trackLine.setAttribute("y2", y - Math.cos(t) * ahead);
  }
}

window.MovingMap = MovingMap;
