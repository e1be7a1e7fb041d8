#pragma once

#include "Platform/Gui/Workspace.h"

// The workspace's applications, through GIO. Apart from the rest because GIO's and Qt's headers clash.
namespace Platform::DesktopApplications {

std::vector<Application> forFile(const std::string& path);
std::optional<Application> defaultForFile(const std::string& path);
bool launch(const Application& application, const std::vector<std::string>& paths);

} // namespace Platform::DesktopApplications
