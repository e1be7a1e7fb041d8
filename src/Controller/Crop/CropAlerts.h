#pragma once

#include "Controller/Crop/CropDialog.h"

// Warns that the crop frame is below the minimum size.
class CropSizeAlertWindowController : public CropDialog {
public:
    CropSizeAlertWindowController(QWidget* parent, const std::string& fileName, const CropSelection& crop);
};

// Asks before a crop replaces its source file.
class CropAlertWindowController : public CropDialog {
public:
    CropAlertWindowController(QWidget* parent, const std::string& fileName);
};
