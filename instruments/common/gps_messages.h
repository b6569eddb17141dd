// The messages of a GPS navigator and their publication. A navigator raises one message at a time; MSG
// shows it and a second press acknowledges it. The message code is published as the named variable
// "send_msg", so that an annunciator unit can light its MSG lamp: published at install, rewritten at the
// end of every update, withdrawn at kill.
#pragma once

#include <cstdint>

#include "host_services.h"

namespace {

// What "send_msg" carries.
enum GpsMessage : int32_t {
    NO_MESSAGE,
    COUNTDOWN_EXPIRED,
    EMPTY_TO_WAYPOINT,    // the GPS has no TO waypoint: the unit cannot compute its navigation
    ARRIVAL,              // the TO waypoint is some 35 seconds ahead
};

constexpr char SEND_MSG[] = "send_msg";

// The arrival window: from 39.24 s down to 32.4 s before the waypoint, in hours of time en route.
constexpr double ARRIVAL_WINDOW_FROM_H = 0.009;
constexpr double ARRIVAL_WINDOW_TO_H = 0.0109;

// The messages a powered unit raises on every update. The empty TO waypoint is raised only once the tick
// count has passed the last self-test target, and comes back after every acknowledgement while the
// waypoint stays empty; inside the arrival window the arrival message opens its own view on every update,
// even after it was acknowledged. True when it did.
[[maybe_unused]] bool raise_gps_messages(double ticks, int32_t test_target, int32_t to_valid, float ete_hours,
                                         int32_t& msg_code, int32_t& msg_view)
{
    if (ticks > static_cast<double>(test_target) && msg_code == NO_MESSAGE && to_valid == 0)
        msg_code = EMPTY_TO_WAYPOINT;
    if (to_valid == 1 && ete_hours > ARRIVAL_WINDOW_FROM_H && ete_hours < ARRIVAL_WINDOW_TO_H) {
        msg_code = ARRIVAL;
        msg_view = 1;
        return true;
    }
    return false;
}

// MSG: the first press shows a message that waits, the next acknowledges what is shown and drops the
// message. True when it acknowledged.
[[maybe_unused]] bool press_msg(int32_t& msg_code, int32_t& msg_view)
{
    if (msg_view == 0 && msg_code > NO_MESSAGE) {
        msg_view = 1;
        return false;
    }
    msg_view = 0;
    msg_code = NO_MESSAGE;
    return true;
}

// The service calls that publish and withdraw the message code `published` (Lifecycle's install and kill).
template <int32_t& published>
void publish_send_msg()
{
    register_var_by_name(&published, NAMED_VAR_TYPE_INT32, SEND_MSG);
}

[[maybe_unused]] void withdraw_send_msg()
{
    unregister_var_by_name(SEND_MSG);
}

} // namespace
