#pragma once

#include <QStyledItemDelegate>

// Draws a row's value as a closed popup button. Main thread.
class RawSettingPopupButtonCell : public QStyledItemDelegate {
public:
    // A bool: the row offers a choice.
    static constexpr int kIsEditableRole = Qt::UserRole;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The width of a button that shows a text of this width whole.
    static int widthForText(int textWidth);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
