#pragma once

#include "Controller/MainWindow/JobScope.h"
#include "Views/PreviewPain/PreviewPainViewDelegate.h"

#include <cstdint>
#include <optional>

class CropAreaInfo;
class PreviewView;
class QLNAngleTooltipWnd;

// The crop mode: enters and leaves it, freezes the rest of the window meanwhile, and keeps the toolbar, the
// active area and the two tooltips in step. Main thread.
class CropController {
public:
    explicit CropController(WindowContext& context);

    // Enters the mode when the window is idle, and leaves it when it is on.
    void didChangePreviewPainCropMode();
    void leaveCropMode();

    void onCropStyle(int style);
    void onRotate90();
    void didChangePreviewPainRotateArbitaryMode();
    void startRotate(double angle);
    void startRotateForSlider(double angle, bool updatePrev);
    void resetFrame();

    // Whether the toolbar's ratio fields hold a change, which the caller then applies itself.
    bool takePendingRatio();

    void frameWasDragged(QSizeF cropSize);
    void dragDidEnd(DragEnd end);
    void updateCropArea(QSizeF cropSize);
    // Keeps the crop information in step with the crop while it shows, and shows none that is hidden.
    void cropDidChange(QSizeF cropSize);
    void updateRotateAngle(double angle);
    void closeTooltip();

    bool isEnableRotate90() const;
    bool isEnableAngleAdjust() const;
    bool isAngleAdjustMode() const;
    // Whether the View menu's item of this index may be used in the present action mode.
    bool isEnableItem(std::int64_t index) const;

private:
    void enterCropMode();
    void applyPendingRatio();
    void setEnabledSidePanes(bool isEnabled);
    PreviewView& area() const;

    WindowContext& m_context;
    CropAreaInfo* m_windowCropArea;
    QLNAngleTooltipWnd* m_windowAngleTooltip;
    std::optional<JobScope> m_scope;
};
