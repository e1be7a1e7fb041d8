#pragma once

#include "Views/PreviewPain/CropSelection.h"

#include <QDialog>

#include <optional>
#include <string>

class QBoxLayout;
class QPushButton;

// What the crop dialogs share: a message above a few details and a row of buttons. Return presses the
// focused button, and Cancel when no button has the focus. Each is made for one showing. Main thread.
class CropDialog : public QDialog {
public:
    // Where the top left corner goes; the dialog is kept on the screen. It has its size from the start.
    void setWindowPos(QPoint position) { m_windowPos = position; }

    // True after OK; false after Cancel, Escape or closing.
    bool doModal();

protected:
    CropDialog(QWidget* parent, const char* titleKey, const char* messageKey, const std::string& fileName);

    void addCropSize(const CropSelection& crop);
    // Cancel is there from the start and stays the last.
    QPushButton* addButton(const char* key, const char* name);
    QPushButton* btnCancel() const { return m_btnCancel; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    QBoxLayout* m_texts;
    QBoxLayout* m_buttons;
    QPushButton* m_btnCancel = nullptr;
    std::optional<QPoint> m_windowPos;
};
