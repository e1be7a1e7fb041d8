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

// Says that Save As cannot take the name of a file that is there already.
class CropNameTakenAlertWindowController : public CropDialog {
public:
    CropNameTakenAlertWindowController(const std::string& fileName);
};
