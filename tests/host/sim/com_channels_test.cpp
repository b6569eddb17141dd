// The host's COM receivers: channels, their BCD readings, and tuning wrap-around.
#include "sim/com_channels.h"
#include "sim/key_events.h"
#include "sim/simulation.h"
#include "sim/tokens.h"

#include <gtest/gtest.h>

using namespace host;

// Each reading is the four digits after the leading 1 of the frequency in MHz, with the last kHz
// digit dropped. For example, 118025 kHz reads 1,8,0,2, giving 0x1802, and 136975 kHz gives
// 0x3697.
TEST(ComChannels, ReadingsOfChannelsAndBack)
{
    struct Case { Khz khz; int32_t bcd; };
    for (Case c : {Case{118000, 0x1800}, {118025, 0x1802}, {118050, 0x1805}, {118075, 0x1807},
                   {121500, 0x2150}, {136975, 0x3697}}) {
        // The conversion must round-trip both ways for every listed channel, so the two-digit kHz
        // part must be enough to name the 25 kHz channel.
        EXPECT_EQ(bcd_of_khz(c.khz), c.bcd) << c.khz;
        // std::hex prints the failing reading in the same digits as the Case table.
        EXPECT_EQ(com_channel_of_bcd(c.bcd), c.khz) << std::hex << c.bcd;
    }
    // Readings no channel shows, digits that are not decimal, and readings outside the band.
    for (int32_t bcd : {0x1801, 0x1803, 0x18A0, 0x1790, 0x3700})
        EXPECT_FALSE(com_channel_of_bcd(bcd).has_value()) << std::hex << bcd;
}

// Each step changes only its own part of the frequency: a MHz step keeps the kHz part, and a
// channel step stays inside the MHz.
TEST(ComChannels, TuningWrapsWithoutCarrying)
{
    struct Case { Khz from; void (*step)(ComReceiver&); Khz to; };
    // 136500 up one MHz wraps to 118500 at the bottom of the band. 118975 up one 25 kHz channel
    // wraps to 118000 rather than carrying into 119000.
    const Case cases[] = {
        {136500, [](ComReceiver& r) { r.standby_mhz_step(+1); }, 118500},
        {118975, [](ComReceiver& r) { r.standby_mhz_step(-1); }, 136975},
        {118975, [](ComReceiver& r) { r.standby_channel_step(+1); }, 118000},
        {121000, [](ComReceiver& r) { r.standby_channel_step(-1); }, 121975},
        {121500, [](ComReceiver& r) { r.standby_channel_step(+1); }, 121525},
    };
    for (const Case& c : cases) {
        ComReceiver r;
        // Only the standby frequency is set and checked, because the steps act on standby.
        r.standby = c.from;
        c.step(r);
        EXPECT_EQ(r.standby, c.to) << "from " << c.from;
    }
}

// Simulation::set checks the COM tokens against what a receiver can tune, and queued key events
// change nothing until perform_pending_events.
TEST(ComChannels, SimulationHoldsWhatItCanTune)
{
    Simulation sim;
    sim.set(token::COM2_STANDBY, 0x1802);
    EXPECT_EQ(sim.value(token::COM2_STANDBY).i, 0x1802);
    // 0x1801 is in the band, but no 25 kHz channel has that reading.
    EXPECT_THROW(sim.set(token::COM2_STANDBY, 0x1801), std::invalid_argument);
    // A frequency in MHz is not a BCD reading, so it is rejected.
    EXPECT_THROW(sim.set(token::COM1_ACTIVE, 118.5), std::invalid_argument);
    EXPECT_EQ(sim.value(token::COM2_STANDBY).i, 0x1802) << "a rejected value changes nothing";

    sim.queue_event({key_event::COM2_STANDBY_KHZ_UP, 0});
    sim.queue_event({key_event::COM2_SWAP, 0});
    // The active COM2 still reads 0x1800, because queue_event only stores the events.
    EXPECT_EQ(sim.integer(token::COM2_ACTIVE), 0x1800) << "events wait for the next frame";
    sim.perform_pending_events();
    // The events run in queued order: KHZ_UP moves standby from 0x1802 to 0x1805, and then
    // COM2_SWAP exchanges it with the active 0x1800.
    EXPECT_EQ(sim.integer(token::COM2_ACTIVE), 0x1805);
    EXPECT_EQ(sim.integer(token::COM2_STANDBY), 0x1800);
}
