#pragma once

#include "Common/DialogWindow.h"
#include "Platform/Dispatch.h"
#include "Views/RawSettingPain/Grid/ColorGrid.h"
#include "Views/RawSettingPain/RawSettingValueInfo.h"

#include <optional>

class GridView;
class QLabel;

class GridWindowDelegate {
public:
    virtual ~GridWindowDelegate() = default;

    // Tries a clicked setting and then, now or later, calls `done` with whether it was accepted.
    virtual void gridWindowTrySetting(SettingValue setting, std::function<void(bool)> done) = 0;

    // The dialog is to go, with the setting to keep if there is one. The delegate may destroy it.
    virtual void gridWindowDidEnd(std::optional<SettingValue> chosen) = 0;
};

// What the two grid dialogs share: one click is applied at a time, the latest further one is held, and the
// dialog does not end while one is being applied. Main thread.
class GridWindowController : public DialogWindow {
protected:
    GridWindowController(GridWindowDelegate& delegate, SettingValue previous, std::string_view okKey,
                         std::string_view cancelKey);

    // For a subclass's constructor. It gives the grid a place in the layout; the readout goes below that.
    void setGridView(GridView* view);
    void addReadout(const QString& firstCaption, const QString& secondCaption, int divisor);

    virtual SettingValue settingAt(GridPosition position) const = 0;
    virtual GridPosition positionOf(SettingValue setting) const = 0;

    void windowDidLoad() override;
    void didPressReturn() override;
    void didPressEscape() override;
    void didPushCloseBox() override;

private:
    void notifyMouseClicked(SettingValue setting);
    void didApplyClick(SettingValue setting, bool isAccepted);
    void setUpdating(bool isUpdating);
    void updateWindowSettings();
    void didPushOK();
    void didPushCancel();

    GridWindowDelegate& m_delegate;
    const SettingValue m_previous;
    SettingValue m_current;
    std::optional<SettingValue> m_heldClick;
    bool m_isUpdating = false;
    bool m_isCancelled = false;

    GridView* m_gridView = nullptr;
    QLabel* m_firstValueLabel = nullptr;
    QLabel* m_secondValueLabel = nullptr;
    int m_readoutDivisor = 1;
    QPushButton* m_btnCancel;
    QPushButton* m_btnOK;
    Platform::Lifetime m_lifetime;
};
