#pragma once

#include "Views/RawSettingPain/Grid/GridWindowController.h"

// The white-balance shift: red grows to the right and blue upwards. Main thread.
class WhiteBalanceShiftWindowController : public GridWindowController {
public:
    WhiteBalanceShiftWindowController(GridWindowDelegate& delegate, SettingValue previous);

protected:
    SettingValue settingAt(GridPosition position) const override { return {position.posH, position.posV}; }
    GridPosition positionOf(SettingValue setting) const override { return {setting.value, setting.value2}; }
};
