/*
 * Sets up the shared progress window for saving copies and adds a row that shows the destination
 * folder. The base class runs the window and the stop question; this class supplies the texts and
 * the delegate messages for them. initProgressStatus fills in the numbers and the folder before
 * the window runs.
 */
#include "Controller/Progress/CopyProgressStatusWindowController.h"

#include "Common/CustomTextFieldCell.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/Text.h"

#include <QBoxLayout>

using Delegate = AlertWindowControllerDelegate;

// The member pointers choose which delegate methods the base calls to start, pause, resume and
// stop, so the four must belong to the same kind of job.
CopyProgressStatusWindowController::CopyProgressStatusWindowController()
    : JobProgressWindow({.titleKey = "TITLE_IMAGE_COPY",
                         .positionKey = "STATUS_IMAGE_COPY",
                         .onlyFileKey = "STATUS_IMAGE_COPY_1",
                         .countKey = "ERROR_COUNT",
                         .countOfOneKey = "ERROR_COUNT_1",
                         .isCopyProcess = true,
                         .isDeleteProcess = false,
                         .start = &Delegate::delegateProgressStatusStartSaveCopyImage,
                         .confirmStop = &Delegate::delegateAlertWindowControllerConfirmStopCopyImage,
                         .resume = &Delegate::delegateAlertWindowControllerContinueCopyImage,
                         .stop = &Delegate::delegateAlertWindowControllerStopCopyImage}),
      m_textSaveFolderPath(new CustomTextFieldCell(this))
{
    setObjectName("CopyProgressStatusWindowController");
    m_textSaveFolderPath->setObjectName("textSaveFolderPath");

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Platform::text("IMAGE_SAVE_FOLDER"), this));
    // The stretch of 1 gives the spare width to the path, not to its caption.
    row->addWidget(m_textSaveFolderPath, 1);
    contentLayout()->addLayout(row);
}

void CopyProgressStatusWindowController::initProgressStatus(int total, int currentCopiedImageIndex,
                                                            const std::string& copyFolderPath, int errorCount)
{
    // Sets the label directly, without a hop between threads, so call it on the main thread.
    initCounters(total, currentCopiedImageIndex, errorCount);
    m_textSaveFolderPath->setText(UIUtility::createDisplayPathString(copyFolderPath));
}
