// Recording a workbench session as a script: what is clicked and held lands frame by frame in a script
// that `panelhost run` passes, and the texts it expects at the end are what those actions made of the
// panel; what a script cannot say is refused while recording.
#include "panel/panel.h"
#include "run/script.h"
#include "sim/tokens.h"
#include "two_radios_setup.h"
#include "web/workbench.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

constexpr const char* COM1 = "COM1_Corvane_QT3";

// Runs a script's text on a panel of its own, as `panelhost run` does; the failed expectations.
int replay(const std::string& script, std::string& report)
{
    host::Panel panel;
    std::ostringstream out;
    host::ScriptOptions options;
    options.module_dirs = {GAUGE_DIR};
    options.out = &out;
    const int failures = host::run_script(host::parse_script(script, "recorded.script"), panel, options);
    report = out.str();
    return failures;
}

std::string without_line(std::string text, const std::string& start)
{
    const auto at = text.find("\n" + start);
    if (at == std::string::npos) return text;
    return text.erase(at + 1, text.find('\n', at + 1) - at);
}

} // namespace

TEST(SessionRecording, TheScriptReplaysWhatWasDone)
{
    host::web::WorkbenchSetup setup = two_radios_setup();
    setup.setup.flight->radios_on = true;
    host::web::Workbench workbench(setup);
    workbench.advance(40);
    workbench.click_gauge(COM1, 120, 90);          // before the recording: gone with the panel it started
    workbench.start_recording();
    EXPECT_TRUE(workbench.recording());
    workbench.advance(7);
    EXPECT_EQ(workbench.click_gauge(COM1, 120, 90).hotspot, 1);       // the transfer key
    EXPECT_EQ(workbench.click_gauge(COM1, 3, 3).hotspot, 0);          // no hotspot: nothing to write
    workbench.advance(3);
    workbench.edit_token(host::token::COM1_STANDBY, 0x1850);           // 118.50
    workbench.advance(5);
    workbench.set_power(false);
    workbench.advance(2);
    workbench.set_power(true);
    workbench.advance(4);
    const std::string script = workbench.finish_recording();
    EXPECT_FALSE(workbench.recording());

    for (const char* line : {"switch on\n", "click COM1_Corvane_QT3 hotspot transfer_key\n", "hold 617 0x1850\n",
                             "set 773 0", "expect COM1_Corvane_QT3 element active_display text \"120.50\"\n",
                             "expect COM1_Corvane_QT3 element standby_display text \"s118.50\"\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << "\n" << script;
    std::string report;
    EXPECT_EQ(replay(script, report), 0) << report << script;
    // The expectations hold the recorded clicks to account: without the transfer the active frequency differs.
    EXPECT_GT(replay(without_line(script, "click COM1_Corvane_QT3 hotspot transfer_key"), report), 0) << script;
}

TEST(SessionRecording, WhatAScriptCannotSayIsRefusedWhileRecording)
{
    host::web::Workbench workbench(two_radios_setup());
    EXPECT_THROW(workbench.finish_recording(), host::web::WorkbenchError);
    workbench.start_recording();
    for (auto action : {+[](host::web::Workbench& w) { w.pause(true); },
                        +[](host::web::Workbench& w) { w.fail_power(5); },
                        +[](host::web::Workbench& w) { w.jump(3); }}) {
        try {
            action(workbench);
            ADD_FAILURE() << "not refused";
        } catch (const host::web::WorkbenchError& e) {
            EXPECT_EQ(e.status(), 422);
        }
    }
    workbench.advance(2);
    const std::string script = workbench.finish_recording();
    std::string report;
    EXPECT_EQ(replay(script, report), 0) << report << script;
    workbench.pause(true);   // after the recording, as always
}
