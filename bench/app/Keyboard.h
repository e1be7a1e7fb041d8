#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

struct xcb_connection_t;

namespace Bench {

// Types keys into a window through the X server's test extension, on a connection of its own, so that a
// key's time runs from its sending and not from the start of another process. There is no window manager,
// so the window is given the focus first. Called from the benchmark's main thread; only a key's release is
// sent from a thread of its own.
class Keyboard {
public:
    // Key symbols, as the X server names them.
    static constexpr std::uint32_t kRight = 0xFF53;
    static constexpr std::uint32_t kPageDown = 0xFF56;

    explicit Keyboard(const std::string& display);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Waits until the server has done it, so that a key sent next goes to that window.
    void focus(unsigned long window);
    // Presses the key and releases it `hold` later, at once when that is zero. The press has left for the
    // server when this returns; the release follows from a thread of its own, so that the caller can watch
    // what the press does meanwhile. A key pressed next waits until this one is up.
    void press(std::uint32_t keySymbol, std::chrono::milliseconds hold = {});

private:
    std::uint8_t keyCodeOf(std::uint32_t keySymbol);

    void waitForRelease();

    xcb_connection_t* m_connection;
    // Looked up once, so that no round trip to the server delays a key.
    std::map<std::uint32_t, std::uint8_t> m_keyCodes;
    // Sends the release of a key held down.
    std::thread m_release;
};

} // namespace Bench
