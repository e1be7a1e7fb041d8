#pragma once

#include "Platform/Dispatch.h"
#include "Views/PreviewPain/Crop/CropKeyMonitor.h"
#include "Views/PreviewPain/Crop/CropPainting.h"
#include "Views/PreviewPain/Geometry/CropFitting.h"
#include "Views/PreviewPain/Geometry/TurnAngles.h"
#include "Views/PreviewPain/PreviewCodes.h"
#include "Views/PreviewPain/PreviewPainViewDelegate.h"

#include <QTimer>

class PreviewCanvas;
class PreviewView;
class PreviewViewContentView;

// The state machine of an area's action modes: it decides what the mouse, the keys and the toolbar do to the
// canvas's crop frame and angle. Points are in the document. Main thread.
//
//     Crop ---drag---> CropResizing or Rotating ---release---> CropFramed ---drag---> ...
//     Crop, CropFramed ---button---> Straighten ---drag---> StraightenDrawing ---release---> CropFramed
//
// Escape goes one step back. A turn stays uncommitted, with the picture off centre, until the toolbar's
// timer ends it through didChangedRotateValue().
class CropTool {
public:
    // Shared with the main window, and forgotten when the crop ends.
    struct State {
        // Crop or CropFramed: the last mode in which a frame stood.
        ActionMode prevActionMode = ActionMode::Select;
        // The mouse changed the angle, and the main window has yet to schedule the commit.
        bool isChangedAngle = false;
        // A commit is scheduled; until then no drag starts.
        bool isRotCompleteWait = false;
        bool isRotate90 = false;
        // The next entry into Crop only ends the straightening, and keeps frame and angle.
        bool isRotateArbitaryOff = false;
        bool isCropConfirming = false;
    };

    CropTool(PreviewView& area, PreviewCanvas& canvas, std::function<void()> didChange);

    State& state() { return m_state; }
    const CropLook& look() const { return m_look; }
    bool isTurning() const { return m_isStartRotate; }

    // Modes and turning: CropTool.cpp.
    void setActionMode(ActionMode mode);
    // Drops frame, angle and zoom, and tells the main window.
    void startOver();
    void updateCropFrame();
    void setRotate(double angle, bool mask, bool grid, bool updatePrev);
    void didChangedRotateValue();
    void updateRotAngle();

    // The mouse: CropToolMouse.cpp.
    void mouseDown(Plane::Point point);
    void mouseDragged(Plane::Point point);
    void mouseUp(Plane::Point point);
    void setCropCursor();
    bool isDragging() const;

private:
    // From a press on or around the frame until its release, or Escape.
    struct Drag {
        CropCursorType grabbed;
        // The press; during a turn, the pointer's place at the step before.
        Plane::Point startPoint;
        Plane::Rect frameAtPress;
        Plane::Rect previusCropPath;
        double startAngle;
    };

    ActionMode actionMode() const;
    PreviewPainViewDelegate& delegate() const;
    void didChange();
    void enterCrop();
    void leaveCrop();
    void resetFrame();
    void setRotateOnly(double angle, bool mask, bool grid);

    CropCursorType zoneAt(Plane::Point point) const;
    void cropEnter(Plane::Point point);
    void beginDragIfDue(Plane::Point point);
    void dragFrame(Plane::Point point);
    void mouseDraggedForRotation(Plane::Point point);
    void mouseDraggedForAngleAdjust(Plane::Point point);
    void doAngleAdjust(Plane::Point point);
    void startAutoScrollIfDue();
    void fireScrollEvent();
    std::optional<Drag> endDrag();
    bool isCropFrameMoving() const;

    // The keys: CropToolKeys.cpp.
    void didPressReturn();
    bool didPressEscape();
    bool canConfirm() const;
    void escapeFromResizing(const std::optional<Drag>& drag);
    void escapeFromFrame(const std::optional<Drag>& drag);
    void escapeFromRotating(const std::optional<Drag>& drag);

    PreviewView& m_area;
    PreviewCanvas& m_canvas;
    PreviewViewContentView& m_view;
    std::function<void()> m_didChange;

    State m_state;
    CropLook m_look;
    bool m_isStartRotate = false;
    // In pixels. A turn shrinks the frame as it must, and lets it grow back to this.
    Plane::Size m_sizeBeforeTurn;
    TurnSnap m_snap;
    std::optional<Drag> m_drag;
    std::optional<Plane::Point> m_straightenStart;
    QTimer m_timerAutoScroll;
    CropKeyMonitor m_keyMonitor;
    bool m_isConfirmationQueued = false;
    Platform::Lifetime m_lifetime;
};
