/*
 * Turns arrow keys and clicks into changes of the selection. A first press moves at once, while
 * repeats go through a timer that merges them. The flag m_isKeyPress spans a press until its
 * release, its first repeat or a change of focus, and whichever comes first reloads the
 * thumbnails.
 */
#include "Views/ThumbnailPain/Selection/ThumbnailKeyHandler.h"

#include "Common/AppShell.h"
#include "Views/ThumbnailPain/Selection/ThumbnailSelection.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "Views/ThumbnailPain/Tools/ThumbnailToolDocView.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

ThumbnailKeyCode keyCodeOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
        return ThumbnailKeyCode::Left;
    case Qt::Key_Right:
        return ThumbnailKeyCode::Right;
    default:
        return ThumbnailKeyCode::None;
    }
}

} // namespace

ThumbnailKeyHandler::ThumbnailKeyHandler(ThumbnailPainView& pane, ThumbnailSelection& selection)
    : m_pane(pane), m_selection(selection)
{
    m_repeatTimer.setSingleShot(true);
    QObject::connect(&m_repeatTimer, &QTimer::timeout, [this] { doPressKeySelectEvent(); });
    // The release goes to whoever has the focus by then, who may never pass it on.
    QObject::connect(qApp, &QApplication::focusChanged, &m_repeatTimer, [this] { endKeyPress(); });
}

bool ThumbnailKeyHandler::keyDown(const QKeyEvent& event)
{
    const ThumbnailKeyCode direction = keyCodeOf(event);
    if (direction == ThumbnailKeyCode::None)
        return false;
    // The key is swallowed without moving anything, so that it does not reach another widget
    // either.
    if (m_pane.toolDocView()->isVisible() ||
        AppShell::shared().getProcessingStatus() == ProcessingStatus::Rating)
        return true;

    m_direction = direction;
    // Must precede the move, which extends or replaces the selection by the Shift state noted
    // here.
    flagsChanged(event.modifiers());
    if (event.isAutoRepeat()) {
        // A held key no longer counts as a press, so the cells may draw while the selection runs
        // on.
        endKeyPress();
        // Starting the timer again replaces a pending shot: three repeats handled before it fires
        // make one step.
        m_repeatTimer.start(0);
    } else {
        // Set before the move, so that cells asked to draw during it already hold back.
        m_isKeyPress = true;
        cancelRepeat();
        doPressKeySelectEvent();
    }
    return true;
}

bool ThumbnailKeyHandler::keyUp(const QKeyEvent& event)
{
    if (keyCodeOf(event) == ThumbnailKeyCode::None)
        return false;
    // Releases that belong to auto-repeat do not end the press.
    if (!event.isAutoRepeat())
        endKeyPress();
    return true;
}

void ThumbnailKeyHandler::doPressKeySelectEvent()
{
    if (m_isShiftDown)
        m_selection.extend(m_direction);
    else
        m_selection.move(m_direction);
}

void ThumbnailKeyHandler::endKeyPress()
{
    // The exchange lets just one caller per press trigger the reload.
    if (m_isKeyPress.exchange(false))
        m_selection.delegateThumbnailScrollViewKeyUp();
}

void ThumbnailKeyHandler::mouseUp(Qt::KeyboardModifiers modifiers)
{
    flagsChanged(modifiers);
    if (m_pane.delegate())
        m_pane.delegate()->delegateThumbnailPainSetDirection(&m_pane, ThumbnailKeyCode::None, {});
    // Control alone or Shift keeps the selection; Control with another modifier, such as Alt,
    // clears it.
    if (modifiers != Qt::ControlModifier && !m_isShiftDown)
        m_selection.deSelectAll();
}
