/*
 * Covers a view with a sheet that swallows mouse presses, moves and context menus, except over
 * controls cut out of its mask. It follows its parent's size through an event filter, and the mask
 * is worked out anew by uncover, on each show and on each resize. A control that moves in between
 * is not followed.
 */
#include "Controller/MainWindow/ProcessingView.h"

#include <QEvent>

ProcessingView::ProcessingView()
{
    setCursor(Qt::BusyCursor);
}

void ProcessingView::uncover(std::vector<QWidget*> controls)
{
    m_uncovered.assign(controls.begin(), controls.end());
    updateMask();
}

void ProcessingView::updateMask()
{
    if (m_uncovered.empty()) {
        clearMask();
        return;
    }
    // Clicks outside the mask go to what lies beneath.
    QRegion mask(rect());
    for (const QWidget* control : m_uncovered) {
        // Mapped through global coordinates, because a control may sit several parents deep in the
        // covered view.
        if (control)
            mask -= QRect(mapFromGlobal(control->mapToGlobal(QPoint())), control->size());
    }
    setMask(mask);
}

void ProcessingView::cover(QWidget* view)
{
    setParent(view);
    hide();
    setGeometry(view->rect());
    view->installEventFilter(this);
}

bool ProcessingView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
        event->accept();
        return true;
    case QEvent::Show:
        raise();
        updateMask();
        [[fallthrough]];
    default:
        return QWidget::event(event);
    }
}

bool ProcessingView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        updateMask();
    }
    // The covered view must still handle its own resize.
    return false;
}
