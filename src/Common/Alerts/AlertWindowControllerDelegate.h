#pragma once

#include <cstdint>

class BaseAlertWindowController;

// How alerts and progress windows report to their owner, which overrides what it needs. Main thread, except
// that a progress window sends its Stop from a background task. A Stop or Continue names no window, since
// the question is gone by the time it arrives.
class AlertWindowControllerDelegate {
public:
    virtual ~AlertWindowControllerDelegate() = default;

    // The error alert was answered. It stays open until the owner closes it.
    virtual void delegateAlertWindowControllerClose(BaseAlertWindowController*, std::int64_t /*status*/) {}

    // The progress window's modal loop is running: start the job.
    virtual void delegateProgressStatusStartConvertImage() {}
    virtual void delegateProgressStatusStartSaveCopyImage() {}
    virtual void delegateProgressStatusStartDeleteImage() {}

    // Cancel was pressed and the user is about to be asked: pause the job.
    virtual void delegateAlertWindowControllerConfirmStopConvert() {}
    virtual void delegateAlertWindowControllerConfirmStopCopyImage() {}
    virtual void delegateAlertWindowControllerConfirmStopDeleteImage() {}

    virtual void delegateAlertWindowControllerStopConvert() {}
    virtual void delegateAlertWindowControllerStopCopyImage() {}
    virtual void delegateAlertWindowControllerStopDeleteImage() {}

    virtual void delegateAlertWindowControllerContinueConvert() {}
    virtual void delegateAlertWindowControllerContinueCopyImage() {}
    virtual void delegateAlertWindowControllerContinueDeleteImage() {}

    // True when the conversion has already finished, so that there is nothing to cancel.
    virtual bool delegateAlertWindowControllerConfirmConvertCancel() { return false; }
    // The speed choice: 0 low, 1 middle, 2 high.
    virtual void delegateAlertWindowControllerSetPreviewMode(int /*previewMode*/) {}
};
