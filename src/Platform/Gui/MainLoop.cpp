/*
 * Serves the main queue from Qt's event loop: the waker posts a call to this object, which then
 * either runs the next item or starts a timer for it.
 */
#include "Platform/Gui/MainLoop.h"

#include "Platform/Dispatch.h"

#include <QEventLoop>
#include <QTimer>

namespace Platform {

using namespace std::chrono_literals;

MainLoop::MainLoop()
{
    MainQueue::setWaker([this](std::chrono::milliseconds delay) {
        const auto wake = [this, delay] {
            if (delay == 0ms) {
                MainQueue::runNext();
                return;
            }
            // Qt counts whole milliseconds, and a wake that came early would be lost.
            QTimer::singleShot(delay + 1ms, Qt::PreciseTimer, this, [] { MainQueue::runNext(); });
        };
        QMetaObject::invokeMethod(this, wake, Qt::QueuedConnection);
    });
}

MainLoop::~MainLoop()
{
    // The waker captures a bare `this`, so it must be gone before the object is.
    MainQueue::setWaker(nullptr);
}

void MainLoop::runFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace Platform
