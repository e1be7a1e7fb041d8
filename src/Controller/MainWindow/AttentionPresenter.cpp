/*
 * Shows errors, warnings and lists of failed files in one dialog at a time. Each showing runs
 * through makeDialog, which closes the dialog before it, then a filling step, then present. A list
 * that arrives while another list is open waits in m_waitingLists, and a camera error can be held
 * in m_waitingError. The close callback brings up what waits, one dialog for each close, lists
 * before the camera error.
 */
#include "Controller/MainWindow/AttentionPresenter.h"

#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QDEV.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace {

struct ErrorText {
    std::int64_t code;
    const char* key;
    // Rows that name no status are Plain; closing a Fatal one closes the main window.
    ErrorStatus status = ErrorStatus::Plain;
};

constexpr ErrorText kErrorTexts[] = {
    {QDEV_ERROR_LOAD_LIBRARY, "ERROR_ALERT_MESSAGE_LOADLIB_FAIL_MSG", ErrorStatus::Fatal},
    {QDEV_ERROR_UNSUPPORTED, "ERROR_ALERT_MESSAGE_UNSUPPORTED_MSG"},
    {QDEV_ERROR_CAMERA_MODE, "ERROR_ALERT_MESSAGE_INVALID_CAMERAMODE_MSG"},
    {QDEV_ERROR_COMBINATION, "ERROR_ALERT_MESSAGE_ERROR_COMBINATION_MSG"},
    {QDEV_ERROR_WRITE, "ERROR_ALERT_MESSAGE_ERROR_WRITE_MSG"},
    {QDEV_ERROR_SIDECAR_BLOCKED, "ERROR_ALERT_MESSAGE_ERROR_SIDECAR_BLOCKED_MSG"},
    {QDEV_ERROR_SETTING_FILES_MISSING, "ERROR_ALERT_MESSAGE_ERROR_SETTINGFILES_MSG", ErrorStatus::Fatal},
    {QDEV_ERROR_SETTING_FILES_DAMAGED, "ERROR_ALERT_MESSAGE_ERROR_SETTINGFILES_MSG", ErrorStatus::Fatal},
    {QDEV_ERROR_CAPABILITY_NOT_EXIST, "ERROR_ALERT_MESSAGE_ERROR_CAPABILITY_NOT_EXIST_MSG"},
    {QDEV_ERROR_FILE_OPEN, "ERROR_ALERT_MESSAGE_ERROR_FILE_OPEN_MSG"},
    {QDEV_ERROR_FILE_READ, "ERROR_ALERT_MESSAGE_ERROR_FILE_READ_MSG"},
    {QDEV_ERROR_FILE_DELETE, "ERROR_ALERT_MESSAGE_ERROR_FILE_DELETE_MSG"},
    {QDEV_ERROR_FILE_RENAME, "ERROR_ALERT_MESSAGE_ERROR_FILE_RENAME_MSG"},
};

// Gives null for a code without a row, and setCameraError then shows nothing.
const ErrorText* findErrorText(std::int64_t code)
{
    const auto* found = std::ranges::find(kErrorTexts, code, &ErrorText::code);
    return found == std::end(kErrorTexts) ? nullptr : found;
}

} // namespace

AttentionPresenter::AttentionPresenter(WindowContext& context) : m_context(context) {}

AttentionPresenter::~AttentionPresenter() = default;

void AttentionPresenter::setCameraError(std::int64_t code, const std::string& errorMsg)
{
    if (const ErrorText* text = findErrorText(code)) {
        // The pointer goes into a constant table and outlives the call, while the message is
        // copied, since the caller's string may be gone when the task runs.
        m_context.tasks.forwardToMain(
            [this, text, errorMsg] { showAttentionDialog(text->key, errorMsg, false, text->status); });
    }
}

// A plain error would replace an open list before the user has read it, so it is held until the
// lists are done. There is room for one: a later error takes the place of the one held.
void AttentionPresenter::setCameraErrorAfterList(std::int64_t code, const std::string& errorMsg)
{
    if (m_attentionWindow && m_showsList)
        m_waitingError = {code, errorMsg};
    else
        setCameraError(code, errorMsg);
}

// Texts come in as keys. Without isList, the title becomes the heading and the message the text
// below it. With isList, the title is unused, the message becomes the heading, and the lines come
// from warningList or, when that is empty, from errorList.
void AttentionPresenter::showAttentionDialog(const std::string& title, const std::string& message,
                                             bool isList, ErrorStatus errorStatus)
{
    // A complaint told again while its dialog is still open, as when a camera is lost again for the same
    // cause, leaves that dialog as it stands.
    if (!isList && m_attentionWindow &&
        m_attentionWindow->alertTitleText()->text() == Platform::text(title) &&
        m_attentionWindow->alertMessageText()->text() == Platform::text(message))
        return;

    makeDialog(errorStatus);
    if (!isList) {
        m_attentionWindow->setTitleTextValue(Platform::text("ERROR_TITLE_MSG"));
        m_attentionWindow->setAlertTitleTextValue(Platform::text(title));
        m_attentionWindow->setAlertMessageTextValue(Platform::text(message));
    } else if (!warningList.empty()) {
        // Exchanging empties the member, so the same lines are not shown again by the next list.
        fillList("WARN_TITLE_MSG", message, std::exchange(warningList, {}));
    } else if (!errorList.empty()) {
        fillList("ERROR_TITLE_MSG", message, std::exchange(errorList, {}));
    }
    // Under another modal window only a modal one can be answered.
    present(QApplication::activeModalWidget() != nullptr);
}

void AttentionPresenter::showFailures(const FailureHeading& heading, const JobFailures& failures)
{
    if (failures.empty())
        return;
    std::vector<std::string> lines;
    for (const JobFailure& failure : failures)
        lines.push_back(failureLine(heading, failure));
    showErrorList(failureMessageKey(heading, failures), std::move(lines));
}

// Opens the list at once if no list is showing, even in place of a plain dialog. Otherwise it
// waits, and lines for a message that already waits join that entry without duplicates: a, b
// waiting and b, c arriving give a, b, c.
void AttentionPresenter::showErrorList(const std::string& message, std::vector<std::string> lines)
{
    if (!m_attentionWindow || !m_showsList) {
        errorList = std::move(lines);
        showAttentionDialog({}, message, true, ErrorStatus::Plain);
        return;
    }
    // Looks only among the waiting lists, so a list with the same message as the one on screen
    // still gets an entry of its own.
    const auto waiting = std::ranges::find(m_waitingLists, message, &FailureList::message);
    if (waiting == m_waitingLists.end()) {
        m_waitingLists.push_back({message, std::move(lines)});
        return;
    }
    for (std::string& line : lines) {
        if (std::ranges::find(waiting->lines, line) == waiting->lines.end())
            waiting->lines.push_back(std::move(line));
    }
}

// Replaces whatever dialog is open and leaves the waiting lists in place; they follow when this
// one closes.
void AttentionPresenter::showModalFileError(const std::string& message, const std::string& path)
{
    makeDialog(ErrorStatus::Plain);
    fillList("ERROR_TITLE_MSG", message, {path});
    present(true);
}

void AttentionPresenter::closeAttentionDialog()
{
    // Moving the pointer out first leaves the member null while the window closes, so a call back
    // into here finds nothing to close a second time. The dialog is destroyed at the end of this
    // statement.
    if (const auto dialog = std::move(m_attentionWindow))
        dialog->closeWindow();
}

// The status is the number that makeDialog gave the dialog. Fatal closes the main window and shows
// nothing further; otherwise the oldest waiting list comes next, and the held camera error only
// once no list is left.
void AttentionPresenter::delegateAlertWindowControllerClose(BaseAlertWindowController*, std::int64_t status)
{
    closeAttentionDialog();
    const auto errorStatus = static_cast<ErrorStatus>(status);
    if (errorStatus == ErrorStatus::Fatal) {
        m_context.closeMainWindow();
    } else if (!m_waitingLists.empty()) {
        FailureList list = std::move(m_waitingLists.front());
        m_waitingLists.erase(m_waitingLists.begin());
        errorList = std::move(list.lines);
        showAttentionDialog({}, list.message, true, ErrorStatus::Plain);
    } else {
        errorList.clear();
        // Cleared before it is shown, so that closing its dialog does not bring it up again.
        if (const auto error = std::exchange(m_waitingError, std::nullopt))
            setCameraError(error->code, error->message);
    }
}

void AttentionPresenter::makeDialog(ErrorStatus status)
{
    closeAttentionDialog();
    m_attentionWindow = std::make_unique<ErrorAlertWindowController>();
    m_attentionWindow->setErrorStatus(static_cast<std::int64_t>(status));
    m_attentionWindow->setDelegate(this);
    // A new dialog counts as plain until fillList marks it as a list; showErrorList relies on this
    // to choose between showing and waiting.
    m_showsList = false;
}

void AttentionPresenter::fillList(const char* titleKey, const std::string& message,
                                  const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts.append(Platform::toQString(line));
    m_attentionWindow->setTitleTextValue(Platform::text(titleKey));
    m_attentionWindow->setAlertTitleTextValue(Platform::text(message));
    m_attentionWindow->setWarningList(texts);
    m_showsList = true;
}

void AttentionPresenter::present(bool isModal)
{
    // Every dialog opens centred on the main window, this one as well.
    m_attentionWindow->showWindow(isModal ? Qt::ApplicationModal : Qt::NonModal);
}
