// The workbench's requests, each a thin call into the Workbench:
//
//   GET  /                         the page (and its other files: /app.js, /style.css, /sound/*.wav)
//   GET  /api/panel                windows, gauges at their places and sizes, hotspots with their cursors
//   GET  /api/flight               route, navaids and the aircraft's track so far
//   GET  /api/flights              the flights to choose from
//   GET  /api/state                the live state (?sounds_after=N&log_after=N)
//   GET  /api/stream               the same state as server-sent events, once a published frame
//   GET  /api/gauges/NAME          what every element of the gauge shows
//   GET  /api/gauges/NAME/picture.png?scale=N&v=VERSION     the gauge as drawn at that version
//   GET  /api/trace.jsonl          the frames that logged something, as `run --trace` writes them
//   POST /api/click                {"window":W,"x":X,"y":Y} in panel pixels, or {"gauge":G,"x":X,"y":Y}
//   POST /api/pause {"paused":B}   /api/speed {"speed":1|4|16}   /api/power {"on":B}
//   POST /api/power-failure {"seconds":S}   /api/restart {}   /api/flight {"name":N}   /api/jump {"nm":D}
//   POST /api/tokens {"token":T,"value":V}   /api/tokens/release {"token":T}
//
// A request refused is answered with a 4xx status and {"error": "..."}.
#pragma once

#include "routes.h"
#include "workbench.h"

namespace host::web {

Routes workbench_routes(Workbench& workbench);

} // namespace host::web
