/*
 * Sends fake key events through the X server's test extension, after turning each key symbol into
 * a key code. The constructor connects, checks for the extension and looks up two keys, so that
 * pressing either later needs no reply from the server. A press with a hold time leaves its
 * release to a thread. Focusing, pressing and destroying all join that thread first, so one key's
 * release is sent before the next action begins.
 */
#include "Keyboard.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Bench {
namespace {

// XCB allocates replies and errors with malloc, so they must go back through free and not delete.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

Keyboard::Keyboard(const std::string& display) : m_connection(xcb_connect(display.c_str(), nullptr))
{
    if (xcb_connection_has_error(m_connection)) {
        // A failed connection must still be disconnected, and no destructor runs once the
        // constructor throws.
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot reach the X server " + display);
    }
    const Owned<xcb_test_get_version_reply_t> version(
        xcb_test_get_version_reply(m_connection, xcb_test_get_version(m_connection, 2, 2), nullptr),
        &std::free);
    if (!version) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("the X server " + display + " has no test extension");
    }
    keyCodeOf(kRight);
    keyCodeOf(kPageDown);
}

Keyboard::~Keyboard()
{
    // Destroying a thread that is still joinable would end the program, and the pending release
    // still needs the connection.
    waitForRelease();
    xcb_disconnect(m_connection);
}

void Keyboard::focus(unsigned long window)
{
    waitForRelease();
    const xcb_void_cookie_t cookie = xcb_set_input_focus_checked(
        m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, static_cast<xcb_window_t>(window), XCB_CURRENT_TIME);
    if (const Owned<xcb_generic_error_t> error{xcb_request_check(m_connection, cookie), &std::free})
        throw std::runtime_error("cannot give the window the focus");
}

void Keyboard::press(std::uint32_t keySymbol, std::chrono::milliseconds hold)
{
    waitForRelease();
    const std::uint8_t code = keyCodeOf(keySymbol);
    xcb_test_fake_input(m_connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    const auto release = [this, code] {
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
    };
    if (hold == std::chrono::milliseconds::zero()) {
        // The press is only queued so far; the flush inside the release sends both events.
        release();
        return;
    }
    xcb_flush(m_connection);
    // XCB lets several threads share a connection.
    m_release = std::thread([release, until = std::chrono::steady_clock::now() + hold] {
        std::this_thread::sleep_until(until);
        release();
    });
}

void Keyboard::waitForRelease()
{
    if (m_release.joinable())
        m_release.join();
}

std::uint8_t Keyboard::keyCodeOf(std::uint32_t keySymbol)
{
    if (const auto known = m_keyCodes.find(keySymbol); known != m_keyCodes.end())
        return known->second;
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Owned<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            m_connection,
            xcb_get_keyboard_mapping(m_connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr),
        &std::free);
    if (!mapping)
        throw std::runtime_error("cannot read the keyboard's mapping");
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        for (int column = 0; column < perCode; ++column) {
            // The table is flat, with perCode symbols for each key code. With 7 per code and a
            // lowest code of 8, a match at index 24 is code 3, column 3, which gives key code 11.
            if (symbols[code * perCode + column] == keySymbol)
                return m_keyCodes[keySymbol] = static_cast<std::uint8_t>(setup->min_keycode + code);
        }
    }
    throw std::runtime_error("no key gives the symbol " + std::to_string(keySymbol));
}

} // namespace Bench
