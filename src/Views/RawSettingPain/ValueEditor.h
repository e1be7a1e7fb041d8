#pragma once

#include "Platform/Dispatch.h"
#include "Views/RawSettingPain/EditContext.h"
#include "Views/RawSettingPain/SettingsSnapshot.h"

#include <QTimer>

#include <optional>
#include <string>

// What a value popup does to the active file. A value that the pointer rests on is tried and previewed;
// closing the popup takes it back; and a choice, which arrives after the close, is made on the restored
// settings behind an undo point. Main thread.
class ValueEditor {
public:
    explicit ValueEditor(EditContext context);

    void menuWillOpen(const RawSettingValueInfo& row);

    // Becomes a hover request unless another highlight follows within the preview interval.
    void willHighlight(SettingValue setting);

    // A hover request. It waits while the application is busy, and a later one takes its place.
    void setRawSettings(SettingValue setting);

    void menuDidClose();
    void onChange(SettingValue chosen);

private:
    void applyWaitingRequest();
    void applyHoverRawSetting(SettingValue setting);
    void menuClosed();
    void renderPreview();
    bool canRender() const;

    EditContext m_context;
    SettingsSnapshot m_snapshot;
    bool m_isMenuOpen = false;

    // These describe the open popup, or the last one.
    std::string m_fileID; // Whose settings it edits.
    RawSettingRowId m_rowId = RawSettingRowId::FileType;
    SettingValue m_settingAtOpening;
    SettingValue m_highlighted;
    SettingValue m_hoverValue; // The last that was tried, whether or not the core took it.
    std::optional<SettingValue> m_waitingRequest;
    std::optional<SettingValue> m_previewed; // None when it is not certain what the preview shows.

    QTimer m_hoverTimer;
    QTimer m_trackingTimer;
    QTimer m_menuClosedTimer; // Runs while the preview shows something other than the settings in force.
    Platform::Lifetime m_lifetime;
};
