#pragma once

#include "Platform/Dispatch.h"

#include <QImage>
#include <QWidget>

#include <string>

class ThumbnailImageViewDelegate;
struct ThumbnailSource;

// The picture of a cell. It has the shared reader fetch its file's thumbnail, and tries a few more times
// before it gives a file up, since the file may still be being copied. Main thread.
class ThumbnailImageView : public QWidget {
public:
    static constexpr int kMaxRetries = 5;

    static const QImage& errorPicture();

    ThumbnailImageView(ThumbnailImageViewDelegate& delegate, QWidget* parent);
    ~ThumbnailImageView() override;

    const std::string& fileID() const { return m_fileID; }
    void setFileID(const std::string& fileID) { m_fileID = fileID; }

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    void cleraImage() { setImage({}); }

    void readData();
    int retryCount() const { return m_retryCount; }
    void resetRetryCounter() { m_retryCount = 0; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Loader;

    void didRead(const ThumbnailSource& source, const QImage& image);

    ThumbnailImageViewDelegate& m_delegate;
    std::string m_fileID;
    QImage m_image;
    // The image at the size it was last painted.
    QImage m_scaledImage;
    int m_retryCount = 0;
    Platform::DelayedTask m_retry;
    Platform::Lifetime m_lifetime;
    std::shared_ptr<Loader> m_loader;
};
