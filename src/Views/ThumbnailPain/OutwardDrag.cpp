/*
 * Runs a copy drag while a filter on the whole application ignores and swallows drag enter, move
 * and drop events before a widget can accept them.
 */
#include "Views/ThumbnailPain/OutwardDrag.h"

#include <QCoreApplication>
#include <QDrag>
#include <QEvent>

namespace {

class DropRefuser final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void runOutwardDrag(QDrag& drag)
{
    // Needed only during exec; its destruction removes the filter.
    DropRefuser refuser;
    QCoreApplication::instance()->installEventFilter(&refuser);
    drag.exec(Qt::CopyAction);
}
