/*
 * Configures the shared progress window for deleting files, with its own texts and delegate
 * messages; the behaviour itself lives in the base class.
 */
#include "Controller/Progress/ImageDeleteProgressWindowController.h"

using Delegate = AlertWindowControllerDelegate;

// The count line speaks of skipped files here, with a separate text for exactly one. The delete
// flag is handed on to the stop question.
ImageDeleteProgressWindowController::ImageDeleteProgressWindowController()
    : JobProgressWindow({.titleKey = "TITLE_IMAGE_DELETE",
                         .positionKey = "STATUS_IMAGE_DELETE",
                         .onlyFileKey = "STATUS_IMAGE_DELETE_1",
                         .countKey = "SKIP_COUNT",
                         .countOfOneKey = "SKIP_COUNT_1",
                         .isCopyProcess = false,
                         .isDeleteProcess = true,
                         .start = &Delegate::delegateProgressStatusStartDeleteImage,
                         .confirmStop = &Delegate::delegateAlertWindowControllerConfirmStopDeleteImage,
                         .resume = &Delegate::delegateAlertWindowControllerContinueDeleteImage,
                         .stop = &Delegate::delegateAlertWindowControllerStopDeleteImage})
{
    setObjectName("ImageDeleteProgressWindowController");
}
