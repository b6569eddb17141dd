// panelhost: our stand-in for the simulator's panel system.
//   panelhost run SCRIPT [--trace FILE [--calls]] [--modules DIR]...   a scripted, headless run
//   (run, render and serve take --navdata FILE: a navaid file, plain or gzip, for flights that name navaids)
//   panelhost run --panel P --flight F --for 30m [SCRIPT]     a flight flown fast-forward under a panel
//   panelhost inspect MODULE [--json]                         every field of every record a module exports
//   panelhost render GAUGE [-o FILE] [--script SCRIPT] [--scale N] [--modules DIR]... [--expect PNG]
//                                                             one gauge as a PNG picture
//   panelhost render --panel P [--flight F] [--window N] [-o FILE] [--script SCRIPT] [--scale N] ...
//                                                             a panel window as a PNG picture
//   panelhost serve [--panel P] [--flight F] [--port N] [--modules DIR]...
//                                                             the workbench: the panel live in a browser
// Exit status: 0 success, 1 a failed expectation, 2 a bad script, module or command line.

#include "inspect.h"
#if defined(PANELHOST_RENDER)
#include "render.h"
#endif
#if defined(PANELHOST_SERVE)
#include "serve.h"
#endif
#include "module/dynamic_library.h"
#include "panel/panel.h"
#include "run/fly.h"
#include "run/number_text.h"
#include "run/script.h"
#include "run/setup.h"
#include "run/trace.h"
#include "sim/duration.h"
#include "sim/navaid_file.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct RunOptions {
    fs::path script, trace, panel, flight;
    bool trace_calls = false;
    std::string duration;
    std::vector<fs::path> module_dirs;
};

// Loads the panel and the flight, runs the script, then flies the duration; everything is read and checked
// before anything runs.
int run_command(const RunOptions& run)
{
    host::ScriptOptions options;
    options.module_dirs = run.module_dirs;
    options.module_dirs.push_back(host::executable_dir() / "gauges");
    options.out = &std::cout;
    std::unique_ptr<host::Trace> trace;
    try {
        if (run.script.empty() && run.panel.empty() && run.flight.empty())
            throw std::runtime_error("give a script, or --panel and --flight with --for");
        std::optional<double> seconds;
        if (!run.duration.empty()) {
            seconds = host::parse_duration(run.duration);
            if (!seconds) throw std::runtime_error("--for " + run.duration + ": not a duration such as 30m or 1h15m");
            if (const std::string problem = host::duration_problem(*seconds); !problem.empty())
                throw std::runtime_error("--for " + run.duration + ": " + problem);
        } else if (run.script.empty()) {
            throw std::runtime_error("--for DURATION says how long to fly");
        }
        const host::PanelSetup setup = host::read_setup(run.script, run.panel, run.flight);
        if (run.trace_calls && run.trace.empty()) throw std::runtime_error("--calls goes with --trace FILE");
        if (!run.trace.empty()) trace = std::make_unique<host::Trace>(run.trace, run.trace_calls);
        options.trace = trace.get();

        host::Panel panel;
        panel.record_calls(run.trace_calls);
        const int failures = host::start_setup(panel, setup, options);
        if (seconds) {
            const bool terminal = isatty(STDERR_FILENO);
            auto result = host::fly(panel, *seconds, trace.get(), terminal ? &std::cerr : nullptr);
            if (trace) trace->close();
            host::print_summary(panel, result, std::cout);
        } else if (trace) {
            trace->close();
        }
        const std::string name = !run.script.empty() ? run.script.string() : "panelhost";
        if (failures) {
            std::cout << name << ": " << failures << " expectation(s) failed\n";
            return 1;
        }
        if (!setup.script.empty()) std::cout << name << ": all expectations met\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "panelhost: " << e.what() << "\n";
        return 2;
    }
}

// The navaid file every flight read from now on takes navaids named by identifier from.
void set_navaid_file(const fs::path& file)
{
    host::set_default_navaid_file(std::make_shared<const host::NavaidFile>(host::NavaidFile::read(file)));
}

// The command line's whole numbers read as a script's: decimal, or hexadecimal after 0x; "010" is ten, not
// the octal eight the option parser would make of it.
const CLI::Validator decimal(
    [](std::string& text) {
        const auto v = host::whole_number_of(text);
        if (!v) return "'" + text + "' is not a whole number";
        text = std::to_string(*v);
        return std::string();
    },
    "");

// What was printed reached standard output: a summary sent to a full disk is lost as surely as a trace.
int checked_output(int status)
{
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
        std::cerr << "panelhost: standard output: cannot write: "
                  << (errno ? std::strerror(errno) : "the system took fewer bytes than were written") << "\n";
        return 2;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"panelhost: loads gauge modules and drives them as the simulator's panel system does"};
    app.require_subcommand(1);
    // The same command line on Windows: "/path" is a file there too (under Wine, or from a Unix-like
    // shell), not a "/option".
    app.allow_windows_style_options(false);

    RunOptions options;
    fs::path module;
    auto* run = app.add_subcommand("run", "run a script, or fly a flight, against a headless panel");
    run->add_option("script", options.script, "the script (run after the panel and the flight are loaded)");
    run->add_option("--panel", options.panel, "load the gauges of this panel.cfg");
    run->add_option("--flight", options.flight, "fly this flight file (TOML)");
    run->add_option("--for", options.duration, "fly this long fast-forward, such as 30m or 1h15m, then print a summary");
    run->add_option("--trace", options.trace, "write one JSON line per frame to this file");
    run->add_flag("--calls", options.trace_calls,
                  "list in the trace every call the gauges make into the host: look-ups, key events, named "
                  "variables, sounds and what each element callback returned");
    run->add_option("--modules", options.module_dirs, "a folder to search for gauge modules (repeatable)");
    fs::path navdata;
    const char* navdata_help = "a navaid file (nav.dat, version 810 or later, plain or gzip) for flights that name navaids by identifier";
    run->add_option("--navdata", navdata, navdata_help);

    auto* inspect = app.add_subcommand("inspect", "list what a gauge module declares");
    inspect->add_option("module", module, "the .gau file")->required();
    bool inspect_json = false;
    inspect->add_flag("--json", inspect_json, "print the records as one JSON object");

#if defined(PANELHOST_RENDER)
    host::RenderOptions render_options;
    auto* render = app.add_subcommand("render", "draw one gauge into a PNG picture, after an optional script");
    render->add_option("gauge", render_options.gauge, "the gauge name, or the path of its .gau; none: the panel");
    render->add_option("--panel", render_options.panel, "load the gauges of this panel.cfg first");
    render->add_option("--flight", render_options.flight, "start this flight file (TOML) first");
    render->add_option("--window", render_options.window, "the window of the panel to draw (0 = the first)")
        ->transform(decimal)
        ->check(CLI::NonNegativeNumber);
    render->add_option("-o,--output", render_options.output, "the PNG to write (default: GAUGE.png)");
    render->add_option("--script", render_options.script, "a script to run first");
    render->add_option("--scale", render_options.scale, "draw every pixel as N x N pixels")
        ->transform(decimal)
        ->check(CLI::Range(1, 16));
    render->add_option("--modules", render_options.module_dirs, "a folder to search for gauge modules (repeatable)");
    render->add_option("--navdata", navdata, navdata_help);
    render->add_option("--expect", render_options.expect,
                       "a reference picture: on a difference, write GAUGE.diff.png beside the output and exit 1");
#endif

#if defined(PANELHOST_SERVE)
    host::ServeOptions serve_options;
    auto* serve = app.add_subcommand("serve", "the workbench: the panel live in a browser at http://127.0.0.1:PORT/");
    serve->add_option("--panel", serve_options.panel, "the panel.cfg (default: panels/default/panel.cfg)");
    serve->add_option("--flight", serve_options.flight,
                      "the flight (default: flights/default.toml); the flights beside it can be chosen on the page");
    serve->add_option("--port", serve_options.port, "the port on 127.0.0.1 (default 8080; 0: any free port)")
        ->transform(decimal)
        ->check(CLI::Range(0, 65535));
    serve->add_option("--modules", serve_options.module_dirs, "a folder to search for gauge modules (repeatable)");
    serve->add_option("--navdata", navdata, navdata_help);
#endif

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!navdata.empty()) {
        try {
            set_navaid_file(navdata);
        } catch (const std::exception& e) {
            std::cerr << "panelhost: " << e.what() << "\n";
            return 2;
        }
    }
    if (*run) return checked_output(run_command(options));
#if defined(PANELHOST_SERVE)
    if (*serve) {
        serve_options.module_dirs.push_back(host::executable_dir() / "gauges");
        return checked_output(host::serve_command(serve_options, std::cout, std::cerr));
    }
#endif
#if defined(PANELHOST_RENDER)
    if (*render) {
        render_options.module_dirs.push_back(host::executable_dir() / "gauges");
        if (render_options.output.empty())
            render_options.output =
                render_options.gauge.empty() ? fs::path("panel.png") : fs::path(fs::path(render_options.gauge).stem().string() + ".png");
        return checked_output(host::render_command(render_options, std::cout, std::cerr));
    }
#endif
    if (*inspect) {
        try {
            host::inspect_module(module, std::cout, inspect_json);
            return checked_output(0);
        } catch (const std::exception& e) {
            std::cerr << "panelhost: " << e.what() << "\n";
            return 2;
        }
    }
    return 2;
}
