#pragma once

#include "Views/PreviewPain/Area/PreviewImage.h"
#include "Views/PreviewPain/PreviewCodes.h"

#include <QElapsedTimer>
#include <QTimer>

class PreviewCanvas;
class QPainter;
class QWidget;

// Paints an area's picture where the canvas puts it. The picture before stays on the screen until the first
// pixels of the next have been decoded, and may then be pushed out by it. Main thread.
class PreviewPicture {
public:
    PreviewPicture(const PreviewCanvas& canvas, QWidget& view, std::function<void()> didFailToDecode);

    // To be called while the canvas still lays out the picture before.
    void show(std::shared_ptr<PreviewImage> image, bool isSameFile, SlideDirection slide);
    void clear();
    // 0 by 0 without a picture.
    QSize size() const { return m_image ? m_image->size() : QSize(0, 0); }

    // Has the level for the canvas's scale decoded, unless it is there.
    void requestPixels();
    bool isSharp() const;

    void paint(QPainter& painter, bool isSmooth) const;

private:
    struct Frame {
        QImage pixels;
        // In the widget, before the turn.
        QRectF place;
        double angle = 0;
    };

    static void paintFrame(QPainter& painter, const Frame& frame, const QRect& visible);

    // Pixels of the screen for each pixel of the picture.
    double screenScale() const;
    Frame frameOf(QImage pixels) const;
    void retireOutgoing();
    bool isSliding() const { return m_slideFrames.isActive(); }
    void startSlide();
    void nextSlideFrame();

    const PreviewCanvas& m_canvas;
    QWidget& m_view;
    std::function<void()> m_didFailToDecode;
    std::shared_ptr<PreviewImage> m_image;
    bool m_isWaitingForPixels = false;

    Frame m_outgoing;
    bool m_isOutgoingSameFile = false;
    SlideDirection m_slideDirection = SlideDirection::None;
    // Each frame places the pictures by the time since the slide began, so a frame that comes late does not
    // hold the slide back. The timer only asks for a frame for each refresh of the screen.
    QElapsedTimer m_slideClock;
    QTimer m_slideFrames;
    std::chrono::milliseconds m_frameInterval{0};
    Platform::Lifetime m_lifetime;
};
