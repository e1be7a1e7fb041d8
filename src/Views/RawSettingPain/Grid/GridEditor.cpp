/*
 * Runs a grid dialog against the active file: opens it, tries clicked values, and settles the file
 * when it ends. A try takes the snapshot, writes the value and posts a render to the queue; the
 * dialog hears back once that is through. Ending restores the snapshot before a chosen value is
 * committed, so the undo point is made without the tried value in place. `m_previewed` remembers
 * which value the last posted preview was for, which decides whether the picture must be
 * refreshed.
 */
#include "Views/RawSettingPain/Grid/GridEditor.h"

#include "Common/AppShell.h"
#include "QLN/MainController.h"
#include "Views/RawSettingPain/Grid/ColorMonochromeWindowController.h"
#include "Views/RawSettingPain/Grid/WhiteBalanceShiftWindowController.h"
#include "Views/RawSettingPain/RawSettingParameters.h"
#include "Views/RawSettingPain/RawSettingViewDelegate.h"
#include "Views/RawSettingPain/SettingsQueue.h"

#include <QScreen>

#include <utility>

namespace {

void requestStatus(ProcessingStatus status)
{
    AppShell::shared().setProcessingStatus(status);
    AppShell::shared().updateMenuState();
}

} // namespace

void GridEditor::open(const RawSettingValueInfo& row, const QRect& rowRect, const QWidget& mainWindow)
{
    // One dialog at a time; a second call would overwrite the row and opening value that the first
    // still needs.
    if (m_window)
        return;
    m_rowId = row.rowId;
    m_settingAtOpening = row.current;
    m_previewed = row.current;
    requestStatus(ProcessingStatus::ColorGridDialog);

    GridWindowDelegate& delegate = *this;
    if (row.rowId == RawSettingRowId::WhiteBalanceShift)
        m_window = std::make_shared<WhiteBalanceShiftWindowController>(delegate, row.current);
    else
        m_window = std::make_shared<ColorMonochromeWindowController>(delegate, row.current);

    m_window->move(gridWindowOrigin(rowRect, m_window->sizeHint(), mainWindow.frameGeometry(),
                                    mainWindow.screen()->availableGeometry()));
    m_window->showWindow(Qt::ApplicationModal);
}

void GridEditor::abandon()
{
    if (m_window)
        closeAndRestore();
}

void GridEditor::gridWindowTrySetting(SettingValue setting, std::function<void(bool)> done)
{
    if (!m_context.isHoverEnabled) {
        // Without previews nothing is written on a click; the value reaches the file only in
        // `commit`.
        done(true);
        return;
    }
    // An earlier choice may still be waiting to be attached, and must not take a tried value along.
    m_context.queue.whenIdle([this, window = std::weak_ptr(m_window), setting, done = std::move(done)] {
        // The dialog may have ended during the wait, and its restore must not be followed by
        // another write.
        if (!window.expired())
            tryNow(setting, done);
    });
}

void GridEditor::tryNow(SettingValue setting, const std::function<void(bool)>& done)
{
    if (!m_snapshot.take(m_rowId, m_settingAtOpening)) {
        // No snapshot means no preview, but the click still counts and can be kept with OK.
        done(true);
    } else if (!writeRawSetting(m_context.rows, m_rowId, setting)) {
        done(false);
    } else {
        m_previewed = setting;
        m_context.queue.post(
            [&delegate = m_context.delegate] {
                delegate.delegateRawSettingViewRedisplay(false, false);
                delegate.delegateRawSettingViewRedisplay(false, true);
            },
            [done] { done(true); });
    }
}

void GridEditor::gridWindowDidEnd(std::optional<SettingValue> chosen)
{
    // This may destroy the dialog that is calling; `chosen` is a copy and outlives it.
    closeAndRestore();

    const bool isCommitted = chosen && commit(*chosen);
    // Compares the picture with what the file now holds. Trying B over A and pressing OK leaves
    // the preview of B valid; cancelling leaves it stale, as A is back. If the commit fails, A is
    // again the measure.
    const bool isPreviewStale = m_previewed != (isCommitted ? *chosen : m_settingAtOpening);
    if (isCommitted || isPreviewStale) {
        m_context.queue.post([&delegate = m_context.delegate, isCommitted, isPreviewStale] {
            delegate.delegateRawSettingViewRedisplay(isCommitted, isPreviewStale);
        });
    }
}

void GridEditor::closeAndRestore()
{
    // The member is emptied first, so a nested `abandon` finds no dialog, while the temporary
    // pointer keeps the window alive until `closeWindow` returns.
    std::exchange(m_window, nullptr)->closeWindow();
    if (const std::optional<std::int64_t> restored = m_snapshot.restore()) {
        m_context.rebuildRows();
        // Told before a choice is made on top, which then takes the tried value's place.
        if (*restored != CoreResult::kOk)
            m_context.delegate.delegateRawSettingViewSettingsNotRestored(*restored);
    }
    requestStatus(ProcessingStatus::EndColorGridDialog);
}

bool GridEditor::commit(SettingValue setting)
{
    // The undo point comes before the write; if it can't be made, the value is not written.
    if (!m_snapshot.pushUndoPointForChoice() || !writeRawSetting(m_context.rows, m_rowId, setting))
        return false;
    m_context.delegate.delegateRawSettingViewUpdateCustomProfile();
    return true;
}
