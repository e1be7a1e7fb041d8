#pragma once

#include "Platform/SafeFile.h"
#include "simulator/qdev/Sidecar.h"

#include <filesystem>

namespace Simulator {

/// A file for `publishAs` or `publishUnderFreeName`. It is written in the wanted path's own folder, also when
/// a link to another folder or volume has that name already.
Platform::SafeFile beginNewFile(const std::filesystem::path& wanted);

/// Gives the written file this path and puts the sidecar beside it. False, with nothing changed, when the
/// path or its sidecar's name is taken. After a Failure, neither file is there.
bool publishAs(Platform::SafeFile& file, const std::filesystem::path& path, const Sidecar& sidecar);

/// Gives the written file the wanted path, or else the first free one of "stem(1).ext", "stem(2).ext" and so
/// on, and puts the sidecar beside it. A name is free only when its sidecar's name is free too. Returns the
/// file's name. After a Failure, neither file is there.
std::string publishUnderFreeName(Platform::SafeFile& file, const std::filesystem::path& wanted,
                                 const Sidecar& sidecar);

/// The modification time for a file that has changed. The application knows a file by its time in whole
/// seconds, so it must move on even when the clock has not.
timespec timeOfChange(timespec old);

} // namespace Simulator
