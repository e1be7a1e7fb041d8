#pragma once

#include <chrono>
#include <string>

struct xcb_connection_t;

namespace Bench {

// Asks a window whether its program is still alive, as a window manager does (_NET_WM_PING). Qt answers
// on its main thread, so the time until the answer is how long that thread was busy with other things.
class Ping {
public:
    Ping(const std::string& display, unsigned long window);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    // Seconds until the answer, or the patience if none came.
    double roundTrip(std::chrono::milliseconds patience);

private:
    xcb_connection_t* m_connection;
    unsigned int m_window;
    unsigned int m_protocols = 0;
    unsigned int m_ping = 0;
    unsigned int m_serial = 0;
};

} // namespace Bench
