/*
 * Builds the two buttons, each of which closes the window with its own modal result for doModal to
 * return.
 */
#include "Common/Alerts/OKCancelWindow.h"

OKCancelWindow::OKCancelWindow()
    : m_btnCancelConfirm(
          addButton("BUTTON_CANCEL", "btnCancelConfirm", [this] { closeWindow(ModalResult::Cancel); })),
      m_btnOKConfirm(addButton("BUTTON_OK", "btnOKConfirm", [this] { closeWindow(ModalResult::OK); }))
{
    setKeyButtons(m_btnOKConfirm, m_btnCancelConfirm);
    m_btnCancelConfirm->setFocus();
}
