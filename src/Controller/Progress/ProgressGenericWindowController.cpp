#include "Controller/Progress/ProgressGenericWindowController.h"

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Common/CustomProgressIndicator.h"
#include "Common/MessageLabel.h"
#include "Platform/Gui/Text.h"

#include <QBoxLayout>
#include <QPointer>

ProgressGenericWindowController::ProgressGenericWindowController(ProgressGenericDelegate& delegate,
                                                                 int totalNum, ProgressUIKeys keys)
    : m_delegate(delegate),
      m_totalNum(totalNum),
      m_keys(std::move(keys)),
      m_progressIndicator(new CustomProgressIndicator(this)),
      m_exclusionsText(new QLabel(this)),
      m_btnCancelProgress(addButton("BUTTON_CANCEL", "btnCancelProgress", [this] { didPushCancel(); }))
{
    setObjectName("ProgressGenericWindowController");
    // Blanks keep the room of the first file's lines, so that the window does not jump when it begins.
    setAlertTitleTextValue(" ");
    setAlertMessageTextValue(" ");
    m_progressIndicator->setMaxValue(m_totalNum);
    contentLayout()->addWidget(m_progressIndicator);

    auto* supplement = new MessageLabel(this);
    supplement->setObjectName("supplementText");
    supplement->setText(Platform::text("PROGRESS_SUPPLEMENT"));
    contentLayout()->addWidget(supplement);

    m_exclusionsText->setObjectName("exclusionsText");
    m_exclusionsText->hide();
    buttonLayout()->insertWidget(0, m_exclusionsText);
    setKeyButtons(nullptr, m_btnCancelProgress);
}

ProgressGenericWindowController::~ProgressGenericWindowController() = default;

void ProgressGenericWindowController::setProgressStatus(int index, const std::string& processTerget,
                                                        int errorCount)
{
    ItemsCountText()->setText(Platform::text(m_keys.TotlaNumMulti, {index + 1, m_totalNum}));
    currentItemText()->setText(Platform::text("STATUS_ALERT_MESSSAGE_MSG", {processTerget}));
    m_progressIndicator->setDoubleValue(index + 1);
    m_exclusionsText->setText(
        Platform::text(errorCount == 1 ? m_keys.ExclusionSingle : m_keys.ExclusionMulti, {errorCount}));
    if (errorCount > 0)
        m_exclusionsText->show();
}

void ProgressGenericWindowController::didPushCancel()
{
    m_btnCancelProgress->setEnabled(false);
    m_delegate.delegateProgressGenericStopProcessing();

    m_question = std::make_unique<QLNAlertWindowController>();
    // Titled by the job, as the window that it stops is.
    m_question->setTitleTextValue(windowTitle());
    m_question->setAlertMessageTextValue(Platform::text("ERROR_ALERT_MESSAGE_CONFIRM_CANCEL"));
    // A job on its last file ends without waiting for the answer, and takes both windows with it.
    const QPointer<QObject> self(this);
    const ModalResult answer = m_question->doModal();
    if (!self)
        return;

    // Stopping harms no file, so the question's close box stops too.
    if (answer != ModalResult::Cancel)
        return m_delegate.delegateProgressGenericConfirmOK();
    m_btnCancelProgress->setEnabled(true);
    m_delegate.delegateProgressGenericConfirmCancel();
}

void ProgressGenericWindowController::didPushCloseBox()
{
    m_btnCancelProgress->click();
}
