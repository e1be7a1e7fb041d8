#pragma once

#include "Controller/Crop/CropDialog.h"

// Warns that the crop frame is below the minimum size.
class CropSizeAlertWindowController : public CropDialog {
public:
    CropSizeAlertWindowController(const std::string& fileName, const CropSelection& crop);
};

// Asks before a crop replaces its source file.
class CropAlertWindowController : public CropDialog {
public:
    CropAlertWindowController(const std::string& fileName);
};
