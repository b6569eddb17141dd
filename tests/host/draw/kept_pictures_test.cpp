// A compositor keeps its gauge's picture from frame to frame and redraws only what changed: the picture it
// keeps is, pixel for pixel, the one drawn afresh, frame after frame of the random pilot on the catalogue
// panel.
#include "module/bitmap_source.h"
#include "draw/compositor.h"
#include "panel/panel.h"
#include "random_pilot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(KeptPictures, AreThoseDrawnAfresh)
{
    host::Panel panel;
    start_catalogue_flight(panel);
    RandomPilot pilot(panel, 11);
    host::draw::Fonts fonts;
    std::vector<std::unique_ptr<host::BitmapSource>> bitmaps;
    std::vector<std::unique_ptr<host::draw::Compositor>> kept;
    for (const auto& g : panel.gauges()) {
        bitmaps.push_back(host::module_bitmaps(g->module()));
        kept.push_back(std::make_unique<host::draw::Compositor>(g->name(), *bitmaps.back(), fonts));
    }
    for (int f = 1; f <= 240; ++f) {
        pilot.act();
        panel.frame();
        for (size_t i = 0; i < panel.gauges().size(); ++i) {
            const host::Gauge& g = *panel.gauges()[i];
            const host::draw::Image& picture = kept[i]->update(g.elements());
            if (f % 40 == 0 || f == 1) ASSERT_TRUE(picture == host::draw::render_gauge(g, fonts)) << g.describe();
        }
    }
}
