/*
 * Paints a folder icon and turns a left press on it into a drag that carries the folder's path as
 * plain text. The stored path governs both: while it is empty, nothing is painted and no drag
 * starts.
 */
#include "Views/ThumbnailPain/Path/ThumbnailSelectedPathImageView.h"

#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Text.h"
#include "Platform/Gui/Theme.h"
#include "Views/ThumbnailPain/OutwardDrag.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize kIconSize(16, 16);
constexpr QSize kDragIconSize(12, 12);

QPixmap folderPicture(QSize size, qreal pixelRatio)
{
    return Platform::picture("tree_folder", size, pixelRatio, Platform::Colors::gray(160));
}

} // namespace

ThumbnailSelectedPathImageView::ThumbnailSelectedPathImageView(QWidget* parent) : QWidget(parent)
{
    setObjectName("imgFolderIcon");
    setFixedSize(kIconSize);
    // Without this, a press that the icon does not use would go on to the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
    setToolTip(Platform::text("ToolTip_Caption_DragFolder"));
    setAccessibleName(toolTip());
}

void ThumbnailSelectedPathImageView::setFolderPath(const std::string& path)
{
    m_folderPath = path;
    update();
}

void ThumbnailSelectedPathImageView::paintEvent(QPaintEvent*)
{
    if (!m_folderPath.empty())
        QPainter(this).drawPixmap(rect(), folderPicture(size(), devicePixelRatioF()));
}

void ThumbnailSelectedPathImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_folderPath.empty())
        dragOperation();
}

void ThumbnailSelectedPathImageView::dragOperation()
{
    // The drag takes over the data, and Qt disposes of the drag itself, so neither is deleted
    // here.
    auto* data = new QMimeData;
    data->setText(Platform::toQString(m_folderPath));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(folderPicture(kDragIconSize, devicePixelRatioF()));
    // The hot spot (12, 12) is the picture's lower right corner, so the picture stays above and
    // left of the pointer.
    drag->setHotSpot({kDragIconSize.width(), kDragIconSize.height()});
    runOutwardDrag(*drag);
}
