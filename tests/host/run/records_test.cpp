// Every field of every record a module exports, as `panelhost inspect` prints them: read through the probe
// gauge, whose records hold one element of each kind and two hotspots.
#include "panel/panel.h"
#include "panel_fixture.h"
#include "run/module_records.h"

#include <sstream>

using nlohmann::json;

// Probe_Test_A's exported records as module_records reports them: pointers appear only as "set" or
// "null", never as addresses, so the expectations hold wherever the module is loaded.
TEST(ModuleRecords, EveryFieldOfTheExportedRecords)
{
    host::Panel panel;
    // load returns the loaded module, and module_records turns its linkage, import table, header,
    // elements and hotspots into one json object keyed by those names.
    const json r = host::module_records(panel.load(test_gauge_path("Probe_Test_A")));

    EXPECT_EQ(r["linkage"], (json{{"module_id", 0x13}, {"module_init", "set"}, {"module_deinit", "set"}, {"flags", 0},
                                  {"priority", 0}, {"module_version", 0x800}, {"gauge_headers", {"set", "null"}}}));
    // The import table ends with an entry of id 0 and a null pointer, after the one real import
    // with id 15.
    EXPECT_EQ(r["import_table"], (json{{{"id", 15}, {"pointer", "set"}}, {{"id", 0}, {"pointer", "null"}}}));
    const json& h = r["header"];
    EXPECT_EQ(h["version"], 0x320);
    EXPECT_EQ(h["name"], "Probe_Test_A");
    EXPECT_EQ(h["size_mm"], (json{100, 0}));
    EXPECT_EQ(h["gauge_callback"], "set");
    // All five routine slots are null; the header's "gauge_callback" is the one routine set.
    for (const char* routine : {"query_routine", "install_routine", "update_routine", "draw_routine", "kill_routine"})
        EXPECT_EQ(h[routine], "null") << routine;

    const json& e = r["elements"];
    // Only elements 0, 1, 4 and 5 are checked field by field; the size check still pins the count
    // at six.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0]["kind"], "static");
    EXPECT_EQ(e[0]["setting"], 0xF);
    EXPECT_EQ(e[0]["resource_id"], 0x100);
    EXPECT_EQ(e[0]["next"], "one child");
    EXPECT_EQ(e[1]["kind"], "string");
    EXPECT_EQ(e[1]["position"], (json{2, 10}));
    EXPECT_EQ(e[1]["box"], (json{60, 10}));
    EXPECT_EQ(e[1]["font"], "Courier New");
    EXPECT_EQ(e[1]["font_weight"], 400);
    EXPECT_EQ(e[1]["char_set"], 1);
    EXPECT_EQ(e[1]["text_flags"], 0x4240);
    EXPECT_EQ(e[1]["colour"], 0x80FFFF);
    EXPECT_EQ(e[1]["background_colour"], 0);
    EXPECT_EQ(e[1]["highlight_colour"], 0);
    EXPECT_EQ(e[1]["resource_id"], -1);
    EXPECT_EQ(e[1]["sources"].size(), 3u);
    // The string element's buffer is reported as the host's default text capacity.
    EXPECT_EQ(e[1]["buffer"], host::DEFAULT_TEXT_CAPACITY);
    EXPECT_EQ(e[4]["kind"], "icon");
    EXPECT_EQ(e[4]["frames"], 3);
    EXPECT_EQ(e[4]["setting"], 3);
    EXPECT_EQ(e[4]["resource_id"], 0x200);
    EXPECT_EQ(e[5]["kind"], "slider");
    EXPECT_EQ(e[5]["x"]["scale"], 4.0);
    EXPECT_EQ(e[5]["y"]["callback"], "set");
    EXPECT_EQ(e[5]["next"], "null");
    // One value of image flags, 0x83, is shared by every element, so the loop checks it across all
    // six.
    for (const json& element : e) EXPECT_EQ(element["image_flags"], 0x83) << element;

    // The whole table: the parent, the two children, the end of the parent and the end of the list.
    const json& m = r["hotspots"];
    // Entries are reported in table order, so the kinds list fixes both nesting and terminators.
    ASSERT_EQ(m.size(), 5u);
    std::vector<std::string> kinds;
    for (const json& entry : m) kinds.push_back(entry["kind"]);
    EXPECT_EQ(kinds, (std::vector<std::string>{"parent", "child", "child", "end of parent", "end of list"}));
    EXPECT_EQ(m[0]["cursor"], -1);
    EXPECT_EQ(m[0]["callback"], "null");
    EXPECT_EQ(m[2]["number"], 2);
    EXPECT_EQ(m[2]["box"], (json{19, 10, 11, 10}));
    EXPECT_EQ(m[2]["cursor_shape"], "hand");
    // The unsigned literal keeps the comparison of click kinds as an unsigned value.
    EXPECT_EQ(m[2]["click_kinds"], 0x20000000u);
    EXPECT_EQ(m[2]["help_id"], 0);
    EXPECT_EQ(m[2]["callback"], "set");
    EXPECT_EQ(m[2]["callback_data"], "null");
}

// The text keeps the lines it always printed and adds the other fields, flags in hexadecimal.
TEST(ModuleRecords, TextShowsFlagsInHexadecimal)
{
    host::Panel panel;
    std::ostringstream out;
    // The text is checked only for fragments, so lines not listed may change or move without
    // failing; "0x320 (800)" is one value written in hexadecimal and decimal.
    host::write_module_records(host::module_records(panel.load(gauge_path("COM1_Corvane_QT3"))), out);
    const std::string text = out.str();
    for (const char* part : {"gauge COM1_Corvane_QT3 (COM1_Corvane_QT3.gau)\n", "\nelements:\n  1 static at 0,0 bitmap ",
                             "linkage: module id 0x13", "version 0x800", "header: version 0x320 (800)",
                             "size 100 x 0 mm", "image flags 0x83", "text flags 0x4240", "char set 1",
                             "highlight 0xFFFFFF", "\nhotspots:\n  parent box 0,0 0x0 cursor none (-1)",
                             " clicks 0x20000000 ", "  end of parent box ", "  end of list box ", "\nbitmaps:\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}
