#include "Controller/MainWindow/ProcessingView.h"

#include <QEvent>

ProcessingView::ProcessingView()
{
    setCursor(Qt::BusyCursor);
}

void ProcessingView::uncover(QWidget* control)
{
    m_uncovered = control;
    updateMask();
}

void ProcessingView::updateMask()
{
    if (!m_uncovered) {
        clearMask();
        return;
    }
    // Clicks outside the mask go to what lies beneath.
    const QRect hole(mapFromGlobal(m_uncovered->mapToGlobal(QPoint())), m_uncovered->size());
    setMask(QRegion(rect()).subtracted(hole));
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
    return false;
}
