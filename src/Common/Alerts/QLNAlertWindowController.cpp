/*
 * Passes two window events, loading and becoming key, on to an optional delegate; without one, the
 * alert shows what its owner set directly.
 */
#include "Common/Alerts/QLNAlertWindowController.h"

QLNAlertWindowController::QLNAlertWindowController(QLNAlertWindowControllerDelegate* delegate)
    : m_delegate(delegate)
{
    setObjectName("QLNAlertWindowController");
}

void QLNAlertWindowController::windowDidLoad()
{
    if (m_delegate)
        m_delegate->didInitalized_AlertWindowController(this);
}

void QLNAlertWindowController::windowDidBecomeKey()
{
    if (m_delegate)
        m_delegate->setWindowPos_AlertWindowController(this);
}
