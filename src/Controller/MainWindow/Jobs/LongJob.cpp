/*
 * Takes a long job from its files to its list of failures. begin() claims the files and the
 * status, start() shows the progress window or runs without one, and the window's start callback
 * leads to startRun(), which sends run() to the camera queue. finish() then drops the window and
 * the scope before it reports.
 */
#include "Controller/MainWindow/Jobs/LongJob.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/Progress/JobProgressWindow.h"

LongJob::LongJob(WindowContext& context) : m_context(context) {}

LongJob::~LongJob() = default;

void LongJob::stop()
{
    m_gate.stop();
    if (m_question)
        m_question->closeWindow();
    if (m_progressWindow)
        m_progressWindow->closeWindow();
}

bool LongJob::begin(FileIDList targets, ProcessingStatus status, Monitors paused)
{
    if (!AppShell::shared().isIdle() || m_scope || targets.empty() || m_context.tasks.isClosing())
        return false;
    m_targets = std::move(targets);
    // A gate that was stopped ignores pause() and resume(), so without the reset a second job
    // would get false from its first pass().
    m_gate.reset();
    m_scope.emplace(m_context, status, paused);
    return true;
}

bool LongJob::ask(DialogWindow& question)
{
    m_question = &question;
    return question.doModal() == ModalResult::OK && !m_context.tasks.isClosing();
}

void LongJob::start(std::unique_ptr<JobProgressWindow> progressWindow)
{
    m_context.attention->closeAttentionDialog();
    m_scope->keepDisplayAwake();
    m_progressWindow = std::move(progressWindow);
    if (!m_progressWindow) {
        m_scope->disableMainWindow();
        startRun();
        return;
    }
    m_progressWindow->setDelegate(this);
    m_progressWindow->showWindow(Qt::ApplicationModal);
}

void LongJob::startRun()
{
    if (m_context.tasks.isClosing())
        return;
    m_context.tasks.askCamera([this] { return run(); },
                              [this](const JobFailures& failures) { finish(failures); });
}

void LongJob::finish(const JobFailures& failures)
{
    // The scope goes before didFinish(), which may count on the status being Idle again.
    m_progressWindow.reset();
    m_scope.reset();
    didFinish();
    m_context.attention->showFailures(failureHeading(), failures);
}
