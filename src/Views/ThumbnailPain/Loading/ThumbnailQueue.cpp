/*
 * Holds the waiting requests in a deque, newest at the back, with one mutex over all state. Adding
 * a request appends it and trims the front, while reader threads sleep in getRequest until there
 * is something to take from the back or the queue is closed.
 */
#include "Views/ThumbnailPain/Loading/ThumbnailQueue.h"

#include <algorithm>

namespace {

// Comparing owners needs no lock on the weak pointers, so a target that has already expired still
// matches its own earlier request.
bool isSuperseded(const ThumbnailRequestInfo& pending, const ThumbnailRequestInfo& request)
{
    const bool hasSameTarget =
        !pending.target.owner_before(request.target) && !request.target.owner_before(pending.target);
    return hasSameTarget || pending.source.fileID == request.source.fileID;
}

} // namespace

void ThumbnailQueue::setMaxQueuingNum(std::size_t maxQueuingNum)
{
    const std::lock_guard lock(m_mutex);
    m_maxQueuingNum = maxQueuingNum;
}

std::size_t ThumbnailQueue::count() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests.size();
}

void ThumbnailQueue::addRequest(ThumbnailRequestInfo request)
{
    const std::lock_guard lock(m_mutex);
    const auto superseded = std::find_if(m_requests.begin(), m_requests.end(),
                                         [&](const auto& pending) { return isSuperseded(pending, request); });
    if (superseded != m_requests.end())
        m_requests.erase(superseded);
    m_requests.push_back(std::move(request));
    // A lowered limit takes effect here, at the next request, not in setMaxQueuingNum. With a
    // limit of 20 and 20 waiting, a new one pushes out the front.
    while (m_requests.size() > m_maxQueuingNum)
        m_requests.pop_front();
    m_changed.notify_one();
}

std::optional<ThumbnailRequestInfo> ThumbnailQueue::getRequest()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_isClosed || !m_requests.empty(); });
    // Tested before the requests, so those still waiting at the close are never handed out.
    if (m_isClosed)
        return std::nullopt;
    ThumbnailRequestInfo newest = std::move(m_requests.back());
    m_requests.pop_back();
    return newest;
}

void ThumbnailQueue::close()
{
    const std::lock_guard lock(m_mutex);
    m_isClosed = true;
    m_changed.notify_all();
}
