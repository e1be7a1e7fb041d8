#pragma once

#include "Platform/Gui/Workspace.h"

#include <QString>

class QMenu;

// One row of an Open With menu, as plain data that a background task can make.
struct OpenWithItem {
    Platform::Application application;
    QString title;
    bool isDefault = false;
};

// Replaces the menu's items: the default application first and set apart, then the others in their order;
// without any, one disabled item that says so.
// Main thread.
void fillOpenWithMenu(QMenu& menu, const std::vector<OpenWithItem>& items,
                      const std::function<void(const Platform::Application&)>& selectApplication);
