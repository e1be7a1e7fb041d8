#pragma once

#include "Views/PreviewPain/CropSelection.h"

#include <cstdint>
#include <string>

class QMenu;

// What ended a drag in a preview area.
enum class DragEnd { ButtonReleased, EscapeKey };

// What the preview pane reports to the main window. Main thread.
class PreviewPainViewDelegate {
public:
    virtual ~PreviewPainViewDelegate() = default;

    // The area became active or received the focus.
    virtual void delegatePreviewPainSelected(int index) = 0;
    // Follows every split change while the pane's animation is switched on.
    virtual void delegatePreviewPainFinishScreenAnimation() = 0;
    virtual void delegatePreviewPainViewChangeScaleValue() = 0;
    virtual void delegatePreviewPainSetHiddenProgress(bool hidden) = 0;
    virtual void delegatePreviewPainUpdatePreview() = 0;
    // An area has painted the full picture of its file sharp for the first time.
    virtual void delegatePreviewPainPaintedSharp(const std::string& fileID) = 0;

    // In pixels of the shown picture, from its BOTTOM left; (-1, -1) beside the picture.
    virtual void delegatePreviewPainMouseMove(QPointF point) = 0;
    virtual void delegatePreviewPainMouseExited() = 0;
    virtual void delegatePreviewPainMouseDragged(QSizeF cropSize) = 0;
    virtual void delegatePreviewPainMouseUp(DragEnd end) = 0;
    virtual void delegatePreviewPainOutOfRangeMouseUp() = 0;

    virtual void delegatePreviewPainNotifyCropSize(const QRectF& cropFrame) = 0;
    // The crop frame or the angle has changed, whatever changed it.
    virtual void delegatePreviewPainCropDidChange(const QRectF& cropFrame) = 0;
    virtual void delegatePreviewPainUpdateAngle(double angle) = 0;
    virtual bool delegatePreviewPainIsUpdatingCropRatio() = 0;
    // Return was pressed: the moment for ToolbarView::commitPendingChanges(), before the crop is taken.
    virtual void delegatePreviewPainWillConfirmCrop() = 0;
    virtual void delegatePreviewPainConfirmCropArea(const CropSelection& crop) = 0;
    virtual void delegatePreviewPainAbortCropMode() = 0;
    virtual void delegatePreviewPainCancelCropMode() = 0;
    virtual void delegatePreviewPainAbortAngleAdjust() = 0;
    virtual void delegatePreviewPainCancelRotation() = 0;

    // The context menu is about to open; see PreviewMenuTag. Its commands concern the active area's file.
    virtual void delegatePreviewPainSetMenuState(QMenu& menu) = 0;
    // Fills the empty open-with submenu. The submenu goes when the menu closes, so an answer that comes
    // later from the background holds it by a QPointer.
    virtual void delegatePreviewPainApplications(QMenu& submenu) = 0;
    virtual void delegatePreviewPainProfileCopy() = 0;
    virtual void delegatePreviewPainProfilePaste() = 0;
    virtual void delegatePreviewPainConvertImage() = 0;
    virtual void delegatePreviewPainSaveCopyImage() = 0;
    virtual void delegatePreviewPainDeleteImage() = 0;
    virtual void delegatePreviewPainOpenFolder() = 0;
    virtual void delegatePreviewPainChangeShowFilename() = 0;
    virtual void delegatePreviewPainCopyToCustomSettings() = 0;
    virtual void delegatePreviewPainSetRating(std::int64_t rating) = 0;
    virtual void delegatePreviewPainChangeRating(bool increase) = 0;

    // A click on the stars of an area.
    virtual void delegatePreviewPainSetRating(const std::string& fileID, std::int64_t rating) = 0;
};
