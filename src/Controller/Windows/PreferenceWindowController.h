#pragma once

#include "Common/DialogWindow.h"
#include "Controller/Windows/PreferenceWindowDelegate.h"

#include <array>

class QLineEdit;
class QRadioButton;
class QTabWidget;

// The preferences: development mode, histogram and, where the configuration asks for them, the monitoring
// intervals. It reads the configuration's file when it opens and saves it on OK. Main thread.
class PreferenceWindowController final : public DialogWindow {
public:
    PreferenceWindowController();

    void setDelegatePreferenceWindow(PreferenceWindowDelegate* delegate) { m_delegate = delegate; }

    static QString checkInputTextAllowOnlyNumeric(const QString& text);

protected:
    void windowDidLoad() override;
    void didPressReturn() override;
    void didPushCloseBox() override { onCancel(); }

private:
    struct ChoiceTab;
    // The radio buttons of the values 0 and 1.
    using Choice = std::array<QRadioButton*, 2>;

    Choice addChoiceTab(const ChoiceTab& tab);
    void addMonitoringTab();
    void onOK();
    void onCancel();
    void finish(bool confirmed);

    PreferenceWindowDelegate* m_delegate = nullptr;
    QTabWidget* m_tab;
    Choice m_developmentMode;
    Choice m_histogramViewMode;
    std::vector<QLineEdit*> m_intervalFields;
    QPushButton* m_btnCancel;
    bool m_isFinishAction = false;
};
