/*
 * Measures how long a window's program takes to answer a _NET_WM_PING message. The constructor
 * looks up the atoms and asks for events on the root window, which has to come before the first
 * ping, or the answer would not be delivered to this connection. Each round trip then sends a
 * numbered message and reads events until the answer with that number arrives or the patience runs
 * out.
 */
#include "Ping.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Bench {
namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The 0 passed to the request lets the server create an atom that does not exist yet, so a null
// reply means that the request itself failed.
xcb_atom_t internAtom(xcb_connection_t* connection, const std::string& name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()),
            nullptr),
        &std::free);
    if (!reply)
        throw std::runtime_error("the X server does not know " + name);
    return reply->atom;
}

} // namespace

Ping::Ping(const std::string& display, unsigned long window)
    : m_connection(xcb_connect(display.c_str(), nullptr)), m_window(static_cast<xcb_window_t>(window))
{
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot reach the X server " + display);
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_protocols = internAtom(m_connection, "WM_PROTOCOLS");
    m_ping = internAtom(m_connection, "_NET_WM_PING");
    // The answer goes to the root window, for whoever watches its children.
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(m_connection);
}

Ping::~Ping()
{
    xcb_disconnect(m_connection);
}

double Ping::roundTrip(std::chrono::milliseconds patience)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_window;
    message.type = m_protocols;
    message.data.data32[0] = m_ping;
    // A new number for each ping keeps a late answer to an earlier, timed-out one from ending this
    // measurement too soon.
    message.data.data32[1] = ++m_serial;
    message.data.data32[2] = m_window;

    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + patience;
    xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_connection);

    pollfd server{.fd = xcb_get_file_descriptor(m_connection), .events = POLLIN, .revents = 0};
    for (auto now = start; now < deadline; now = std::chrono::steady_clock::now()) {
        // Empties XCB's queue before sleeping: events already read from the socket no longer make
        // it readable, so poll would not wake for them.
        while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(m_connection), &std::free}) {
            // The top bit marks events that a client sent with SendEvent, as the answer is, so it
            // is masked out before comparing.
            if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
                continue;
            const auto& answer = *reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer.type == m_protocols && answer.data.data32[0] == m_ping &&
                answer.data.data32[1] == m_serial) {
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
                return elapsed.count();
            }
        }
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("lost the X server");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // The cast rounds down, so 0.4 ms left becomes 0; the added 1 makes poll sleep instead of
        // spinning until the deadline.
        poll(&server, 1, static_cast<int>(left.count()) + 1);
    }
    return std::chrono::duration<double>(patience).count();
}

} // namespace Bench
