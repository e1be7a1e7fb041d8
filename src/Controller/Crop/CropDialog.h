#pragma once

#include "Common/DialogWindow.h"
#include "Views/PreviewPain/CropSelection.h"

#include <optional>
#include <string>

// What the crop dialogs share: a message above the file's name, and a place that the caller chooses. Each is
// made for one showing with doModal(). Main thread.
class CropDialog : public DialogWindow {
public:
    // Where the top left corner goes; the dialog is kept on the screen. It has its size from the start.
    void setWindowPos(QPoint position) { m_windowPos = position; }

protected:
    CropDialog(const char* titleKey, const char* messageKey, const std::string& fileName);

    void addCropSize(const CropSelection& crop);
    // Ends the construction of an alert, which starts with the focus on Cancel.
    void addOKAndCancel();
    // Ends the construction of a notice, which both keys close.
    void addOK();

    void windowDidBecomeKey() override;

private:
    // Each closes the alert with its button's result.
    void didPushOKButton();
    void didPushCancelButton();
    void addText(const char* name, const QString& text, bool isBold);

    std::optional<QPoint> m_windowPos;
};
