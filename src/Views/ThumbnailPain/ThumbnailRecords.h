#pragma once

#include "QLN/QLNFileInfo.h"

#include <optional>
#include <string>
#include <vector>

// What the thumbnail browser asks of the core. A file without a record never qualifies for anything.
// Any thread.
namespace ThumbnailRecords {

constexpr std::int64_t kUnrated = -1;
constexpr int kMaxRating = 5;

// Null when the file has no record.
Ref<QLNFileInfo> find(const std::string& fileID);

std::uint32_t currentFilter();
bool arePairsLinked();
bool isCameraConnected();
// How much of the watched folder has been examined, from 0 to 100.
int loadPercentage();

// Whether the connected camera can develop one of the files.
bool isContainsSupportKdw(const std::vector<std::string>& fileIDs);
bool isContainsSupportRating(const std::vector<std::string>& fileIDs);
// Whether there are files, and none that could be sent to the camera.
bool isInvalidImagesOnly(const std::vector<std::string>& fileIDs);
// Whether it makes sense to offer converting the files, or pasting settings into them.
bool canConvert(const std::vector<std::string>& fileIDs);
bool isSupportedImageHasProfile(const std::string& fileID);
// The rating that all the files have, if there is one.
std::optional<std::int64_t> commonRating(const std::vector<std::string>& fileIDs);

} // namespace ThumbnailRecords
