#include "Common/Alerts/QLNAlertWindowController.h"

QLNAlertWindowController::QLNAlertWindowController()
{
    setObjectName("QLNAlertWindowController");
}
