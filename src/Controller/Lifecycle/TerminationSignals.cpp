#include "Controller/Lifecycle/TerminationSignals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> wakeDescriptor = -1;

void wakeEventLoop(int)
{
    const int interruptedError = errno;
    eventfd_write(wakeDescriptor, 1);
    errno = interruptedError;
}

void install(void (*handler)(int))
{
    for (const int number : kSignals) {
        struct sigaction action = {};
        sigaction(number, nullptr, &action);
        // Whoever started us, nohup for one, meant it to be ignored.
        if (action.sa_handler == SIG_IGN)
            continue;
        action.sa_handler = handler;
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(number, &action, nullptr);
    }
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> handler)
    : m_notifier(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read)
{
    wakeDescriptor = static_cast<int>(m_notifier.socket());
    QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier, [handler = std::move(handler)] {
        eventfd_t count = 0;
        eventfd_read(wakeDescriptor, &count);
        handler();
    });
    install(wakeEventLoop);
}

TerminationSignals::~TerminationSignals()
{
    install(SIG_DFL);
    m_notifier.setEnabled(false);
    close(wakeDescriptor.exchange(-1));
}
