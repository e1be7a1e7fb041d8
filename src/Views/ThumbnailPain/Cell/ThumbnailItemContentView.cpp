/*
 * Draws a cell's ground, borders and marks, and keeps its child widgets in step with one file's
 * record. The record is turned into a CellAppearance on update, and painting works from that copy
 * and a few flags, so a changed record shows only after another updateItem(). The same CellLayout,
 * made from the current size, places the children on resize and the painted parts on paint. Clicks
 * on the stars run the other way, through onClickStar() to the content delegate.
 */
#include "Views/ThumbnailPain/Cell/ThumbnailItemContentView.h"

#include "Common/AppShell.h"
#include "Common/CustomTextFieldCell.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Theme.h"
#include "QLN/Common/TraceLog.h"
#include "Views/ThumbnailPain/Cell/CellLayout.h"
#include "Views/ThumbnailPain/Cell/RatingButtons.h"
#include "Views/ThumbnailPain/Cell/ThumbnailContentDelegate.h"
#include "Views/ThumbnailPain/Loading/ThumbnailImageView.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"

#include <QPainter>

using Platform::Colors::gray;

namespace {

constexpr int kFontPixelSize = 11;
constexpr QColor kTiffMarkColor = gray(160);

void drawMark(QPainter& painter, std::string_view name, const QRect& rect, std::optional<QColor> tint)
{
    // An empty name stands for a mark that the file does not have.
    if (!name.empty())
        painter.drawPixmap(rect,
                           Platform::picture(name, rect.size(), painter.device()->devicePixelRatioF(), tint));
}

} // namespace

// The children are created with this widget as parent, so Qt deletes them with it and the raw
// pointers need no cleanup.
ThumbnailItemContentView::ThumbnailItemContentView(ThumbnailContentDelegate& delegate,
                                                   ThumbnailImageViewDelegate& imageDelegate, QWidget* parent)
    : QWidget(parent),
      m_delegate(delegate),
      m_thumbnailImageView(new ThumbnailImageView(imageDelegate, this)),
      m_thumbnailFileNameTextField(new CustomTextFieldCell(this)),
      m_thumbnailPixelShiftCount(new QLabel(this)),
      m_ratingButtons(new RatingButtons([this](int stars) { onClickStar(stars); }, this))
{
    // Qt no longer clears the ground before a paint, so paintEvent() has to fill the whole widget
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont smallFont = font();
    smallFont.setPixelSize(kFontPixelSize);
    // isTIFFIconHidden() measures the name with this widget's font, so the name's label has to
    // draw with the same one. It inherits this font unless it sets its own.
    setFont(smallFont);
    m_thumbnailFileNameTextField->setObjectName("thumbnailFileNameTextField");
    m_thumbnailFileNameTextField->setAlignment(Qt::AlignCenter);
    m_thumbnailPixelShiftCount->setObjectName("thumbnailPixelShiftCount");
}

void ThumbnailItemContentView::updateItem()
{
    // A cell without a file loses its name and marks and shows the error picture.
    if (m_fileID.empty()) {
        setAppearance({});
        m_thumbnailImageView->setImage(ThumbnailImageView::errorPicture());
        return;
    }
    const Ref<QLNFileInfo> record = ThumbnailRecords::find(m_fileID);
    if (!record)
        return;

    // Three conditions must hold for the link: the file is not KDW, pairs are linked at present,
    // and the delegate answers false for this file.
    const bool isLinked = !record->IsKdw() && ThumbnailRecords::arePairsLinked() &&
                          !m_delegate.delegateThumbnailContentIsExistParent(m_fileID);
    setAppearance(CellAppearance::of(*record, isLinked));
    // ThumbnailImageView::readData() starts no read for a file with a send error, so the error
    // picture has to be set here.
    if (record->m_sendError != 0)
        m_thumbnailImageView->setImage(ThumbnailImageView::errorPicture());
    // With m_rating 1 and favorites at 0 or more the flag stays off, so a click on the first star
    // sets 1 again instead of clearing it.
    m_isFirstStarOn = record->m_rating == 1 && record->m_objectInfo.favorites < 0;
}

void ThumbnailItemContentView::setAppearance(CellAppearance appearance)
{
    m_appearance = std::move(appearance);
    m_thumbnailFileNameTextField->setText(Platform::toQString(m_appearance.fileName));
    updateNameColor();
    m_thumbnailPixelShiftCount->setText(QString::fromStdString(m_appearance.pixelShiftCount));
    // The label is hidden when there is no text, so that it does not cover the cell's ground.
    m_thumbnailPixelShiftCount->setHidden(m_appearance.pixelShiftCount.empty());
    UIUtility::setTextColor(m_thumbnailPixelShiftCount, m_appearance.markColor());
    update();
}

void ThumbnailItemContentView::setSelectedThumbnailColor(bool isSelected)
{
    // exchange() stores the new state and returns the old one, so the cell is repainted only on a
    // change. The name's colour and the stars below are refreshed even without one, because the
    // record's rating may have changed meanwhile.
    if (std::exchange(m_isSelected, isSelected) != isSelected)
        update();
    updateNameColor();
    m_ratingButtons->setSelected(isSelected);
    if (const Ref<QLNFileInfo> record = ThumbnailRecords::find(m_fileID))
        m_ratingButtons->setRating(record->GetEffectiveRating());
}

void ThumbnailItemContentView::updateNameColor()
{
    UIUtility::setTextColor(m_thumbnailFileNameTextField, m_appearance.nameColor(m_isSelected));
}

void ThumbnailItemContentView::setActiveBorderHide(bool hidden)
{
    // The parameter is the inverse of the field, so an old value equal to hidden means a change.
    // For example, with m_isActive false and hidden false, true is stored and the cell is
    // repainted.
    if (std::exchange(m_isActive, !hidden) == hidden)
        update();
}

void ThumbnailItemContentView::setLinkRightBorderHidden(bool hidden)
{
    if (std::exchange(m_isLinkRightBorderHidden, hidden) != hidden)
        update();
}

void ThumbnailItemContentView::hideWarningIcon()
{
    // This lasts until the next setAppearance(), which brings the icon back if the record still
    // calls for it.
    m_appearance.warnningIcon = {};
    update();
}

bool ThumbnailItemContentView::isTIFFIconHidden() const
{
    const int nameWidth = fontMetrics().horizontalAdvance(m_thumbnailFileNameTextField->text());
    return !CellLayout(size()).hasRoomForTiffMark(nameWidth);
}

void ThumbnailItemContentView::onClickStar(int stars)
{
    // A refused click leaves the stars and the toggle as they were, and the delegate hears
    // nothing.
    if (!AppShell::shared().acceptsRating())
        return;
    // From a rating of 3, a first click on star one gives 1 and sets the flag. A second gives 0
    // and clears it. Stars two and up are taken as they are.
    const int rating = stars == 1 && m_isFirstStarOn ? 0 : stars;
    m_isFirstStarOn = rating == 1;
    TRACE_LOG("set rating [%d]", rating);
    m_ratingButtons->setRating(rating);
    m_delegate.delegateThumbnailContentSetRating(m_fileID, rating);
}

void ThumbnailItemContentView::resizeEvent(QResizeEvent*)
{
    const CellLayout layout(size());
    m_thumbnailImageView->setGeometry(layout.picture);
    m_thumbnailFileNameTextField->setGeometry(layout.name);
    m_thumbnailPixelShiftCount->setGeometry(layout.pixelShiftCount);
    m_ratingButtons->setGeometry(layout.ratingButtons);
}

void ThumbnailItemContentView::paintEvent(QPaintEvent*)
{
    const CellLayout layout(size());
    QPainter painter(this);
    // Later fills cover earlier ones where they overlap, so the order has to stay ground, link or
    // frame, active border, base, marks.
    painter.fillRect(rect(), gray(10));

    if (m_appearance.border == CellAppearance::Border::KdwFrame) {
        painter.fillRect(layout.kdwFrame, m_appearance.borderColor());
    } else if (m_appearance.border == CellAppearance::Border::JpegLink) {
        painter.fillRect(layout.jpegLink, m_appearance.borderColor());
        if (!m_isLinkRightBorderHidden)
            painter.fillRect(layout.jpegLinkRight, m_appearance.borderColor());
    }
    if (m_isActive)
        painter.fillRect(layout.activeBorder, Platform::Colors::kAccent);
    painter.fillRect(layout.base, gray(m_isSelected ? 90 : 30));

    // The faint marks of an unsupported file would vanish on the lighter ground of a selected cell.
    const QColor markColor = m_isSelected && !m_appearance.isSupported ? gray(160) : m_appearance.markColor();
    drawMark(painter, m_appearance.extensionIcon, layout.extensionIcon, markColor);
    drawMark(painter, m_appearance.multiRawIcon, layout.multiRawIcon, markColor);
    drawMark(painter, m_appearance.profileIcon, layout.profileIcon, markColor);
    drawMark(painter, m_appearance.warnningIcon, layout.warningIcon, std::nullopt);
    // The room is measured at each paint, so a new name or size needs no separate update of this
    // mark.
    if (!m_appearance.extTIFFIcon.empty() && !isTIFFIconHidden())
        drawMark(painter, m_appearance.extTIFFIcon, layout.tiffIcon, kTiffMarkColor);
}
