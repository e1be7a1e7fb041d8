#pragma once

#include "Views/RawSettingPain/EditContext.h"
#include "Views/RawSettingPain/Grid/GridWindowController.h"
#include "Views/RawSettingPain/SettingsSnapshot.h"

#include <memory>

// What a grid dialog does to the active file. With hover previews on, each click is tried and previewed.
// However the dialog ends, that is taken back first; OK then sets the value behind an undo point.
// Main thread.
class GridEditor : private GridWindowDelegate {
public:
    explicit GridEditor(EditContext context) : m_context(std::move(context)) {}

    // Returns at once; the dialog is modal. The row's rectangle is in global coordinates.
    void open(const RawSettingValueInfo& row, const QRect& rowRect, const QWidget& mainWindow);

    // Cancels an open dialog without waiting for a render or asking for one.
    void abandon();

private:
    void gridWindowTrySetting(SettingValue setting, std::function<void(bool)> done) override;
    void gridWindowDidEnd(std::optional<SettingValue> chosen) override;
    void tryNow(SettingValue setting, const std::function<void(bool)>& done);
    void closeAndRestore();
    bool commit(SettingValue setting);

    EditContext m_context;
    SettingsSnapshot m_snapshot;
    std::shared_ptr<GridWindowController> m_window;
    RawSettingRowId m_rowId = RawSettingRowId::WhiteBalanceShift;
    SettingValue m_settingAtOpening;
    SettingValue m_previewed;
};
