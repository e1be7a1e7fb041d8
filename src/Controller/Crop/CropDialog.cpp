/*
 * Lays out the parts of a crop dialog in the order its constructors add them: message and file
 * name first, then an optional crop size and the buttons. The buttons close the dialog with OK or
 * Cancel, and a position chosen beforehand is applied when the window becomes key.
 */
#include "Controller/Crop/CropDialog.h"

#include "Common/MessageLabel.h"
#include "Common/UIUtility.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPushButton>

CropDialog::CropDialog(const char* titleKey, const char* messageKey, const std::string& fileName)
{
    setWindowTitle(Platform::text(titleKey));
    addText("txtMessage", Platform::text(messageKey), false);
    addText("txtFileName", Platform::toQString(fileName), true);
}

void CropDialog::addCropSize(const CropSelection& crop)
{
    const QSize size = crop.pixelRect().size();
    addText("txtCropSize", Platform::text("CROP_CONFIRM_MSG_SIZE", {size.width(), size.height()}), false);
}

void CropDialog::addOKAndCancel()
{
    QPushButton* ok = addButton("BUTTON_OK", "btnOK", [this] { didPushOKButton(); });
    QPushButton* cancel = addButton("BUTTON_CANCEL", "btnCancel", [this] { didPushCancelButton(); });
    setKeyButtons(ok, cancel);
    cancel->setFocus();
    adjustSize();
}

void CropDialog::addOK()
{
    QPushButton* ok = addButton("BUTTON_OK", "btnOK", [this] { didPushOKButton(); });
    // The one button serves both keys, so the notice returns OK whichever is pressed.
    setKeyButtons(ok, ok);
    ok->setFocus();
    adjustSize();
}

void CropDialog::didPushOKButton()
{
    closeWindow(ModalResult::OK);
}

void CropDialog::didPushCancelButton()
{
    closeWindow(ModalResult::Cancel);
}

void CropDialog::windowDidBecomeKey()
{
    if (!m_windowPos)
        return;
    // Null when the position lies outside every screen; the dialog's own screen then stands in.
    const QScreen* target = QGuiApplication::screenAt(*m_windowPos);
    // Moved first, because the check below is given the dialog itself and not the position.
    move(*m_windowPos);
    move(UIUtility::checkOverhangScreen(this, target ? target : screen()));
}

void CropDialog::addText(const char* name, const QString& text, bool isBold)
{
    auto* label = new MessageLabel(this);
    label->setObjectName(name);
    label->setText(text);
    QFont font = label->font();
    font.setBold(isBold);
    label->setFont(font);
    contentLayout()->addWidget(label);
}
