/*
 * Tries values on the active file while a popup is open and puts the settings back when it closes.
 * A highlight passes through the hover timer into a single waiting slot, which is emptied once the
 * application and the settings queue are idle; the value is then written behind a snapshot and a
 * render is posted. The order is menuWillOpen, some highlights, menuDidClose and then perhaps
 * onChange, which relies on m_rowId and m_settingAtOpening still describing the closed popup. The
 * menu-closed timer retries until the restored settings can be rendered.
 */
#include "Views/RawSettingPain/ValueEditor.h"

#include "Common/AppShell.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "Views/RawSettingPain/RawSettingParameters.h"
#include "Views/RawSettingPain/RawSettingViewDelegate.h"
#include "Views/RawSettingPain/SettingsQueue.h"

#include <utility>

namespace {

constexpr std::chrono::milliseconds kRetryInterval{500};

} // namespace

ValueEditor::ValueEditor(EditContext context) : m_context(std::move(context))
{
    const PreferenceConfig& config =
        *MainController::GetInstance()->m_preferenceController->m_preferenceConfig;
    m_hoverTimer.setInterval(std::chrono::milliseconds(config.PreviewTimerInterval.get()));
    m_hoverTimer.setTimerType(Qt::PreciseTimer);
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.callOnTimeout([this] { setRawSettings(m_highlighted); });

    m_trackingTimer.setInterval(kRetryInterval);
    // Polls, because canRender also depends on the application being idle, and this class gets no
    // signal of that.
    m_trackingTimer.callOnTimeout([this] { applyWaitingRequest(); });

    m_menuClosedTimer.setInterval(kRetryInterval);
    m_menuClosedTimer.callOnTimeout([this] { menuClosed(); });
}

void ValueEditor::menuWillOpen(const RawSettingValueInfo& row)
{
    m_isMenuOpen = true;
    m_fileID = MainController::GetInstance()->GetActiveFileID();
    m_rowId = row.rowId;
    m_settingAtOpening = row.current;
    m_hoverValue = row.current;
    // While a render is still owed from the popup before, the preview may show a tried value, so
    // nothing is assumed about it. An empty value differs from every setting, so menuDidClose
    // starts the timer again even if nothing gets tried.
    m_previewed = m_menuClosedTimer.isActive() ? std::nullopt : std::optional(row.current);
    m_trackingTimer.start();
}

void ValueEditor::willHighlight(SettingValue setting)
{
    m_highlighted = setting;
    if (m_context.isHoverEnabled)
        m_hoverTimer.start();
}

void ValueEditor::setRawSettings(SettingValue setting)
{
    // A hover that arrives after the close would put a tried value on top of the restored
    // settings.
    if (!m_isMenuOpen || !m_context.isHoverEnabled)
        return;
    m_waitingRequest = setting;
    applyWaitingRequest();
}

void ValueEditor::menuDidClose()
{
    m_isMenuOpen = false;
    m_hoverTimer.stop();
    m_trackingTimer.stop();
    m_waitingRequest.reset();

    if (const std::optional<std::int64_t> restored = m_snapshot.restore()) {
        // A render that is under way may have read the settings before or after they were put back.
        if (!m_context.queue.isIdle())
            m_previewed.reset();
        m_context.rebuildRows();
        if (*restored != CoreResult::kOk)
            m_context.delegate.delegateRawSettingViewSettingsNotRestored(*restored);
    }
    // Opened on A with B previewed, the settings are A again but the picture still shows B, so a
    // render is owed.
    if (m_previewed != m_settingAtOpening)
        m_menuClosedTimer.start();
}

void ValueEditor::onChange(SettingValue chosen)
{
    const bool isTemperature =
        m_rowId == RawSettingRowId::WhiteBalance && chosen.value == QDEV_WB_COLOR_TEMPERATURE;
    // Opening on A, trying B and then choosing A counts as a change, because m_hoverValue is B.
    // For a colour temperature, being equal to the value at opening is enough to stop here.
    const bool isUnchanged = chosen == m_settingAtOpening && (isTemperature || chosen == m_hoverValue);
    if (isUnchanged || !findRawSettingValue(m_context.rows, m_rowId))
        return;

    m_snapshot.pushUndoPointForChoice();
    if (!writeRawSetting(m_context.rows, m_rowId, chosen)) {
        if (isTemperature)
            qWarning("error");
        return;
    }

    // The choice replaces the restored settings, so the render owed for them is dropped.
    m_menuClosedTimer.stop();
    // When the tried value is the one chosen, the preview already shows it and no redisplay is
    // requested.
    if (m_previewed == chosen) {
        m_context.delegate.delegateRawSettingViewUpdateCustomProfile();
    } else {
        m_context.rebuildRows();
        m_context.delegate.delegateRawSettingViewRedisplay();
    }
}

void ValueEditor::applyWaitingRequest()
{
    // The slot is emptied before the value is applied, so a refused value is not tried again on
    // the next tick.
    if (m_waitingRequest && canRender())
        applyHoverRawSetting(*std::exchange(m_waitingRequest, std::nullopt));
}

void ValueEditor::applyHoverRawSetting(SettingValue setting)
{
    // The snapshot comes before the write, because menuDidClose puts the settings back from it.
    // Without one, nothing is tried.
    if (setting == m_hoverValue || !m_snapshot.take(m_rowId, m_settingAtOpening))
        return;
    m_hoverValue = setting;
    if (!writeRawSetting(m_context.rows, m_rowId, setting))
        return;

    m_previewed = setting;
    m_menuClosedTimer.stop();
    renderPreview();
}

void ValueEditor::menuClosed()
{
    // Without a camera the owed render is given up, not retried.
    if (!isCameraConnected()) {
        m_menuClosedTimer.stop();
    } else if (canRender()) {
        m_menuClosedTimer.stop();
        renderPreview();
        // The next popup may be open by now, with nothing tried yet.
        m_previewed = m_settingAtOpening;
    }
}

void ValueEditor::renderPreview()
{
    // The file ID is copied, since another popup may replace m_fileID before the task runs. The
    // second callback uses this object and therefore goes through the lifetime guard.
    m_context.queue.post(
        [&delegate = m_context.delegate, fileID = m_fileID] {
            delegate.delegateRawSettingViewHoverChangeRawSetting(fileID);
        },
        m_lifetime.guard([this] { applyWaitingRequest(); }));
}

// An earlier choice may still be waiting to be attached, and must not take a tried value along.
bool ValueEditor::canRender() const
{
    return AppShell::shared().isIdle() && m_context.queue.isIdle();
}
