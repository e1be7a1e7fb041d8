/*
 * Lays labels, badges, stars and a button over a preview picture, all children of one view, and
 * places them by arithmetic on the view's rectangle instead of a Qt layout. showFile and showPlace
 * fill or switch the overlays and end in layOut, while the simple setters change one overlay and
 * leave the positions alone. layOut reads which overlays are hidden, so it has to run after a
 * change of visibility that should move others.
 */
#include "Views/PreviewPain/Area/PreviewOverlays.h"

#include "Common/UIUtility.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QLN/QLNFileInfo.h"
#include "Views/PreviewPain/Area/OverlayWidgets.h"
#include "Views/PreviewPain/Area/RatingBackgroundView.h"
#include "Views/PreviewPain/Area/UpdatePreviewButton.h"

namespace {

// Clear of the scroll bars.
constexpr int kMargin = 16;
constexpr int kTopMargin = 12;
constexpr int kGap = 8;
constexpr int kLineHeight = 22;
constexpr int kAreaNumberEdge = 26;
constexpr int kErrorEdge = 96;
constexpr int kButtonElevation = 27;
constexpr QSize kActiveBarSize(72, 4);

// Reads the overlay's present width, so the overlay must have its size before. A 72 wide bar in a
// 400 wide view gets x 164; one wider than the view sticks out on both sides.
void centerAcross(QWidget* overlay, int width, int top)
{
    overlay->move((width - overlay->width()) / 2, top);
}

} // namespace

// The button's callback runs layOut, which uses members initialised after the button, so it must
// not be called before the constructor has finished.
PreviewOverlays::PreviewOverlays(QWidget& view, std::function<void(std::int64_t)> didClickStar)
    : m_view(view),
      m_imgError(new PictureOverlay("imgError", kErrorEdge, &view)),
      m_multiRawIconImage(new PictureOverlay("multiRawIconImage", kLineHeight, &view)),
      m_txtFileName(new ShadowLabel("txtFileName", &view)),
      m_lblPixelShiftFrameCount(new ShadowLabel("lblPixelShiftFrameCount", &view)),
      m_beforeIconImage(new BadgeLabel("beforeIconImage", "PREVIEW_BEFORE", &view)),
      m_afterIconImage(new BadgeLabel("afterIconImage", "PREVIEW_AFTER", &view)),
      m_areaNumberIconImage(new PictureOverlay("areaNumberIconImage", kAreaNumberEdge, &view)),
      m_viewRatingBG(new RatingBackgroundView(&view, std::move(didClickStar))),
      m_btnUpdatePreview(new UpdatePreviewButton(&view, [this] { layOut(); })),
      m_indicatorView(new BusyIndicator("indicatorView", &view)),
      m_activeBar(new QWidget(&view)),
      m_activeBorder(new BorderOverlay("activeBorder", &view))
{
    m_imgError->setPicture("PREVIEW_ERROR");
    m_imgError->setAccessibleName(Platform::text("PREVIEW_CANNOT_SHOW"));
    m_activeBar->setObjectName("activeBar");
    m_activeBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_activeBar->resize(kActiveBarSize);
    UIUtility::setActiveBorderColor(m_activeBar);

    // Qt shows a child along with its parent unless it was hidden explicitly, so these stay out of
    // sight until something shows them.
    for (QWidget* overlay : std::initializer_list<QWidget*>{
             m_imgError, m_beforeIconImage, m_afterIconImage, m_areaNumberIconImage, m_viewRatingBG,
             m_btnUpdatePreview, m_indicatorView, m_activeBar, m_activeBorder})
        overlay->hide();
}

void PreviewOverlays::showFile(const QLNFileInfo* record)
{
    // No record, or one for which IsKdw() is false, counts as a single shot, so neither mark nor
    // frame count appears.
    const std::int64_t kind =
        record && record->IsKdw() ? record->m_objectInfo.multiShotKind : std::int64_t{QDEV_MULTISHOT_SINGLE};
    setFileNameTextWithShadow(record ? Platform::toQString(record->m_fileName) : QString(),
                              kind != QDEV_MULTISHOT_SINGLE);
    // Only the pixel shift case writes this label, so without the clearing the count of the file
    // before would stay.
    m_lblPixelShiftFrameCount->clear();
    if (kind == QDEV_MULTISHOT_PIXEL_SHIFT)
        setPixelShiftFrameCount(record->m_objectInfo.frameNumber, record->m_objectInfo.frameTotal);
    setRating(record ? record->m_rating.load() : 0);
    layOut();
}

void PreviewOverlays::setFileNameTextWithShadow(const QString& name, bool isMultiRaw)
{
    m_txtFileName->setText(name);
    m_multiRawIconImage->setPicture(isMultiRaw ? "NAME_MULTIRAW" : "");
}

void PreviewOverlays::setPixelShiftFrameCount(std::int64_t frame, std::int64_t total)
{
    m_lblPixelShiftFrameCount->setText(QStringLiteral("[%1/%2]").arg(frame).arg(total));
}

void PreviewOverlays::centerActiveBar()
{
    centerAcross(m_activeBar, m_view.width(), 0);
}

void PreviewOverlays::setInformationHidden(bool hidden)
{
    m_txtFileName->setHidden(hidden);
    m_multiRawIconImage->setHidden(hidden);
    m_lblPixelShiftFrameCount->setHidden(hidden);
}

void PreviewOverlays::setErrorVisible(bool visible)
{
    m_imgError->setVisible(visible);
}

void PreviewOverlays::setRating(std::int64_t rating)
{
    m_viewRatingBG->setRating(rating);
}

QWidget* PreviewOverlays::ratingBar() const
{
    return m_viewRatingBG;
}

void PreviewOverlays::setRatingVisible(bool visible)
{
    m_viewRatingBG->setVisible(visible);
}

void PreviewOverlays::showPlace(SplitMode mode, int index)
{
    // The badges and the number exclude each other, and Single shows neither. The index counts
    // from 0 and the pictures from 1, so index 2 takes PREVIEW_AREA3.
    m_beforeIconImage->setVisible(isBeforeAfter(mode) && index == kBeforeAreaIndex);
    m_afterIconImage->setVisible(isBeforeAfter(mode) && index == kAfterAreaIndex);
    m_areaNumberIconImage->setPicture("PREVIEW_AREA" + std::to_string(index + 1));
    m_areaNumberIconImage->setVisible(mode != SplitMode::Single && !isBeforeAfter(mode));
    layOut();
}

void PreviewOverlays::setActiveBarVisible(bool visible)
{
    m_activeBar->setVisible(visible);
}

void PreviewOverlays::setActiveBorderVisible(bool visible)
{
    m_activeBorder->setVisible(visible);
}

void PreviewOverlays::layOut()
{
    const QRect bounds = m_view.rect();

    // Where the name must end. In a view 400 wide, a visible mark 26 wide begins at 358 and the
    // text ends at 350; without a mark it ends at 384.
    int textEnd = bounds.width() - kMargin;
    for (QWidget* mark :
         std::initializer_list<QWidget*>{m_beforeIconImage, m_afterIconImage, m_areaNumberIconImage}) {
        mark->move(bounds.width() - kMargin - mark->width(), kTopMargin);
        // isHidden, unlike isVisible, does not depend on the parents, so the result is right even
        // while the view itself is not on the screen.
        if (!mark->isHidden())
            textEnd = mark->x() - kGap;
    }
    m_multiRawIconImage->move(kMargin, kTopMargin);
    // Depends on whether a picture is set, not on whether the icon is visible. An icon 22 wide
    // moves the name from 16 to 46.
    const int textStart =
        m_multiRawIconImage->pictureName().empty() ? kMargin : kMargin + m_multiRawIconImage->width() + kGap;
    m_txtFileName->setGeometry(textStart, kTopMargin, textEnd - textStart, kLineHeight);
    m_lblPixelShiftFrameCount->setGeometry(m_txtFileName->geometry().translated(0, kLineHeight));

    centerActiveBar();
    centerAcross(m_imgError, bounds.width(), (bounds.height() - m_imgError->height()) / 2);
    centerAcross(m_indicatorView, bounds.width(), (bounds.height() - m_indicatorView->height()) / 2);
    centerAcross(m_btnUpdatePreview, bounds.width(),
                 bounds.height() - kButtonElevation - m_btnUpdatePreview->height());

    // Each pass starts from the bottom left corner, so the stars drop back once the button is
    // hidden or the area is wide enough.
    m_viewRatingBG->move(kMargin, bounds.height() - kMargin - m_viewRatingBG->height());
    // In a narrow area the button would cover the stars, so they move above it.
    if (!m_btnUpdatePreview->isHidden() &&
        m_viewRatingBG->geometry().intersects(m_btnUpdatePreview->geometry()))
        m_viewRatingBG->move(kMargin, m_btnUpdatePreview->y() - kGap - m_viewRatingBG->height());

    // The lower row of areas reaches past the pane's edge.
    m_activeBorder->setGeometry(bounds & m_view.parentWidget()->rect().translated(-m_view.pos()));
}
