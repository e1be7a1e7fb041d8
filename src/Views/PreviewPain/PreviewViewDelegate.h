#pragma once

#include "Views/PreviewPain/PreviewPainViewDelegate.h"

class PreviewView;

// What a preview area needs of the pane that holds it. Main thread.
class PreviewViewDelegate {
public:
    virtual ~PreviewViewDelegate() = default;

    virtual void delegatePreviewViewSelected(int index) = 0;
    virtual void delegatePreviewViewChangeScaleValue(PreviewView& area, int scaleValue) = 0;
    virtual void delegatePreviewViewScrolled(PreviewView& area) = 0;
    virtual void delegatePreviewViewEscapeRotation() = 0;

    // Receives the reports in which the pane has no say: pointer, crop, rating and context menu.
    virtual PreviewPainViewDelegate& painViewDelegate() = 0;
};
