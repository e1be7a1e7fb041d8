/*
 * Forwards the action mode, crop and rotation calls of an area to the objects that hold their
 * state. The mode is read from the content view but set through the crop tool, the angle and crop
 * path come from the canvas, and the remaining flags live in the tool's state. PreviewView keeps
 * no copy of them, so there is nothing to bring into step.
 */
#include "Views/PreviewPain/PreviewView.h"

#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/Crop/CropTool.h"
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"

// An area's action mode, crop and rotation, as its crop tool keeps them.

ActionMode PreviewView::actionMode() const
{
    return m_contentView->actionMode();
}

void PreviewView::setActionMode(ActionMode mode)
{
    // The tool goes first, because the rating visibility is worked out from the mode now in force
    // and crop modes hide the stars.
    m_cropTool->setActionMode(mode);
    updateRatingVisibility();
}

bool PreviewView::isAngleAdjustMode() const
{
    return actionMode() == ActionMode::Straighten || actionMode() == ActionMode::StraightenDrawing;
}

bool PreviewView::isDragging() const
{
    return m_cropTool->isDragging();
}

QRectF PreviewView::getCropArea() const
{
    const Plane::Rect& path = m_canvas->cropPath();
    return {path.x, path.y, path.width, path.height};
}

CropSelection PreviewView::cropSelection() const
{
    // Gathers file, size, angle and frame by value, so the selection does not follow later changes
    // to the area.
    return {currentfileID(), imageSize(), dAngle(), getCropArea()};
}

void PreviewView::updateCropFrame()
{
    m_cropTool->updateCropFrame();
}

double PreviewView::dAngle() const
{
    return m_canvas->angle();
}

void PreviewView::setRotate(double angle, bool mask, bool grid, bool updatePrev)
{
    m_cropTool->setRotate(angle, mask, grid, updatePrev);
}

void PreviewView::didChangedRotateValue()
{
    m_cropTool->didChangedRotateValue();
}

void PreviewView::updateRotAngle()
{
    m_cropTool->updateRotAngle();
}

ActionMode PreviewView::prevActionMode() const
{
    return m_cropTool->state().prevActionMode;
}

void PreviewView::setPrevActionMode(ActionMode mode)
{
    // Like the flag setters below, this writes straight into the tool's state and starts no layout
    // or repaint.
    m_cropTool->state().prevActionMode = mode;
}

bool PreviewView::isChangedAngle() const
{
    return m_cropTool->state().isChangedAngle;
}

void PreviewView::setIsChangedAngle(bool changed)
{
    m_cropTool->state().isChangedAngle = changed;
}

bool PreviewView::isRotate90() const
{
    return m_cropTool->state().isRotate90;
}

void PreviewView::setIsRotate90(bool rotate90)
{
    m_cropTool->state().isRotate90 = rotate90;
}

bool PreviewView::isRotCompleteWait() const
{
    return m_cropTool->state().isRotCompleteWait;
}

void PreviewView::setIsRotCompleteWait(bool wait)
{
    m_cropTool->state().isRotCompleteWait = wait;
}

void PreviewView::setIsRotateArbitaryOff(bool off)
{
    m_cropTool->state().isRotateArbitaryOff = off;
}

bool PreviewView::isCropConfirming() const
{
    return m_cropTool->state().isCropConfirming;
}

void PreviewView::setIsCropConfirming(bool confirming)
{
    m_cropTool->state().isCropConfirming = confirming;
}
