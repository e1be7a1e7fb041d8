#include "Common/CustomTableView.h"

#include <QFocusEvent>

CustomTableView::CustomTableView(QWidget* parent) : QTableWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CustomTableView::focusOutEvent(QFocusEvent* event)
{
    // A menu or another window only borrows the keyboard; the table is still its window's focus.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        clearSelection();
    QTableWidget::focusOutEvent(event);
}
