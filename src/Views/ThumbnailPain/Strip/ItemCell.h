#pragma once

#include <QWidget>

// A cell of the strip. Main thread.
class ItemCell : public QWidget {
public:
    using QWidget::QWidget;

    // The index of the item that the cell shows; -1 for a spare cell.
    int ItemTag() const { return m_itemTag; }
    void setItemTag(int index) { m_itemTag = index; }

private:
    int m_itemTag = -1;
};
