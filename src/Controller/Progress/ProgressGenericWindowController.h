/*
 * Declares a progress window that passes the user's wish to stop on to its delegate. The Cancel
 * button and the close box both lead to didPushCancel, which reports the stop, asks, and then
 * reports the answer.
 */
#pragma once

#include "Common/Alerts/MessageWindow.h"
#include "Controller/Progress/ProgressGenericDelegate.h"

#include <memory>

class CustomProgressIndicator;
class QLNAlertWindowController;

// The window of a ProgressGenericMgr. It is not modal; its question is. Main thread.
class ProgressGenericWindowController final : public MessageWindow {
public:
    ProgressGenericWindowController(ProgressGenericDelegate& delegate, int totalNum, ProgressUIKeys keys);
    ~ProgressGenericWindowController() override;

    // The index counts from 0.
    void setProgressStatus(int index, const std::string& processTerget, int errorCount);

    // The two labels of the base class serve again here, for the count and for the current file.
    QLabel* ItemsCountText() const { return alertTitleText(); }
    QLabel* currentItemText() const { return alertMessageText(); }
    QLabel* exclusionsText() const { return m_exclusionsText; }
    QPushButton* btnCancelProgress() const { return m_btnCancelProgress; }

protected:
    void didPushCloseBox() override;

private:
    void didPushCancel();

    ProgressGenericDelegate& m_delegate;
    int m_totalNum;
    ProgressUIKeys m_keys;
    CustomProgressIndicator* m_progressIndicator;
    QLabel* m_exclusionsText;
    QPushButton* m_btnCancelProgress;
    // Owned here, so that a question still open goes when this window is destroyed.
    std::unique_ptr<QLNAlertWindowController> m_question;
};
