#pragma once

#include "Views/PreviewPain/Area/CustomScrollView.h"
#include "Views/PreviewPain/Area/PreviewViewContentViewDelegate.h"
#include "Views/PreviewPain/Geometry/CropZones.h"
#include "Views/PreviewPain/PreviewCodes.h"

#include <QTimer>
#include <QWidget>

#include <map>
#include <optional>
#include <string_view>

// The one widget of a preview area. It turns mouse events into its delegate's messages, tells single clicks
// from double clicks, and shows the cursor of the action mode. Main thread.
class PreviewViewContentView : public QWidget {
public:
    PreviewViewContentView(const PreviewCanvas& canvas, PreviewViewContentViewDelegate& delegate,
                           QWidget* parent);

    ActionMode actionMode() const { return m_actionMode; }
    void setActionMode(ActionMode mode);
    // The area's mark, not the keyboard focus. Without it the cursor is the arrow, and a press only selects,
    // at once.
    bool isFocus() const { return m_isFocus; }
    void setIsFocus(bool focus);
    CropCursorType cropCursorType() const { return m_cropCursorType; }
    void setCropCursorType(CropCursorType type);

    // Where the last mouse event was, from the bottom left; none once the pointer has left.
    std::optional<Plane::Point> pointer() const { return m_pointer; }
    CustomScrollView& scrollView() { return m_scrollView; }
    // The picture's place in the widget changed: the cursor follows it without a mouse move.
    void updateTrackingAreas();

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    Plane::Point trackPointer(const QMouseEvent& event);
    void mouseDown(const QMouseEvent& event, int clickCount);
    bool isPointerOnImage() const;
    QCursor namedCursor(std::string_view name, QPoint hotSpot = {8, 8});
    QCursor cursorForMode();
    void updateCursor();

    const PreviewCanvas& m_canvas;
    PreviewViewContentViewDelegate& m_delegate;
    CustomScrollView m_scrollView;
    ActionMode m_actionMode = ActionMode::Hand;
    CropCursorType m_cropCursorType = CropCursorType::NewFrame;
    bool m_isFocus = false;
    bool m_isDrag = false;
    std::optional<Plane::Point> m_pointer;
    QTimer m_doubleClickTimer;
    Plane::Point m_delayedPress;
    // Making one is too slow for every mouse move. The names are literals.
    std::map<std::string_view, QCursor> m_cursors;
};
