#pragma once

#include <QTreeView>

class CustomOutlineViewDelegate {
public:
    virtual ~CustomOutlineViewDelegate() = default;

    // The selection moved to the row, by whatever cause.
    virtual void delegateCustomOutlineViewDidChooseRow(const QModelIndex& index) = 0;
    virtual void delegateCustomOutlineViewDoubleClick(const QModelIndex& index) = 0;
    virtual void delegateCustomOutlineViewContextMenu(const QModelIndex& index, QPoint position) = 0;
};

// The folder tree's widget. Selecting a row loads a folder, so only a plain click or a navigation key
// does it: no drag, no right click, no typed letter. Main thread.
class CustomOutlineView final : public QTreeView {
public:
    CustomOutlineView(CustomOutlineViewDelegate& delegate, QWidget* parent);

    // The column grows to the widest row drawn, so that a long name can be scrolled into view.
    void widenColumn(int width);

    void keyboardSearch(const QString& search) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumn();

    CustomOutlineViewDelegate& m_delegate;
    int m_widestRow = 0;
};
