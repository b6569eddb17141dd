// An audio panel loaded alone on a panel whose avionics bus is live.
#pragma once

#include "panel_fixture.h"

#include <initializer_list>
#include <string>
#include <vector>

using Events = std::vector<uint32_t>;
using Sounds = std::vector<std::string>;

class AudioPanelTest : public PanelTest {
protected:
    // The simulation's receiver selections, as the tokens hold them.
    void select_in_sim(std::initializer_list<int32_t> tokens)
    {
        for (int32_t t : tokens) panel.sim().set(t, 1.0);
    }
    double sim(int32_t t) const { return panel.sim().number(t); }

    // What the clicks so far sent and played, no longer new.
    void forget()
    {
        new_events();
        new_sounds();
    }
};
