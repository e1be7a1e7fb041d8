#pragma once

#include "QLN/Common/Ref.h"
#include "QLN/QLNFileInfo.h"

#include <string>
#include <vector>

using FileIDList = std::vector<std::string>;

// What the core's records say about files. A file ID without a record never matches. Any thread.
namespace FileQueries {

// Null when the folder has no such file.
Ref<QLNFileInfo> record(const std::string& fileID);

// The records of those files that have one, in the given order.
std::vector<Ref<QLNFileInfo>> records(const FileIDList& fileIDs);

// Empty without a record.
std::string fullPath(const std::string& fileID);

bool isCameraConnected();

bool isKdw(const std::string& fileID);

// A KDW file that the connected camera can develop; none is without a camera.
bool isSupportKdw(const std::string& fileID);

// A supported file that has settings to offer: a KDW file, or one with attached settings.
bool isSupportedFile(const std::string& fileID);

// A file that takes so long to develop that it is only sent, until the user asks for its preview.
bool isDeferredDevelopment(const std::string& fileID);

// Whether the record exists and sending its file to the camera has never failed.
bool isSendable(const std::string& fileID);

bool isContainsKdw(const FileIDList& fileIDs);
bool isContainsSupportKdw(const FileIDList& fileIDs);
bool isContainsSupportRating(const FileIDList& fileIDs);

// The KDW files with the supported flag, in the given order, with or without a camera.
FileIDList getSupportKdwList(const FileIDList& fileIDs);

// Whether a restored image may be shown under the filter.
bool isMathcFiltering(const QLNFileInfo* record, std::uint32_t filter);

} // namespace FileQueries
