#include "camerasdk/Framework/Platform/ToolThreads.h"

#include <algorithm>
#include <fcntl.h>
#include <semaphore.h>
#include <string>

namespace Camlink {

void CToolWaitPTPEvent::PrepareWaitPTPEvent(uint16_t code)
{
    const std::lock_guard lock(m_mutex);
    if (!m_expected)
        m_expected = code;
}

CToolWaitPTPEvent::Result CToolWaitPTPEvent::WaitPTPEvent(uint32_t milliseconds)
{
    std::unique_lock lock(m_mutex);
    const auto received = [this] { return m_received; };
    if (milliseconds == INFINITE_TIME_OUT)
        m_signal.wait(lock, received);
    else
        m_signal.wait_for(lock, std::chrono::milliseconds(milliseconds), received);
    return m_received ? Received : TimedOut;
}

void CToolWaitPTPEvent::ReceivePTPEvent(uint16_t code)
{
    const std::lock_guard lock(m_mutex);
    m_received = m_received || m_expected == code;
    m_signal.notify_all();
}

void CToolWaitPTPEvent::ReleasePTPEventWait()
{
    const std::lock_guard lock(m_mutex);
    m_received = m_expected.has_value();
    m_signal.notify_all();
}

bool CToolThread::CreateThread(std::function<void(std::stop_token)> entry) noexcept
{
    try {
        TerminateThread();
        m_thread = std::jthread(std::move(entry));
        return true;
    } catch (...) {
        return false;
    }
}

bool CToolThread::TerminateThread()
{
    const bool existed = m_thread.joinable();
    m_thread = {};
    return existed;
}

void CToolThread::Idle(const std::stop_token& stop, uint32_t milliseconds)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, std::chrono::milliseconds(milliseconds),
                                           [] { return false; });
}

void* CToolMutex::CreateMutex(std::string_view name)
{
    constexpr size_t kLongestName = 250;
    // The name is made of a camera's texts.
    std::string path(name.substr(0, kLongestName));
    std::ranges::replace_if(
        path, [](unsigned char c) { return c == '/' || c < ' '; }, '_');
    sem_t* semaphore = sem_open(("/" + path).c_str(), O_CREAT | O_EXCL, 0666, 1);
    return semaphore == SEM_FAILED ? nullptr : semaphore;
}

void CToolMutex::ReleaseMutex(void* semaphore)
{
    if (semaphore)
        sem_close(static_cast<sem_t*>(semaphore));
}

} // namespace Camlink
