/*
 * Serves thumbnail requests on a fixed set of threads and keeps the latest results in a small
 * cache. A request goes through the queue to one of the threads, which passes the cached image to
 * the target and caches what the target returns. The queue and the cache have separate locks, so a
 * slow read blocks neither.
 */
#include "Views/ThumbnailPain/Loading/ThumbnailReader.h"

#include "QLN/Common/TraceLog.h"

#include <algorithm>

namespace {

std::unique_ptr<ThumbnailReader>& sharedReader()
{
    static std::unique_ptr<ThumbnailReader> reader;
    return reader;
}

} // namespace

ThumbnailReader& ThumbnailReader::GetInstance()
{
    if (!sharedReader())
        sharedReader() = std::make_unique<ThumbnailReader>();
    return *sharedReader();
}

void ThumbnailReader::DestroyInstance()
{
    sharedReader().reset();
}

ThumbnailReader::ThumbnailReader()
{
    // The threads use the queue and the cache at once, which works because m_threads is declared
    // after them.
    for (int index = 0; index < kThreadCount; ++index)
        m_threads.emplace_back(&ThumbnailReader::requestImageFileThread, this);
}

ThumbnailReader::~ThumbnailReader()
{
    // Closing must come before the joins, or an idle thread would wait in getRequest forever.
    m_requestQue.close();
    for (std::thread& thread : m_threads)
        thread.join();
}

void ThumbnailReader::setTargetCount(std::size_t count)
{
    // A count of 8 still leaves room for 20 requests, while 35 makes room for 35.
    m_requestQue.setMaxQueuingNum(std::max(count, kMinQueuingNum));
}

void ThumbnailReader::requestImageFile(ThumbnailSource source, std::weak_ptr<ThumbnailReaderDelegate> target)
{
    m_requestQue.addRequest({std::move(source), std::move(target)});
}

QImage ThumbnailReader::findCacheImage(const std::string& fileID) const
{
    const std::lock_guard lock(m_cacheMutex);
    const auto entry = std::find_if(m_imageCache.begin(), m_imageCache.end(),
                                    [&](const ImageCacheData& data) { return data.fileID == fileID; });
    return entry == m_imageCache.end() ? QImage() : entry->image;
}

void ThumbnailReader::registerCacheImage(const QImage& image, const std::string& fileID)
{
    const std::lock_guard lock(m_cacheMutex);
    // Removing the old entry first keeps one per file and makes the file the newest again, so it
    // is dropped last.
    std::erase_if(m_imageCache, [&](const ImageCacheData& data) { return data.fileID == fileID; });
    m_imageCache.push_back({fileID, image});
    if (m_imageCache.size() > kCachedImages)
        m_imageCache.pop_front();
}

void ThumbnailReader::requestImageFileThread()
{
    while (const std::optional<ThumbnailRequestInfo> request = m_requestQue.getRequest()) {
        try {
            serve(*request);
        } catch (const std::exception& error) {
            // A file too large for memory must cost one thumbnail, not the application.
            TRACE_LOG("no thumbnail for [%s]: %s", request->source.fileID.c_str(), error.what());
        }
    }
}

void ThumbnailReader::serve(const ThumbnailRequestInfo& request)
{
    const std::string& fileID = request.source.fileID;
    // Holding the target keeps it alive for the whole read, even if its owner lets go meanwhile.
    const std::shared_ptr<ThumbnailReaderDelegate> target = request.target.lock();
    registerCacheImage(target ? target->readThumbnailImage(request.source, findCacheImage(fileID)) : QImage(),
                       fileID);
}
