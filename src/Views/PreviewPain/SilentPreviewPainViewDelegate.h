/*
 * Implements the pane's delegate interface with empty bodies, as a null object that can stand
 * where no real receiver is set. Nothing is stored here, so the order and number of calls make no
 * difference and one instance can serve several senders. Because each method is marked override, a
 * signature that stops matching a virtual method of the base breaks the build instead of turning
 * into a separate method that no sender calls.
 */
#pragma once

#include "Views/PreviewPain/PreviewPainViewDelegate.h"

// Takes the reports of a pane that has no delegate, so that no sender has to ask whether there is one.
class SilentPreviewPainViewDelegate : public PreviewPainViewDelegate {
public:
    void delegatePreviewPainSelected(int) override {}
    void delegatePreviewPainFinishScreenAnimation() override {}
    void delegatePreviewPainViewChangeScaleValue() override {}
    void delegatePreviewPainSetHiddenProgress(bool) override {}
    void delegatePreviewPainUpdatePreview() override {}
    void delegatePreviewPainPaintedSharp(const std::string&) override {}
    void delegatePreviewPainMouseMove(QPointF) override {}
    void delegatePreviewPainMouseExited() override {}
    void delegatePreviewPainMouseDragged(QSizeF) override {}
    void delegatePreviewPainMouseUp(DragEnd) override {}
    void delegatePreviewPainOutOfRangeMouseUp() override {}
    void delegatePreviewPainNotifyCropSize(const QRectF&) override {}
    void delegatePreviewPainCropDidChange(const QRectF&) override {}
    void delegatePreviewPainUpdateAngle(double) override {}
    // The one method here that must return a value: with nobody listening, no crop ratio is being
    // updated.
    bool delegatePreviewPainIsUpdatingCropRatio() override { return false; }
    void delegatePreviewPainWillConfirmCrop() override {}
    void delegatePreviewPainConfirmCropArea(const CropSelection&) override {}
    void delegatePreviewPainAbortCropMode() override {}
    void delegatePreviewPainCancelCropMode() override {}
    void delegatePreviewPainAbortAngleAdjust() override {}
    void delegatePreviewPainCancelRotation() override {}
    // The menu comes by reference and is left untouched, so it keeps the entries and states that
    // the sender gave it.
    void delegatePreviewPainSetMenuState(QMenu&) override {}
    void delegatePreviewPainApplications(QMenu&) override {}
    void delegatePreviewPainProfileCopy() override {}
    void delegatePreviewPainProfilePaste() override {}
    void delegatePreviewPainConvertImage() override {}
    void delegatePreviewPainSaveCopyImage() override {}
    void delegatePreviewPainDeleteImage() override {}
    void delegatePreviewPainOpenFolder() override {}
    void delegatePreviewPainChangeShowFilename() override {}
    void delegatePreviewPainCopyToCustomSettings() override {}
    void delegatePreviewPainSetRating(std::int64_t) override {}
    void delegatePreviewPainChangeRating(bool) override {}
    void delegatePreviewPainSetRating(const std::string&, std::int64_t) override {}
};
