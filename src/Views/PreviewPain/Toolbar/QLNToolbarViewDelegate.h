#pragma once

#include "Views/PreviewPain/PreviewCodes.h"

// What the preview toolbar reports to the main window. Main thread.
class QLNToolbarViewDelegate {
public:
    virtual ~QLNToolbarViewDelegate() = default;

    // The commands of the buttons and popups. A click does not switch a button on or off: it only asks,
    // and the receiver answers through the toolbar's setters.
    virtual void didSelectPreviewPainSplitMode(SplitMode mode) = 0;
    virtual void didSelectPreviewActionMode(ActionMode mode) = 0;
    virtual void onViewScale(int zoomID) = 0;
    virtual void didChangePreviewPainCropMode() = 0;
    virtual void onCropStyle(int style) = 0;
    virtual void onRotate90() = 0;
    virtual void didChangePreviewPainRotateArbitaryMode() = 0;

    // A typed angle, followed at once by delegateToolbarViewDidChangedRotateValue().
    virtual void delegateToolbarViewStartRotate(double angle) = 0;
    // Every movement of the slider; updatePrev marks the first after a quiet time.
    virtual void delegateToolbarViewStartRotateForSlider(double angle, bool updatePrev) = 0;
    virtual void delegateToolbarViewDidChangedRotateValue() = 0;
    virtual void delegateToolbarViewUpdateCropRatioValue() = 0;
    // Whether one of the crop dialogs is open.
    virtual bool delegateToolbarViewCheckConfirmCropSize() { return false; }
};
