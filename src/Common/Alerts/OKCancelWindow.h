#pragma once

#include "Common/Alerts/MessageWindow.h"

#include <QPushButton>

// A message with OK and Cancel, answered through doModal. Cancel has the focus, so a stray Return changes
// nothing. Main thread.
class OKCancelWindow : public MessageWindow {
public:
    QPushButton* btnOKConfirm() const { return m_btnOKConfirm; }
    QPushButton* btnCancelConfirm() const { return m_btnCancelConfirm; }

protected:
    OKCancelWindow();

private:
    QPushButton* m_btnCancelConfirm;
    QPushButton* m_btnOKConfirm;
};
