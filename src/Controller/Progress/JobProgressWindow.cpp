/*
 * Runs the window shared by the batch jobs: it starts the job through the delegate, shows its
 * progress and handles the wish to stop. Cancel opens a question and sends the pause message; the
 * answer comes back through the delegate methods this window implements itself, ending in
 * resumeJob or stopJob. The counters are atomic because the job's threads use them, while widgets
 * are changed on the main thread.
 */
#include "Controller/Progress/JobProgressWindow.h"

#include "Common/Alerts/ConfirmAlertWindowController.h"
#include "Common/CustomProgressIndicator.h"
#include "Platform/Dispatch.h"
#include "Platform/Gui/Text.h"

#include <QPushButton>
#include <QVBoxLayout>

JobProgressWindow::JobProgressWindow(const Job& job)
    : m_job(job),
      m_progressIndicator(new CustomProgressIndicator(this)),
      m_countLine(new QLabel(this)),
      m_btnCancelProgress(addButton("BUTTON_CANCEL", "btnCancelProgress", [this] { didPushStop(); }))
{
    setTitleTextValue(Platform::text(m_job.titleKey));
    // Blanks keep the room of the first file's lines, so that the window does not jump when it begins.
    setAlertTitleTextValue(" ");
    setAlertMessageTextValue(" ");
    contentLayout()->addWidget(m_progressIndicator);

    m_countLine->setObjectName("countLine");
    m_countLine->hide();
    buttonLayout()->insertWidget(0, m_countLine);
    setKeyButtons(nullptr, m_btnCancelProgress);
    m_btnCancelProgress->setFocus();
}

// Defined here because the stop question's type is only declared in the header, and unique_ptr
// needs the complete type to delete it.
JobProgressWindow::~JobProgressWindow() = default;

void JobProgressWindow::initCounters(int total, int currentIndex, int count)
{
    m_total = total;
    // The index counts files already begun: starting with 3 of 10, the next setProgressStatus
    // shows position 4.
    m_currentIndex = currentIndex;
    m_doneCount = 0;
    showCount(count);
}

void JobProgressWindow::windowDidLoad()
{
    // Reads the totals once, so initCounters must have run before the window loads.
    m_progressIndicator->setMaxValue(m_total);
    m_progressIndicator->setDoubleValue(m_currentIndex);
    // Not before the loop runs: a quick job would close the window first, and the loop would never end.
    QMetaObject::invokeMethod(
        this, [this] { send(m_job.start); }, Qt::QueuedConnection);
}

void JobProgressWindow::setProgressStatus(const std::string& fileName)
{
    // The index is raised on the calling thread and the new value travels with the update, so each
    // update shows its own position even if another file begins before it runs.
    onMainThread([this, fileName, position = ++m_currentIndex] {
        const int total = m_total;
        alertTitleText()->setText(
            Platform::text(total == 1 ? m_job.onlyFileKey : m_job.positionKey, {position, total}));
        alertMessageText()->setText(Platform::text("STATUS_ALERT_MESSSAGE_MSG", {fileName}));
        m_progressIndicator->setDoubleValue(position);
    });
}

void JobProgressWindow::updateCountLine(int count, bool hideAtZero)
{
    onMainThread([this, count, hideAtZero] {
        showCount(count);
        // A positive count shows the line in either case; at zero it is hidden only if the caller
        // asked for that.
        if (count > 0 || hideAtZero)
            m_countLine->setVisible(count > 0);
    });
}

void JobProgressWindow::showCount(int count)
{
    m_countLine->setText(Platform::text(count == 1 ? m_job.countOfOneKey : m_job.countKey, {count}));
}

void JobProgressWindow::didPushStop()
{
    // Asking again would pause a job that is winding down.
    if (m_isStopped || m_stopQuestion)
        return;
    m_stopQuestion = std::make_unique<ConfirmAlertWindowController>(windowTitle());
    m_stopQuestion->setIsCopyProcess(m_job.isCopyProcess);
    m_stopQuestion->setIsDeleteProcess(m_job.isDeleteProcess);
    // The question reports to this window, not to the owner, so that the window can tidy up before
    // passing the answer on.
    m_stopQuestion->setDelegate(this);
    m_stopQuestion->showWindow(Qt::ApplicationModal);
    send(m_job.confirmStop);
}

void JobProgressWindow::resumeJob()
{
    m_stopQuestion.reset();
    send(m_job.resume);
}

void JobProgressWindow::stopJob()
{
    m_stopQuestion.reset();
    // Set before the owner is told, so that further presses of Cancel are ignored while the job
    // winds down.
    m_isStopped = true;
    didConfirmStop();
    // The owner may wait for the job to wind down, which needs the main thread.
    if (delegate())
        Platform::postToBackground([owner = delegate(), stop = m_job.stop] { (owner->*stop)(); });
}

void JobProgressWindow::send(Message message)
{
    if (delegate())
        (delegate()->*message)();
}

void JobProgressWindow::windowWillClose()
{
    m_stopQuestion.reset();
}

void JobProgressWindow::didPushCloseBox()
{
    // Takes the same path as Cancel, and like the button does nothing while the button is
    // disabled.
    m_btnCancelProgress->click();
}
