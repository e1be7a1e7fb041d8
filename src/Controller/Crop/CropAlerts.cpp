/*
 * Builds three alerts from CropDialog's parts, each constructor choosing the texts and buttons.
 */
#include "Controller/Crop/CropAlerts.h"

CropSizeAlertWindowController::CropSizeAlertWindowController(const std::string& fileName,
                                                             const CropSelection& crop)
    : CropDialog("CROP_CONFIRM_TITLE", "ERROR_ALERT_MESSAGE_WARN_MINIMUM_CROP_FRAME", fileName)
{
    addCropSize(crop);
    // Comes last, because it fits the dialog to its content, the crop size line included.
    addOKAndCancel();
}

CropAlertWindowController::CropAlertWindowController(const std::string& fileName)
    : CropDialog("CROP_OVERWRITE_CONFIRM_TITLE", "CROP_OVERWRITE_CONFIRM_MSG", fileName)
{
    addOKAndCancel();
}

CropNameTakenAlertWindowController::CropNameTakenAlertWindowController(const std::string& fileName)
    : CropDialog("CROP_SAVE_PANEL_TITLE", "CROP_NAME_TAKEN_MSG", fileName)
{
    // One button only, as there is nothing to confirm.
    addOK();
}
