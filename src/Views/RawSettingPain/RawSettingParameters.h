#pragma once

#include "Views/RawSettingPain/RawSettingValueInfo.h"

// The rows' way to and from the active file's settings. None of this waits for the camera.

// A parameter that is not on offer has no row, and the two grids have one only while there is a camera.
RawSettingRows viewRawParameters();

// Null when there is no such row.
const RawSettingValueInfo* findRawSettingValue(const RawSettingRows& rows, RawSettingRowId rowId);

// White balance and its shift are one parameter, so each takes its other half from the rows. False when
// the row is gone or the value was refused.
bool writeRawSetting(const RawSettingRows& rows, RawSettingRowId rowId, SettingValue setting);
