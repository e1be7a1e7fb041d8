/*
 * Connects one cell of the thumbnail list with its content view and with the pane behind
 * m_delegate. The selected and active states are read back from the content view, while the item
 * keeps the file ID and the position of a press. A left press is remembered until a long enough
 * move turns it into an outward drag or the release turns it into a click. Either one uses the
 * press up, so a single press cannot do both.
 */
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"

#include "Common/AppShell.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Cell/FileDrag.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemContentView.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemDelegate.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemMenu.h"
#include "Views/ThumbnailPain/Loading/ThumbnailImageView.h"

#include <QApplication>
#include <QMouseEvent>

ThumbnailItem::ThumbnailItem(ThumbnailItemDelegate& delegate, QWidget* parent)
    : ItemCell(parent),
      m_delegate(delegate),
      m_thumbnailContentView(new ThumbnailItemContentView(*this, *this, this))
{
    setObjectName("thumbnailItem");
}

ThumbnailImageView* ThumbnailItem::thumbnailImageView() const
{
    return m_thumbnailContentView->thumbnailImageView();
}

void ThumbnailItem::setFileID(const std::string& fileID)
{
    // A press belongs to the file that was under the pointer.
    if (fileID != m_fileID)
        m_pressPosition.reset();
    m_fileID = fileID;
    m_thumbnailContentView->setFileID(fileID);
    thumbnailImageView()->setFileID(fileID);
    thumbnailImageView()->resetRetryCounter();
    // By now the item and both of its views have the new file ID, so the delegate gets an item
    // that is consistent, and the refresh below comes after any state it sets.
    m_delegate.delegateTumbnailItemSetItemState(*this);
    updateItem();
}

void ThumbnailItem::updateItem()
{
    TRACE_SCOPE("%s", m_fileID.c_str());
    m_thumbnailContentView->updateItem();
}

void ThumbnailItem::updateItemState()
{
    Platform::forwardToMain(m_lifetime.guard([this] {
        // Tested inside the block and not before it, because the cell may have lost its file or
        // become spare by the time the block runs.
        if (m_fileID.empty() || isSpare())
            return;
        updateItem();
        // Only the colour is applied again. Going through setSelected would also clear the file's
        // warning and report a selection to the delegate.
        updateSelected(isSelected());
    }));
}

bool ThumbnailItem::isSelected() const
{
    return m_thumbnailContentView->isSelected();
}

void ThumbnailItem::setSelected(bool selected)
{
    updateSelected(selected);
    // A cell without a file changes its colour, but has no warning to clear and nothing to report.
    if (m_fileID.empty())
        return;
    // Selecting a file acknowledges its warning.
    if (selected) {
        m_thumbnailContentView->hideWarningIcon();
        MainController::GetInstance()->ClearFileMark(m_fileID);
    }
    m_delegate.delegateThumbnailItemSelect(*this, selected);
}

void ThumbnailItem::updateSelected(bool selected)
{
    m_thumbnailContentView->setSelectedThumbnailColor(selected);
}

bool ThumbnailItem::isActive() const
{
    return m_thumbnailContentView->isActive();
}

void ThumbnailItem::setActive(bool active)
{
    m_thumbnailContentView->setActiveBorderHide(!active);
}

void ThumbnailItem::setKdwLinkRightBorderHidden(bool hidden)
{
    m_thumbnailContentView->setLinkRightBorderHidden(hidden);
}

void ThumbnailItem::resizeEvent(QResizeEvent*)
{
    m_thumbnailContentView->setGeometry(rect());
}

void ThumbnailItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
}

void ThumbnailItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressPosition || !event->buttons().testFlag(Qt::LeftButton))
        return;
    if ((event->position().toPoint() - *m_pressPosition).manhattanLength() <
        QApplication::startDragDistance())
        return;
    // Forgotten before the drag begins, because dragFilesOut returns only when the drag has ended,
    // and a release after that must not count as a click.
    m_pressPosition.reset();

    std::vector<std::string> fileIDs = m_delegate.delegateThumbnailItemSelectedItems();
    // Dragging a file outside the selection takes that file alone and leaves the selection as it
    // is.
    if (std::find(fileIDs.begin(), fileIDs.end(), m_fileID) == fileIDs.end())
        fileIDs = {m_fileID};
    dragFilesOut(this, fileIDs, thumbnailImageView()->size());
}

void ThumbnailItem::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a remembered press does nothing, for instance when the cell was given
    // another file in between.
    if (event->button() == Qt::LeftButton && std::exchange(m_pressPosition, std::nullopt))
        mouseUp(event->modifiers());
}

void ThumbnailItem::mouseUp(Qt::KeyboardModifiers modifiers)
{
    m_delegate.delegateThumbnailItemFlagsChanged(modifiers);
    // A click on a file that is already selected and active ends here, unless Control alone is
    // held, which goes on to toggle it off. The modifiers are compared as a whole, so Control with
    // Shift returns here too, without the mouse-down report that Shift alone makes.
    if (isSelected() && isActive() && modifiers != Qt::ControlModifier) {
        if (modifiers == Qt::ShiftModifier)
            m_delegate.delegateThumbnailItemMouseDown(m_fileID);
        return;
    }

    // On a plain click the pane deselects everything, so that the toggle leaves this file selected alone.
    m_delegate.delegateThumbnailItemMouseUp(modifiers);
    // The state must be read after the call above, since the pane may just have deselected this
    // file.
    setSelected(!isSelected());
    m_delegate.delegateThumbnailItemMouseDown(m_fileID);
    m_delegate.delegateThumbnailItemBecomeChangeFocus();
}

void ThumbnailItem::contextMenuEvent(QContextMenuEvent* event)
{
    if (!AppShell::shared().isIdle())
        return;
    // The menu deletes itself when it closes, and as a child of the item it also goes if the item
    // is destroyed first.
    auto* menu = new ThumbnailItemMenu(m_delegate, m_fileID, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool ThumbnailItem::canReadData()
{
    return !isSpare() && m_delegate.delegateThumbnailItemCanDrawImage();
}

void ThumbnailItem::setThumbnailImage(const QImage& image)
{
    // An image may arrive after the cell has become spare, and is then dropped.
    if (!isSpare())
        thumbnailImageView()->setImage(image);
}

void ThumbnailItem::delegateThumbnailContentSetRating(const std::string& fileID, std::int64_t rating)
{
    // The list names the clicked file alone, even when the cell belongs to a larger selection.
    m_delegate.delegateThumbnailItemSetRating({fileID}, rating, true);
}

bool ThumbnailItem::delegateThumbnailContentIsExistParent(const std::string& fileID)
{
    return m_delegate.delegateThumbnailItemIsExistParent(fileID);
}
