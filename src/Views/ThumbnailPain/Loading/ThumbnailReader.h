#pragma once

#include "Views/ThumbnailPain/Loading/ThumbnailQueue.h"

#include <QImage>

#include <thread>
#include <vector>

class ThumbnailReaderDelegate {
public:
    virtual ~ThumbnailReaderDelegate() = default;

    // Called on a reader thread, with a null image if none is cached, and must not wait for the main thread.
    // Returns the image to keep in the cache, which may be null.
    virtual QImage readThumbnailImage(const ThumbnailSource& source, const QImage& cacheImage) = 0;
};

// The threads that read thumbnails, and the cache of the ones served last. Any thread, unless noted.
class ThumbnailReader {
public:
    static constexpr int kThreadCount = 5;
    static constexpr std::size_t kMinQueuingNum = 20;
    static constexpr std::size_t kCachedImages = 101;

    // The shared reader is made when it is first needed. Both belong to the main thread.
    static ThumbnailReader& GetInstance();
    static void DestroyInstance();

    ThumbnailReader();
    // Drops the pending requests and waits for those being served.
    ~ThumbnailReader();

    // Makes room for one request from each of so many targets.
    void setTargetCount(std::size_t count);
    void requestImageFile(ThumbnailSource source, std::weak_ptr<ThumbnailReaderDelegate> target);

    // Null when the file is not cached.
    QImage findCacheImage(const std::string& fileID) const;
    void registerCacheImage(const QImage& image, const std::string& fileID);

private:
    struct ImageCacheData {
        std::string fileID;
        QImage image;
    };

    void requestImageFileThread();
    void serve(const ThumbnailRequestInfo& request);

    ThumbnailQueue m_requestQue{kMinQueuingNum};
    mutable std::mutex m_cacheMutex;
    std::deque<ImageCacheData> m_imageCache; // Oldest first.
    std::vector<std::thread> m_threads;
};
