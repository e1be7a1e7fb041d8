#pragma once

#include "Common/Alerts/OKCancelWindow.h"

// The general modal alert. Its owner fills in the title and the texts, and retitles or hides buttons,
// before doModal. Main thread.
class QLNAlertWindowController : public OKCancelWindow {
public:
    QLNAlertWindowController();
};
