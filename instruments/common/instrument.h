// What an instrument source includes first: the module boundary (the exported records, the lifecycle and
// the host's services) and the kit every family builds from, one definition of each piece:
//   records.h            element, hotspot and gauge-header records, built one way
//   colours.h            the displays' colours
//   simulation_ids.h     the simulation's token and key-event numbers, one table with the host and tests
//   sim_vars.h           reading the simulation through the instrument's module-variable table
//   power_knob.h         the radios' power knob
//   monitor_key.h        the COM monitor key
//   bcd_frequency.h      the frequency text of every COM and NAV display
//   emergency_channel.h  the key that puts a COM radio on 121.50 MHz
//   frequency_display.h  a COM or NAV frequency display: decoded, shown or hidden, written
//   lifecycle.h          the service calls: update, one-time reset, named variables
//   build_sections.h     a build without a section of its family: its chain and hotspot table
#pragma once

#include "gauge_module.h"

#include "bcd_frequency.h"
#include "build_sections.h"
#include "colours.h"
#include "emergency_channel.h"
#include "frequency_display.h"
#include "lifecycle.h"
#include "monitor_key.h"
#include "power_knob.h"
#include "records.h"
#include "sim_vars.h"
#include "simulation_ids.h"
