/*
 * Draws one gauge, or one window of a panel, into a PNG once the script, panel and flight are set
 * up, and can compare it with a reference picture. The picture is scaled before it is written, so
 * the reference must be at the same scale. Failed script expectations return 1 before any
 * comparison; a differing picture writes a marked copy beside the output and also returns 1; any
 * exception returns 2.
 */
#include "render.h"

#include "draw/compositor.h"
#include "draw/panel_picture.h"
#include "draw/picture_diff.h"
#include "draw/png_file.h"
#include "module/module_search.h"
#include "panel/panel.h"
#include "run/script.h"
#include "run/setup.h"

#include <ostream>
#include <stdexcept>

namespace host {

namespace {

namespace fs = std::filesystem;

// The gauge on the panel, loaded now if the script has not loaded it, and drawn at least once.
Gauge& gauge_to_render(Panel& panel, const RenderOptions& options)
{
    // The gauge is looked up by the stem of what was given, so "gauges/adi.gau" and "adi" both
    // find a gauge named adi.
    const std::string name = fs::path(options.gauge).stem().string();
    Gauge* gauge = panel.find(name);
    if (!gauge) {
        // A module named by its path, or by its gauge name from the module folders.
        const fs::path given(options.gauge);
        // It is taken as a path when it ends in .gau or holds a slash; otherwise it is found by
        // name in the module folders.
        const bool path = given.extension() == ".gau" || options.gauge.find('/') != std::string::npos;
        gauge = &panel.load(path ? given : find_module_file(options.gauge, options.module_dirs));
    }
    // A gauge never drawn has no element chain read back yet, so one frame runs before it is
    // pictured.
    if (!gauge->drawn()) panel.frame();
    return *gauge;
}

fs::path difference_file(const fs::path& output)
{
    fs::path file = output;
    // Only the last extension is swapped: out/adi.png becomes out/adi.diff.png.
    return file.replace_extension(".diff.png");
}

} // namespace

int render_command(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    try {
        const PanelSetup setup = read_setup(options.script, options.panel, options.flight);
        Panel panel;
        ScriptOptions script_options;
        script_options.module_dirs = options.module_dirs;
        script_options.out = &out;
        const int failures = start_setup(panel, setup, script_options);

        draw::Fonts fonts;
        draw::Image picture;
        std::string what;
        if (!options.gauge.empty()) {
            Gauge& gauge = gauge_to_render(panel, options);
            picture = draw::render_gauge(gauge, fonts);
            what = gauge.name();
        } else {
            if (panel.windows().empty())
                throw std::runtime_error("nothing to draw: name a gauge, or a panel with --panel or the script");
            // The panel is framed unless it has gauges and all of them were drawn; with no gauges
            // it is framed too.
            bool drawn = !panel.gauges().empty();
            for (const auto& g : panel.gauges()) drawn = drawn && g->drawn();
            if (!drawn) panel.frame();
            picture = draw::render_panel_window(panel, options.window, fonts);
            what = "panel window " + panel.windows()[options.window].section;
        }
        picture = draw::scaled(picture, options.scale);
        if (options.output.has_parent_path()) fs::create_directories(options.output.parent_path());
        draw::write_png(picture, options.output);
        out << options.output.string() << ": " << what << ", " << picture.width() << " x " << picture.height()
            << "\n";
        // Failed expectations are reported only after the picture is written, so a failing script
        // still leaves its picture.
        if (failures) {
            err << options.script.string() << ": " << failures << " expectation(s) failed\n";
            return 1;
        }

        if (!options.expect.empty()) {
            // A missing reference is a failed expectation (1), not an error (2).
            if (!fs::exists(options.expect)) {
                err << options.expect.string() << ": no reference picture to compare with\n";
                return 1;
            }
            const draw::Image reference = draw::read_png(options.expect);
            const draw::PictureDifference difference = draw::compare_pictures(reference, picture);
            if (!difference.none()) {
                const fs::path diff_file = difference_file(options.output);
                draw::write_png(draw::difference_picture(reference, picture), diff_file);
                err << options.output.string() << " differs from " << options.expect.string() << ": "
                    << difference.describe() << "; the differences are marked in " << diff_file.string() << "\n";
                return 1;
            }
            out << options.output.string() << ": matches " << options.expect.string() << "\n";
        }
        return 0;
    } catch (const std::exception& e) {
        err << "panelhost: " << e.what() << "\n";
        return 2;
    }
}

} // namespace host
