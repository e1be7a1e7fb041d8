#pragma once

class QImage;

// Main thread.
class ThumbnailImageViewDelegate {
public:
    virtual ~ThumbnailImageViewDelegate() = default;

    // Whether the view may ask for its thumbnail now.
    virtual bool canReadData() = 0;
    virtual void setThumbnailImage(const QImage& image) = 0;
};
