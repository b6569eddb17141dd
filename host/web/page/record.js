// Recording a session as a script for `panelhost run`: "Record" opens the panel and the flight afresh and
// the host writes down every click and every token held from then on, frame by frame; "Stop and save"
// ends the script with what every gauge shows and offers it as a file, so that what was tried in the
// browser can be replayed as a regression test.
"use strict";

class SessionRecording {
  constructor(button, output, act) {
    this.button = button;
    this.output = output;
    this.act = act;
    this.recording = false;
    button.addEventListener("click", () => (this.recording ? this.finish() : this.start()).catch((e) => {
      document.getElementById("error").textContent = e.message;
    }));
  }

  async start() {
    if (await this.act("/api/record/start", {})) this.update(true);
  }

  async finish() {
    const response = await fetch("/api/record/finish", {
      method: "POST", headers: { "Content-Type": "application/json" }, body: "{}",
    });
    if (!response.ok) {
      const data = await response.json().catch(() => ({}));
      throw new Error(data.error || `record: ${response.status}`);
    }
    // The gauges' texts are in their own character set: the file keeps their bytes as they are.
    const bytes = await response.arrayBuffer();
    this.script = new TextDecoder("windows-1252").decode(bytes);
    this.output.querySelector("pre").textContent = this.script;
    const link = this.output.querySelector("a");
    if (link.href) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    this.output.hidden = false;
    this.update(false);
  }

  update(recording) {
    this.recording = recording;
    this.button.textContent = recording ? "Stop and save script" : "Record";
    this.button.classList.toggle("active", recording);
  }
}
