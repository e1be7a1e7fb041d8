/*
 * Shows one thumbnail, fitted into the widget, and runs the cycle that loads it. readData() queues
 * a request, the Loader decodes on a reader thread and posts the result to the main thread, and
 * didRead() passes it to the delegate, tries again later or settles for the error picture. The
 * fileID travels with the request, so a result can be matched to the file shown when it arrives.
 */
#include "Views/ThumbnailPain/Loading/ThumbnailImageView.h"

#include "Platform/Gui/Pictures.h"
#include "Views/ThumbnailPain/Loading/ThumbnailDecoder.h"
#include "Views/ThumbnailPain/Loading/ThumbnailImageViewDelegate.h"
#include "Views/ThumbnailPain/Loading/ThumbnailReader.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"

#include <QPainter>

namespace {

constexpr std::chrono::seconds kRetryDelay{1};

// Each view may have a request pending, and none of them may be pushed out of the queue.
std::size_t viewCount = 0;

} // namespace

// The view's stand-in on the reader threads, where the widget must not be touched and may be gone.
class ThumbnailImageView::Loader final : public ThumbnailReaderDelegate {
public:
    // The token is taken while the view is being constructed, so m_lifetime has to be initialised
    // before m_loader.
    explicit Loader(ThumbnailImageView* view) : m_view(view), m_viewLifetime(view->m_lifetime.token()) {}

    QImage readThumbnailImage(const ThumbnailSource& source, const QImage& cacheImage) override
    {
        QImage image = cacheImage.isNull() ? decodeThumbnail(source) : cacheImage;
        const QImage shown = source.isSupported ? image : dimmedThumbnail(image);
        // The raw pointer is used only inside the guarded call on the main thread, where the view
        // is destroyed too.
        Platform::postToMain(
            m_viewLifetime.guard([view = m_view, source, shown] { view->didRead(source, shown); }));
        // The undimmed image is returned. If it comes back as cacheImage, it is dimmed once above
        // and not a second time.
        return image;
    }

private:
    ThumbnailImageView* m_view;
    Platform::Lifetime::Token m_viewLifetime;
};

const QImage& ThumbnailImageView::errorPicture()
{
    // The picture is made once and shared, so setImage() recognises it by its cache key. It
    // measures 512 by 341.
    static const QImage picture =
        Platform::picture("ERROR_PIC", {kThumbnailEdge, kThumbnailEdge * 2 / 3}).toImage();
    return picture;
}

ThumbnailImageView::ThumbnailImageView(ThumbnailImageViewDelegate& delegate, QWidget* parent)
    : QWidget(parent), m_delegate(delegate), m_loader(std::make_shared<Loader>(this))
{
    setObjectName("thumbnailImageView");
    ++viewCount;
}

ThumbnailImageView::~ThumbnailImageView()
{
    --viewCount;
}

void ThumbnailImageView::setImage(const QImage& image)
{
    // Copies of a QImage share their key, so setting the same picture again costs neither a
    // repaint nor a rescale.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    // paintEvent() compares only sizes, so without this a new picture of the same proportions
    // would leave the old one on show.
    m_scaledImage = {};
    update();
}

void ThumbnailImageView::readData()
{
    // This read takes the place of a retry that is still waiting.
    m_retry.cancel();
    if (!m_delegate.canReadData())
        return;
    const Ref<QLNFileInfo> record = ThumbnailRecords::find(m_fileID);
    if (!record || record->m_sendError != 0)
        return;

    ThumbnailReader& reader = ThumbnailReader::GetInstance();
    reader.setTargetCount(viewCount);
    reader.requestImageFile({.fileID = m_fileID,
                             .path = record->GetFullPath(),
                             .isKdw = record->IsKdw(),
                             .isSupported = record->IsSupported(),
                             .maxEmbeddedImageSize = record->m_maxEmbeddedImageSize},
                            m_loader);
}

void ThumbnailImageView::didRead(const ThumbnailSource& source, const QImage& image)
{
    // The view may have moved on to another file during the read, and the late result must not
    // appear there.
    if (source.fileID != m_fileID)
        return;

    if (!image.isNull()) {
        m_delegate.setThumbnailImage(image);
    } else if (m_retryCount < kMaxRetries) {
        ++m_retryCount;
        m_retry.cancel();
        // The retry goes through readData(), which checks the delegate and the record afresh.
        m_retry = Platform::postToMainAfter(kRetryDelay, m_lifetime.guard([this] { readData(); }));
    } else {
        m_delegate.setThumbnailImage(source.isSupported ? errorPicture() : dimmedThumbnail(errorPicture()));
    }
}

void ThumbnailImageView::paintEvent(QPaintEvent*)
{
    const qreal pixelRatio = devicePixelRatioF();
    // The fit is worked out in device pixels. A 512 by 384 image in a 100 by 100 view at ratio 2
    // gives 200 by 150 pixels, drawn as 100 by 75 points.
    const QSize pixels = m_image.size().scaled(size() * pixelRatio, Qt::KeepAspectRatio);
    if (m_image.isNull() || pixels.isEmpty())
        return;
    // The painter's own scaling would be slower at every scroll step, and coarser.
    if (m_scaledImage.size() != pixels)
        m_scaledImage = m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QSizeF points = QSizeF(pixels) / pixelRatio;
    // Whole coordinates avoid a blurred half-pixel offset at ratio 1: a gap of 12.5 becomes 13.
    const QPoint corner(qRound((width() - points.width()) / 2), qRound((height() - points.height()) / 2));
    QPainter(this).drawImage(QRectF(corner, points), m_scaledImage);
}
