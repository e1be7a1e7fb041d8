#pragma once

#include <QSocketNotifier>

#include <functional>

// While it lives, SIGTERM, SIGINT and SIGHUP call the handler from the event loop, so that logging out does
// not look like a crash at the next start. The same signal a second time ends the process. Main thread.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> handler);
    ~TerminationSignals();

private:
    QSocketNotifier m_notifier;
};
