#include "Controller/Lifecycle/TerminationSignals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

struct Termination {
    int number;
    // Whether the signal, given twice, ends the process without waiting for the end.
    bool isForcedTheSecondTime;
};

constexpr Termination kSignals[] = {{SIGTERM, false}, {SIGHUP, false}, {SIGINT, true}};

// One for the whole process, and never closed: a signal that comes after the end of the event loop, on the
// way to the exit, still has somewhere to go, and its handler never writes to a descriptor that was closed
// and handed to another file meanwhile.
std::atomic<int> wakeDescriptor = -1;

int openWakeDescriptor()
{
    int expected = -1;
    const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (!wakeDescriptor.compare_exchange_strong(expected, descriptor))
        close(descriptor);
    // Signals that came after an earlier event loop had ended ask nothing of this one.
    eventfd_t count = 0;
    eventfd_read(wakeDescriptor, &count);
    return wakeDescriptor;
}

void wakeEventLoop(int)
{
    const int interruptedError = errno;
    eventfd_write(wakeDescriptor, 1);
    errno = interruptedError;
}

// Signals that whoever started us ignores, as nohup does, stay ignored.
void install(const Termination& termination, void (*handler)(int))
{
    struct sigaction action = {};
    sigaction(termination.number, nullptr, &action);
    if (action.sa_handler == SIG_IGN)
        return;
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | (termination.isForcedTheSecondTime ? SA_RESETHAND : 0);
    sigaction(termination.number, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> handler)
    : m_notifier(openWakeDescriptor(), QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier, [handler = std::move(handler)] {
        eventfd_t count = 0;
        eventfd_read(wakeDescriptor, &count);
        handler();
    });
    for (const Termination& termination : kSignals)
        install(termination, wakeEventLoop);
}

// The event loop has ended, and the program with it. TERM and HUP keep their handler and are left unread
// until the exit; an INT ends the process at once.
TerminationSignals::~TerminationSignals()
{
    for (const Termination& termination : kSignals) {
        if (termination.isForcedTheSecondTime)
            install(termination, SIG_DFL);
    }
}
