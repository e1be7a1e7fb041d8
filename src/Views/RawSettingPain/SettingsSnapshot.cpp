#include "Views/RawSettingPain/SettingsSnapshot.h"

#include "QLN/MainController.h"

#include <QtGlobal>

#include <utility>

bool SettingsSnapshot::take()
{
    if (m_state == State::NotTaken) {
        const bool isSaved = MainController::GetInstance()->SaveRawSettings() == CoreResult::kOk;
        m_state = isSaved ? State::Taken : State::Failed;
        if (!isSaved)
            qWarning("Error SaveRawSettings()");
    }
    return m_state == State::Taken;
}

std::optional<std::int64_t> SettingsSnapshot::restore()
{
    if (std::exchange(m_state, State::NotTaken) != State::Taken)
        return std::nullopt;
    const std::int64_t code = MainController::GetInstance()->LoadRawSettings();
    if (code != CoreResult::kOk)
        qWarning("Error LoadRawSettings()");
    return code;
}
