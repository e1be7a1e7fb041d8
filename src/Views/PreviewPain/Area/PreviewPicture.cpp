/*
 * Paints a picture as its pixels arrive and covers the wait with the frame shown before. show
 * swaps the image and keeps the old frame but requests nothing, so requestPixels has to follow it.
 * requestPixels runs again after a decode until the picture is sharp or has failed, and once there
 * are pixels it drops the old frame or starts the slide. A slide is under way exactly while
 * m_slideFrames runs.
 */
#include "Views/PreviewPain/Area/PreviewPicture.h"

#include "Views/PreviewPain/Area/WidgetSpace.h"
#include "Views/PreviewPain/Geometry/PushSlide.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>

PreviewPicture::PreviewPicture(const PreviewCanvas& canvas, QWidget& view,
                               std::function<void()> didFailToDecode)
    : m_canvas(canvas), m_view(view), m_didFailToDecode(std::move(didFailToDecode))
{
    m_slideFrames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_slideFrames, &QTimer::timeout, &view, [this] { nextSlideFrame(); });
}

void PreviewPicture::show(std::shared_ptr<PreviewImage> image, bool isSameFile, SlideDirection slide)
{
    // The same picture again, as when the file's own load follows its display from the cache: a slide that
    // has begun goes on.
    if (image && image == m_image)
        return;
    // Taken before m_image changes. If the picture being replaced never got pixels, the older
    // outgoing frame stays: going quickly from A over an undecoded B to C still shows A.
    const QImage shown = m_image ? m_image->pixelsFor(screenScale()) : QImage();
    if (!shown.isNull())
        m_outgoing = frameOf(shown);
    // Stays true only over an unbroken run of images of one file. Once an image of another file
    // came in, a further image of that file cannot set it before pixels were shown, as the frame
    // kept is still the older one.
    m_isOutgoingSameFile = isSameFile && (m_isOutgoingSameFile || !shown.isNull());

    m_slideFrames.stop();
    m_slideDirection = slide;
    m_image = std::move(image);
    m_isWaitingForPixels = false;
}

void PreviewPicture::clear()
{
    m_slideFrames.stop();
    m_outgoing = {};
    m_image.reset();
    m_isWaitingForPixels = false;
}

void PreviewPicture::requestPixels()
{
    if (!m_image)
        return;
    if (m_image->hasFailed()) {
        m_didFailToDecode();
        return;
    }
    if (!m_image->pixelsFor(screenScale()).isNull())
        retireOutgoing();
    // The exchange lets one request run at a time for this image. If the scale changes meanwhile,
    // the callback comes back here and asks for the level that is right by then.
    if (isSharp() || std::exchange(m_isWaitingForPixels, true))
        return;

    m_image->request(m_image->levelFor(screenScale()), m_lifetime.guard([this] {
        m_isWaitingForPixels = false;
        requestPixels();
        m_view.update();
    }));
}

bool PreviewPicture::isSharp() const
{
    return m_image && m_image->isSharpFor(screenScale());
}

void PreviewPicture::paint(QPainter& painter, bool isSmooth) const
{
    if (!m_image)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, isSmooth);

    Frame current = frameOf(m_image->pixelsFor(screenScale()));
    // The same file's old pixels are put where the canvas has the picture now, so they follow zoom
    // and crop. Another file's frame keeps the place it had.
    if (current.pixels.isNull()) {
        // A crop frame must never lie on the picture of another file.
        if (m_isOutgoingSameFile)
            paintFrame(painter, frameOf(m_outgoing.pixels), m_view.rect());
        else if (!m_canvas.isCropping())
            paintFrame(painter, m_outgoing, m_view.rect());
        return;
    }
    if (!isSliding()) {
        paintFrame(painter, current, m_view.rect());
        return;
    }

    const bool fromLeft = m_slideDirection == SlideDirection::FromLeft;
    // With a width of 800, 200 left to go and entry from the left, the new picture is shifted by
    // -200 and the old one by 600, so they meet at 600 without a gap. Each is clipped to its own
    // shifted rectangle and cannot cover the other.
    const int entrySide = fromLeft ? -m_view.width() : m_view.width();
    const int distance =
        PushSlide::distanceLeft(std::chrono::nanoseconds(m_slideClock.nsecsElapsed()), m_view.width());
    const int offset = fromLeft ? -distance : distance;
    const auto paintShifted = [&](Frame frame, int shift) {
        frame.place.translate(shift, 0);
        paintFrame(painter, frame, m_view.rect() & m_view.rect().translated(shift, 0));
    };
    paintShifted(m_outgoing, offset - entrySide);
    paintShifted(current, offset);
}

void PreviewPicture::paintFrame(QPainter& painter, const Frame& frame, const QRect& visible)
{
    if (frame.pixels.isNull())
        return;

    // Between the screen's pixels, the picture would be blurred at 100 %.
    QRectF place = frame.place;
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (frame.angle == 0) {
        // At a ratio of 1.5, a left edge at 10.3 is 15.45 screen pixels, rounds to 15 and becomes
        // 10.
        place.moveTopLeft(QPointF((place.topLeft() * ratio).toPoint()) / ratio);
        // Pixels decoded at the size shown are copied as they are, not scaled by a fraction of a pixel.
        const QSizeF onScreen = place.size() * ratio;
        if (std::abs(onScreen.width() - frame.pixels.width()) < 1 &&
            std::abs(onScreen.height() - frame.pixels.height()) < 1)
            place.setSize(QSizeF(frame.pixels.size()) / ratio);
    }

    // The last step applies first: image pixels are scaled to the place's size, centred on the
    // origin, turned, and moved to the place's centre.
    QTransform transform = QTransform::fromTranslate(place.center().x(), place.center().y());
    transform.rotate(frame.angle);
    transform.translate(-place.width() / 2, -place.height() / 2);
    transform.scale(place.width() / frame.pixels.width(), place.height() / frame.pixels.height());

    // The margin gives the filter the neighbours of the outermost visible pixels.
    const QRect source =
        transform.inverted().mapRect(QRectF(visible)).toAlignedRect().adjusted(-2, -2, 2, 2) &
        frame.pixels.rect();
    if (source.isEmpty())
        return;
    painter.save();
    painter.setClipRect(visible, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, frame.angle != 0);
    painter.setTransform(transform, true);
    painter.drawImage(source, frame.pixels, source);
    painter.restore();
}

double PreviewPicture::screenScale() const
{
    return m_canvas.scale() * m_view.devicePixelRatioF();
}

PreviewPicture::Frame PreviewPicture::frameOf(QImage pixels) const
{
    const TurnedImage& placement = m_canvas.placement();
    return {std::move(pixels), toWidget(m_canvas, Plane::Rect::around(placement.center, placement.size)),
            placement.angle};
}

// With no frame to retire there is no slide, so a first picture simply appears.
void PreviewPicture::retireOutgoing()
{
    if (m_outgoing.pixels.isNull() || isSliding())
        return;
    if (m_slideDirection == SlideDirection::None)
        m_outgoing = {};
    else
        startSlide();
}

void PreviewPicture::startSlide()
{
    const QScreen* screen = m_view.screen();
    const double refreshes =
        screen && screen->refreshRate() > 0 ? screen->refreshRate() : PushSlide::kRefreshesPerSecond;
    m_frameInterval = std::chrono::milliseconds(static_cast<int>(1000 / refreshes));
    m_slideClock.start();
    m_slideFrames.start(m_frameInterval);
    m_view.update();
}

void PreviewPicture::nextSlideFrame()
{
    // update only schedules a paint, so on the last call the painting happens after the timer has
    // stopped and shows the new picture alone in its place.
    m_view.update();
    // With 5.3 ms left and a 16 ms interval, the timer is restarted with 6 ms; rounded down, it
    // could fire before the end.
    const auto left = PushSlide::kDuration - std::chrono::nanoseconds(m_slideClock.nsecsElapsed());
    if (left <= std::chrono::nanoseconds(0)) {
        m_slideFrames.stop();
        m_outgoing = {};
    } else if (left < m_frameInterval) {
        // The last frame comes when the slide ends, not up to a refresh later.
        m_slideFrames.start(std::chrono::ceil<std::chrono::milliseconds>(left));
    }
}
