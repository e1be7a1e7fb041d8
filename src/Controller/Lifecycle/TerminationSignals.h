#pragma once

#include <QSocketNotifier>

#include <functional>

// While it lives, SIGTERM, SIGINT and SIGHUP call the handler from the event loop, so that logging out does
// not look like a crash at the next start. A session's end or a service manager may send TERM or HUP more
// than once: from the first signal to the process's exit, each one after it waits for the end that the first
// began, also once this has gone. A second INT, as a terminal sends for a second Ctrl+C, ends the process at
// once. Main thread.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> handler);
    ~TerminationSignals();

private:
    QSocketNotifier m_notifier;
};
