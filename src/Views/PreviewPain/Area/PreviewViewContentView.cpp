/*
 * Translates Qt events into delegate calls, with y turned to count up from the bottom edge.
 * Presses and double clicks meet in mouseDown, which reports at once or keeps the press in
 * m_delayedPress until m_doubleClickTimer runs out; a second press or a change of mode stops that
 * timer. m_pointer holds the last known position, and the picture test and the cursor depend on
 * it, so the mouse handlers update it before they call the delegate.
 */
#include "Views/PreviewPain/Area/PreviewViewContentView.h"

#include "Platform/Gui/Pictures.h"
#include "Platform/Gui/Theme.h"
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"

#include <QMouseEvent>
#include <QPainter>

using namespace std::chrono_literals;

namespace {

// How long a lone press is held back. What counts as a double click is decided by Qt, with the
// platform's own interval.
constexpr auto kDoubleClickInterval = 300ms;
constexpr QColor kBackground = Platform::Colors::gray(128);

// By CropCursorType.
constexpr const char* kCropCursors[] = {
    "S_CUR_CROP_VERTICAL",  "S_CUR_CROP_VERTICAL",  "S_CUR_CROP_HORIZONTAL", "S_CUR_CROP_HORIZONTAL",
    "S_CUR_CROP_DIAGONALR", "S_CUR_CROP_DIAGONALL", "S_CUR_CROP_DIAGONALL",  "S_CUR_CROP_DIAGONALR",
    "S_CUR_CROP_SHIFT",     "CUR_CROP_ROTATE_LU",   "CUR_CROP_ROTATE_RU",    "CUR_CROP_ROTATE_LD",
    "CUR_CROP_ROTATE_RD",   "S_CUR_CROP_START",
};
// Catches a row missing or added, but not a wrong order.
static_assert(std::size(kCropCursors) == static_cast<std::size_t>(CropCursorType::NewFrame) + 1);

constexpr QPoint kStraightenHotSpot(0, 0);

} // namespace

PreviewViewContentView::PreviewViewContentView(const PreviewCanvas& canvas,
                                               PreviewViewContentViewDelegate& delegate, QWidget* parent)
    : QWidget(parent),
      m_canvas(canvas),
      m_delegate(delegate),
      m_scrollView(canvas, *this,
                   [this](Plane::Point origin) { m_delegate.delegatePreviewViewContentViewScroll(origin); })
{
    setObjectName("previewContentView");
    // Qt then does not erase the background, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down, and the cursor would not follow
    // a hovering pointer.
    setMouseTracking(true);

    m_doubleClickTimer.setSingleShot(true);
    m_doubleClickTimer.setInterval(kDoubleClickInterval);
    m_doubleClickTimer.callOnTimeout(
        this, [this] { m_delegate.delegatePreviewViewContentViewMouseDown(m_delayedPress, 1); });
}

void PreviewViewContentView::setActionMode(ActionMode mode)
{
    // A click that still waits was meant for the mode that ends here.
    if (std::exchange(m_actionMode, mode) != mode)
        m_doubleClickTimer.stop();
    updateCursor();
}

void PreviewViewContentView::setIsFocus(bool focus)
{
    m_isFocus = focus;
    updateCursor();
}

void PreviewViewContentView::setCropCursorType(CropCursorType type)
{
    m_cropCursorType = type;
    updateCursor();
}

void PreviewViewContentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    m_delegate.delegatePreviewViewContentViewPaint(painter);
}

void PreviewViewContentView::resizeEvent(QResizeEvent*)
{
    m_delegate.delegatePreviewViewContentViewLayout(
        {static_cast<double>(width()), static_cast<double>(height())});
}

void PreviewViewContentView::updateTrackingAreas()
{
    // The delegate comes first, since it may set a new crop cursor type, which updateCursor then
    // shows.
    if (m_pointer && isCropMode(m_actionMode))
        m_delegate.delegatePreviewViewContentSetMouseCursor(*m_pointer);
    updateCursor();
}

void PreviewViewContentView::mousePressEvent(QMouseEvent* event)
{
    mouseDown(*event, 1);
}

void PreviewViewContentView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mouseDown(*event, 2);
}

void PreviewViewContentView::mouseMoveEvent(QMouseEvent* event)
{
    // Read before trackPointer overwrites it. From (10, 40) to (13, 38) the travel is (3, -2);
    // with no earlier position it is zero.
    const std::optional<Plane::Point> previous = m_pointer;
    const Plane::Point position = trackPointer(*event);
    if (event->buttons().testFlag(Qt::LeftButton)) {
        m_delegate.delegatePreviewViewContentViewMouseDragged(position,
                                                              position - previous.value_or(position));
    } else {
        m_delegate.delegatePreviewViewContentViewMouseMoved();
        // The pane follows the pointer too.
        event->ignore();
    }
    updateCursor();
}

void PreviewViewContentView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_isDrag = false;
    // Qt keeps sending events to the widget that was pressed, so a release may lie outside. It is
    // reported even while its press is still held back, so a mouse up can come before its mouse
    // down.
    m_delegate.delegatePreviewViewContentViewMouseUp(trackPointer(*event),
                                                     QRectF(rect()).contains(event->position()));
    updateCursor();
}

void PreviewViewContentView::wheelEvent(QWheelEvent* event)
{
    m_scrollView.scrollWheel(*event);
}

void PreviewViewContentView::leaveEvent(QEvent*)
{
    m_pointer.reset();
}

void PreviewViewContentView::contextMenuEvent(QContextMenuEvent* event)
{
    m_delegate.delegatePreviewViewContentViewContextMenu(event->globalPos());
}

Plane::Point PreviewViewContentView::trackPointer(const QMouseEvent& event)
{
    // In a widget 300 high, y 20 from the top becomes 280.
    m_pointer = {event.position().x(), height() - event.position().y()};
    return *m_pointer;
}

void PreviewViewContentView::mouseDown(const QMouseEvent& event, int clickCount)
{
    if (event.button() != Qt::LeftButton)
        return;
    // Has to precede the straighten test below, which reads m_pointer.
    const Plane::Point position = trackPointer(event);

    // A press that starts a drag on the crop cannot wait to see whether a second one follows.
    const bool startsDrag = m_actionMode == ActionMode::Crop || m_actionMode == ActionMode::CropFramed ||
                            (m_actionMode == ActionMode::Straighten && isPointerOnImage());
    // In the active area a press outside the picture's bounds does nothing, unless it starts a
    // drag.
    if (m_isFocus && !startsDrag && !m_canvas.placement().bounds().contains(m_canvas.toDocument(position)))
        return;

    m_isDrag = m_actionMode == ActionMode::Hand;
    updateCursor();
    // A press on an area without the mark makes it the active one at once, so that no key, value or menu
    // command given after it can still reach the file of the area left. The second press of a double click
    // then finds the area active, and zooms it.
    if (!m_isFocus || startsDrag || clickCount > 1) {
        // Drops the first press of a double click if it still waits, so the delegate gets the
        // count 2 without a 1 before it.
        m_doubleClickTimer.stop();
        m_delegate.delegatePreviewViewContentViewMouseDown(position, clickCount);
    } else {
        m_delayedPress = position;
        m_doubleClickTimer.start();
    }
}

bool PreviewViewContentView::isPointerOnImage() const
{
    return m_pointer &&
           m_delegate.delegatePreviewViewContentContainsImageArea(m_canvas.toDocument(*m_pointer));
}

QCursor PreviewViewContentView::namedCursor(std::string_view name, QPoint hotSpot)
{
    // The key is the name alone, so the hot spot counts only the first time; a name must be used
    // with the same hot spot throughout.
    if (!m_cursors.contains(name))
        m_cursors.emplace(name, Platform::cursor(name, hotSpot));
    return m_cursors.at(name);
}

QCursor PreviewViewContentView::cursorForMode()
{
    switch (m_actionMode) {
    case ActionMode::ZoomOut:
        return namedCursor("CUR_ZOOM_16_M");
    case ActionMode::ZoomIn:
        return namedCursor("CUR_ZOOM_16_P");
    case ActionMode::Hand:
        return m_isDrag ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    case ActionMode::Crop:
    case ActionMode::CropFramed:
    case ActionMode::Rotating:
        // The static_assert above keeps the index in range, as long as NewFrame is the last type.
        return namedCursor(kCropCursors[static_cast<std::size_t>(m_cropCursorType)]);
    case ActionMode::CropResizing:
        return namedCursor("S_CUR_CROP_START");
    case ActionMode::Straighten:
        return isPointerOnImage() ? namedCursor("CUR_CROP_ROTATE_POINT", kStraightenHotSpot)
                                  : Qt::ArrowCursor;
    case ActionMode::StraightenDrawing:
        return namedCursor("CUR_CROP_ROTATE_POINT", kStraightenHotSpot);
    default:
        return Qt::ArrowCursor;
    }
}

void PreviewViewContentView::updateCursor()
{
    setCursor(m_isFocus ? cursorForMode() : Qt::ArrowCursor);
}
