#pragma once

#include <QAbstractItemDelegate>

class CustomOutlineView;
class FolderTreeController;

// Draws a folder's icon and name, never shortened: the outline's column grows instead. Main thread.
class FolderViewCell final : public QAbstractItemDelegate {
public:
    FolderViewCell(const FolderTreeController& tree, CustomOutlineView& outline);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const FolderTreeController& m_tree;
    CustomOutlineView& m_outline;
};
