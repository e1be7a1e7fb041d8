#include "Views/LeftPain/FolderSelectPain/CustomOutlineView.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Theme.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kIndentation = 16;
constexpr QSize kTriangleSize(12, 12);
constexpr QColor kUnfocusedSelection = Platform::Colors::gray(105);

// The surrounding outline would pass these on to the thumbnails; here they close and open folders.
bool isSidewaysKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
}

} // namespace

CustomOutlineView::CustomOutlineView(CustomOutlineViewDelegate& delegate, QWidget* parent)
    : QTreeView(parent), m_delegate(delegate)
{
    setFrameShape(QFrame::NoFrame);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    setUniformRowHeights(true);
    setIndentation(kIndentation);
    setExpandsOnDoubleClick(false);
    setEditTriggers(NoEditTriggers);

    // drawRow() paints the selection.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Highlight, Qt::transparent);
    setPalette(colors);

    connect(this, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { m_delegate.delegateCustomOutlineViewDoubleClick(index); });
}

void CustomOutlineView::widenColumn(int width)
{
    if (width <= m_widestRow)
        return;
    m_widestRow = width;
    // The width is learnt while painting, which is no time to change the layout.
    QTimer::singleShot(0, this, [this] { fitColumn(); });
}

void CustomOutlineView::fitColumn()
{
    setColumnWidth(0, std::max(m_widestRow, viewport()->width()));
}

void CustomOutlineView::keyboardSearch(const QString&)
{
    // Typing a name would load every folder on the way to it.
}

void CustomOutlineView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Qt would also jump sideways, to the edge of a column that is wider than the view.
    const int sideways = horizontalScrollBar()->value();
    QTreeView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

void CustomOutlineView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QList<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    // Qt repaints the cells alone, not the triangles left of them, and a folder that turned out to be empty
    // must lose its triangle.
    const QRect first = visualRect(topLeft);
    const QRect last = visualRect(bottomRight);
    if (first.isValid() && last.isValid())
        viewport()->update(0, first.top(), viewport()->width(), last.bottom() - first.top() + 1);
}

void CustomOutlineView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    if (selectionModel()->isSelected(index)) {
        painter->fillRect(0, option.rect.y(), viewport()->width(), option.rect.height(),
                          hasFocus() ? Platform::Colors::kSelection : kUnfocusedSelection);
    }
    QTreeView::drawRow(painter, option, index);
}

void CustomOutlineView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!model()->hasChildren(index))
        return;
    QRect target({}, kTriangleSize);
    target.moveCenter({rect.right() - kIndentation / 2, rect.center().y()});
    painter->drawPixmap(target, Platform::picture(isExpanded(index) ? "triangle-on" : "triangle",
                                                  kTriangleSize, devicePixelRatioF()));
}

void CustomOutlineView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (!selected.isEmpty())
        m_delegate.delegateCustomOutlineViewDidChooseRow(selected.first().topLeft());
}

QItemSelectionModel::SelectionFlags CustomOutlineView::selectionCommand(const QModelIndex& index,
                                                                        const QEvent* event) const
{
    // There is always a current folder, so nothing deselects.
    const bool isRelease = event && event->type() == QEvent::MouseButtonRelease;
    return index.isValid() && !isRelease ? QItemSelectionModel::ClearAndSelect
                                         : QItemSelectionModel::NoUpdate;
}

void CustomOutlineView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        QTreeView::mousePressEvent(event);
}

void CustomOutlineView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QTreeView::mouseDoubleClickEvent(event);
}

void CustomOutlineView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(event);
}

void CustomOutlineView::keyPressEvent(QKeyEvent* event)
{
    // With nothing left to open, Right leads on to the folder's pictures.
    if (event->key() == Qt::Key_Right &&
        (isExpanded(currentIndex()) || !model()->hasChildren(currentIndex()))) {
        event->ignore();
        return;
    }

    // The asterisk opens every folder below, without end where links form a circle.
    if (event->key() != Qt::Key_Asterisk)
        QTreeView::keyPressEvent(event);
    if (isSidewaysKey(event))
        event->accept();
}

void CustomOutlineView::keyReleaseEvent(QKeyEvent* event)
{
    event->setAccepted(isSidewaysKey(event));
}

void CustomOutlineView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool isFromMouse = event->reason() == QContextMenuEvent::Mouse;
    const QModelIndex index = isFromMouse ? indexAt(event->pos()) : currentIndex();
    if (index.isValid())
        m_delegate.delegateCustomOutlineViewContextMenu(index, event->globalPos());
}

void CustomOutlineView::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    // The selection may have moved while the section was closed.
    if (!event->spontaneous())
        scrollTo(currentIndex());
}

void CustomOutlineView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    fitColumn();
}
