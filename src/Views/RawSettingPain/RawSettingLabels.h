#pragma once

#include "Views/RawSettingPain/RawSettingValueInfo.h"

// The text of a parameter's code; empty for a code that the parameter does not have. Only a camera that
// offers two depths of TIFF has them told apart.
QString lookupRawSettingLabel(RawSettingRowId rowId, std::int64_t code, bool hasTiffDepths = false);

QString colorTemperatureLabel(std::int64_t kelvin);

// Monochromatic colour is kept in tenths and shown in whole steps.
inline constexpr int kMonochromaticColorStep = 10;

// What the row shows while its popup or dialog is closed.
QString currentValueLabel(const RawSettingValueInfo& row);

// Every text that the row can show, or for the grid rows the longest ones: those of the extreme values.
QStringList possibleValueLabels(const RawSettingValueInfo& row);
