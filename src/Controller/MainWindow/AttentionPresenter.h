#pragma once

#include "Common/Alerts/AlertWindowControllerDelegate.h"
#include "Controller/MainWindow/Jobs/JobFailure.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ErrorAlertWindowController;
struct WindowContext;

// What follows the user's answer to the attention dialog.
enum class ErrorStatus : std::int64_t {
    Plain = 3,
    Fatal = 4,
};

// The one dialog in which failures and warnings reach the user. Main thread, unless noted.
class AttentionPresenter final : private AlertWindowControllerDelegate {
public:
    explicit AttentionPresenter(WindowContext& context);
    ~AttentionPresenter() override;

    // Shows the text of a result code, with the file that it is about. Most codes have none and show
    // nothing. Any thread.
    void setCameraError(std::int64_t code, const std::string& errorMsg = {});

    // The same, but it waits for a list that is on the screen to be answered instead of replacing it.
    void setCameraErrorAfterList(std::int64_t code, const std::string& errorMsg);

    // Title and message are keys of the string tables, or else plain texts. As a list it shows warningList,
    // or else errorList, under the message, and empties what it showed.
    void showAttentionDialog(const std::string& title, const std::string& message, bool isList,
                             ErrorStatus errorStatus);

    // Lists the files that a job could not change, each with its cause where the code tells one.
    void showFailures(const FailureHeading& heading, const JobFailures& failures);

    // Lists files under a message. A list that is on the screen, such as a job's own warnings, is answered
    // first; the lists that wait for it are shown in turn, those of one message as one.
    void showErrorList(const std::string& message, std::vector<std::string> lines);

    // A list of one file, which blocks the rest of the application until it is answered.
    void showModalFileError(const std::string& message, const std::string& path);

    void closeAttentionDialog();

    // File names, which a job hands over at its end.
    std::vector<std::string> warningList;
    std::vector<std::string> errorList;

private:
    struct CameraError {
        std::int64_t code;
        std::string message;
    };

    struct FailureList {
        std::string message;
        std::vector<std::string> lines;
    };

    void delegateAlertWindowControllerClose(BaseAlertWindowController* dialog, std::int64_t status) override;

    void makeDialog(ErrorStatus status);
    void fillList(const char* titleKey, const std::string& message, const std::vector<std::string>& lines);
    void present(bool isModal);

    WindowContext& m_context;
    std::unique_ptr<ErrorAlertWindowController> m_attentionWindow;
    bool m_showsList = false;
    std::optional<CameraError> m_waitingError;
    std::vector<FailureList> m_waitingLists;
};
