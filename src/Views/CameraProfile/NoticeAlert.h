/*
 * Builds an alert from two text keys, with the cancel button hidden and left out of the key
 * buttons.
 */
#pragma once

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Platform/Gui/Text.h"

// An alert with only OK.
class NoticeAlert : public QLNAlertWindowController {
public:
    enum class Width { Normal, Wide };

    NoticeAlert(std::string_view titleKey, std::string_view messageKey, Width width = Width::Normal)
    {
        setTitleTextValue(Platform::text(titleKey));
        setAlertMessageTextValue(Platform::text(messageKey));
        btnCancelConfirm()->hide();
        setKeyButtons(btnOKConfirm(), nullptr);
        // Wide is one and a half times the present width: 400 becomes 600.
        if (width == Width::Wide)
            setContentWidth(contentWidth() * 3 / 2);
    }
};
