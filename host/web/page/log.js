// The log: what the gauges did, newest first, with the names of the key events beside their numbers and the
// time since the flight started. The host merges repeats into one line that counts them ("x 18/s"), and
// sends that line again as its count grows; here each line is kept by its number and brought up to date.
// The gauge and kind choosers only show or hide lines: the log itself is the same for every reader.
"use strict";

class EventLogView {
  constructor(table, gaugeChoice, kindChoice, rows = 300) {
    this.body = table.tBodies[0];
    this.gaugeChoice = gaugeChoice;
    this.kindChoice = kindChoice;
    this.rows = rows;
    this.lines = new Map();   // seq -> row
    this.gauges = new Set();
    gaugeChoice.addEventListener("change", () => this.refilter());
    kindChoice.addEventListener("change", () => this.refilter());
  }

  static time(seconds) {
    const s = Math.max(0, seconds);
    const m = Math.floor(s / 60);
    return `${m}:${(s - 60 * m).toFixed(1).padStart(4, "0")}`;
  }

  static repeats(e) {
    if (e.count <= 1) return "";
    return e.rate >= 1 ? `x ${Math.round(e.rate)}/s` : `x ${e.count}`;
  }

  apply(entries) {
    for (const e of entries) {
      let row = this.lines.get(e.seq);
      if (!row) {
        row = this.body.insertRow(0);
        for (let i = 0; i < 7; i++) row.insertCell();
        row.className = e.kind;
        row.dataset.logKind = e.kind;
        row.dataset.logGauge = e.gauge;
        this.lines.set(e.seq, row);
        this.noteGauge(e.gauge);
        this.show(row);
      }
      const what = e.name ? `${e.what} ${e.name}` : e.what;
      const texts = [e.frame, EventLogView.time(e.time_s), e.kind, e.gauge, what,
                     e.kind === "sound" ? "" : e.value, EventLogView.repeats(e)];
      texts.forEach((text, i) => { row.cells[i].textContent = text; });
      row.cells[6].className = "repeats";
    }
    while (this.body.rows.length > this.rows) {
      const last = this.body.rows[this.body.rows.length - 1];
      for (const [seq, row] of this.lines) if (row === last) { this.lines.delete(seq); break; }
      last.remove();
    }
  }

  noteGauge(gauge) {
    if (!gauge || this.gauges.has(gauge)) return;
    this.gauges.add(gauge);
    const option = document.createElement("option");
    option.value = option.textContent = gauge;
    const after = [...this.gaugeChoice.options].find((o) => o.value && o.value > gauge);
    this.gaugeChoice.insertBefore(option, after || null);
  }

  show(row) {
    const gauge = this.gaugeChoice.value, kind = this.kindChoice.value;
    row.hidden = (gauge !== "" && row.dataset.logGauge !== gauge) || (kind !== "" && row.dataset.logKind !== kind);
  }

  refilter() {
    for (const row of this.body.rows) this.show(row);
  }
}
