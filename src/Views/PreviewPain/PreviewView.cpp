/*
 * Turns an image and a file ID into what one area of the pane shows. Full pictures, thumbnails and
 * clearing all meet in display, which opens the picture, updates the overlays and goes on through
 * adoptPicture to the canvas, the crop tool and the repaint. A decoding failure joins that path
 * through showDecodeError. File records are looked up by ID when needed rather than kept, and the
 * ID has its own mutex because other threads may read it. Split place, focus and action mode then
 * decide which marks and stars are visible.
 */
#include "Views/PreviewPain/PreviewView.h"

#include "Common/AppShell.h"
#include "QLN/Common/SystemServices.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/PreviewPain/Area/PreviewContextMenu.h"
#include "Views/PreviewPain/Area/PreviewOverlays.h"
#include "Views/PreviewPain/Area/PreviewPicture.h"
#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/Crop/CropTool.h"
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"
#include "Views/PreviewPain/PreviewViewDelegate.h"

#include <QAbstractButton>

// An area's file, its picture and its overlays. Zoom and mouse are in PreviewViewNavigation.cpp, and what
// the crop tool answers is in PreviewViewCrop.cpp.

namespace {

constexpr int kThumbnailEdge = 512;

// The result can be null when the ID has no record, so callers test it before use.
Ref<QLNFileInfo> recordOf(const std::string& fileID)
{
    return MainController::GetInstance()->m_fileController->GetFileInfo(fileID);
}

// How much larger the KDW file's full picture is than the JPEG inside it.
double getScaleRawInJpg(QSizeF embedded, const std::string& fileID)
{
    const Ref<QLNFileInfo> record = recordOf(fileID);
    if (!record || !record->IsKdw() || embedded.isEmpty())
        return 1;
    QSizeF full(static_cast<double>(record->m_width), static_cast<double>(record->m_height));
    if (full.isEmpty())
        return 1;
    // The product is negative when one size is landscape and the other portrait. An embedded 1000
    // by 1500 against a record of 6000 by 4000 gives -500 * 2000, so the record is turned to 4000
    // by 6000 and the result is 4.
    const bool isOtherWayUp = (embedded.width() - embedded.height()) * (full.width() - full.height()) < 0;
    if (isOtherWayUp)
        full.transpose();
    // The smaller ratio keeps the enlarged JPEG within the full picture when the proportions
    // differ a little: 6000 by 4000 over 1500 by 1010 gives min(4, 3.96).
    return std::min(full.width() / embedded.width(), full.height() / embedded.height());
}

// A developed picture follows the embedded one of the same file, or arrives long after the key was pressed.
bool isDevelopedByCamera(const QLNFileInfo& record, const QLNImageInfo& image)
{
    return record.IsKdw() && !image.m_fromKdw &&
           MainController::GetInstance()->m_threadObserveSession->IsConnected();
}

} // namespace

// The member order matters: the content view works on the canvas, and the later members are built
// on these two. The content view receives this object as its delegate before the crop tool exists.
PreviewView::PreviewView(PreviewViewDelegate& delegate, QWidget* parent)
    : m_delegate(delegate),
      m_canvas(std::make_unique<PreviewCanvas>()),
      m_contentView(new PreviewViewContentView(*m_canvas, *this, parent)),
      m_picture(std::make_unique<PreviewPicture>(*m_canvas, *m_contentView, [this] { showDecodeError(); })),
      m_overlays(std::make_unique<PreviewOverlays>(*m_contentView,
                                                   [this](std::int64_t rating) { onClickStar(rating); })),
      m_cropTool(std::make_unique<CropTool>(*this, *m_canvas, [this] { didChangeGeometry(); }))
{
    // With the content view as context object, Qt drops the connection when that widget is
    // destroyed.
    QObject::connect(btnUpdatePreview(), &QAbstractButton::clicked, m_contentView.get(),
                     [this] { onPushUpdatePreview(); });
}

// Defined here because unique_ptr needs the complete member classes to delete them, and the header
// only declares those.
PreviewView::~PreviewView() = default;

void PreviewView::setImageData(const Ref<QLNImageInfo>& image, const std::string& fileID)
{
    // Capturing by reference relies on runOnMain returning only after the call has run.
    Platform::runOnMain(m_lifetime.guard([&] { display(image, fileID, Form::Full); }));
}

void PreviewView::setThumbnailImageData(const Ref<QLNImageInfo>& image, const std::string& fileID)
{
    // The caller does not wait here, so the image reference and the ID are captured by value.
    Platform::forwardToMain(
        m_lifetime.guard([this, image, fileID] { display(image, fileID, Form::Thumbnail); }));
}

void PreviewView::clearImageData()
{
    // Without an image display leaves the ID alone, so it is emptied here first. display then
    // compares two empty IDs and treats this as the same file, so a crop starts over only if the
    // picture size changes.
    setCurrentfileID({});
    display(nullptr, {}, Form::Full);
}

void PreviewView::setImageViewSlideDirection(SlideDirection direction, const std::string& fileID)
{
    // Arms one slide for one file. The first full picture of that file uses it up in display;
    // thumbnails and pictures of other files leave it armed.
    m_slideDirection = direction;
    m_slideTargetFileID = fileID;
}

QSize PreviewView::imageSize() const
{
    return m_picture->size();
}

bool PreviewView::isImageSharp() const
{
    return m_picture->isSharp();
}

double PreviewView::scaleToShow(const PreviewImage& picture, const QLNImageInfo& image,
                                const std::string& fileID) const
{
    // The trial runs on a copy, so the shown zoom and layout stay as they are.
    PreviewCanvas canvas = *m_canvas;
    const QSizeF size = picture.size();
    canvas.setImage({size.width(), size.height()}, image.m_fromKdw ? getScaleRawInJpg(size, fileID) : 1);
    return canvas.scale() * m_contentView->devicePixelRatioF();
}

std::string PreviewView::currentfileID() const
{
    const std::lock_guard lock(m_fileIDMutex);
    return m_currentfileID;
}

void PreviewView::setCurrentfileID(const std::string& fileID)
{
    const std::lock_guard lock(m_fileIDMutex);
    m_currentfileID = fileID;
}

bool PreviewView::canCrop() const
{
    const Ref<QLNFileInfo> record = recordOf(currentfileID());
    return isShowEnableImage() && record && record->m_fileType == ImageType::JPEG;
}

void PreviewView::display(const Ref<QLNImageInfo>& image, const std::string& fileID, Form form)
{
    // Must be compared before the new ID is stored below, or every image would pass for the same
    // file.
    const bool isSameFile = fileID == currentfileID();
    if (image)
        setCurrentfileID(fileID);
    const Ref<QLNFileInfo> record = image ? recordOf(fileID) : nullptr;
    const bool hasBytes = record && !image->GetBytes().empty();
    if (record && !hasBytes)
        OutputDebugText("setImageData imageInfo no data");

    // The result is null without an image, a record or bytes, and also when the bytes cannot be
    // opened. All these cases clear the area.
    const std::shared_ptr<PreviewImage> picture =
        hasBytes ? PreviewImage::open(image, form == Form::Thumbnail ? kThumbnailEdge : 0) : nullptr;
    if (picture) {
        const bool isSlideArmed = form == Form::Full && fileID == m_slideTargetFileID;
        if (isSlideArmed)
            m_slideTargetFileID.clear();
        // A picture implies that the record was found, so both pointers can be dereferenced. The
        // target is already used up even if no slide follows.
        const bool slides = isSlideArmed && !isDevelopedByCamera(*record, *image);
        m_picture->show(picture, isSameFile, slides ? m_slideDirection : SlideDirection::None);
    } else {
        m_picture->clear();
    }

    m_isEmbeddedJpeg = picture && image->m_fromKdw;
    m_isSharpPaintAwaited = picture && form == Form::Full;
    // Stars wait for the full picture; a thumbnail hides them again.
    m_hasRating = record && form == Form::Full;
    m_overlays->showFile(record.get());
    // An error shows for an unknown file or for bytes that do not open. A known file whose image
    // has no bytes yet leaves the area empty without an error.
    m_overlays->setErrorVisible(image && (!record || (hasBytes && !picture)));
    updateRatingVisibility();
    adoptPicture(isSameFile);
}

// Called by the picture object when decoding fails after display has returned or while it runs.
// The file ID and rating stay, but passing false makes a crop in progress start over.
void PreviewView::showDecodeError()
{
    m_picture->clear();
    m_overlays->setErrorVisible(true);
    adoptPicture(false);
}

void PreviewView::adoptPicture(bool isSameFile)
{
    // Read before updateCanvasImage replaces it, for the comparison below.
    const Plane::Size before = m_canvas->imageSize();
    m_isShowEnableImage = !imageSize().isEmpty();
    updateCanvasImage();
    // A crop survives a new picture of the same file at the same size, but its frame would not fit
    // another file or size.
    if (m_canvas->isCropping() && (!isSameFile || m_canvas->imageSize() != before))
        m_cropTool->startOver();
    didChangeGeometry();
}

void PreviewView::updateCanvasImage()
{
    const QSizeF size = imageSize();
    m_canvas->setImage({size.width(), size.height()},
                       m_isEmbeddedJpeg ? getScaleRawInJpg(size, currentfileID()) : 1);
}

void PreviewView::setPreviewSplitModeWithIndex(SplitMode mode, int index)
{
    m_splitMode = mode;
    // Stored together with the mode before the calls below, since the rating and the active border
    // are worked out from both.
    m_previewIndex = mode == SplitMode::Single ? 0 : index;
    m_overlays->showPlace(mode, m_previewIndex);
    updateRatingVisibility();
    const bool isAfterArea = isBeforeAfter(mode) && index == kAfterAreaIndex;
    if (isAfterArea)
        setDisplayInformationHidden(true);
    // A comparison activates its after area, other modes their first: in Four, index 0 becomes
    // active and 1 to 3 do not.
    setActive(isBeforeAfter(mode) ? isAfterArea : m_previewIndex == 0);
}

void PreviewView::setActive(bool active)
{
    // Activity and focus change in one main-thread call. setFocus alone moves the focus and leaves
    // m_isActive as it was.
    Platform::runOnMain(m_lifetime.guard([&] {
        m_isActive = active;
        m_overlays->setActiveBarVisible(active);
        setFocus(active);
    }));
}

bool PreviewView::isFocus() const
{
    return m_contentView->isFocus();
}

void PreviewView::setFocus(bool focus)
{
    Platform::runOnMain(m_lifetime.guard([&] {
        m_contentView->setIsFocus(focus);
        // A single area needs no border to tell it from others.
        m_overlays->setActiveBorderVisible(focus && m_splitMode != SplitMode::Single);
    }));
}

void PreviewView::setRatingState(std::int64_t rating, std::int64_t /*kvRating*/)
{
    // With or without a favourite mark, an unrated file has no lit star.
    m_overlays->setRating(rating);
}

void PreviewView::setDisplayInformationHidden(bool hidden)
{
    m_overlays->setInformationHidden(hidden);
}

void PreviewView::setIndicatorHidden(bool hidden)
{
    indicatorView()->setHidden(hidden);
}

QWidget* PreviewView::indicatorView() const
{
    return m_overlays->indicatorView();
}

QAbstractButton* PreviewView::btnUpdatePreview() const
{
    return m_overlays->btnUpdatePreview();
}

QWidget* PreviewView::ratingBar() const
{
    return m_overlays->ratingBar();
}

void PreviewView::updateRatingVisibility()
{
    // Worked out afresh from all its conditions, so whatever changes one of them has to call this
    // method again.
    const bool isConverting = AppShell::shared().getProcessingStatus() == ProcessingStatus::Converting;
    m_overlays->setRatingVisible(m_hasRating && m_previewIndex == 0 && !isConverting &&
                                 !isCropMode(actionMode()));
}

void PreviewView::onPushUpdatePreview()
{
    m_delegate.painViewDelegate().delegatePreviewPainUpdatePreview();
}

void PreviewView::onClickStar(std::int64_t rating)
{
    if (!AppShell::shared().acceptsRating())
        return;
    TRACE_LOG("set rating [%ld]", rating);
    // The stars change at once, before the delegate hears of the new rating.
    setRatingState(rating, rating);
    m_delegate.painViewDelegate().delegatePreviewPainSetRating(currentfileID(), rating);
}

void PreviewView::delegatePreviewViewContentViewContextMenu(QPoint screenPosition)
{
    if (m_splitMode == SplitMode::BeforeAfterSideBySide && m_previewIndex != kAfterAreaIndex)
        return;
    if (!AppShell::shared().isIdle() || currentfileID().empty())
        return;
    // The commands act on the active area's file.
    if (!m_isActive && !isBeforeAfter(m_splitMode))
        m_delegate.delegatePreviewViewSelected(m_previewIndex);

    // Looked up after the selection above; a file without a record opens the menu as unrated.
    const Ref<QLNFileInfo> record = recordOf(currentfileID());
    const std::int64_t rating = record ? record->GetEffectiveRating() : std::int64_t{QDEV_RATING_NONE};
    // It belongs to the pane, because one of its commands may end in a split change that drops this area.
    auto* menu = new PreviewContextMenu(m_delegate.painViewDelegate(), rating, *btnUpdatePreview(),
                                        m_contentView->parentWidget());
    menu->popup(screenPosition);
}
