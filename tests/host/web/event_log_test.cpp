// The workbench's log: repeats counted on one line while they keep coming, lines of their own once they
// pause or something else differs, a new flight starting anew, and the names of the simulation's numbers.
#include "sim/simulation_names.h"
#include "web/event_log.h"

#include <gtest/gtest.h>

namespace {

using host::web::EventLog;
using host::web::LogFilter;

// Adds an event of `gauge` at frame `frame` (18 a second).
void event(EventLog& log, uint64_t frame, const std::string& gauge, uint32_t number, int64_t value = 0)
{
    log.add(frame, frame / 18.0, "event", gauge, std::to_string(number), "", value);
}

} // namespace

TEST(EventLog, RepeatsMergeIntoOneLineWithTheirRate)
{
    EventLog log(100);
    // The audio panel at OFF: its COM selection on every update, and a NAV toggle between them.
    for (uint64_t f = 1; f <= 37; ++f) {
        event(log, f, "AUD", 66463);
        if (f == 10) event(log, f, "AUD", 65842);
    }
    ASSERT_EQ(log.entries().size(), 2u) << log.after(0).dump();
    EXPECT_EQ(log.entries()[0].count, 37u);
    EXPECT_NEAR(log.entries()[0].rate(), 18.0, 1e-9);
    EXPECT_EQ(log.entries()[1].count, 1u);
    EXPECT_EQ(log.entries()[1].rate(), 0.0);
    // A reader that had everything up to the NAV toggle gets the counting line again, not the toggle.
    const auto since = log.after(11);
    ASSERT_EQ(since.size(), 1u);
    EXPECT_EQ(since[0]["what"], "66463");
    EXPECT_EQ(since[0]["count"], 37);
}

TEST(EventLog, WhatDiffersOrComesLaterIsALineOfItsOwn)
{
    struct Case {
        const char* what;
        uint64_t second_frame;
        std::string second_gauge;
        int64_t second_value;
        std::size_t lines;
    };
    const Case cases[] = {
        {"the same a frame later", 2, "COM1", 0, 1},
        {"the same nearly a second later", 18, "COM1", 0, 1},
        {"the same two seconds later", 37, "COM1", 0, 2},
        {"another gauge", 2, "COM2", 0, 2},
        {"another value", 2, "COM1", 5, 2},
    };
    for (const Case& c : cases) {
        EventLog log(100);
        event(log, 1, "COM1", 66372);
        event(log, c.second_frame, c.second_gauge, 66372, c.second_value);
        EXPECT_EQ(log.entries().size(), c.lines) << c.what;
    }
    EventLog log(100);
    event(log, 1, "COM1", 66372);
    log.new_flight();
    event(log, 2, "COM1", 66372);
    EXPECT_EQ(log.entries().size(), 2u) << "a restart of the flight starts its lines anew";
}

TEST(EventLog, FiltersByGaugeAndKindAndKeepsItsCapacity)
{
    EventLog log(3);
    event(log, 1, "COM1", 66372);
    log.add(1, 0.0, "sound", "COM1", "sound\\click.wav", "", 0);
    event(log, 1, "COM2", 66444);
    EXPECT_EQ(log.after(0, LogFilter{"COM1", ""}).size(), 2u);
    EXPECT_EQ(log.after(0, LogFilter{"COM1", "sound"}).size(), 1u);
    EXPECT_EQ(log.after(0, LogFilter{"", "var"}).size(), 0u);
    event(log, 100, "COM2", 66444, 1);
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries().front().kind, "sound") << "the oldest line went";
    // A repeat of the line that went starts a new one.
    event(log, 101, "COM1", 66372);
    EXPECT_EQ(log.entries().back().what, "66372");
    EXPECT_EQ(log.entries().back().count, 1u);
}

TEST(SimulationNames, NameTheTableNumbers)
{
    EXPECT_EQ(host::event_name(66463), "com1_transmit_select");
    EXPECT_EQ(host::event_name(65715), "squawk_set");
    EXPECT_EQ(host::token_name(773), "bus_power");
    EXPECT_EQ(host::token_name(617), "com1_standby");
    EXPECT_EQ(host::event_name(12345), "");
    EXPECT_EQ(host::token_name(0), "") << "the empty entry of a table names nothing";
}
