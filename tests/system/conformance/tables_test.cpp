// Every deliverable's records against the tables of its instrument: each hotspot's box and cursor in table
// order, and the settings every string element shares (fonts, weights, colours, the black background and
// the highlight colours the displays use).
#include "hotspot_tables.h"
#include "panel/panel.h"
#include "deliverables.h"
#include "panel_fixture.h"

#include <cstring>
#include <sstream>

namespace {

class Tables : public ::testing::TestWithParam<std::string> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Deliverables, Tables, ::testing::ValuesIn(deliverables()),
                         [](const auto& info) { return info.param; });

TEST_P(Tables, HotspotsInTableOrderWithTheirBoxesAndCursors)
{
    const auto table = HOTSPOT_TABLES.find(GetParam());
    ASSERT_NE(table, HOTSPOT_TABLES.end()) << GetParam() << " has no hotspot table here";
    host::Panel panel;
    const host::Gauge& g = panel.load(gauge_path(GetParam()));
    ASSERT_EQ(g.hotspots().size(), table->second.size());
    for (size_t i = 0; i < table->second.size(); ++i) {
        const HotspotRow& want = table->second[i];
        const MOUSERECT& r = *g.hotspots()[i].record;
        EXPECT_EQ((std::vector<int32_t>{r.x, r.y, r.width, r.height, r.cursor}),
                  (std::vector<int32_t>{want.x, want.y, want.width, want.height, want.cursor}))
            << "hotspot " << i + 1 << " (" << want.control << ")";
    }
}

// The string settings that occur in the suite: "Glass" and "Glass Gauge" at weight 400 in the LCD yellows,
// "Courier New" at 100 or 400 in white; the background black; the highlight black, or (239, 239, 239) and
// white on the radios' frequency displays.
TEST_P(Tables, StringElementsUseTheSuitesSettings)
{
    host::Panel panel;
    const host::Gauge& g = panel.load(gauge_path(GetParam()));
    for (const host::ElementView& v : g.elements()) {
        if (v.kind != host::ElementKind::String) continue;
        SCOPED_TRACE("element " + std::to_string(v.index) + " " + v.name);
        const auto* s = reinterpret_cast<const ELEMENT_STRING*>(v.record);
        const std::string font(s->font_name, strnlen(s->font_name, FONT_NAME_CAPACITY));
        if (font == "Courier New") {
            EXPECT_TRUE(s->font_weight == 100 || s->font_weight == 400) << s->font_weight;
            EXPECT_EQ(s->fg_color, 0xFFFFFFu);
        } else {
            EXPECT_TRUE(font == "Glass" || font == "Glass Gauge") << font;
            EXPECT_EQ(s->font_weight, 400);
            EXPECT_TRUE(s->fg_color == 0x80FFFF || s->fg_color == 0x7FFFFF) << std::hex << s->fg_color;
        }
        EXPECT_EQ(s->bg_color, 0u);
        EXPECT_TRUE(s->hilite_color == 0 || s->hilite_color == 0xEFEFEF || s->hilite_color == 0xFFFFFF)
            << std::hex << s->hilite_color;
    }
}
