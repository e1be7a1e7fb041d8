/*
 * Declares one object that implements both delegate interfaces of the preview side, the pane's and
 * its toolbar's, so that crop, rotation, rating and file commands from either arrive in one place.
 * It holds a reference to the window's context and no state of its own, so whatever a crop or a
 * rotation must remember from one call to the next has to live in the context or in the views.
 */
#pragma once

#include "Views/PreviewPain/PreviewPainViewDelegate.h"
#include "Views/PreviewPain/Toolbar/QLNToolbarViewDelegate.h"

#include <vector>

// A forward declaration is enough while the class holds just a reference.
struct WindowContext;

// Acts on what the preview pane and its toolbar report. The commands of an area's context menu are for that
// area's file alone, whatever is selected. Main thread.
class PreviewPaneRequests final : public PreviewPainViewDelegate, public QLNToolbarViewDelegate {
public:
    // The context is kept by reference, not copied, and must outlive this object.
    explicit PreviewPaneRequests(WindowContext& context) : m_context(context) {}

    void delegatePreviewPainSelected(int index) override;
    void delegatePreviewPainFinishScreenAnimation() override;
    void delegatePreviewPainViewChangeScaleValue() override;
    void delegatePreviewPainSetHiddenProgress(bool hidden) override;
    void delegatePreviewPainUpdatePreview() override;
    void delegatePreviewPainPaintedSharp(const std::string& fileID) override;
    void delegatePreviewPainMouseMove(QPointF point) override;
    void delegatePreviewPainMouseExited() override;
    void delegatePreviewPainMouseDragged(QSizeF cropSize) override;
    void delegatePreviewPainMouseUp(DragEnd end) override;
    void delegatePreviewPainOutOfRangeMouseUp() override;
    void delegatePreviewPainNotifyCropSize(const QRectF& cropFrame) override;
    void delegatePreviewPainCropDidChange(const QRectF& cropFrame) override;
    void delegatePreviewPainUpdateAngle(double angle) override;
    // The pane takes its answer from the return value, so this has to be settled within the call
    // and cannot be handed to a later task.
    bool delegatePreviewPainIsUpdatingCropRatio() override;
    void delegatePreviewPainWillConfirmCrop() override;
    void delegatePreviewPainConfirmCropArea(const CropSelection& crop) override;
    void delegatePreviewPainAbortCropMode() override;
    void delegatePreviewPainCancelCropMode() override;
    void delegatePreviewPainAbortAngleAdjust() override;
    void delegatePreviewPainCancelRotation() override;
    // The menu belongs to the caller and is passed by reference, so changes made here are made to
    // the caller's own menu.
    void delegatePreviewPainSetMenuState(QMenu& menu) override;
    void delegatePreviewPainApplications(QMenu& submenu) override;
    void delegatePreviewPainProfileCopy() override;
    void delegatePreviewPainProfilePaste() override;
    void delegatePreviewPainConvertImage() override;
    void delegatePreviewPainSaveCopyImage() override;
    void delegatePreviewPainDeleteImage() override;
    void delegatePreviewPainOpenFolder() override;
    void delegatePreviewPainChangeShowFilename() override;
    void delegatePreviewPainCopyToCustomSettings() override;
    void delegatePreviewPainSetRating(std::int64_t rating) override;
    void delegatePreviewPainChangeRating(bool increase) override;
    // Overloads the one above that names no file. Both are declared here because declaring one
    // alone would hide the other from callers that use this class directly.
    void delegatePreviewPainSetRating(const std::string& fileID, std::int64_t rating) override;

    void didSelectPreviewPainSplitMode(SplitMode mode) override;
    void didSelectPreviewActionMode(ActionMode mode) override;
    void onViewScale(int zoomID) override;
    void didChangePreviewPainCropMode() override;
    void onCropStyle(int style) override;
    void onRotate90() override;
    void didChangePreviewPainRotateArbitaryMode() override;
    void delegateToolbarViewStartRotate(double angle) override;
    void delegateToolbarViewStartRotateForSlider(double angle, bool updatePrev) override;
    void delegateToolbarViewDidChangedRotateValue() override;
    void delegateToolbarViewUpdateCropRatioValue() override;
    bool delegateToolbarViewCheckConfirmCropSize() override;

private:
    // Gives a list although it concerns a single area, since that is the form taken by the jobs
    // that also serve a multiple selection.
    std::vector<std::string> shownFile() const;

    WindowContext& m_context;
};
