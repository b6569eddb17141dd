// The panel's windows, every gauge at its place, scaled as one to the room the page gives them: as wide as
// the panel's column, no taller than the window shows. Pictures are asked for at as many pixels as the
// screen shows them with, so that they stay sharp at any size and on any screen.
"use strict";

const PANEL_MIN_SCALE = 0.5;
const PANEL_MAX_SCALE = 4;
const PICTURE_MAX_SCALE = 4;     // the host draws a gauge at 1 to 4 times its panel size
// A picture a few percent short of the screen's pixels looks the same, and the next whole scale costs the
// host up to twice the drawing and the wire twice the bytes.
const PICTURE_SHORT_BY = 0.15;
// The controls beside the panel take at least this much room; the panel goes beside them while it keeps
// at least PANEL_BESIDE_LEAST of its own width, else the controls go below it.
const CONTROLS_LEAST = 360;
const PANEL_BESIDE_LEAST = 0.6;

class PanelView {
  // `root` holds the windows; `input` (HotspotInput) gives the hotspots their mouse, wheel and keys.
  constructor(root, input) {
    this.root = root;
    this.input = input;
    this.windows = [];
    this.gauges = new Map();      // name -> {g, box, img, shown, shownScale, loading, wanted}
    this.scale = 1;
    this.pictureScale = 1;
    this.versions = {};
    this.roomWidth = -1;
    this.roomHeight = -1;
    const relayout = () => this.layout();
    // The room is the page's, not the panel's own box, which takes the panel's size.
    new ResizeObserver(relayout).observe(root.parentElement);
    window.addEventListener("resize", relayout);
    // A window dragged to a screen of another density.
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", relayout);
  }

  build(description) {
    this.root.textContent = "";
    this.gauges.clear();
    this.windows = description.windows.map((w) => {
      const win = document.createElement("section");
      win.className = "window";
      win.dataset.window = w.index;
      const title = document.createElement("h2");
      title.textContent = w.title;
      const body = document.createElement("div");
      body.className = "window-body";
      win.append(title, body);
      const boxes = w.gauges.map((g) => this.buildGauge(g, body));
      this.root.appendChild(win);
      return { w, win, title, body, boxes };
    });
    this.roomWidth = this.roomHeight = -1;
    this.layout();
  }

  buildGauge(g, body) {
    const box = document.createElement("div");
    box.className = "gauge";
    box.dataset.gauge = g.name;
    const img = document.createElement("img");
    img.alt = g.name;
    img.draggable = false;
    box.appendChild(img);
    this.input.attach(box, g);
    body.appendChild(box);
    const entry = { g, box, img, shown: 0, shownScale: 0, loading: false, wanted: 0 };
    img.addEventListener("load", () => this.pictureDone(entry));
    img.addEventListener("error", () => this.pictureDone(entry));
    this.gauges.set(g.name, entry);
    return entry;
  }

  // The page's width for the panel and the controls side by side.
  pageWidth() {
    const page = this.root.parentElement, style = getComputedStyle(page);
    return page.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  }

  // The largest scale at which the widest window fits beside the controls (or alone, on a narrow page)
  // and the tallest fits the browser's window.
  fitScale(pageWidth) {
    const widest = Math.max(1, ...this.windows.map((x) => x.w.width));
    const tallest = Math.max(1, ...this.windows.map((x) => x.w.height));
    const first = this.windows[0];
    const chrome = first ? first.title.offsetHeight + 2 : 0;     // the window's title and borders
    const top = this.root.getBoundingClientRect().top + window.scrollY;
    const roomHeight = window.innerHeight - top - chrome - 16;
    const gap = parseFloat(getComputedStyle(this.root.parentElement).columnGap) || 0;
    const beside = pageWidth - CONTROLS_LEAST - gap;
    const roomWidth = (beside >= PANEL_BESIDE_LEAST * widest ? beside : pageWidth) - 2;
    const fit = Math.min(roomWidth / widest, roomHeight / tallest);
    return Math.min(PANEL_MAX_SCALE, Math.max(PANEL_MIN_SCALE, fit));
  }

  layout() {
    if (!this.windows.length) return;
    const width = this.pageWidth(), height = window.innerHeight;
    const density = window.devicePixelRatio || 1;
    if (width === this.roomWidth && height === this.roomHeight && density === this.density) return;
    this.roomWidth = width;
    this.roomHeight = height;
    this.density = density;
    const s = this.fitScale(width);
    this.scale = s;
    // Edges rounded alike on both sides of a seam, so that neighbouring gauges neither overlap nor gap.
    const px = (v) => Math.round(v * s);
    this.root.style.width = `${Math.max(...this.windows.map((x) => px(x.w.width))) + 2}px`;
    for (const { w, body, boxes } of this.windows) {
      body.style.width = `${px(w.width)}px`;
      body.style.height = `${px(w.height)}px`;
      for (const { g, box } of boxes) {
        Object.assign(box.style, { left: `${px(g.x)}px`, top: `${px(g.y)}px`,
                                   width: `${px(g.x + g.width) - px(g.x)}px`, height: `${px(g.y + g.height) - px(g.y)}px` });
      }
    }
    this.root.style.setProperty("--panel-scale", s.toFixed(3));
    this.pictureScale = Math.min(PICTURE_MAX_SCALE, Math.max(1, Math.ceil(s * density - PICTURE_SHORT_BY)));
    this.updatePictures(this.versions);
  }

  loadPicture(entry) {
    entry.loading = true;
    entry.requested = entry.wanted;
    entry.requestedScale = this.pictureScale;
    entry.img.src = `/api/gauges/${encodeURIComponent(entry.g.name)}/picture.png?scale=${this.pictureScale}&v=${entry.wanted}`;
  }

  pictureDone(entry) {
    entry.loading = false;
    entry.shown = entry.requested;
    entry.shownScale = entry.requestedScale;
    entry.img.dataset.version = entry.shown;
    // A newer picture was published (or the panel rescaled) while this one loaded: fetch only the newest.
    if (entry.wanted !== entry.shown || entry.shownScale !== this.pictureScale) this.loadPicture(entry);
  }

  updatePictures(versions) {
    this.versions = versions;
    for (const [name, version] of Object.entries(versions)) {
      const entry = this.gauges.get(name);
      if (!entry) continue;
      entry.wanted = version;
      if (!entry.loading && (entry.shown !== version || entry.shownScale !== this.pictureScale)) this.loadPicture(entry);
    }
  }
}

window.PanelView = PanelView;
