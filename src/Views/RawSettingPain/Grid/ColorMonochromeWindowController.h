#pragma once

#include "Views/RawSettingPain/Grid/GridWindowController.h"

// The tint of a monochrome picture: warm/cool, the setting's first number, is the vertical axis. Main thread.
class ColorMonochromeWindowController : public GridWindowController {
public:
    ColorMonochromeWindowController(GridWindowDelegate& delegate, SettingValue previous);

protected:
    SettingValue settingAt(GridPosition position) const override { return {position.posV, position.posH}; }
    GridPosition positionOf(SettingValue setting) const override { return {setting.value2, setting.value}; }
};
