#pragma once

#include "Views/ThumbnailPain/Loading/ThumbnailSource.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

class ThumbnailReaderDelegate;

struct ThumbnailRequestInfo {
    ThumbnailSource source;
    std::weak_ptr<ThumbnailReaderDelegate> target;
};

// The thumbnails that wait to be read. The newest is served first and the oldest gives way when the queue
// is full, so fast scrolling leaves no backlog of pictures that are off the screen. Any thread.
class ThumbnailQueue {
public:
    explicit ThumbnailQueue(std::size_t maxQueuingNum) : m_maxQueuingNum(maxQueuingNum) {}

    void setMaxQueuingNum(std::size_t maxQueuingNum);
    std::size_t count() const;

    // Replaces the oldest request for the same file or from the same target, if there is one.
    void addRequest(ThumbnailRequestInfo request);
    // Waits for a request. Gives none once the queue is closed.
    std::optional<ThumbnailRequestInfo> getRequest();
    void close();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<ThumbnailRequestInfo> m_requests;
    std::size_t m_maxQueuingNum;
    bool m_isClosed = false;
};
