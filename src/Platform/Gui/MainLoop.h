#pragma once

#include <QObject>

#include <chrono>

namespace Platform {

// While it lives, Qt's event loop, and every dialog's, serves the main queue. Main thread.
class MainLoop : public QObject {
public:
    MainLoop();
    ~MainLoop() override;

    // Runs the event loop for this long. Anything can re-enter meanwhile.
    static void runFor(std::chrono::milliseconds duration);
};

} // namespace Platform
