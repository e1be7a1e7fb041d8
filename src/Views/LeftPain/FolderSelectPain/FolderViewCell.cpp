/*
 * Paints a row of the folder tree and computes the width and height that row needs. Painting has
 * two effects beyond the pixels: it asks the folder for its children, and it passes the row's
 * right edge to the outline so that the column can grow. Both therefore follow the rows that are
 * really drawn.
 */
#include "Views/LeftPain/FolderSelectPain/FolderViewCell.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Theme.h"
#include "Views/LeftPain/FolderSelectPain/CustomOutlineView.h"
#include "Views/LeftPain/FolderSelectPain/FolderTreeController.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr QSize kIconSize(16, 16);
constexpr int kIconInset = 2;
constexpr int kTextInset = 22;
constexpr int kTrailingSpace = 16;
constexpr int kRowSpacing = 4;
constexpr QColor kDisabledColor = Platform::Colors::gray(175);

} // namespace

FolderViewCell::FolderViewCell(const FolderTreeController& tree, CustomOutlineView& outline)
    : QAbstractItemDelegate(&outline), m_tree(tree), m_outline(outline)
{
}

void FolderViewCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const FileSystemItem::Ptr item = m_tree.itemAt(index);
    // Only the folders that come into sight are listed, to learn whether they need a triangle.
    item->children();

    const QRect& frame = option.rect;
    const QColor color = option.state.testFlag(QStyle::State_Enabled) ? Qt::white : kDisabledColor;
    // The icon is centred in the row's height: in a row of 20 pixels, (20 - 16) / 2 leaves 2 above
    // it.
    painter->drawPixmap(frame.x() + kIconInset, frame.y() + (frame.height() - kIconSize.height()) / 2,
                        Platform::picture(item->icon(), kIconSize, m_outline.devicePixelRatioF(), color));
    painter->setPen(color);
    painter->setFont(option.font);
    painter->drawText(frame.adjusted(kTextInset, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                      item->dispName());

    // The frame is in viewport coordinates, which move with scrolling, while the column width is
    // not. A row indented by 40 and scrolled by 30 has x = 10, and adding the 30 gives 40 again.
    const int left = frame.x() + m_outline.horizontalScrollBar()->value();
    m_outline.widenColumn(left + sizeHint(option, index).width());
}

QSize FolderViewCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A name 50 pixels wide needs 22 + 50 + 16 = 88. With a font 14 pixels high the icon decides
    // the height: 16 + 4 = 20.
    return {kTextInset + option.fontMetrics.horizontalAdvance(index.data().toString()) + kTrailingSpace,
            std::max(option.fontMetrics.height(), kIconSize.height()) + kRowSpacing};
}
