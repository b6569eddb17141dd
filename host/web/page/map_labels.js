// Labels on the map that never overlap one another, a symbol or the map's edge. The most important are
// placed first, each at the first of a few spots around its symbol that is free; a label with no free spot
// is left out, and one that says again what a label placed at the same spot says is left out too.
"use strict";

const LABEL_CHAR_WIDTH = 6.2;     // a 10 px sans-serif character, wide ones included
const LABEL_HEIGHT = 11;
const LABEL_EDGE = 2;

// `items`: {x, y, text, priority, radius, className, and the symbol's box if it reaches further than
// `radius` around x, y}; `size`: the map's side; `edge`: the room kept free along the map's edges. Returns
// the items placed, each with `lx`, `ly` (the text's start on its baseline) and `box`.
function placeLabels(items, size, edge = LABEL_EDGE) {
  const placed = [];
  const symbols = items.map((it) => it.symbol || box(it.x - it.radius, it.y - it.radius, it.x + it.radius, it.y + it.radius));
  const order = items.map((it, i) => i).sort((a, b) => items[b].priority - items[a].priority || a - b);
  for (const i of order) {
    const it = items[i];
    const said = placed.find((p) => Math.hypot(p.x - it.x, p.y - it.y) < 4 && p.text.split(" ")[0] === it.text.split(" ")[0]);
    if (said) continue;
    const w = it.text.length * LABEL_CHAR_WIDTH, h = LABEL_HEIGHT, r = it.radius + 2;
    // East first, where the eye looks for a label; then west, then above and below.
    const spots = [
      [it.x + r, it.y - h / 2], [it.x - r - w, it.y - h / 2],
      [it.x + r, it.y - r - h], [it.x + r, it.y + r], [it.x - r - w, it.y - r - h], [it.x - r - w, it.y + r],
      [it.x - w / 2, it.y - r - h], [it.x - w / 2, it.y + r],
    ];
    for (const [x0, y0] of spots) {
      const b = box(x0, y0, x0 + w, y0 + h);
      if (b.x0 < edge || b.y0 < edge || b.x1 > size - edge || b.y1 > size - edge) continue;
      if (placed.some((p) => overlaps(p.box, b))) continue;
      // Its own symbol too where it reaches beyond the radius (a localizer's beam).
      if (symbols.some((s, j) => (j !== i || it.symbol) && overlaps(s, b))) continue;
      placed.push(Object.assign({}, it, { lx: x0, ly: y0 + h - 2, box: b }));
      break;
    }
  }
  return placed;
}

function box(x0, y0, x1, y1) {
  return { x0, y0, x1, y1 };
}

function overlaps(a, b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

window.placeLabels = placeLabels;
window.labelBox = box;
